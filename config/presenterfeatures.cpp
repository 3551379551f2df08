#include "config/presenterfeatures.h"

#include "config/panelbuttonblink.h"

namespace {
const char kElement[] = "PresenterFeatures";
const char kChat[] = "Chat";
} // namespace

const XMLRecord::Switch<PresenterFeatures> PresenterFeatures::xmlSwitches[5] = {
    {"FileTransfer", &PresenterFeatures::fileTransfer},
    {"Whiteboard", &PresenterFeatures::whiteboard},
    {"Recording", &PresenterFeatures::recording},
    {"Notifications", &PresenterFeatures::notifications},
    {kChat, &PresenterFeatures::chat},
};

XMLItem PresenterFeatures::asXmlItem() const {
    return XMLRecord::write(kElement, *this, xmlSwitches);
}

void PresenterFeatures::load(const XMLItem& item) {
    if (!XMLRecord::isNamed(item, kElement))
        return;
    // Every switch but the last, chat, is stored silently.
    for (int i = 0; i < 4; ++i)
        this->*(xmlSwitches[i].field) = XMLRecord::readSwitch(item, xmlSwitches[i].name);
    const bool newChat = XMLRecord::readSwitch(item, kChat);
    PanelButtonBlink::follow(PanelButtonBlink::CHAT_PANEL, chat, newChat);
    chat = newChat;
}
