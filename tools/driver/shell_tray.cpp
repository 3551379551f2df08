// Renders the tray menu of every session state (with its sub-menus beside it), the tray icon in
// several states and a form of the small input widgets to PNG files under /tmp.
#include "app/application/application.h"
#include "model/participantinfo.h"
#include "resources/resources.h"
#include "tests/support/eventloop.h"
#include "tests/support/fakepanel.h"
#include "tools/driver/drivershell.h"
#include "tools/driver/driverstep.h"
#include "tools/driver/windowcheck.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/qcustomcombobox.h"
#include "ui/shell/traymanager.h"

#include <QApplication>
#include <QFile>
#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPointer>

#include <cstdio>

namespace {

void save(const QImage& image, const char* path) {
    const bool saved = image.save(QString::fromLatin1(path));
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path);
}

QPixmap menuPicture(QMenu* menu) {
    menu->ensurePolished();
    menu->adjustSize();
    return menu->grab();
}

// The menu with each sub-menu drawn to its right, level with its entry, on a desktop colour.
void saveMenu(QMenu* menu, const char* path) {
    // A check looks the menu and its sub-menus over instead of drawing them.
    if (drivershell::checking()) {
        menu->ensurePolished();
        // A language change rebuilds the menu's entries: its sub-menus are taken beforehand.
        QList<QPointer<QMenu>> subs;
        for (QAction* action : menu->actions())
            if (action->menu() && !action->menu()->actions().isEmpty())
                subs << action->menu();
        for (const QPointer<QMenu>& sub : subs)
            if (sub)
                drivershell::checkWindow(*sub, path);
        drivershell::save(*menu, path);
        return;
    }
    // Made in another language, the menu is drawn as it stands turned into this one.
    QImage scene;
    drivershell::inCheckedLanguage([&] {
        const QPixmap main = menuPicture(menu);
        QList<QPair<QPoint, QPixmap>> subs;
        int width = main.width();
        int height = main.height();
        int x = main.width() + 4;
        for (QAction* action : menu->actions()) {
            if (!action->menu() || action->menu()->actions().isEmpty())
                continue;
            const QPixmap sub = menuPicture(action->menu());
            const QPoint at(x, menu->actionGeometry(action).top());
            subs << qMakePair(at, sub);
            x += sub.width() + 4;
            width = at.x() + sub.width();
            height = qMax(height, at.y() + sub.height());
        }
        scene = QImage(QSize(width, height) + QSize(16, 16), QImage::Format_ARGB32);
        scene.fill(QColor(0x3b, 0x4a, 0x5a));
        QPainter painter(&scene);
        painter.drawPixmap(8, 8, main);
        for (const auto& sub : subs)
            painter.drawPixmap(sub.first + QPoint(8, 8), sub.second);
        painter.end();
    });
    save(scene, path);
}

QSharedPointer<ParticipantInfo> person(int id, const char* name, bool presenter = false) {
    auto p = QSharedPointer<ParticipantInfo>::create(id, QString::fromLatin1(name));
    p->presenter = presenter;
    p->canPresenter = true;
    p->canRemoteControl = true;
    return p;
}

// The icon as the tray shows it in each state, at a panel's two usual sizes, on a light and on a
// dark panel, with the state's name below.
struct ShownIcon {
    QString state;
    QIcon icon;
};

void saveIcons(const QList<ShownIcon>& shown, const char* path) {
    const int column = 150;
    QImage scene(column * shown.size(), 2 * 56 + 24, QImage::Format_ARGB32);
    scene.fill(Qt::white);
    QPainter painter(&scene);
    for (int i = 0; i < shown.size(); ++i) {
        const int x = i * column;
        const QColor panels[] = {QColor(0xee, 0xee, 0xee), QColor(0x24, 0x24, 0x28)};
        for (int row = 0; row < 2; ++row) {
            painter.fillRect(x, row * 56, column, 56, panels[row]);
            painter.drawPixmap(x + 30, row * 56 + 17, shown[i].icon.pixmap(22, 22));
            painter.drawPixmap(x + 80, row * 56 + 12, shown[i].icon.pixmap(32, 32));
        }
        painter.setPen(Qt::black);
        painter.drawText(QRect(x, 2 * 56, column, 24), Qt::AlignCenter, shown[i].state);
    }
    painter.end();
    save(scene, path);
}

// A panel that names its tray entry in the language shown whenever asked, as the program's do.
class TrayEntryPanel : public FakePanel {
public:
    TrayEntryPanel(PanelID id, const char* name) : FakePanel(id, QString(), 100, 24), name(name) {}
    QString getToolbarTooltip() override { return QObject::tr(name); }

private:
    const char* name;
};

void trayMenus() {
    int state = 0;
    bool waiting = false;
    bool holds = true;
    UserFeatures features;
    features.setSwitchPresenterEnabled(true);
    features.setRemoteControlEnabled(true);
    features.setLockSessionEnabled(true);
    features.setPauseEnabled(true);
    features.setRecordingEnabled(true);
    QList<QSharedPointer<ParticipantInfo>> people;
    // The panels' entries carry the texts the program's panels give, in the language shown.
    auto chat = QSharedPointer<TrayEntryPanel>::create(Panel::PanelID::Chat,
                                                       QT_TRANSLATE_NOOP("QObject", "Chat"));
    chat->showsInTrayMenu = true;
    auto files = QSharedPointer<TrayEntryPanel>::create(
        Panel::PanelID::FileTransfer, QT_TRANSLATE_NOOP("QObject", "File Transfer"));
    files->showsInTrayMenu = true;
    // The back monitor's panel, a presenter's: its entry stands beside the tray's floating back
    // monitor.
    auto backMonitor = QSharedPointer<TrayEntryPanel>::create(
        Panel::PanelID::ApplicationSelection, QT_TRANSLATE_NOOP("QObject", "Back Monitor"));

    TrayManager tray;
    TrayManager::Hooks hooks;
    hooks.sessionState = [&] { return state; };
    hooks.isWaitingForPresenter = [&] { return waiting; };
    hooks.isPresenterRole = [&] { return state == 1; };
    hooks.userFeatures = [&] { return features; };
    hooks.recordingAllowed = [] { return true; };
    hooks.isRecording = [] { return true; };
    hooks.isLocked = [] { return true; };
    hooks.viewerHoldsControl = [&] { return holds; };
    bool organizer = false;
    hooks.isOrganizer = [&] { return organizer; };
    hooks.ownParticipantId = [] { return 1; };
    hooks.sessionKey = [] { return QStringLiteral("123456789"); };
    hooks.participants = [&] { return people; };
    hooks.panels = [&] { return QList<QSharedPointer<Panel>>{chat, files, backMonitor}; };
    hooks.switchPresenter = [](int) {};
    tray.setHooks(hooks);
    tray.createTrayManager();
    // The controller renews its tray menu on a language change.
    drivershell::FollowLanguage follows([&tray](const QString&) { tray.retranslate(); });

    tray.customizeMenu();
    saveMenu(tray.currentMenu(), "/tmp/pandello-tray-no-session.png");
    QList<ShownIcon> icons;
    const auto keepIcon = [&](const char* state) {
        tray.setAppropriateIconAndTooltip(true);
        icons << ShownIcon{QString::fromLatin1(state), tray.trayIcon()->icon()};
        std::printf("tray icon %s: %s\n", state, qPrintable(tray.currentIconName()));
    };
    keepIcon("no session");
    waiting = true;
    tray.customizeMenu();
    saveMenu(tray.currentMenu(), "/tmp/pandello-tray-waiting.png");
    waiting = false;
    state = 2;
    people = {person(1, "Ann", true), person(2, "Bob")};
    tray.customizeMenu();
    saveMenu(tray.currentMenu(), "/tmp/pandello-tray-viewer.png");
    keepIcon("viewing");
    // Nobody holds control: the viewer may ask for it; as the organizer it may also present.
    holds = false;
    organizer = true;
    tray.customizeMenu();
    saveMenu(tray.currentMenu(), "/tmp/pandello-tray-viewer-asking.png");
    holds = true;
    organizer = false;

    state = 1;
    backMonitor->showsInTrayMenu = true;
    people = {person(1, "Ann", true), person(2, "Bob"), person(3, "Cid"), person(4, "Dora")};
    people[2]->remoteControlStatus = true;
    people[3]->canPresenter = false;
    people[3]->canRemoteControl = false;
    tray.customizeMenu();
    saveMenu(tray.currentMenu(), "/tmp/pandello-tray-presenter.png");
    keepIcon("remote control");
    people[2]->remoteControlStatus = false;
    keepIcon("with viewers");
    people[2]->remoteControlStatus = true;
    // A switch asked from the tray: only its cancel is left.
    QAction* bob = tray.switchPresenterMenu()->actions().value(0);
    if (bob)
        bob->trigger();
    QCoreApplication::processEvents();
    tray.customizeMenu();
    saveMenu(tray.currentMenu(), "/tmp/pandello-tray-presenter-switching.png");
    keepIcon("switching");
    saveIcons(icons, "/tmp/pandello-tray-icons.png");
    std::printf("tray tool tip: %s\n", qPrintable(tray.currentToolTip().replace('\n', " / ")));
}

void inputWidgets() {
    QWidget form;
    form.setObjectName(QStringLiteral("inputWidgetsForm"));
    form.setStyleSheet(QStringLiteral("QWidget#inputWidgetsForm { background: white; }"));
    auto* layout = new QFormLayout(&form);
    auto* sessionId = new SessionIdLineEdit(&form);
    sessionId->setSessionId(QStringLiteral("123456789"));
    layout->addRow(QStringLiteral("Session ID:"), sessionId);
    auto* name = new DisplayNameLineEdit(&form);
    name->setText(QStringLiteral("Ann Example"));
    layout->addRow(QStringLiteral("Your name:"), name);
    auto* line = new QCustomLineEdit(&form);
    line->setPlaceholderText(QStringLiteral("Topic"));
    layout->addRow(QStringLiteral("Topic:"), line);
    auto* text = new QCustomTextEdit(&form);
    text->setPlainText(QStringLiteral("Agenda:\n1. Review\n2. Plans"));
    text->setFixedHeight(64);
    layout->addRow(QStringLiteral("Notes:"), text);
    auto* quality = new PictureQualitySlider(&form);
    quality->setRange(0, 4);
    quality->setValue(3);
    layout->addRow(QStringLiteral("Picture quality:"), quality);
    auto* level = new AudioProgressBar(&form);
    level->setValue(65);
    layout->addRow(QStringLiteral("Microphone:"), level);
    auto* muted = new AudioProgressBar(&form);
    muted->setValue(30);
    muted->setCustomizedDisabledAudioStyle();
    layout->addRow(QStringLiteral("Muted:"), muted);
    auto* combo = new QCustomComboBox(&form);
    combo->addItem(QStringLiteral("Ann"), 1);
    combo->addItem(QStringLiteral("Bob"), 2);
    auto* off = new QListWidgetItem(QStringLiteral("Cid (cannot present)"));
    combo->addItem(off);
    combo->setItemEnabled(off, false);
    combo->setCurrentIndex(0);
    layout->addRow(QStringLiteral("Presenter:"), combo);
    form.resize(360, form.sizeHint().height());
    form.move(40, 40);
    form.show();
    runEventsFor(100);

    // The form with the combo's list open below the combo.
    combo->showPopup();
    runEventsFor(50);
    QListWidget* list = combo->listWidget();
    const QPixmap formPicture = form.grab();
    const QPixmap listPicture = list->grab();
    const QPoint listAt = combo->mapTo(&form, QPoint(0, combo->height()));
    QImage scene(QSize(form.width(), qMax(form.height(), listAt.y() + listPicture.height())) +
                     QSize(16, 16),
                 QImage::Format_ARGB32);
    scene.fill(QColor(0x3b, 0x4a, 0x5a));
    QPainter painter(&scene);
    painter.drawPixmap(8, 8, formPicture);
    painter.drawPixmap(listAt + QPoint(8, 8), listPicture);
    painter.end();
    combo->hidePopup();
    save(scene, "/tmp/pandello-input-widgets.png");
}

void run() {
    Resources::init();
    QFile sheet(QStringLiteral(":/app.qtcss"));
    sheet.open(QIODevice::ReadOnly);
    const QString savedSheet = qApp->styleSheet();
    qApp->setStyleSheet(Application::buildStyleSheet(QString::fromLatin1(sheet.readAll())));
    trayMenus();
    inputWidgets();
    qApp->setStyleSheet(savedSheet);
}

DriverStep step("92-shell-tray-and-inputs", run);

} // namespace
