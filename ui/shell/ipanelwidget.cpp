/*
 * Implements the shared height stepping and balloon handling of the panel widgets. incrementHeight
 * and decrementHeight move currentHeight by at most HEIGHT_STEP toward originalHeight or the
 * floor, and setCurrentHeight fixes the widget to that height. changeFullHeight and
 * reportHeightChange pass a new full height on to the MainWindow singleton so the panels below
 * move. The balloon is owned through a guarded pointer and deleted on replacement and in the
 * destructor.
 */
#include "ui/shell/ipanelwidget.h"

#include "ui/shell/balloontooltip.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/panel.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>

IPanelWidget::IPanelWidget(QWidget* parent) : QWidget(parent) {
    hide();
}

IPanelWidget::~IPanelWidget() {
    // Deleting through the guarded pointer deletes nothing when the balloon is already gone.
    delete balloon.data();
}

void IPanelWidget::setCurrentHeight(int height) {
    currentHeight = std::max(0, height);
    setFixedHeight(currentHeight);
}

int IPanelWidget::incrementHeight() {
    // With original 70 and current 60, added is 10 and the step flag turns false; with current
    // above the target, added is 0, never negative.
    const int added = std::max(0, std::min(HEIGHT_STEP, originalHeight - currentHeight));
    stepFlag = added == HEIGHT_STEP;
    setCurrentHeight(currentHeight + added);
    return added;
}

int IPanelWidget::decrementHeight(IPanelWidget::AppearanceMode mode) {
    // AppearanceLabel stops at labelHeight: current 35 with label 25 removes 10; any other mode
    // shrinks to 0.
    const int floor = mode == AppearanceLabel ? labelHeight : 0;
    const int removed = std::max(0, std::min(HEIGHT_STEP, currentHeight - floor));
    stepFlag = removed == HEIGHT_STEP;
    setCurrentHeight(currentHeight - removed);
    return removed;
}

void IPanelWidget::setZeroHeight() {
    setCurrentHeight(0);
}

QString IPanelWidget::getBalloonConfigItem() {
    return QString();
}

QString IPanelWidget::getTranslatedText() {
    return QString();
}

BalloonTooltip* IPanelWidget::getBalloon() {
    return balloon;
}

void IPanelWidget::prepareMFMessageBox(QLabel* label) {
    if (!label)
        return;
    label->setStyleSheet(QStringLiteral(
        "QLabel { background-color : rgb(190,236,176); color : black; border: 2px solid}"));
    label->setTextFormat(Qt::RichText);
    label->setMargin(2);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    label->setOpenExternalLinks(true);
}

void IPanelWidget::handleEnableVisibleFrame(QFrame* frame, bool on) {
    if (!frame)
        return;
    frame->setEnabled(on);
    frame->setVisible(on);
    for (QWidget* child : frame->findChildren<QWidget*>()) {
        child->setEnabled(on);
        child->setVisible(on);
    }
}

void IPanelWidget::reportHeightChange(const QSharedPointer<Panel>& panel, int oldHeight,
                                      int newHeight) {
    if (!panel || newHeight == oldHeight || !panel->isVisible() || panel->isProcessing() ||
        panel->isRolledUp() || !MainWindow::exists())
        return;
    const QSharedPointer<MainWindow> window = MainWindow::Instance();
    // The window's index is negative for a widget that is not one of its panels, and then nothing
    // is reported.
    if (window->indexOf(this) < 0)
        return;
    window->onPanelHeightChanged(panel, oldHeight, newHeight);
}

void IPanelWidget::changeFullHeight(const QSharedPointer<Panel>& panel, int height) {
    originalHeight = height;
    // Rolled up or sliding, the widget reaches its full height as the framework moves it there.
    if (rolledUp || processing || currentHeight == height)
        return;
    const int oldHeight = currentHeight;
    setCurrentHeight(height);
    reportHeightChange(panel, oldHeight, height);
}

void IPanelWidget::setBalloon(BalloonTooltip* replacement) {
    if (replacement == balloon)
        return;
    // A balloon made again in a new language shows where the one before it showed.
    const bool shown = balloon && balloon->isVisible();
    // The old balloon is deleted before the new one takes its place; a null replacement just
    // removes it.
    delete balloon.data();
    balloon = replacement;
    if (shown && balloon)
        balloon->offer();
}

void IPanelWidget::offerBalloon() {
    // The widget decides whether its balloon applies now (a role, a platform).
    if (BalloonTooltip* offered = getBalloon())
        offered->offer();
}

void IPanelWidget::hideBalloon() {
    if (balloon)
        balloon->hide();
}
