#pragma once

#include "runtime/array.h"
#include "session/pdata.h"
#include "viewer/controlevent.h"
#include "viewer/viewerrelay.h"

#include <QPoint>
#include <QQueue>
#include <QSharedPointer>
#include <QString>

#include <cstdint>

// The viewer's control relay: keeps one mouse poll outstanding and passes every change of the
// presenter's pointer to the view; while remote control is granted, sends the queued input
// records in batches, one batch per acknowledgement; reacts to the grant, end and refusal of
// remote control, to flush requests and to a re-established channel; and sends the viewer's
// click notices and requests.
//
// Grants and refusals name the participant they concern and count only when that is this
// viewer; pointer shapes count only when the presenter sent them. Every packet is checked
// against its length before a field is read.
class ViewerControlChannel : public ViewerRelay {
public:
    // The pacing of the relay; tests and the fuzz target shorten it.
    struct Timing {
        // An unchanged pointer is polled again after this pause.
        int unchangedMouseMs = 30;
        // An empty batch is followed by this pause before the next.
        int emptyBatchMs = 20;
    };

    ViewerControlChannel();

    void startRelay();
    void stopRelay(bool wait);
    void setTiming(const Timing& timing) { this->timing = timing; }

    void sendCommand(unsigned char code);
    void sendCommand(QSharedPointer<PData> packet);
    void sendScreenCommand(unsigned char code);
    void sendScreenCommand(QSharedPointer<PData> packet);
    void sendRequestRemoteControl();
    void sendStopRemoteControl();
    // A left click on the picture without remote control; id -1 stands for the own id.
    void sendNotificationMouseClicked(QPoint& point, int id);
    void sendExtendedViewerLeft(int id);
    void sendNewExtendedViewerJoined(int id, const QString& name, const char* first,
                                     const char* second);
    void sendModuleMessage(unsigned char code, int recipient, unsigned char* data, int length);
    void sendModuleMessage(unsigned char code, Array<int, int>& recipients, unsigned char* data,
                           int length);

    // Session thread, through the communicator.
    void onSysModuleMessage(int sender, unsigned char code, const unsigned char* data,
                            int length);
    void onMouseCursorReceived(const unsigned char* data, int length);
    void onModuleMessage(int, unsigned char, const unsigned char*, int) {}
    void onPause() {}
    void cleanState() {}
    void doSwitchingPresenter();

    void onMouseInfoReceived(QSharedPointer<PData> packet);
    // Sends one batch of everything queued; returns how many records it held.
    int onRequestRemoteControl();
    void onNotificationSwitchOrganizer();
    void onExtendedViewerJoinOK(QSharedPointer<PData> packet);
    void onExtendedViewerJoinDeny(QSharedPointer<PData> packet);
    void onDisconnectExtendedViewer(QSharedPointer<PData> packet);

    // Relay thread: what one received packet does. Public so that a caller without the thread
    // (the fuzz target) can drive it.
    void onPacket(QSharedPointer<PData> packet);

protected:
    void doStarting() override;
    void doRelay() override;
    void wakeWait() override;
    void doStopping() override;

private:
    // True when the id text after the code of a grant or refusal names this viewer.
    bool namesThisViewer(const PData& packet);

    Timing timing;
    QQueue<QSharedPointer<ControlEvent>> batch;
    int lastMouseX = -1;
    int lastMouseY = -1;
    uint32_t lastCursorId = 0;
};
