/*
 * Saves the five presenter switches as one element and reads them back through XMLRecord's table
 * of child names and member pointers. Reading also keeps the chat panel's toolbar button in step
 * with the chat switch.
 */
#include "config/presenterfeatures.h"

#include "config/panelbuttonblink.h"

namespace {
const char kPresenterFeaturesElement[] = "PresenterFeatures";
}

const XMLRecord::Switch<PresenterFeatures> PresenterFeatures::xmlSwitches[5] = {
    {"FileTransfer", &PresenterFeatures::fileTransfer},
    {"Whiteboard", &PresenterFeatures::whiteboard},
    {"Recording", &PresenterFeatures::recording},
    {"Notifications", &PresenterFeatures::notifications},
    {"Chat", &PresenterFeatures::chat},
};

XMLItem PresenterFeatures::asXmlItem() const {
    return XMLRecord::write(kPresenterFeaturesElement, *this, xmlSwitches);
}

void PresenterFeatures::load(const XMLItem& item) {
    // The chat switch is saved before reading so its change can be followed afterwards. follow
    // runs only when read accepts the element, so an element with another name causes no blink.
    const bool chatWas = chat;
    if (XMLRecord::read(item, kPresenterFeaturesElement, *this, xmlSwitches))
        PanelButtonBlink::follow(PanelButtonBlink::CHAT_PANEL, chatWas, chat);
}
