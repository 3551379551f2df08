/*
 * Maps the fifteen account permission switches to XML children through one table used for both
 * writing and reading, so a switch appears in the element only by having a row here.
 */
#include "config/userfeatures.h"

namespace {
const char kUserFeaturesElement[] = "UserFeatures";
}

// Child names need not match field names (voip is "VoipConference", telco "TelephoneConference");
// renaming a child breaks exchange with participants that read the old name.
const XMLRecord::Switch<UserFeatures> UserFeatures::xmlSwitches[15] = {
    {"RemoteControlEnabled", &UserFeatures::remoteControl},
    {"SwitchPresenterEnabled", &UserFeatures::switchPresenter},
    {"PauseEnabled", &UserFeatures::pause},
    {"LockSessionEnabled", &UserFeatures::lockSession},
    {"URLPush", &UserFeatures::urlPush},
    {"StatusSignals", &UserFeatures::statusSignals},
    {"FileTransfer", &UserFeatures::fileTransfer},
    {"Whiteboard", &UserFeatures::whiteboard},
    {"Recording", &UserFeatures::recording},
    {"Chat", &UserFeatures::chat},
    {"Pointer", &UserFeatures::pointer},
    {"ApplicationSelection", &UserFeatures::applicationSelection},
    {"SessionLoginData", &UserFeatures::sessionLoginData},
    {"VoipConference", &UserFeatures::voip},
    {"TelephoneConference", &UserFeatures::telco},
};

XMLItem UserFeatures::asXmlItem() const {
    return XMLRecord::write(kUserFeaturesElement, *this, xmlSwitches);
}

void UserFeatures::load(const XMLItem& item) {
    XMLRecord::read(item, kUserFeaturesElement, *this, xmlSwitches);
}
