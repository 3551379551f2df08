// The telephone conference's notices between participants: the start (90) and end (92) notices,
// their confirmations (91, 93), and the resend of each notice every few seconds to whoever has
// not confirmed it yet.
#include "app/controller/vesk.h"
#include "app/controller/veskpanelaccess.h"
#include "app/controller/veskvoicepanel.h"
#include "model/participantsmanager.h"
#include "net/proxy/applicationthread.h"
#include "runtime/log.h"
#include "session/sessioncommands.h"
#include "voice/ui/audiosessionpanel.h"

#include <QMetaObject>
#include <QTimer>

namespace {

using veskpanels::voicePanel;

// Every loop in this file walks the manager by index from 0 to the count read at loop start, and
// skips entries that come back null.
ParticipantsManager& participants() {
    return ParticipantsManager::participantsManager;
}

} // namespace

// Both timers are single-shot and owned by this object. Each timeout runs one resend pass, and
// that pass restarts its timer only if it sent something, so resending stops once no one is left
// to send to. This must run before any start, close or isActive call, since those use the pointers
// directly.
void Vesk::setUpTelcoTimers() {
    telcoStartedTimer = new QTimer(this);
    telcoStartedTimer->setSingleShot(true);
    connect(telcoStartedTimer, &QTimer::timeout, this, &Vesk::onTelcoStartedResend);
    telcoEndedTimer = new QTimer(this);
    telcoEndedTimer->setSingleShot(true);
    connect(telcoEndedTimer, &QTimer::timeout, this, &Vesk::onTelcoEndedResend);
}

// Each start of a timer reads the interval again, so a running timer keeps its old interval until
// it fires. The panel delay applies to the next received start notice.
void Vesk::setTelcoIntervalsForTests(int resendMs, int panelDelayMs) {
    telcoResendIntervalMs = resendMs;
    telcoPanelDelayMs = panelDelayMs;
}

bool Vesk::isTelcoStartedTimerActive() const {
    return telcoStartedTimer->isActive();
}

bool Vesk::isTelcoEndedTimerActive() const {
    return telcoEndedTimer->isActive();
}

// Starting only when the timer is idle keeps repeated calls from pushing a pending resend further
// back.
void Vesk::startTelcoTimer() {
    if (!telcoStartedTimer->isActive())
        telcoStartedTimer->start(telcoResendIntervalMs);
}

void Vesk::closeTelcoTimer() {
    if (!telcoEndedTimer->isActive())
        telcoEndedTimer->start(telcoResendIntervalMs);
}

// The starter id goes back to -1, the same value onTelcoEndedReceived stores.
void Vesk::resetCredentialsTelco() {
    telcoStarterId.store(-1);
    // The panel is the GUI thread's; clearSession may come from the session worker.
    onGuiThread([] {
        if (const QSharedPointer<AudioSessionPanel> voice = voicePanel())
            voice->resetTelcoCredentials();
    });
}

// Every other participant is marked unconfirmed before its start notice goes out.
// onTelcoStartedConfirmed sets the flag again, so the resend pass only reaches those who have not
// answered.
void Vesk::onTelcoSessionInvite() {
    const int own = sessionCommunicator.partyId.load();
    for (int i = 0, n = participants().getParticipantsCount(); i < n; ++i) {
        const QSharedPointer<ParticipantInfo> entry = participants().getParticipant(i);
        if (!entry || entry->id == own)
            continue;
        entry->telcoConfirmed.store(false);
        sendModuleMessage(MM_TELCO_STARTED_SEND, entry->id, nullptr, 0);
    }
    emit telcoSessionRemoteStarted(true);
    emit updateActionButtons();
    startTelcoTimer();
}

// The flags are left as they are. The end resend therefore targets participants still marked true,
// meaning those who confirmed the start; onTelcoEndedConfirmed clears them. The panel is passed
// true here, while onTelcoEndedReceived passes false.
void Vesk::onTelcoSessionEnd() {
    const int own = sessionCommunicator.partyId.load();
    for (int i = 0, n = participants().getParticipantsCount(); i < n; ++i) {
        const QSharedPointer<ParticipantInfo> entry = participants().getParticipant(i);
        if (entry && entry->id != own)
            sendModuleMessage(MM_TELCO_ENDED_SEND, entry->id, nullptr, 0);
    }
    const QSharedPointer<AudioSessionPanel> voice = voicePanel();
    if (voice && voice->getWidgetState() == AudioSessionPanel::TelcoInformation)
        voice->setWidgetState(AudioSessionPanel::JoinState, true);
    emit updateActionButtons();
    closeTelcoTimer();
}

// Resending happens only while the panel reports the conference as started here and still running;
// otherwise it returns without restarting, which ends the cycle. With three others and one
// confirmed, two notices go out and the timer restarts; with all three confirmed, nothing is sent
// and the timer stays idle.
void Vesk::onTelcoStartedResend() {
    const QSharedPointer<AudioSessionPanel> voice = voicePanel();
    if (!voice || !voice->isTelcoStartedHere() || !voice->isTelcoSessionStarted())
        return;
    const int own = sessionCommunicator.partyId.load();
    bool sent = false;
    for (int i = 0, n = participants().getParticipantsCount(); i < n; ++i) {
        const QSharedPointer<ParticipantInfo> entry = participants().getParticipant(i);
        if (!entry || entry->id == own || entry->telcoConfirmed.load())
            continue;
        sendModuleMessage(MM_TELCO_STARTED_SEND, entry->id, nullptr, 0);
        sent = true;
    }
    if (sent)
        startTelcoTimer();
}

// This runs only once the panel no longer reports a started session. A started session ends the
// end-notice cycle without sending.
void Vesk::onTelcoEndedResend() {
    const QSharedPointer<AudioSessionPanel> voice = voicePanel();
    if (!voice || voice->isTelcoSessionStarted())
        return;
    const int own = sessionCommunicator.partyId.load();
    bool sent = false;
    for (int i = 0, n = participants().getParticipantsCount(); i < n; ++i) {
        const QSharedPointer<ParticipantInfo> entry = participants().getParticipant(i);
        // Confirmed the start, not yet the end.
        if (!entry || entry->id == own || !entry->telcoConfirmed.load())
            continue;
        sendModuleMessage(MM_TELCO_ENDED_SEND, entry->id, nullptr, 0);
        sent = true;
    }
    if (sent)
        closeTelcoTimer();
}

// On the receiving side, every entry's flag is cleared, including this party's own, the sender is
// recorded as the starter, and the confirmation is sent back. Because the single shot has this
// object as its context, it does not fire after the object is gone.
void Vesk::onTelcoStartedReceived(int senderId, const unsigned char*, int) {
    for (int i = 0, n = participants().getParticipantsCount(); i < n; ++i)
        if (const QSharedPointer<ParticipantInfo> entry = participants().getParticipant(i))
            entry->telcoConfirmed.store(false);
    telcoStarterId.store(senderId);
    sendModuleMessage(MM_TELCO_STARTED_RECEIVED, senderId, nullptr, 0);
    emit telcoSessionRemoteStarted(true);
    emit updateActionButtons();
    QTimer::singleShot(telcoPanelDelayMs, this, &Vesk::showTelcoStartedCalledByTimer);
}

// The panel is shown only if it is hidden, so a panel already open is left as it is.
void Vesk::showTelcoStartedCalledByTimer() {
    const QSharedPointer<AudioSessionPanel> voice = voicePanel();
    if (voice && !voice->isVisible())
        voice->showPanel();
}

// The confirmation is sent even when no start notice was recorded from this sender.
void Vesk::onTelcoEndedReceived(int senderId, const unsigned char*, int) {
    telcoStarterId.store(-1);
    sendModuleMessage(MM_TELCO_ENDED_RECEIVED, senderId, nullptr, 0);
    const QSharedPointer<AudioSessionPanel> voice = voicePanel();
    if (voice && voice->getWidgetState() == AudioSessionPanel::TelcoInformation)
        voice->setWidgetState(AudioSessionPanel::JoinState, false);
    emit updateActionButtons();
}

// A sender id the manager does not know is ignored, and so are duplicate confirmations.
void Vesk::onTelcoStartedConfirmed(int senderId, const unsigned char*, int) {
    if (const QSharedPointer<ParticipantInfo> entry = participants().getParticipantById(senderId))
        entry->telcoConfirmed.store(true);
}

void Vesk::onTelcoEndedConfirmed(int senderId, const unsigned char*, int) {
    if (const QSharedPointer<ParticipantInfo> entry = participants().getParticipantById(senderId))
        entry->telcoConfirmed.store(false);
}
