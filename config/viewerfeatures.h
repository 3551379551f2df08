#pragma once

#include "config/xmlrecord.h"

// What the viewers of a session may use; everything is allowed by default. Element
// "ViewerFeatures". Reading it makes the toolbar buttons of the file-transfer and the session
// information panels blink when those become allowed, and stop when they are withdrawn, so loads
// belong on the GUI thread.
class ViewerFeatures {
public:
    bool isFileTransferAllowed() const { return fileTransfer; }
    void setFileTransferIsAllowed(bool on) { fileTransfer = on; }
    // The session information panel with the participant list.
    bool isParticipantListAllowed() const { return participantList; }
    void setParticipantListIsAllowed(bool on) { participantList = on; }
    bool isRecordingAllowed() const { return recording; }
    void setRecordingIsAllowed(bool on) { recording = on; }
    // Tray notices are shown to viewers.
    bool areNotificationsAllowed() const { return notifications; }
    void setNotificationsAreAllowed(bool on) { notifications = on; }
    // Viewers may show their pointer on the presenter's screen.
    bool isPointerAllowed() const { return pointer; }
    void setPointerIsAllowed(bool on) { pointer = on; }
    // The remote keyboard panel with its key combinations.
    bool isRemoteKeysAllowed() const { return remoteKeys; }
    void setRemoteKeysIsAllowed(bool on) { remoteKeys = on; }

    XMLItem asXmlItem() const;
    // Every switch from an element of exactly the record's name (a missing child reads as off);
    // any other element changes nothing and blinks nothing.
    void load(const XMLItem& item);

private:
    static const XMLRecord::Switch<ViewerFeatures> xmlSwitches[6];

    bool fileTransfer = true;
    bool participantList = true;
    bool recording = true;
    bool notifications = true;
    bool pointer = true;
    bool remoteKeys = true;
};
