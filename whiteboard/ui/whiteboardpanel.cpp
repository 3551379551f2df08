#include "whiteboard/ui/whiteboardpanel.h"

#include "ui/shell/mainwindow.h"
#include "whiteboard/ui/highlighttoolbar.h"
#include "whiteboard/ui/whiteboardservices.h"
#include "whiteboard/ui/whiteboardwidget.h"

#include <QPixmap>
#include <QPushButton>

WhiteboardPanel::WhiteboardPanel() {
    getToolbarButton()->setObjectName(QStringLiteral("m_btnPanelWhiteboard"));
    initializeToolbarButton();
}

WhiteboardPanel::~WhiteboardPanel() {
    delete widget.data();
}

QString WhiteboardPanel::getToolbarTooltip() {
    return QObject::tr("Whiteboard");
}

void WhiteboardPanel::onParticipantAdded(QSharedPointer<ParticipantInfo> participant) {
    if (widget)
        widget->onParticipantAdded(std::move(participant));
}

void WhiteboardPanel::onParticipantRemoved(QSharedPointer<ParticipantInfo> participant) {
    if (widget)
        widget->onParticipantRemoved(std::move(participant));
}

void WhiteboardPanel::getActiveIcon(QPixmap& picture) {
    picture = QPixmap(QStringLiteral(":/images/panels/whiteboard_active.png"));
}

void WhiteboardPanel::getInactiveIcon(QPixmap& picture) {
    picture = QPixmap(QStringLiteral(":/images/panels/whiteboard.png"));
}

QSharedPointer<Panel> WhiteboardPanel::registered() {
    if (!MainWindow::exists())
        return {};
    QSharedPointer<Panel> self = MainWindow::Instance()->getPanel(getID());
    return self.data() == this ? self : QSharedPointer<Panel>();
}

bool WhiteboardPanel::canShowInMainWindow() {
    if (WhiteboardServices::getApplicationState() == 0)
        return false;
    const bool presenter = WhiteboardServices::getIsPresenter();
    // The account must have the whiteboard, and a presenter's profile must allow it.
    if (!WhiteboardServices::isWhiteboardEnabled())
        return false;
    if (presenter && !WhiteboardServices::isWhiteboardAllowed())
        return false;
    if (!presenter && !showFlag)
        return false;
    if (presenter != createdAsPresenter)
        hidePanel();
    return true;
}

WhiteboardWidget* WhiteboardPanel::whiteboardWidget() const {
    return widget.data();
}

QColor WhiteboardPanel::getDefaultColor() {
    defaultColor = WhiteboardServices::getOwnColour();
    return defaultColor;
}

IPanelWidget* WhiteboardPanel::getWidget() {
    return widget ? widget->getToolbar() : nullptr;
}

IPanelWidget* WhiteboardPanel::createWidget(QWidget* parent) {
    if (widget)
        return widget->getToolbar();
    parentWidget = parent;
    createdAsPresenter = WhiteboardServices::getIsPresenter();
    widget = new WhiteboardWidget(createdAsPresenter, registered(), parent);
    // The first switch clears the overlay and picks free hand: a viewer's widget is made only
    // after the presenter's grant, as a later grant does; a presenter's overlay, made before its
    // panel shows, has no tool yet, and without one it would take every click on the screen
    // while a right click could not give the mouse back.
    widget->setResetPending(true);
    widget->followButton();
    // The whiteboard switched off in the presenter's settings takes the open panel, its overlay
    // and the drawing rights given away with the button.
    closeWithItsButton();
    return widget->getToolbar();
}

void WhiteboardPanel::hidePanel() {
    Panel::hidePanel();
    const bool presenter = WhiteboardServices::getIsPresenter();
    if (presenter == createdAsPresenter)
        return;
    createdAsPresenter = presenter;
    if (!widget)
        return;
    // The old widget may be on the stack (its overlay's show asked whether the panel may show),
    // so it goes later; the main window reads getWidget() anew.
    widget->retire();
    widget = new WhiteboardWidget(presenter, registered(), parentWidget.data());
    widget->setResetPending(true);
}
