#pragma once

class ReservationData;
class XMLItem;

// The parts of the program that a web-service reply or failure goes to, as the routing of the
// web-service client (CommThread::onGUIEvent) reaches them: one operation per receiver call, and
// the voice-credential watchdog's two questions. The application implements it, looking each
// receiver up anew at every call; a receiver the program does not have (yet) is skipped there,
// silently. Every operation runs on the GUI thread; `reply` lives only for the call.
class ICommThreadReceivers {
public:
    virtual ~ICommThreadReceivers() = default;

    // Scheduled sessions (codes 0 to 3) and the offline dial-in list (61): the scheduler's list.
    // The record is the context the request was queued with; it stays the asker's.
    virtual void schedulerListResponse(int code, XMLItem& reply, ReservationData* record) = 0;
    virtual void schedulerListError(int code, XMLItem& reply, ReservationData* record,
                                    int error) = 0;
    // Scheduled sessions: today's list on the start page.
    virtual void todayListResponse(int code, XMLItem& reply, ReservationData* record) = 0;
    virtual void todayListError(int code, XMLItem& reply, ReservationData* record, int error) = 0;
    // Profiles (10 to 12): the settings store; `id` is the profile the request named.
    virtual void configurationResponse(int code, XMLItem& reply, int id) = 0;
    virtual void configurationError(int code, XMLItem& reply, int error) = 0;
    // Pictures (20): the download manager; the bytes stay the request's, valid for the call.
    virtual void downloadComplete(int kind, unsigned char* data, int length) = 0;
    virtual void downloadError(int kind, unsigned char* data, int length, int extra) = 0;
    // The account sign-up (30): the sign-up dialog.
    virtual void registrationResponse(XMLItem& reply) = 0;
    virtual void registrationError(int error) = 0;
    // The update check (40).
    virtual void updateCheckResponse(XMLItem& reply) = 0;
    virtual void updateCheckError(int error) = 0;
    // Voice and telephone credentials (50, 60): the voice panel's widget.
    virtual void audioWidgetResponse(XMLItem& reply, int code) = 0;
    virtual void audioWidgetError(int error, int code) = 0;
    // The waiting lounge's dial-in list (62), while the controller holds a lounge.
    virtual void waitingLoungeResponse(int code, XMLItem& reply) = 0;
    virtual void waitingLoungeError(int error) = 0;
    // After a profile reply: the start and join buttons.
    virtual void enableStartButton() = 0;
    virtual void enableJoinButton() = 0;

    // The watchdog: whether the voice panel has its widget, and whether that widget holds a
    // voice-server address.
    virtual bool hasAudioWidget() = 0;
    virtual bool audioWidgetHasAddress() = 0;
};
