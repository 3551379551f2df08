#pragma once

#include "webservice/commthreadreceivers.h"

class Vesk;

// The receivers of the web-service replies in this program: each call looks its receiver up
// anew, in the controller or through the main window's panels, and does nothing when the
// program has no such receiver. Receivers that the program does not build yet (the scheduler's
// list, the voice panel's widget, the
// sign-up dialog's and the waiting lounge's reply handling) are absent here; each fills its own
// operations when it comes. GUI thread only.
class WebServiceReceivers : public ICommThreadReceivers {
public:
    explicit WebServiceReceivers(Vesk& controller) : controller(controller) {}

    void schedulerListResponse(int code, XMLItem& reply, ReservationData* record) override;
    void schedulerListError(int code, XMLItem& reply, ReservationData* record,
                            int error) override;
    void todayListResponse(int code, XMLItem& reply, ReservationData* record) override;
    void todayListError(int code, XMLItem& reply, ReservationData* record, int error) override;
    void configurationResponse(int code, XMLItem& reply, int id) override;
    void configurationError(int code, XMLItem& reply, int error) override;
    void downloadComplete(int kind, unsigned char* data, int length) override;
    void downloadError(int kind, unsigned char* data, int length, int extra) override;
    void registrationResponse(XMLItem& reply) override;
    void registrationError(int error) override;
    void updateCheckResponse(XMLItem& reply) override;
    void updateCheckError(int error) override;
    void audioWidgetResponse(XMLItem& reply, int code) override;
    void audioWidgetError(int error, int code) override;
    void waitingLoungeResponse(int code, XMLItem& reply) override;
    void waitingLoungeError(int error) override;
    void enableStartButton() override;
    void enableJoinButton() override;
    bool hasAudioWidget() override;
    bool audioWidgetHasAddress() override;

private:
    Vesk& controller;
};
