#include "ui/shell/mainwindow.h"

#include "model/participantsmanager.h"
#include "ui/shell/ipanelwidget.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QSharedPointer<MainWindow>& instance() {
    static QSharedPointer<MainWindow> window;
    return window;
}

MainWindow::Hooks& installedHooks() {
    static MainWindow::Hooks hooks;
    return hooks;
}

} // namespace

void MainWindow::setHooks(const Hooks& hooks) {
    installedHooks() = hooks;
}

const MainWindow::Hooks& MainWindow::hooks() {
    return installedHooks();
}

MainWindow::MainWindow() {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QObject::tr("Pandello+"));
    setWindowIcon(QIcon(QStringLiteral(":/images/icon_48x48.png")));
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("m_centralWidget"));
    panelLayout = new QVBoxLayout(central);
    panelLayout->setContentsMargins(8, 8, 8, 8);
    panelLayout->addStretch(1);
    setCentralWidget(central);
    // The panels hear of every participant who joins or leaves.
    ParticipantsManager::participantsManager.setNotices(&panelsManager);
}

MainWindow::~MainWindow() {
    ParticipantsManager::participantsManager.setNotices(nullptr);
}

QSharedPointer<MainWindow> MainWindow::Instance() {
    if (!instance())
        instance().reset(new MainWindow());
    return instance();
}

void MainWindow::Delete() {
    instance().reset();
}

void MainWindow::registerPanel(const QSharedPointer<Panel>& panel) {
    panelsManager.registerPanel(panel);
}

QSharedPointer<Panel> MainWindow::getPanel(Panel::PanelID id) const {
    for (const QSharedPointer<Panel>& panel : panelsManager.getPanels())
        if (panel->getID() == id)
            return panel;
    return {};
}

void MainWindow::hideAllPanels() {
    for (const QSharedPointer<Panel>& panel : panelsManager.getPanels()) {
        if (panel->isVisible())
            panel->hidePanel();
        if (IPanelWidget* widget = panel->getWidget())
            widget->hide();
    }
}

void MainWindow::initMainWindow() {
    if (initialised)
        return;
    initialised = true;
    toolbar = addToolBar(QObject::tr("Panels"));
    toolbar->setObjectName(QStringLiteral("m_toolbar"));
    toolbar->setMovable(false);
    actionExit = new QAction(QObject::tr("Exit"), this);
    actionExit->setObjectName(QStringLiteral("m_actionExit"));
    actionExit->setShortcut(QKeySequence::Quit);
    connect(actionExit, &QAction::triggered, this, [] {
        if (hooks().exit)
            hooks().exit();
    });
    if (hooks().buildPanels)
        hooks().buildPanels(*this);
    for (const QSharedPointer<Panel>& panel : panelsManager.getPanels()) {
        QPushButton* button = panel->getToolbarButton();
        if (button->text().isEmpty())
            continue;
        toolbar->addWidget(button);
        const Panel::PanelID id = panel->getID();
        connect(button, &QPushButton::clicked, this, [this, id](bool checked) {
            if (checked)
                activatePanel(id);
            else if (QSharedPointer<Panel> shown = getPanel(id)) {
                shown->hidePanel();
                if (IPanelWidget* widget = shown->getWidget())
                    widget->hide();
            }
        });
    }
    auto* spacer = new QWidget(toolbar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar->addWidget(spacer);
    toolbar->addAction(actionExit);
    resize(420, 320);
}

void MainWindow::activatePanel(Panel::PanelID id) {
    const QSharedPointer<Panel> panel = getPanel(id);
    if (!panel)
        return;
    panel->showPanel();
    IPanelWidget* widget = panel->getWidget();
    if (!widget)
        return;
    if (panelLayout->indexOf(widget) < 0)
        panelLayout->insertWidget(panelLayout->count() - 1, widget);
    widget->show();
    onUpdateActionButtons();
}

void MainWindow::showJoinSessionPanel() {
    activatePanel(Panel::PanelID::JoinSession);
}

void MainWindow::initAudioPanel() {
    if (QSharedPointer<Panel> panel = getPanel(Panel::PanelID::VoiceSession))
        if (!panel->getWidget())
            panel->createWidget(centralWidget());
}

void MainWindow::enableButtons() {
    if (toolbar)
        toolbar->setEnabled(true);
}

void MainWindow::disableButtons() {
    if (toolbar)
        toolbar->setEnabled(false);
}

void MainWindow::reapplyWindowFlags(Qt::WindowFlags flags) {
    // Changing the flags hides a window; put it back where it was.
    const bool wasVisible = isVisible();
    const QRect place = geometry();
    setWindowFlags(flags);
    setGeometry(place);
    if (wasVisible)
        show();
}

void MainWindow::setMainWndAlwaysOnTop(bool onTop) {
    const Qt::WindowFlags flags = windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    reapplyWindowFlags(onTop ? flags | Qt::WindowStaysOnTopHint
                             : flags & ~Qt::WindowFlags(Qt::WindowStaysOnTopHint));
}

void MainWindow::setShowInSystemTrayEnabled(bool enabled) {
    showInSystemTray = enabled;
    reapplyWindowFlags(windowFlags());
}

void MainWindow::onUpdateActionButtons() {
    for (const QSharedPointer<Panel>& panel : panelsManager.getPanels())
        panel->getToolbarButton()->setChecked(panel->isVisible());
    emit actionButtonsUpdated();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // With a tray icon to bring it back, closing only hides the window; without one the user
    // would have no way back, so closing quits.
    event->ignore();
    if (QSystemTrayIcon::isSystemTrayAvailable())
        hide();
    else if (hooks().exit)
        hooks().exit();
}
