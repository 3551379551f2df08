#include "config/viewerfeatures.h"

#include "config/panelbuttonblink.h"

namespace {
const char kElement[] = "ViewerFeatures";
const char kFileTransfer[] = "FileTransfer";
const char kParticipantList[] = "ParticipantList";
} // namespace

const XMLRecord::Switch<ViewerFeatures> ViewerFeatures::xmlSwitches[6] = {
    {kFileTransfer, &ViewerFeatures::fileTransfer},
    {kParticipantList, &ViewerFeatures::participantList},
    {"Recording", &ViewerFeatures::recording},
    {"Notifications", &ViewerFeatures::notifications},
    {"Pointer", &ViewerFeatures::pointer},
    {"RemoteKeys", &ViewerFeatures::remoteKeys},
};

XMLItem ViewerFeatures::asXmlItem() const {
    return XMLRecord::write(kElement, *this, xmlSwitches);
}

void ViewerFeatures::load(const XMLItem& item) {
    if (!XMLRecord::isNamed(item, kElement))
        return;
    const bool newFileTransfer = XMLRecord::readSwitch(item, kFileTransfer);
    PanelButtonBlink::follow(PanelButtonBlink::FILE_TRANSFER_PANEL, fileTransfer, newFileTransfer);
    const bool newParticipantList = XMLRecord::readSwitch(item, kParticipantList);
    PanelButtonBlink::follow(PanelButtonBlink::SESSION_INFORMATION_PANEL, participantList,
                             newParticipantList);
    fileTransfer = newFileTransfer;
    participantList = newParticipantList;
    // The switches after the first two are stored silently.
    for (int i = 2; i < 6; ++i)
        this->*(xmlSwitches[i].field) = XMLRecord::readSwitch(item, xmlSwitches[i].name);
}
