// The session settings travel from the organizer to every participant, which confirms them; the
// organizer keeps resending them, with every colour, to whoever has not confirmed.
#include "app/controller/vesk.h"
#include "net/proxy/applicationthread.h"

#include "config/xmlrecord.h"
#include "model/participantsmanager.h"
#include "runtime/log.h"
#include "runtime/xmlitem.h"
#include "session/sessioncommands.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace {

// The settings element of a received text; false for a text that is no settings record.
bool readSettings(const QByteArray& text, XMLItem& item) {
    // A text that fails to parse returns false before the name is checked, so the name test only
    // ever sees a parsed item.
    return item.parse(text.constData()) && XMLRecord::isNamed(item, "SessionSettings");
}

} // namespace

// This changes the delays only for later starts. startSessionSettingsTimer ignores a start while
// the timer runs, so a pending shot keeps the delay it began with.
void Vesk::setSessionSettingsIntervalsForTests(int firstMs, int nextMs) {
    settingsFirstIntervalMs = firstMs;
    settingsNextIntervalMs = nextMs;
}

void Vesk::startSessionSettingsTimer(int millis) {
    // Called from another thread, the start is queued to this object's thread and the call returns
    // at once, so the timer is only started from the application thread.
    if (!onApplicationThread()) {
        QMetaObject::invokeMethod(
            this, [this, millis] { startSessionSettingsTimer(millis); }, Qt::QueuedConnection);
        return;
    }
    // A running timer is left alone, so repeated starts never push the next resend further away.
    // For example, with 3000 ms remaining, a start of 5000 ms changes nothing.
    if (!sessionSettingsTimer->isActive())
        sessionSettingsTimer->start(millis);
}

bool Vesk::isSessionSettingsTimerActive() const {
    return sessionSettingsTimer->isActive();
}

int Vesk::sessionSettingsTimerRemainingMs() const {
    // For an inactive timer QTimer reports -1 here, not zero.
    return sessionSettingsTimer->remainingTime();
}

void Vesk::onResendSessionSettings() {
    // Only the organizer resends. On a participant the timer's shot does nothing and the timer is
    // not restarted.
    if (!sessionCommunicator.organizer.load())
        return;
    XMLItem settings;
    {
        // The XML item is built under the lock and sent after the lock is released, so sending
        // never holds up the session thread loading received settings.
        std::lock_guard<std::mutex> hold(sessionSettingsMutex);
        settings = sessionSettings.asXmlItem();
    }
    const int ownId = sessionCommunicator.partyId.load();
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    bool sent = false;
    // The count is read once, so a participant added during the loop waits for the next round.
    const int count = list.getParticipantsCount();
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<ParticipantInfo> entry = list.getParticipant(i);
        // Empty slots, participants that have already confirmed, and this side itself are skipped,
        // so a confirmed participant gets no further copies.
        if (!entry || entry->sessionSettingsConfirmed.load() || entry->id == ownId)
            continue;
        sendModuleMessage(MM_CHANGE_SESSION_SETTINGS, entry->id, settings);
        // Each resend is followed by the colour settings for the same participant.
        onResendColourSettings(entry->id);
        sent = true;
    }
    // The timer restarts only while someone still lacks a confirmation. For example, if two of
    // three others are unconfirmed, both get a copy and the timer runs again with the next
    // interval; once all have confirmed, resending stops.
    if (sent)
        startSessionSettingsTimer(settingsNextIntervalMs);
}

void Vesk::onConfirmSessionSettings(int senderId, const unsigned char*, int) {
    // This marks the sender confirmed, which drops it from the next resend round. The payload is
    // ignored, and an unknown sender changes nothing.
    if (const QSharedPointer<ParticipantInfo> entry =
            ParticipantsManager::participantsManager.getParticipantById(senderId))
        entry->sessionSettingsConfirmed.store(true);
}

void Vesk::confirmSessionSettingsReceived() {
    // This sets this side's own flag and answers the organizer with an empty confirmation.
    settingsConfirmed = true;
    sendModuleMessage(MM_CONFIRM_SESSION_SETTINGS, sessionCommunicator.organizerId.load(), nullptr,
                      0);
}

void Vesk::onSessionSettingsReceived(int senderId, unsigned char code, const unsigned char* data,
                                     int length) {
    const int organizerId = sessionCommunicator.organizerId.load();
    // Only the current organizer's settings are taken. A sender id of zero or below is refused
    // even when the organizer id is also zero or below.
    if (senderId <= 0 || senderId != organizerId) {
        logError(QStringLiteral("Vesk::onSessionSettingsReceived: settings %1 from participant %2, "
                                "who is not the organizer (%3), dropped")
                     .arg(code)
                     .arg(senderId)
                     .arg(organizerId));
        return;
    }
    const QByteArray text =
        data && length > 0 ? QByteArray(reinterpret_cast<const char*>(data), length) : QByteArray();
    const auto takeSettings = [this, code](const QByteArray& received) {
        XMLItem item;
        if (!readSettings(received, item)) {
            logError(QStringLiteral("Vesk::onSessionSettingsReceived: settings %1 of %2 bytes do "
                                    "not parse, not confirmed")
                         .arg(code)
                         .arg(received.size()));
            return;
        }
        loadAndApplySessionSettings(item);
        // The confirmation goes out only after loading and applying, so the organizer stops
        // resending only to a side that holds the settings.
        confirmSessionSettingsReceived();
    };
    // First settings are taken on the calling thread. A change is queued to this object's thread,
    // and the queued lambda holds its own copy of the text rather than the raw pointer. Any other
    // code is ignored.
    if (code == MM_SESSION_SETTINGS)
        takeSettings(text);
    else if (code == MM_CHANGE_SESSION_SETTINGS)
        QMetaObject::invokeMethod(
            this, [takeSettings, text] { takeSettings(text); }, Qt::QueuedConnection);
}

void Vesk::loadAndApplySessionSettings(const XMLItem& item) {
    {
        std::lock_guard<std::mutex> hold(sessionSettingsMutex);
        sessionSettings.load(item);
    }
    // The lock is released before this call because applySessionSettingsForViewer takes the same
    // std::mutex again, and relocking a std::mutex on the same thread is undefined.
    applySessionSettingsForViewer();
}

void Vesk::applySessionSettingsForViewer() {
    // Only a viewer that is not the organizer applies the settings; otherwise the load alone is
    // kept.
    if (!viewing.load() || sessionCommunicator.organizer.load())
        return;
    bool pointerAllowed = false;
    bool buildup = false;
    bool shown[CurtainManager::ItemCount] = {};
    int quality = 0;
    bool hideRegistration = false;
    {
        // All values are read under one hold of the lock so they come from the same load. Their
        // effects run after the lock is released.
        std::lock_guard<std::mutex> hold(sessionSettingsMutex);
        pointerAllowed = sessionSettings.getViewerFeatures()->isPointerAllowed();
        buildup =
            sessionSettings.getProfileConfigurationPreferences()->isInstantScreenBuildupEnabled();
        ApplicationSelectionPreferences& selection =
            *sessionSettings.getApplicationSelectionPreferences();
        shown[CurtainManager::NewApplications] = selection.showNewApps();
        shown[CurtainManager::Desktop] = selection.isDesktopVisible();
        shown[CurtainManager::TaskbarAndSystem] = selection.areTaskbarAndSystemVisible();
        shown[CurtainManager::Wallpaper] = selection.isWallpaperVisible();
        shown[CurtainManager::OwnWindows] = selection.isCorvantaVisible();
        quality = sessionSettings.getPictureQualityValue();
        hideRegistration =
            sessionSettings.getFreeVersionPreferences()->hideAccountRegistrationWindow();
    }
    // Kept ready for the case that this viewer becomes presenter.
    providerCommunicator.setViewerPointers(pointerAllowed);
    providerCommunicator.setUseBuildupScreen(buildup);
    pictureQuality = quality;
    hideAccountRegistration = hideRegistration;
    // The curtain and its listeners are the GUI thread's.
    const auto curtain = [this, shown0 = shown[0], shown1 = shown[1], shown2 = shown[2],
                          shown3 = shown[3], shown4 = shown[4]] {
        // The five flags are captured by value and rebuilt here, so the queued call does not
        // depend on this stack frame.
        const bool items[CurtainManager::ItemCount] = {shown0, shown1, shown2, shown3, shown4};
        // The new-applications flag is stored as received, while every index from Desktop up
        // stores the inverse, so a set flag there means the item is hidden. For example, a visible
        // desktop gives curtainFlags[Desktop] false.
        curtainFlags[0] = items[CurtainManager::NewApplications];
        for (int i = CurtainManager::Desktop; i < CurtainManager::ItemCount; ++i)
            curtainFlags[i] = !items[i];
        for (int i = 0; i < CurtainManager::ItemCount; ++i)
            curtainManager.setItemState(i, items[i]);
    };
    if (onApplicationThread())
        curtain();
    else
        QMetaObject::invokeMethod(this, curtain, Qt::QueuedConnection);
    // Its receivers live on the GUI thread; the automatic connection queues it from here.
    emit updateAllowedPanels();
}

bool Vesk::isCurtainFlagSet(int index) const {
    // Indexes outside 0 to 4 return false instead of reading past the flags.
    return index >= 0 && index < 5 && curtainFlags[index];
}
