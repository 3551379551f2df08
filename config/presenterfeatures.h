#pragma once

#include "config/xmlrecord.h"

// What the presenter's side of a session may use; everything is allowed by default. Element
// "PresenterFeatures". Reading it makes the chat panel's toolbar button blink when chat becomes
// allowed, and stop when it is withdrawn, so loads belong on the GUI thread.
class PresenterFeatures {
public:
    bool isFileTransferAllowed() const { return fileTransfer; }
    void setFileTransferIsAllowed(bool on) { fileTransfer = on; }
    bool isWhiteboardAllowed() const { return whiteboard; }
    void setWhiteboardIsAllowed(bool on) { whiteboard = on; }
    bool isRecordingAllowed() const { return recording; }
    void setRecordingIsAllowed(bool on) { recording = on; }
    // Tray notices are shown to the presenter.
    bool areNotificationsAllowed() const { return notifications; }
    void setNotificationsAreAllowed(bool on) { notifications = on; }
    bool isChatAllowed() const { return chat; }
    void setChatIsAllowed(bool on) { chat = on; }

    XMLItem asXmlItem() const;
    // Every switch from an element of exactly the record's name (a missing child reads as off);
    // any other element changes nothing and blinks nothing.
    void load(const XMLItem& item);

private:
    static const XMLRecord::Switch<PresenterFeatures> xmlSwitches[5];

    bool fileTransfer = true;
    bool whiteboard = true;
    bool recording = true;
    bool notifications = true;
    bool chat = true;
};
