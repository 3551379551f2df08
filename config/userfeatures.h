#pragma once

#include "config/xmlrecord.h"

// Which session functions the account may use, copied by the controller from the account's
// permissions before a session is created and sent to the other participants with the session
// settings. Everything is off by default. Element "UserFeatures".
class UserFeatures {
public:
    bool isRemoteControlEnabled() const { return remoteControl; }
    void setRemoteControlEnabled(bool on) { remoteControl = on; }
    bool isSwitchPresenterEnabled() const { return switchPresenter; }
    void setSwitchPresenterEnabled(bool on) { switchPresenter = on; }
    bool isPauseEnabled() const { return pause; }
    void setPauseEnabled(bool on) { pause = on; }
    bool isLockSessionEnabled() const { return lockSession; }
    void setLockSessionEnabled(bool on) { lockSession = on; }
    bool isURLPushEnabled() const { return urlPush; }
    void setURLPushEnabled(bool on) { urlPush = on; }
    // The participants' moods.
    bool isStatusSignalsEnabled() const { return statusSignals; }
    void setStatusSignalsEnabled(bool on) { statusSignals = on; }
    bool isFileTransferEnabled() const { return fileTransfer; }
    void setFileTransferEnabled(bool on) { fileTransfer = on; }
    bool isWhiteboardEnabled() const { return whiteboard; }
    void setWhiteboardEnabled(bool on) { whiteboard = on; }
    bool isRecordingEnabled() const { return recording; }
    void setRecordingEnabled(bool on) { recording = on; }
    bool isChatEnabled() const { return chat; }
    void setChatEnabled(bool on) { chat = on; }
    bool isPointerEnabled() const { return pointer; }
    void setPointerEnabled(bool on) { pointer = on; }
    bool isApplicationSelectionEnabled() const { return applicationSelection; }
    void setApplicationSelectionEnabled(bool on) { applicationSelection = on; }
    // No permission feeds it; only a loaded element sets it.
    bool isSessionLoginDataEnabled() const { return sessionLoginData; }
    void setSessionLoginDataEnabled(bool on) { sessionLoginData = on; }
    bool isVoipEnabled() const { return voip; }
    void setVoipEnabled(bool on) { voip = on; }
    bool isTelcoEnabled() const { return telco; }
    void setTelcoEnabled(bool on) { telco = on; }

    XMLItem asXmlItem() const;
    // Every switch from an element of exactly the record's name (a missing child reads as off);
    // any other element changes nothing.
    void load(const XMLItem& item);

private:
    static const XMLRecord::Switch<UserFeatures> xmlSwitches[15];

    bool remoteControl = false;
    bool switchPresenter = false;
    bool pause = false;
    bool lockSession = false;
    bool urlPush = false;
    bool statusSignals = false;
    bool fileTransfer = false;
    bool whiteboard = false;
    bool recording = false;
    bool chat = false;
    bool pointer = false;
    bool applicationSelection = false;
    bool sessionLoginData = false;
    bool voip = false;
    bool telco = false;
};
