// Module messages that need the GUI arrive on the session thread; each receiver turns one into
// an event posted to the controller. Beside them: key combinations played for a viewer, the
// company logo, files and Alt+F4 for the presenter, and the whiteboard drawing's hand-over.
#include "app/controller/vesk.h"

#include "app/sessionevents/customevent.h"
#include "app/sessionevents/eventlisteners.h"
#include "app/sessionevents/participantmessages.h"
#include "model/participantsmanager.h"
#include "platform/inputinjector.h"
#include "platform/screenlayout.h"
#include "presenter/providerscreenchannel.h"
#include "runtime/log.h"
#include "runtime/polimorfevent.h"
#include "session/sessioncommands.h"
#include "ui/session/panels/remotekeyboardpanel.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/ipanelwidget.h"
#include "ui/shell/messageprompt.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QThread>

#include <cmath>

namespace {

// Windows virtual keys of the combinations.
constexpr unsigned long kTab = 9;
// Windows virtual key codes: 91 is the left Windows key, 78 is N and 75 is K.
constexpr unsigned long kLeftWindows = 91;
constexpr unsigned long kKeyN = 78;
constexpr unsigned long kKeyK = 75;
// Between the presses and the releases of a combination.
constexpr unsigned long kHoldMs = 100;

// Logs in the form "Vesk::<receiver>: <why>, dropped".
void dropped(const char* receiver, const QString& why) {
    logError(QStringLiteral("Vesk::%1: %2, dropped").arg(QLatin1String(receiver), why));
}

} // namespace

// Qt takes ownership of the posted event and deletes it after the controller's event handler has
// run, so callers must not use the pointer afterwards.
void Vesk::postToController(QEvent* event) {
    // The copy inside was written here and is read on the GUI thread.
    PolimorfEvent::handOver();
    QCoreApplication::postEvent(this, event);
}

// Wraps a code and two values into a CustomEvent for the GUI thread.
void Vesk::postEvent(int code, quint64 first, quint64 second) {
    postToController(new CustomEvent(code, first, second));
}

// The sender id goes through qint64 so a negative id survives the trip: -1 becomes all bits set
// and reads back as -1 when cast to qint64 again.
void Vesk::onAskForRemoteControl(int senderId, const unsigned char*, int) {
    postToController(new CustomEvent(CustomEvent::ASK_FOR_REMOTE_CONTROL,
                                     quint64(qint64(senderId)), 0));
}

// The payload bytes are copied into the event, so data need not outlive this call.
void Vesk::onRemoteControlSetIcon(int senderId, const unsigned char* data, int length) {
    // The sender goes with it: whose word on control counts is judged on the GUI thread.
    postToController(CustomEvent::withPayload(CustomEvent::REMOTE_CONTROL_SET_ICON,
                                              reinterpret_cast<const char*>(data), length,
                                              senderId));
}

void Vesk::onCallInfo(int, const unsigned char* data, int length) {
    postToController(CustomEvent::withPayload(CustomEvent::CALL_INFO,
                                              reinterpret_cast<const char*>(data), length));
}

// Both checks run here on the session thread, so a refused request never reaches the GUI thread.
void Vesk::onRemoteKeyboardCombinations(int senderId, const unsigned char* data, int length) {
    qint32 number = 0;
    // A payload that does not hold a number is refused before any role is checked.
    if (!ParticipantMessages::readNumber(data, length, number)) {
        dropped("onRemoteKeyboardCombinations", QStringLiteral("%1 bytes").arg(length));
        return;
    }
    // Keys are played only on the presenter, for the viewer holding remote control.
    const int holder = providerCommunicator.controlChannel().getRemoteControlParticipant();
    // A holder of 0 means nobody holds control, so every sender is refused then; example: holder
    // 4, sender 4 while presenting passes, sender 6 does not.
    if (!presenting.load() || holder == 0 || senderId != holder) {
        dropped("onRemoteKeyboardCombinations",
                QStringLiteral("participant %1 does not hold remote control").arg(senderId));
        return;
    }
    // The number travels in the first value and the payload length in the second.
    postToController(new CustomEvent(CustomEvent::REMOTE_KEYBOARD_COMBINATION,
                                     quint64(qint64(number)), quint64(length)));
}

// Enabling and disabling the whiteboard carry no payload, so only the event code is posted.
void Vesk::onWhiteboardEnabledModuleMessage(int, const unsigned char*, int) {
    postToController(new CustomEvent(CustomEvent::WHITEBOARD_VIEWER_ENABLE));
}

void Vesk::onWhiteboardDisabledModuleMessage(int, const unsigned char*, int) {
    postToController(new CustomEvent(CustomEvent::WHITEBOARD_VIEWER_DISABLE));
}

// The sender id is posted with the bytes so that the overlay can apply the check described above.
void Vesk::onWhiteboardGObjectSend(int senderId, const unsigned char* data, int length) {
    // The sender goes with the drawing: the overlay draws only what a participant it let draw
    // sent.
    postPayloadEvent(CustomEvent::WHITEBOARD_GOBJECT, data, length, senderId);
}

void Vesk::onWhiteboardPointerNewSend(int, const unsigned char*, int) {
    postToController(new CustomEvent(CustomEvent::WHITEBOARD_POINTER_NEW, 0, 0));
}

// The colour is parsed here only to validate it; the raw bytes are posted and parsed again on the
// GUI thread.
void Vesk::onParticipantColorSend(int senderId, const unsigned char* data, int length) {
    int id = 0;
    QColor color;
    if (!ParticipantMessages::readColor(data, length, id, color)) {
        dropped("onParticipantColorSend", QStringLiteral("%1 bytes").arg(length));
        return;
    }
    // The organizer assigns the colours.
    if (senderId <= 0 || senderId != sessionCommunicator.organizerId.load()) {
        dropped("onParticipantColorSend",
                QStringLiteral("participant %1 is not the organizer").arg(senderId));
        return;
    }
    postToController(CustomEvent::withPayload(CustomEvent::PARTICIPANT_COLOR,
                                              reinterpret_cast<const char*>(data), length));
}

// The decoded image is only a validity check and is thrown away; the raw bytes are what the event
// carries.
void Vesk::onCompanyLogoReceived(int, const unsigned char* data, int length) {
    QImage logo;
    if (!ParticipantMessages::readLogo(data, length, logo)) {
        dropped("onCompanyLogoReceived", QStringLiteral("malformed logo of %1 bytes").arg(length));
        return;
    }
    postToController(CustomEvent::withPayload(CustomEvent::COMPANY_LOGO,
                                              reinterpret_cast<const char*>(data), length));
}

void Vesk::onNewParticipantColorSend(int senderId, const unsigned char* data, int length) {
    int id = 0;
    QColor color;
    if (!ParticipantMessages::readColor(data, length, id, color)) {
        dropped("onNewParticipantColorSend", QStringLiteral("%1 bytes").arg(length));
        return;
    }
    // A participant asks for its own colour only.
    if (id != senderId) {
        dropped("onNewParticipantColorSend",
                QStringLiteral("participant %1 asked for the colour of %2").arg(senderId).arg(id));
        return;
    }
    postToController(CustomEvent::withPayload(CustomEvent::NEW_PARTICIPANT_COLOR,
                                              reinterpret_cast<const char*>(data), length));
}

// Replaces the injector used by the combination players with one that flushes after each key.
void Vesk::setRemoteKeyboardInjectorForTests(std::unique_ptr<platform::InputInjector> injector) {
    remoteControlInputEvent = std::make_unique<RemoteControlInputEvent>(
        std::move(injector), RemoteControlInputEvent::Flushing::AfterEachKey);
}

// Example: 2 calls doRemoteKeyboardWinE, which presses Left Windows and N, waits, then releases N
// and Left Windows.
void Vesk::playRemoteKeyboardCombination(qint64 number) {
    switch (number) {
    case 1:
        doRemoteKeyboardAltEsc();
        break;
    case 2:
        doRemoteKeyboardWinE();
        break;
    case 3:
        doRemoteKeyboardCtrlShiftEsc();
        break;
    default:
        // 4 (Alt+F4) and anything else play nothing here.
        break;
    }
}

// All keys of first are played in order, the calling thread sleeps kHoldMs, then all keys of
// second; each pair's bool picks key down (true) or key up (false).
void Vesk::playKeys(const std::initializer_list<std::pair<unsigned long, bool>>& first,
                    const std::initializer_list<std::pair<unsigned long, bool>>& second) {
    const auto play = [this](const std::pair<unsigned long, bool>& key) {
        if (key.second)
            remoteControlInputEvent->onRCKeyDown(0, key.first);
        else
            remoteControlInputEvent->onRCKeyUp(0, key.first);
    };
    for (const auto& key : first)
        play(key);
    QThread::msleep(kHoldMs);
    for (const auto& key : second)
        play(key);
}

void Vesk::doRemoteKeyboardAltEsc() {
    // Presses Left Windows then Tab, and releases Tab before Left Windows.
    playKeys({{kLeftWindows, true}, {kTab, true}}, {{kTab, false}, {kLeftWindows, false}});
}

void Vesk::doRemoteKeyboardWinE() {
    // Presses Left Windows then N, and releases N before Left Windows.
    playKeys({{kLeftWindows, true}, {kKeyN, true}}, {{kKeyN, false}, {kLeftWindows, false}});
}

void Vesk::doRemoteKeyboardCtrlShiftEsc() {
    // The Windows key is released first.
    playKeys({{kLeftWindows, true}, {kKeyK, true}}, {{kLeftWindows, false}, {kKeyK, false}});
}

// Sends nothing unless logo customization is permitted, a logo path is configured, the file exists
// and it loads as an image.
void Vesk::sendCompanyLogo(int recipient) {
    if (!configurationManager.getPermissions()
             .granted[Permissions::ALLOW_COMPANY_LOGO_CUSTOMIZATION])
        return;
    const QString path = configurationManager.getAppSettingString(
        ConfigurationManager::ApplicationSettings::PFN_COMPANY_LOGO, QString(), QString());
    if (path.isEmpty() || !QFile::exists(path))
        return;
    const QImage logo(path);
    if (logo.isNull()) {
        logError(QStringLiteral("Vesk::sendCompanyLogo: %1 is no picture").arg(path));
        return;
    }
    // The logo is fitted within 250 by 61 logical pixels, keeping its proportions: at scale 1.5
    // the box is 375 by 91 (91.5 truncated), and at scale 1 a 500 by 100 logo becomes 250 by 50.
    const double scale = DPITools::getWScaleFactorDPI();
    const QImage scaled =
        logo.scaled(int(250 * scale), int(61 * scale), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    sendModule(MM_COMPANY_LOGO, recipient, ParticipantMessages::logoPayload(scaled));
}

// The presenter is looked up before the dialog opens, so no file dialog appears when nobody
// presents.
void Vesk::onSendFileToPresenter() {
    const QSharedPointer<ParticipantInfo> presenter =
        ParticipantsManager::participantsManager.getPresenter();
    if (!presenter) {
        // Nobody to send to: no question either.
        logInfo("Vesk::onSendFileToPresenter: no presenter");
        return;
    }
    const QStringList chosen =
        MessagePrompt::chooseFiles(&viewerDlg, tr("Send files"), QString(), QString(),
                                   QFileDialog::DontUseNativeDialog);
    if (chosen.isEmpty())
        return;
    // The chosen paths are copied into the Array type that sendFilesTo takes.
    Array<QString, int> files;
    for (const QString& file : chosen)
        files.append(file);
    sessionCommunicator.sendFilesTo(presenter->id, files);
}

// Nothing happens without a main window or a remote keyboard panel.
void Vesk::onSendAltF4() {
    if (!MainWindow::exists())
        return;
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    const QSharedPointer<Panel> keyboard = window->getPanel(Panel::PanelID::RemoteKeyboard);
    if (!keyboard)
        return;
    // When the panel has no widget yet, this call only creates it and sends no Alt+F4.
    if (auto* widget = qobject_cast<RemoteKeyboardWidget*>(keyboard->getWidget()))
        widget->onBtnAltF4();
    else
        keyboard->createWidget(window->centralWidget());
}

void Vesk::onProviderGUIEvent(int code, QSharedPointer<QObject> data) {
    providerCommunicator.onGUIEvent(code, std::move(data));
}

void Vesk::filterScreen(VideoFrame* frame, Array<QRect, int>& rects) {
    g_providerEventListener.onFilterScreen(frame, rects);
}

// The image is stored before the screen channel is told, so a pull woken by that notice reads the
// new drawing.
void Vesk::setWhiteboardImage(const QImage& image) {
    whiteboardImage.set(image);
    // The drawing lies over the screen: a pull held for a change on the screen sees it now.
    providerCommunicator.screenChannel().onPictureChanged();
}

void Vesk::getWhiteboardImage(QImage& image) {
    whiteboardImage.get(image);
}

// Returns false and a zero offset for a missing layout or a screen index outside 0 to
// screenCount() - 1.
bool Vesk::calcWhiteboardCoordsOffset(int screen, QPoint& offset) {
    // Qt's screens unless a test put a layout of its own in place.
    const QSharedPointer<platform::ScreenLayout> layout = platform::ScreenLayout::instance();
    if (!layout || screen < 0 || screen >= layout->screenCount()) {
        offset = QPoint();
        return false;
    }
    // Offset of the screen from the desktop's top-left corner. Example: desktop top-left at
    // (-1920, 0) and screen at (0, 0) give (1920, 0).
    offset = layout->screenGeometry(screen).topLeft() - layout->desktopGeometry().topLeft();
    return true;
}
