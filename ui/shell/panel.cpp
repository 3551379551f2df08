/*
 * Runs a main-window panel's toolbar button and its show, hide and roll steps. showPanel builds
 * the widget on first use and hands the panel to the main window, while hidePanel and roll keep
 * the flags and buttons in step and leave the moves to the main window. Calls that need the widget
 * do nothing before getWidget() returns one. The button is held through a QPointer and is checked
 * before the tooltip and check-state updates.
 */
#include "ui/shell/panel.h"

#include "ui/shell/balloontooltip.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/ipanelwidget.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/paneltitle.h"

#include <QPushButton>
#include <QVariant>

Panel::Panel() : toolbarButton(new QPushButton()) {
    // The side scales with the screen: for a factor of 1.5 it is int(33 * 1.5) = int(49.5) = 49
    // pixels, truncated and not rounded.
    const int side = int(BUTTON_SIZE * DPITools::getWScaleFactorDPI());
    toolbarButton->setIconSize(QSize(side, side));
}

Panel::~Panel() {
    // The toolbar may have taken the button; it is ours to delete only while it still exists.
    delete toolbarButton.data();
}

void Panel::initializeToolbarButton() {
    // This cannot run in the constructor, because getToolbarTooltip() and getStyleName() are pure
    // virtual and reach the subclass only once its constructor runs.
    const int side = int(BUTTON_SIZE * DPITools::getWScaleFactorDPI());
    toolbarButton->setFixedSize(side, side);
    toolbarButton->setCheckable(true);
    toolbarButton->setToolTip(getToolbarTooltip());
    toolbarButton->setProperty("class", QStringLiteral("%1 toolbutton").arg(getStyleName()));
}

void Panel::retranslateToolbarTooltip() {
    if (toolbarButton)
        toolbarButton->setToolTip(getToolbarTooltip());
}

void Panel::setButtonState(bool checked) {
    if (toolbarButton)
        toolbarButton->setChecked(checked);
}

bool Panel::canShow() {
    return canShowInMainWindow() || canShowInTrayMenu();
}

void Panel::setTitleRollState(bool rolled) {
    if (PanelTitle* title = getPanelTitle())
        title->setRollBtnState(rolled);
}

void Panel::showPanel() {
    if (!canShow())
        return;
    // The button is checked before the visibility test, so a toolbar click on an open panel leaves
    // its button checked.
    setButtonState(true);
    if (visible)
        return;
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    IPanelWidget* widget = getWidget();
    if (!widget)
        widget = createWidget(window->centralWidget());
    if (!widget) {
        // Left unmarked, so that a later call tries again.
        setButtonState(false);
        return;
    }
    visible = true;
    fullSize = true;
    window->setLastShownPanel(this);
    window->activateWindow();
    window->showInstant(this);
    setTitleRollState(false);
}

void Panel::closeWithItsButton() {
    if (MainWindow::exists())
        connect(MainWindow::Instance().data(), &MainWindow::actionButtonsUpdated, this,
                &Panel::closeWhenNoLongerOffered, Qt::UniqueConnection);
}

void Panel::closeWhenNoLongerOffered() {
    if (isVisible() && !canShowInMainWindow())
        hidePanel();
}

void Panel::hidePanel() {
    setButtonState(false);
    if (!visible)
        return;
    visible = false;
    // A panel marked shown without a widget only loses the flag, and the main window is not asked
    // to hide anything.
    if (!getWidget())
        return;
    fullSize = false;
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->forgetLastShownPanel(this);
    window->hideInstant(this);
}

void Panel::rollUpPanel() {
    roll(true);
}

void Panel::rollDownPanel() {
    roll(false);
}

void Panel::roll(bool up) {
    if (!getWidget())
        return;
    // While busy the panel does not move. The checkable roll button has already toggled itself on
    // the click, so it is set back to the stored rolled-up state.
    if (processing) {
        setTitleRollState(rolledUp);
        return;
    }
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    if (up)
        window->rollUp(this);
    else
        window->rollDown(this);
    // The toolbar button is checked while the panel is rolled down and unchecked while it is
    // rolled up.
    setButtonState(!up);
    setTitleRollState(up);
}

void Panel::onBtnRollPanel() {
    if (fullSize)
        rollUpPanel();
    else
        rollDownPanel();
}

void Panel::setProcessing(bool busy) {
    processing = busy;
    if (IPanelWidget* widget = getWidget())
        widget->setProcessing(busy);
}

void Panel::setRolledUp(bool rolled) {
    rolledUp = rolled;
    if (IPanelWidget* widget = getWidget())
        widget->setRolledUp(rolled);
}

PanelTitle* Panel::getPanelTitle() {
    IPanelWidget* widget = getWidget();
    return widget ? widget->getWidgetTitle() : nullptr;
}

bool Panel::hasBaloonTooltip() {
    return getPanelBaloonTooltip() != nullptr;
}

void Panel::hideBaloonTooltip() {
    if (BalloonTooltip* balloon = getPanelBaloonTooltip())
        balloon->hide();
}

BalloonTooltip* Panel::getPanelBaloonTooltip() {
    IPanelWidget* widget = getWidget();
    return widget ? widget->getBalloon() : nullptr;
}
