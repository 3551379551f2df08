// What the in-session settings pages use of the controller: the role flags, the picture quality,
// the presenter's switches and the session settings, which the pages read and change under the
// same lock the session thread loads received settings under.
#include "app/controller/vesk.h"

#include "app/controller/applicationstate.h"
#include "ui/settings/settingswidget.h"

void Vesk::addInSessionSettingsServices(SettingsServices& services) {
    services.isSessionCreator = [this] { return isSessionCreator(); };
    services.isJoined = [this] { return isJoined(); };
    services.takeSessionSettingsReload = [this] { return takeSessionSettingsReload(); };
    services.pictureQuality = [this] { return getPictureQuality(); };
    services.setPictureQuality = [this](int quality) { setPictureQuality(quality); };
    services.ownParticipantId = [this] { return sessionCommunicator.partyId.load(); };
    services.isOrganizer = [this] { return sessionCommunicator.organizer.load(); };
    services.setUseBuildupScreen = [this](bool on) { providerCommunicator.setUseBuildupScreen(on); };
    services.setZoomPercent = [this](int percent) { providerCommunicator.setZoomPercent(percent); };
    services.setViewerPointers = [this](bool on) { providerCommunicator.setViewerPointers(on); };
    services.sendModuleMessage = [this](unsigned char code, int id, const XMLItem& item) {
        sendModuleMessage(code, id, item);
    };
    services.setIsDisabledAeroEffect = [this](bool on) { setIsDisabledAeroEffect(on); };
    services.updateRecordingState = [this] { trayManager.updateRecordingState(); };
    services.preferences = [this] { return &configurationPreferences; };
    services.withSessionSettings = [this](const std::function<void(SessionSettings&)>& step) {
        std::lock_guard<std::mutex> hold(sessionSettingsMutex);
        step(sessionSettings);
    };
}
