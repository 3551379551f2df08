// What the routed module messages do once their events reach the GUI thread: statuses, renames
// and the remote-control holder in the list, the tray and the Remote Keyboard panel, chat and
// group chat in the chat widget, colours, the company logo and the refresh after changed
// settings; and remote control as the presenter's user answers a request, also while the
// presenter role leaves.
#include "tests/app/moduletap.h"

#include "app/application/application.h"
#include "app/sessionevents/customevent.h"
#include "app/sessionevents/moduledispatch.h"
#include "app/sessionevents/participantmessages.h"
#include "presenter/providercontrolchannel.h"
#include "tests/support/logcapture.h"
#include "tests/support/serveevents.h"
#include "ui/session/sharedscreen/applicationselectionpanel.h"
#include "ui/session/panels/chatpanel.h"
#include "ui/session/sharedscreen/curtainservices.h"
#include "ui/shell/qcustomcombobox.h"
#include "ui/shell/companylogopanel.h"
#include "ui/session/panels/remotekeyboardpanel.h"
#include "viewer/fullscreenheader.h"
#include "viewer/viewerdlg.h"

#include <QPushButton>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

#include <thread>

namespace {

using ModuleDispatch::Side;
using namespace ParticipantMessages;

// Fixture that starts each test in a running session, with this client as a viewer of kPresenter.
// Tests change sides with presenting(). Messages come in through receive(), so each one crosses
// threads the way real traffic does.
class InSessionEvents : public ControllerModules {
protected:
    // Order matters: the base set-up comes first, then the cast is listed so messages find their
    // entries. The session-running hook is installed before viewing() so session-only paths act.
    void SetUp() override {
        ControllerModules::SetUp();
        listTheCast();
        MainWindow::Hooks hooks;
        hooks.isSessionRunning = [] { return true; };
        MainWindow::setHooks(hooks);
        viewing();
    }
    // Both hooks are static, so they are cleared before the base tears down. Otherwise a hook that
    // captures a finished test's locals would reach the next test.
    void TearDown() override {
        MessagePrompt::setDialogHook({});
        MainWindow::setHooks({});
        ControllerModules::TearDown();
    }
    // Own id kOwn, organizer kOrganizer, and the role flags set as for a viewer; the session's
    // presenter is kPresenter.
    void viewing() {
        identity(kOwn, kOrganizer);
        controller->setSessionRoleForTests(false, true);
        session().presenterId = kPresenter;
    }
    // Mirror of viewing(): this client takes kPresenter's id and the role flags are swapped.
    void presenting() {
        identity(kPresenter, kOrganizer);
        controller->setSessionRoleForTests(true, false);
        session().presenterId = kPresenter;
    }
    // Routed on a thread of its own, then handled on this (the GUI) thread.
    void receive(Side side, int sender, int code, const QByteArray& bytes) {
        // Capturing by reference holds up only because join() returns before the locals go. The
        // code stays an int so callers write plain numbers, and is narrowed to the byte that
        // routing takes.
        std::thread thread([&] {
            ModuleDispatch::route(*controller, side, sender, static_cast<unsigned char>(code),
                                  reinterpret_cast<const unsigned char*>(bytes.constData()),
                                  bytes.size());
        });
        thread.join();
        // The first call delivers what routing posted to the controller. The second delivers every
        // other posted event, such as those the controller's handlers in turn posted to widgets.
        QCoreApplication::sendPostedEvents(controller.data());
        QCoreApplication::sendPostedEvents(nullptr, 0);
    }
    QSharedPointer<ParticipantInfo> entry(int id) {
        // Null once the participant is removed from the list; the refusal test checks this before
        // listing kViewer again.
        return ParticipantsManager::participantsManager.getParticipantById(id);
    }
    QSharedPointer<ChatPanel> withChatPanel() {
        // The chat's services reach this test's controller.
        controller->installSessionPanelServices();
        auto panel = QSharedPointer<ChatPanel>::create();
        MainWindow::Instance()->registerPanel(panel);
        panel->createWidget(MainWindow::Instance()->centralWidget());
        controller->getSessionSettings().getUserFeatures()->setChatEnabled(true);
        return panel;
    }
};

TEST_F(InSessionEvents, StatusesApplyToTheirSenderOnly) {
    // The leading field names whose status it is; here it equals the sender, so emotion 3 and
    // audio 2 land on kViewer's entry.
    receive(Side::Viewer, kViewer, 65, utf16("6;3;1"));
    EXPECT_EQ(entry(kViewer)->emotionStatus, 3);
    receive(Side::Viewer, kViewer, 80, utf16("6;2;0"));
    EXPECT_EQ(entry(kViewer)->audioStatus, 2);
    // Somebody else's status in a viewer's message changes nothing.
    LogCapture log;
    // Two messages from kViewer naming kPresenter's id. Each one is dropped and logged once, hence
    // the count of 2, and kPresenter keeps 0.
    receive(Side::Viewer, kViewer, 65, utf16("4;5;1"));
    receive(Side::Viewer, kViewer, 80, utf16("4;5;1"));
    EXPECT_EQ(entry(kPresenter)->emotionStatus, 0);
    EXPECT_EQ(entry(kPresenter)->audioStatus, 0);
    EXPECT_EQ(log.count(QStringLiteral("dropped")), 2);
}

TEST_F(InSessionEvents, RenamesReachTheListAndTheChatFromTheirOwnerOrTheOrganizer) {
    auto chat = withChatPanel();
    // Fills the recipients box first, so the rename has an item to update.
    chat->chatWidget()->updateParticipantList();
    // The text after the second comma is kept whole, so "Bea, the second" survives with its comma.
    receive(Side::Viewer, kViewer, 66, utf16("6,1,Bea, the second"));
    EXPECT_EQ(entry(kViewer)->name, QStringLiteral("Bea, the second"));
    QCustomComboBox* recipients = chat->chatWidget()->recipients();
    EXPECT_EQ(recipients->itemText(recipients->findData(kViewer)), QStringLiteral("Bea, the second"));
    receive(Side::Viewer, kOrganizer, 66, utf16("6,0,Cid"));
    EXPECT_EQ(entry(kViewer)->name, QStringLiteral("Cid"));
    // The presenter may not rename another participant, so the name stays "Cid".
    receive(Side::Viewer, kPresenter, 66, utf16("6,0,Dan"));
    EXPECT_EQ(entry(kViewer)->name, QStringLiteral("Cid"));
}

// The viewer window's title and full-screen header name the presenter as he is called now: after
// his own rename, after the session names another presenter, and after the language changed.
TEST_F(InSessionEvents, TheViewerWindowNamesThePresenterAfterEachChange) {
    // The id "123456789" appears in the title grouped as 123-456-789.
    controller->setCurrentSession(QStringLiteral("123456789"), QString(), QString());
    ViewerDlg& viewer = controller->getViewerDlg();
    // Cleared so the first cases show that a rename alone never sets the pause text.
    viewer.setVistaPauseText(QString());
    const auto title = [](const char* name) {
        return QStringLiteral("Pandello+ - %1 / 123-456-789").arg(QLatin1String(name));
    };
    const QString pauseText = QStringLiteral(
        "Please wait...\nYou are unable to view the remote computer's screen.\nThe remote "
        "computer may require local input in order to continue.");
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* presenter;
        // Whether the viewer window holds its text for a screen that cannot be captured.
        bool pauseText;
    };
    // Cases run in order, and each builds on the state the last one left. Case three renames
    // kViewer to "Bea" while the title keeps "Prima". Case four makes kViewer the presenter, so
    // "Bea" appears, together with the pause text.
    const Case cases[] = {
        {"the presenter renames himself",
         [&] { receive(Side::Viewer, kPresenter, 66, utf16("4,1,Presto")); }, "Presto",
         false},
        {"the organizer renames the presenter",
         [&] { receive(Side::Viewer, kOrganizer, 66, utf16("4,0,Prima")); }, "Prima",
         false},
        {"a rename of somebody else", [&] { receive(Side::Viewer, kViewer, 66, utf16("6,1,Bea")); },
         "Prima", false},
        {"another presenter is named", [&] { controller->onPresenterInfo(kViewer, true); }, "Bea",
         true},
        {"the language changes",
         [&] {
             Application::installShellHooks();
             // Changed straight in the list, with no message, and the pause text is cleared again.
             // Only the LanguageChange can then bring "Beatrix" and the text back.
             entry(kViewer)->name = QStringLiteral("Beatrix");
             viewer.setVistaPauseText(QString());
             QEvent change(QEvent::LanguageChange);
             QCoreApplication::sendEvent(MainWindow::Instance().data(), &change);
         },
         "Beatrix", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(viewer.windowTitle(), title(c.presenter));
        EXPECT_EQ(viewer.header().text(), QLatin1String(c.presenter));
        EXPECT_EQ(viewer.vistaPauseText(), c.pauseText ? pauseText : QString());
    }
}

TEST_F(InSessionEvents, TheRemoteControlHolderIsMarkedInTheList) {
    // Counts button refreshes; one accepted start yields exactly one.
    QSignalSpy buttons(controller.data(), &Vesk::updateActionButtons);
    receive(Side::Viewer, kPresenter, 68, utf16("6;start;m"));
    EXPECT_TRUE(entry(kViewer)->remoteControlStatus);
    EXPECT_EQ(buttons.count(), 1);
    // The organizer may clear the holder as well as the presenter.
    receive(Side::Viewer, kOrganizer, 68, utf16("6;stop;m"));
    EXPECT_FALSE(entry(kViewer)->remoteControlStatus);
    // A viewer cannot name the holder.
    receive(Side::Viewer, kViewer, 68, utf16("6;start;m"));
    EXPECT_FALSE(entry(kViewer)->remoteControlStatus);
}

// The presenter's word on the holder reaches this viewer's tray and Remote Keyboard panel in the
// same turn, whoever it names: "Stop Remote Control" and the keyboard's entry and panel while it
// names this program, "Request Remote Control" only once nobody holds control.
TEST_F(InSessionEvents, ThePresentersWordOnTheHolderReachesTheTrayAndTheKeyboardPanelAtOnce) {
    controller->installTrayHooks();
    TrayManager& tray = controller->getTrayManager();
    tray.createTrayManager();
    ApplicationState::Instance()->setState(ApplicationState::Viewing);
    // Both features are switched on so the tray can offer the control and keyboard entries at all.
    controller->getSessionSettings().getUserFeatures()->setRemoteControlEnabled(true);
    controller->getSessionSettings().getViewerFeatures()->setRemoteKeysIsAllowed(true);
    const auto keyboard = QSharedPointer<RemoteKeyboardPanel>::create();
    // Registered before customizeMenu() builds the tray menu.
    MainWindow::Instance()->registerPanel(keyboard);
    tray.customizeMenu();
    ViewerCommunicator& viewer = controller->getViewerCommunicator();
    // Object name of the keyboard panel's tray action, derived from the panel's id.
    const QString keys = QStringLiteral("m_actionPanel%1").arg(int(Panel::PanelID::RemoteKeyboard));
    // Reads only the three actions under test and strips the eight-character "m_action" prefix.
    // The list is sorted so menu order does not matter. For example, "Panel<id>" sorts before
    // "StopRemoteControl", which gives "tray Panel<id>,StopRemoteControl; panel shown".
    const auto shown = [&] {
        QStringList entries;
        // Without a menu the list stays empty, and the string reads "tray ; panel hidden".
        if (QMenu* menu = tray.currentMenu())
            for (QAction* action : menu->actions())
                if (action->objectName() == QLatin1String("m_actionStopRemoteControl") ||
                    action->objectName() == QLatin1String("m_actionRequestRemoteControl") ||
                    action->objectName() == keys)
                    entries << action->objectName().mid(8);
        entries.sort();
        return QStringLiteral("tray %1; panel %2")
            .arg(entries.join(','))
            .arg(keyboard->isVisible() ? "shown" : "hidden");
    };
    const QString keysEntry = keys.mid(8);
    const struct {
        const char* word;
        // This viewer's control channel as the grant or the end left it before the word.
        bool holdsHere;
        const char* text;
        QString want;
    } steps[] = {
        {"this program holds control", true, "1;start;w",
         QStringLiteral("tray %1,StopRemoteControl; panel shown").arg(keysEntry)},
        {"another viewer holds it", false, "6;start;w",
         QStringLiteral("tray ; panel hidden")},
        {"this program again", true, "1;start;m",
         QStringLiteral("tray %1,StopRemoteControl; panel shown").arg(keysEntry)},
        {"nobody", false, "1;stop;m", QStringLiteral("tray RequestRemoteControl; panel hidden")},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.word);
        // The channel is set as the grant or the end would leave it, before the word arrives. The
        // tray and panel are then checked against both together.
        viewer.setRemoteControlActive(step.holdsHere);
        receive(Side::Viewer, kPresenter, 68, utf16(step.text));
        EXPECT_EQ(shown().toStdString(), step.want.toStdString());
    }
    // Left inactive so no active channel outlasts the test.
    viewer.setRemoteControlActive(false);
}

TEST_F(InSessionEvents, ChatAndGroupChatReachTheChatWidget) {
    auto chat = withChatPanel();
    // The recipient's number comes first, then the text. The widget splits off "[Ann] " as the
    // header and keeps "Hello" as the message.
    receive(Side::Viewer, kViewer, 61, numberPayload(kOwn) + utf16("#ff00006[Ann] Hello"));
    ASSERT_EQ(chat->chatWidget()->lines().size(), 1);
    EXPECT_EQ(chat->chatWidget()->lines()[0].header, QStringLiteral("[Ann] "));
    EXPECT_EQ(chat->chatWidget()->lines()[0].message, QStringLiteral("Hello"));
    // An empty 63 from the presenter forbids group chat; an empty 62 allows it again.
    receive(Side::Viewer, kPresenter, 63, QByteArray());
    EXPECT_FALSE(chat->chatWidget()->isGroupChatAllowed());
    receive(Side::Viewer, kPresenter, 62, QByteArray());
    EXPECT_TRUE(chat->chatWidget()->isGroupChatAllowed());
    // Only the presenter decides.
    receive(Side::Viewer, kViewer, 63, QByteArray());
    EXPECT_TRUE(chat->chatWidget()->isGroupChatAllowed());
    // Malformed chat shows nothing.
    receive(Side::Viewer, kViewer, 61, QByteArray("\0\0", 2));
    EXPECT_EQ(chat->chatWidget()->lines().size(), 1);
}

TEST_F(InSessionEvents, ColoursFromTheOrganizerAndTheCallInformation) {
    receive(Side::Viewer, kOrganizer, 75, colorPayload(kViewer, QColor(10, 20, 30)));
    EXPECT_EQ(entry(kViewer)->color, QColor(10, 20, 30));
    EXPECT_EQ(controller->getColorManager().getParticipantColor(kViewer), QColor(10, 20, 30));
    receive(Side::Viewer, kViewer, 75, colorPayload(kViewer, QColor(1, 1, 1)));
    EXPECT_EQ(entry(kViewer)->color, QColor(10, 20, 30));
    // The call information from the presenter is stored as given.
    receive(Side::Viewer, kPresenter, 69, utf16("Dial 0800"));
    EXPECT_EQ(controller->getConferenceCallInfo(), QStringLiteral("Dial 0800"));
}

TEST_F(InSessionEvents, TheOrganizersLogoIsShownInItsPanel) {
    auto panel = QSharedPointer<CompanyLogoPanel>::create();
    // The panel is registered before the logo arrives so the message has a widget to fill.
    MainWindow::Instance()->registerPanel(panel);
    QImage logo(20, 10, QImage::Format_ARGB32);
    logo.fill(QColor(200, 10, 10));
    receive(Side::Viewer, kOrganizer, 76, logoPayload(logo));
    auto* widget = qobject_cast<CompanyLogoWidget*>(panel->getWidget());
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->hasLogo());
}

TEST_F(InSessionEvents, TelephoneNoticesAreAnsweredAndConfirmationsMarkTheirSender) {
    QSignalSpy started(controller.data(), &Vesk::telcoSessionRemoteStarted);
    // Drains earlier sends so only the answer is compared; routes read "code>recipient".
    tap.taken();
    // Notice 90 from the organizer is answered with 91 to kOrganizer, and the signal fires once
    // with true. Notice 92 is answered with 93.
    receive(Side::Viewer, kOrganizer, 90, QByteArray());
    EXPECT_EQ(routes(tap.taken()), QStringList{QStringLiteral("91>2")});
    ASSERT_EQ(started.count(), 1);
    EXPECT_TRUE(started[0][0].toBool());
    receive(Side::Viewer, kOrganizer, 92, QByteArray());
    EXPECT_EQ(routes(tap.taken()), QStringList{QStringLiteral("93>2")});
    // The confirmations, on the thread that delivers them.
    receive(Side::Presenter, kViewer, 91, QByteArray());
    EXPECT_TRUE(entry(kViewer)->telcoConfirmed.load());
    receive(Side::Presenter, kViewer, 93, QByteArray());
    EXPECT_FALSE(entry(kViewer)->telcoConfirmed.load());
}

TEST_F(InSessionEvents, ChangedSettingsRefreshWhatDependsOnThem) {
    QSignalSpy buttons(controller.data(), &Vesk::updateActionButtons);
    // The session allows pointers while the communicator still has them off. Handling the event
    // brings the communicator in line.
    controller->getSessionSettings().getViewerFeatures()->setPointerIsAllowed(true);
    controller->getProviderCommunicator().setViewerPointers(false);
    controller->postEvent(CustomEvent::CHANGE_SESSION_SETTINGS, 0, 0);
    QCoreApplication::sendPostedEvents(controller.data());
    EXPECT_TRUE(controller->getProviderCommunicator().isViewerPointers());
    // At least one refresh, since handling settings may refresh the buttons more than once.
    EXPECT_GE(buttons.count(), 1);
}

TEST_F(InSessionEvents, APreviewPictureReachesTheApplicationSelectionAndIsFreedWithoutIt) {
    // Through the hand-over the panel's capture thread uses.
    const auto handOver = [](const QColor& colour) {
        // Allocated on the heap and handed over from a worker thread. From then on the posted
        // event owns it: delivering it or discarding it frees the picture.
        auto* picture = new QImage(8, 6, QImage::Format_ARGB32);
        picture->fill(colour);
        std::thread([picture] { CurtainServices::current()->postPreview(picture); }).join();
    };
    const auto post = [&](const QColor& colour) {
        handOver(colour);
        QCoreApplication::sendPostedEvents(controller.data());
    };
    // No panel: the picture is only freed; a hand-over never delivered frees it too (the leak
    // check would see either otherwise).
    post(Qt::red);
    const int live = CustomEvent::liveCount();
    handOver(Qt::blue);
    // The hand-over posted one event and it has not been delivered yet.
    EXPECT_EQ(CustomEvent::liveCount(), live + 1);
    // Discarding the undelivered event destroys it, and the count returns to its earlier value.
    QCoreApplication::removePostedEvents(controller.data(), CustomEvent::registeredType());
    EXPECT_EQ(CustomEvent::liveCount(), live);
    auto panel = QSharedPointer<ApplicationSelectionPanel>::create();
    MainWindow::Instance()->registerPanel(panel);
    auto* widget = qobject_cast<ApplicationSelectionWidget*>(
        panel->createWidget(MainWindow::Instance()->centralWidget()));
    ASSERT_NE(widget, nullptr);
    // With the widget present, the green 8×6 picture becomes its preview.
    post(Qt::green);
    EXPECT_EQ(widget->preview().size(), QSize(8, 6));
    EXPECT_EQ(widget->preview().toImage().pixelColor(2, 2), QColor(Qt::green));
}

TEST_F(InSessionEvents, APresenterAskedToBecomePresenterIsNotAsked) {
    presenting();
    int asked = 0;
    MessagePrompt::setDialogHook([&](QDialog& dialog) {
        ++asked;
        dialog.reject();
    });
    // This client already presents, so no dialog is shown and nothing is sent.
    controller->onRequestBecomePresenter(kViewer, QStringLiteral("Ann"), false);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(tap.taken().empty());
}

// Remote control as the presenter's user answers.
class RemoteControlRequests : public InSessionEvents {
protected:
    // Every request test runs as the presenter, with the tray hooks the stop paths use.
    void SetUp() override {
        InSessionEvents::SetUp();
        presenting();
        controller->installTrayHooks();
    }
    // The question answered with its Yes or its Cancel button.
    void answer(bool yes) {
        // Each shown question is counted, checked to be the request dialog, and answered by the
        // button's object name.
        MessagePrompt::setDialogHook([this, yes](QDialog& dialog) {
            ++asked;
            EXPECT_EQ(dialog.objectName(), QStringLiteral("RemoteControlRequestDialog"));
            dialog.findChild<QPushButton*>(yes ? QStringLiteral("m_buttonYes")
                                               : QStringLiteral("m_buttonCancel"))
                ->click();
        });
    }
    void ask(int id) {
        // The id is sign-extended into the 64-bit parameter. sendPostedEvents runs the question,
        // so the hook answers before ask() returns.
        controller->postEvent(CustomEvent::ASK_FOR_REMOTE_CONTROL, quint64(qint64(id)), 0);
        QCoreApplication::sendPostedEvents(controller.data());
    }
    int holder() {
        // 0 while nobody holds control.
        return controller->getProviderCommunicator().controlChannel().getRemoteControlParticipant();
    }
    int asked = 0;
};

TEST_F(RemoteControlRequests, YesGrantsControlAndTellsEveryone) {
    controller->setSessionCreatorForTests(true);
    answer(true);
    ask(kViewer);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(holder(), kViewer);
    EXPECT_TRUE(entry(kViewer)->remoteControlStatus);
    const QStringList sent = routes(tap.taken());
    // The grant is sent to the asker, kViewer, and also to id 1. Afterwards no request dialog
    // remains.
    EXPECT_TRUE(sent.contains(QStringLiteral("68>6")));
    EXPECT_TRUE(sent.contains(QStringLiteral("68>1")));
    EXPECT_FALSE(controller->getRemoteControlRequestDialog());
}

TEST_F(RemoteControlRequests, NoOrAnUnknownAskerGrantsNothing) {
    controller->setSessionCreatorForTests(true);
    answer(false);
    ask(kViewer);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(holder(), 0);
    EXPECT_FALSE(entry(kViewer)->remoteControlStatus);
    // Id 99 is not in the list, so nobody is asked. The final check covers the sends of both asks.
    ask(99);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(tap.taken().empty());
}

// A yes that cannot be kept: on a client that did not create the session, or for an asker who
// left while the question was open (the list is read again after the answer).
TEST_F(RemoteControlRequests, AYesThatCannotBeKeptIsRefusedWithANotice) {
    const struct {
        const char* what;
        bool creator;
        bool askerLeaves;
    } cases[] = {
        {"not the session's creator", false, false},
        {"the asker gone", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The second case removes kViewer, so the entry is listed again whenever it is missing.
        // The cases then do not depend on their order.
        if (!entry(kViewer))
            list(kViewer, QStringLiteral("Ann"));
        controller->setSessionCreatorForTests(c.creator);
        LogCapture log;
        // In the second case the asker is removed while the question is open and before Yes.
        // Because the list is read again after the answer, the Yes finds nobody to grant.
        MessagePrompt::setDialogHook([this, &c](QDialog& dialog) {
            if (c.askerLeaves)
                ParticipantsManager::participantsManager.removeParticipant(entry(kViewer));
            dialog.findChild<QPushButton*>(QStringLiteral("m_buttonYes"))->click();
        });
        ask(kViewer);
        EXPECT_EQ(holder(), 0);
        // Each case refuses once and shows the notice once.
        EXPECT_EQ(log.count(QStringLiteral("denyRemoteControl, viewer_id: 6")), 1);
        EXPECT_EQ(log.count(QStringLiteral("showNotificator: Remote keyboard and mouse control "
                                           "disabled.")),
                  1);
    }
}

// The holder asks for what he has: nobody is asked and nothing refuses him, so his input goes on
// and both sides keep naming him. Given control from the tray while his question is open, he keeps
// it whatever the answer: neither a Cancel nor a Yes that this client could not keep (it did not
// create the session) refuses him, and a Yes gives him nothing again.
TEST_F(RemoteControlRequests, TheHoldersRequestIsNeitherAskedNorRefused) {
    controller->setSessionCreatorForTests(true);
    controller->startRemoteControl(kViewer);
    ASSERT_EQ(holder(), kViewer);
    // Drains the grant's own sends so later checks see only what the request causes.
    tap.taken();
    LogCapture log;
    // A Cancel is installed, so a shown dialog would refuse. asked staying 0 proves no question
    // was shown.
    answer(false);
    ask(kViewer);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(holder(), kViewer);
    EXPECT_TRUE(entry(kViewer)->remoteControlStatus);
    EXPECT_EQ(log.count(QStringLiteral("denyRemoteControl")), 0);
    EXPECT_TRUE(tap.taken().empty());

    const struct {
        const char* what;
        bool yes;
        bool creator;
    } cases[] = {
        {"Cancel", false, true},
        {"Yes on a client that did not create the session", true, false},
        {"Yes on the session's creator", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from nobody holding, through the tray's stop path. The hook then grants
        // control from inside the open question and drains those sends, so the click meets a
        // holder already in place.
        controller->getTrayManager().stopRemoteControl();
        ASSERT_EQ(holder(), 0);
        controller->setSessionCreatorForTests(c.creator);
        LogCapture answered;
        MessagePrompt::setDialogHook([this, &c](QDialog& dialog) {
            ++asked;
            controller->startRemoteControl(kViewer);
            tap.taken();
            dialog.findChild<QPushButton*>(c.yes ? QStringLiteral("m_buttonYes")
                                                 : QStringLiteral("m_buttonCancel"))
                ->click();
        });
        const int before = asked;
        ask(kViewer);
        EXPECT_EQ(asked, before + 1);
        EXPECT_EQ(holder(), kViewer);
        EXPECT_TRUE(entry(kViewer)->remoteControlStatus);
        EXPECT_EQ(answered.count(QStringLiteral("denyRemoteControl")), 0);
        EXPECT_EQ(answered.count(QStringLiteral("control disabled")), 0);
        EXPECT_TRUE(tap.taken().empty());
    }
}

TEST_F(RemoteControlRequests, TheEndOfControlClosesAnOpenQuestion) {
    controller->setSessionCreatorForTests(true);
    // The hook never clicks. Only the posted stop ends the question, which leaves no dialog and no
    // holder.
    MessagePrompt::setDialogHook([this](QDialog&) {
        ++asked;
        controller->postEvent(CustomEvent::REMOTE_CONTROL_STOPPED, 0, 0);
    });
    ask(kViewer);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(holder(), 0);
    EXPECT_FALSE(controller->getRemoteControlRequestDialog());
}

// The presenter role leaves while a viewer's question about control is open: the question ends
// refused as the role goes, and a Yes given after that grants nothing and tells nobody.
TEST_F(RemoteControlRequests, AQuestionOpenAsTheRoleLeavesEndsRefusedAndALateYesGrantsNothing) {
    controller->setSessionCreatorForTests(true);
    for (bool yesAfter : {false, true}) {
        SCOPED_TRACE(yesAfter ? "Yes after the role left" : "nobody answers");
        // Restored each round because onStopPresenterRequested() in the round before took the role
        // away.
        presenting();
        tap.taken();
        LogCapture log;
        bool outlived = false;
        int refusedAsTheRoleLeft = 0;
        MessagePrompt::setDialogHook([&](QDialog& dialog) {
            ++asked;
            controller->onStopPresenterRequested();
            // Read inside the hook, so the refusal is shown to happen as the role leaves, not
            // after the answer.
            refusedAsTheRoleLeft = log.count(QStringLiteral("denyRemoteControl, viewer_id: 6"));
            outlived = dialog.isVisible() || controller->getRemoteControlRequestDialog();
            if (yesAfter)
                dialog.findChild<QPushButton*>(QStringLiteral("m_buttonYes"))->click();
            else if (dialog.isVisible())
                dialog.reject();
        });
        const int before = asked;
        ask(kViewer);
        EXPECT_EQ(asked, before + 1);
        EXPECT_FALSE(outlived) << "the question outlived the presenter role";
        EXPECT_EQ(refusedAsTheRoleLeft, 1);
        // Exactly one refusal in all, so the late Yes neither grants nor refuses a second time.
        EXPECT_EQ(log.count(QStringLiteral("denyRemoteControl")), 1);
        EXPECT_EQ(holder(), 0);
        EXPECT_FALSE(entry(kViewer)->remoteControlStatus);
        // No holder message of code 68 may go to anyone.
        for (const SentModule& sent : tap.taken())
            EXPECT_NE(sent.code, 68) << "told " << sent.recipient << " of a holder";
    }
}

TEST_F(RemoteControlRequests, AStopFromTheViewerRunsTheTraysStopPath) {
    controller->setSessionCreatorForTests(true);
    controller->startRemoteControl(kViewer);
    ASSERT_EQ(holder(), kViewer);
    tap.taken();
    // The viewer's stop takes the same path as the tray's: the holder and status are cleared, and
    // kViewer is told through a 68 message.
    controller->postEvent(CustomEvent::REMOTE_CONTROL_STOPPED, 0, 0);
    QCoreApplication::sendPostedEvents(controller.data());
    EXPECT_EQ(holder(), 0);
    EXPECT_FALSE(entry(kViewer)->remoteControlStatus);
    EXPECT_TRUE(routes(tap.taken()).contains(QStringLiteral("68>6")));
}

} // namespace
