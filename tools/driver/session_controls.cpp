// The presenter's in-session controls as a reviewer sees them, written to PNGs under /tmp: a
// shared picture with the pause cover, the back monitor over a drawn screen with and without
// it, the main window with the session toolbar (locked, paused, recording), the chat with own,
// received and private lines and the back monitor panel with its live preview and two monitor
// boxes; that panel alone, bare and with its preview paused; the chat with its group-chat menu
// open; the toolbar's presenter and viewer sets.
#include "app/application/application.h"
#include "codec/videoframe.h"
#include "config/sessionsettings.h"
#include "config/userfeatures.h"
#include "model/participantsmanager.h"
#include "platform/fakes/fakescreengrabber.h"
#include "platform/fakes/fakescreenlayout.h"
#include "platform/screengrabber.h"
#include "presenter/desktopmonitor.h"
#include "resources/resources.h"
#include "tests/support/eventloop.h"
#include "tools/driver/drivershell.h"
#include "tools/driver/driverstep.h"
#include "ui/session/sharedscreen/applicationselectionpanel.h"
#include "ui/session/sharedscreen/backmonitordialog.h"
#include "ui/session/dialogs/becomepresenterrequestdialog.h"
#include "ui/session/panels/chatpanel.h"
#include "ui/session/sharedscreen/curtainmanager.h"
#include "ui/session/sharedscreen/curtainservices.h"
#include "ui/session/sharedscreen/pausecover.h"
#include "ui/session/sessionpanelshost.h"
#include "ui/session/panels/sessiontoolbarpanel.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/mainwindow.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>

#include <cstdio>
#include <memory>

namespace {

void report(bool saved, const char* path) {
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path);
}

// The strip as the main window shows it. A language change makes the strip again, so each look
// at it, in the checked language and in English, takes the one shown then.
void saveStrip(SessionToolbarPanel& toolbar, const char* path) {
    if (drivershell::checking()) {
        drivershell::inCheckedLanguage([&] {
            QStringList lines = drivershell::findingsIn(*toolbar.toolbarWidget(), path);
            lines += drivershell::shownTexts(*toolbar.toolbarWidget(), path);
            for (const QString& line : lines)
                std::printf("%s\n", qPrintable(line));
        });
        std::printf("checked %s\n", path);
        return;
    }
    bool saved = false;
    drivershell::inCheckedLanguage(
        [&] { saved = toolbar.toolbarWidget()->grab().save(QString::fromLatin1(path)); });
    report(saved, path);
}

// A desktop-like picture: a gradient, a window and some text.
QPixmap sharedPicture(int width, int height) {
    QPixmap picture(width, height);
    QPainter p(&picture);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(0x2e, 0x5b, 0x94));
    sky.setColorAt(1, QColor(0x9f, 0xc3, 0xe8));
    p.fillRect(picture.rect(), sky);
    p.fillRect(QRect(width / 8, height / 6, width / 2, height / 2), QColor(0xf4, 0xf4, 0xf4));
    p.fillRect(QRect(width / 8, height / 6, width / 2, 18), QColor(0x50, 0x69, 0x8a));
    p.setPen(Qt::black);
    p.drawText(QRect(width / 8 + 8, height / 6 + 24, width / 2 - 16, height / 2 - 32),
               Qt::TextWordWrap, QStringLiteral("Quarterly figures\nRevenue 4.2 M\nCosts 3.1 M"));
    return picture;
}

void run() {
    Resources::init();
    QFile sheet(QStringLiteral(":/app.qtcss"));
    sheet.open(QIODevice::ReadOnly);
    const QString savedSheet = qApp->styleSheet();
    qApp->setStyleSheet(Application::buildStyleSheet(QString::fromLatin1(sheet.readAll())));

    QPixmap covered = sharedPicture(400, 300);
    {
        QPainter painter(&covered);
        paintPauseCover(painter, covered.width(), covered.height());
    }
    report(covered.save(QStringLiteral("/tmp/pandello-pause-cover.png")),
           "/tmp/pandello-pause-cover.png");

    // The back monitor over a drawn 1440 x 900 screen, as the curtain hands it a frame, then
    // with the pause cover a pause answer adds.
    BackMonitorDialog monitor(nullptr);
    const QImage screen = sharedPicture(1440, 900).toImage().convertToFormat(QImage::Format_RGB32);
    VideoFrame frame;
    frame.setPixels(reinterpret_cast<const unsigned int*>(screen.constBits()), screen.width(),
                    screen.height());
    for (unsigned int& pixel : frame.pixels)
        pixel &= 0x00FFFFFFu;
    monitor.show();
    monitor.onPreviewUpdated(&frame);
    runEventsFor(200);
    drivershell::save(monitor, "/tmp/pandello-back-monitor.png");
    monitor.onPauseResponseSent();
    runEventsFor(100);
    drivershell::save(monitor, "/tmp/pandello-back-monitor-paused.png");
    monitor.hide();

    using ID = Panel::PanelID;
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    const QStringList names = {QStringLiteral("Org"), QStringLiteral("Ann"), QStringLiteral("Bob 2")};
    for (int i = 0; i < names.size(); ++i) {
        auto entry = QSharedPointer<ParticipantInfo>::create(i + 1, names[i]);
        entry->canChat = true;
        entry->presenter = i == 0;
        list.addParticipant(entry);
    }
    // The controller's side: an organizer presenting, every feature on, a recording running.
    SessionSettings settings;
    UserFeatures* features = settings.getUserFeatures();
    features->setPauseEnabled(true);
    features->setLockSessionEnabled(true);
    features->setRecordingEnabled(true);
    features->setChatEnabled(true);
    features->setApplicationSelectionEnabled(true);
    bool presenting = true;
    SessionPanelsHost host;
    host.ownId = [] { return 1; };
    host.sessionSettings = [&settings] { return &settings; };
    host.isPresenterRole = [&presenting] { return presenting; };
    host.isViewerRole = [&presenting] { return !presenting; };
    host.isOrganizer = [] { return true; };
    host.groupChatEnabled = [] { return true; };
    // The states the strip shows, which a language change reads again as the controller's.
    bool recording = true;
    host.isRecording = [&recording] { return recording; };
    host.isPaused = [] { return true; };
    host.isSessionLocked = [] { return true; };
    host.isFitMode = [] { return true; };
    host.applicationState = [] { return 1; };
    host.participantColor = [](int id) {
        static const QColor colours[] = {QColor(0, 0, 255), QColor(204, 0, 0), QColor(0, 128, 0)};
        return colours[(id - 1) % 3];
    };
    SessionPanelsHost::install(host);

    // Two 1440 x 900 monitors side by side, the first one captured; the curtain hands the back
    // monitor panel its pictures, which reach it on the GUI thread as the controller's event does.
    auto layout = QSharedPointer<platform::FakeScreenLayout>::create();
    layout->setScreens({QRect(0, 0, 1440, 900), QRect(1440, 0, 1440, 900)});
    platform::ScreenLayout::setInstance(layout);
    platform::ScreenGrabber::setFactory(
        [] { return std::unique_ptr<platform::ScreenGrabber>(new platform::FakeScreenGrabber); });
    QSharedPointer<DesktopMonitor> desktop = DesktopMonitor::getInstance(true);
    CurtainManager curtain;
    curtain.previewTimer().stop();
    QPointer<ApplicationSelectionWidget> shownSelection;
    CurtainServices curtainServices;
    curtainServices.curtainManager = [&curtain] { return &curtain; };
    curtainServices.desktopMonitor = [&desktop] { return desktop.data(); };
    curtainServices.postPreview = [&shownSelection](QImage* picture) {
        QMetaObject::invokeMethod(
            qApp,
            [&shownSelection, picture] {
                std::unique_ptr<QImage> owned(picture);
                QPixmap pixmap = QPixmap::fromImage(*owned);
                if (shownSelection)
                    shownSelection->updatePreview(&pixmap);
            },
            Qt::QueuedConnection);
    };
    CurtainServices::install(curtainServices);
    curtain.initialize();

    auto toolbar = QSharedPointer<SessionToolbarPanel>::create();
    auto chatPanel = QSharedPointer<ChatPanel>::create();
    auto selection = QSharedPointer<ApplicationSelectionPanel>::create();
    MainWindow::Hooks hooks;
    hooks.panelFactories[ID::SessionToolbar] = [&] { return toolbar; };
    hooks.panelFactories[ID::Chat] = [&] { return chatPanel; };
    hooks.panelFactories[ID::ApplicationSelection] = [&] { return selection; };
    hooks.isSessionRunning = [] { return true; };
    MainWindow::setHooks(hooks);
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->initMainWindow();
    window->move(40, 40);
    window->show();
    toolbar->showPanel();
    toolbar->updateLockState(true);
    toolbar->updatePauseState(true);
    toolbar->updateRecordingState(true);
    selection->showPanel();
    chatPanel->showPanel();
    auto* preview = static_cast<ApplicationSelectionWidget*>(selection->getWidget());
    shownSelection = preview;
    curtain.notifyPreviewUpdated(&frame);
    ChatWidget* widget = chatPanel->chatWidget();
    widget->displayChatData(QStringLiteral("#cc0f0f"), QStringLiteral("[Ann] "),
                            QStringLiteral("Can you go back one slide?"));
    widget->displayChatData(widget->chatColorName(), QStringLiteral("[Org] "),
                            QStringLiteral("Sure, <one> moment & then the figures."));
    widget->displayChatData(QStringLiteral("#0f7f0f"), QStringLiteral("[Bob 2 @Org] "),
                            QStringLiteral("The figures are from March."));
    widget->displayChatData(widget->chatColorName(), QStringLiteral("[Org @Bob 2] "),
                            QStringLiteral("Thanks, noted."));
    runEventsFor(300);
    drivershell::save(*window, "/tmp/pandello-session-panels.png");
    drivershell::save(*preview, "/tmp/pandello-application-selection.png");
    preview->onPauseResponseSent();
    runEventsFor(100);
    drivershell::save(*preview, "/tmp/pandello-application-selection-paused.png");

    // The chat alone, with the group-chat menu open at the title's wheel.
    QWidget* wheel = widget->getWidgetTitle()->wheelButton();
    QCursor::setPos(wheel->mapToGlobal(wheel->rect().center()));
    widget->onBtnChatSettings();
    QMenu* menu = widget->settingsButton()->menu();
    menu->move(wheel->mapToGlobal(QPoint(0, wheel->height())));
    runEventsFor(300);
    // The menu is a window of its own: drawn where it stands beside the widget.
    const QRect menuPlace(widget->mapFromGlobal(menu->pos()), menu->size());
    const QRect canvas = widget->rect().united(menuPlace);
    QPixmap chatPicture(canvas.size());
    chatPicture.fill(QColor(0xd0, 0xd0, 0xd0));
    {
        QPainter painter(&chatPicture);
        painter.drawPixmap(-canvas.topLeft(), widget->grab());
        painter.drawPixmap(menuPlace.topLeft() - canvas.topLeft(), menu->grab());
    }
    report(chatPicture.save(QStringLiteral("/tmp/pandello-chat.png")), "/tmp/pandello-chat.png");
    menu->hide();

    // The strip's two sets, each as the main window shows it.
    saveStrip(*toolbar, "/tmp/pandello-toolbar-presenter.png");
    presenting = false;
    recording = false;
    toolbar->onUpdateParticipantList();
    toolbar->showPanel();
    toolbar->updateRecordingState(false);
    runEventsFor(200);
    saveStrip(*toolbar, "/tmp/pandello-toolbar-viewer.png");

    // A viewer asked to present unfolds the back monitor inside the question, then folds it.
    {
        BecomePresenterRequestDialog become(true);
        become.show();
        become.onBtnApplicationSelection();
        curtain.notifyPreviewUpdated(&frame);
        runEventsFor(300);
        drivershell::save(become, "/tmp/pandello-become-presenter-unfolded.png");
        become.onBtnApplicationSelection();
        runEventsFor(100);
        drivershell::save(become, "/tmp/pandello-become-presenter-folded.png");
        preview->setNewParent(window->centralWidget(), true);
    }

    window.clear();
    MainWindow::setHooks({});
    MainWindow::Delete();
    SessionPanelsHost::install({});
    CurtainServices::install({});
    desktop.clear();
    DesktopMonitor::releaseInstance();
    platform::ScreenGrabber::setFactory({});
    platform::ScreenLayout::setInstance({});
    list.clear();
    qApp->setStyleSheet(savedSheet);
}

DriverStep step("92-session-controls", run);

} // namespace
