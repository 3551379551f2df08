/*
 * Owns a whiteboard's drawing overlay and toolbar and passes the controller's calls on to them.
 * Given a panel, the constructor builds both and ties the panel's action and button toggles to one
 * switch. That switch either shows the overlay and hands its picture to the capture, or hides it.
 * dropParts releases the overlay and toolbar, called from the destructor or from retire. Each
 * forwarding method checks its pointer first, so a widget without parts ignores the calls. Drawing
 * rights come from the toolbar when there is one, else from a set kept here.
 */
#include "whiteboard/ui/whiteboardwidget.h"

#include "ui/session/sharedscreen/curtainmanager.h"
#include "ui/shell/mainwindow.h"
#include "model/participantinfo.h"
#include "ui/shell/panel.h"
#include "whiteboard/ui/highlighttoolbar.h"
#include "whiteboard/ui/layeredwindow.h"
#include "whiteboard/ui/whiteboardpanel.h"
#include "whiteboard/ui/whiteboardservices.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

// The tools the switch uses: erase all, free hand.
constexpr int kEraseAll = 13;
constexpr int kFreeHand = 2;

} // namespace

WhiteboardWidget::WhiteboardWidget(QWidget* parent) : QWidget(parent) {}

WhiteboardWidget::WhiteboardWidget(bool presenterMode, QSharedPointer<Panel> panel,
                                   QWidget* parent)
    : QWidget(parent), presenterMode(presenterMode), panel(std::move(panel)) {
    if (this->panel)
        buildOverlayAndToolbar();
}

void WhiteboardWidget::buildOverlayAndToolbar() {
    QColor colour;
    // Only a WhiteboardPanel supplies a colour; any other panel leaves it invalid.
    if (auto* whiteboard = qobject_cast<WhiteboardPanel*>(panel.data()))
        colour = whiteboard->getDefaultColor();
    ownedOverlay = new LayeredWindow(presenterMode, this, colour);
    setLayeredWindow(ownedOverlay);
    // The overlay's window is registered with the curtain in two ways, but only when a curtain is
    // installed.
    if (CurtainManager* curtain = WhiteboardServices::getCurtain()) {
        curtain->registerWhiteboardWindow(int(ownedOverlay->winId()));
        curtain->registerViewerClickPointer(ownedOverlay->winId());
    }
    // Parented to this widget's parent, not to this widget; only a presenter's toolbar gets the
    // participants button enabled.
    toolbar = new HighlightToolbar(panel, ownedOverlay, parentWidget());
    toolbar->setParticipantBtnEnabled(presenterMode);
    // The action and the button both reach the same slot; drawingOn turns a second report of one
    // click into a no-op.
    if (QAction* action = panel->getToolbarAction())
        connect(action, &QAction::toggled, this, &WhiteboardWidget::onActionButtonClicked);
    if (QPushButton* button = panel->getToolbarButton())
        connect(button, &QPushButton::toggled, this, &WhiteboardWidget::onActionButtonClicked);
    connect(toolbar.data(), &HighlightToolbar::btnCloseClicked, this,
            &WhiteboardWidget::onBtnCloseClicked);
    connect(toolbar.data(), &HighlightToolbar::drawingRightWithdrawn, this,
            &WhiteboardWidget::onDrawingRightWithdrawn);
}

WhiteboardWidget::~WhiteboardWidget() {
    dropParts();
}

void WhiteboardWidget::retire() {
    // dropParts nulls the pointers, so when the destructor calls it again after deleteLater there
    // is nothing left to release.
    dropParts();
    deleteLater();
}

void WhiteboardWidget::dropParts() {
    if (ownedOverlay) {
        if (CurtainManager* curtain = WhiteboardServices::getCurtain())
            curtain->unregisterViewerClickPointer(ownedOverlay->winId());
        ownedOverlay->retire();
        ownedOverlay = nullptr;
        // layeredWindow is cleared too, as it names the same overlay.
        layeredWindow = nullptr;
    }
    // The toolbar goes with the overlay it drives; left alone it would point at a deleted one.
    if (toolbar) {
        toolbar->hide();
        toolbar->deleteLater();
        toolbar = nullptr;
    }
}

void WhiteboardWidget::followButton() {
    if (!panel)
        return;
    const QPushButton* button = panel->getToolbarButton();
    const QAction* action = panel->getToolbarAction();
    onActionButtonClicked((button && button->isChecked()) || (action && action->isChecked()));
}

bool WhiteboardWidget::isDrawingAllowed(int participantId) const {
    // With a toolbar, its menu decides and the set kept here is not read.
    if (toolbar)
        return toolbar->isDrawingAllowed(participantId);
    return drawingAllowed.contains(participantId);
}

void WhiteboardWidget::onDrawingRightWithdrawn(int participantId) {
    if (layeredWindow)
        layeredWindow->dropPointerOf(participantId);
}

void WhiteboardWidget::onParticipantAdded(QSharedPointer<ParticipantInfo> participant) {
    if (toolbar)
        toolbar->addParticipant(std::move(participant));
}

void WhiteboardWidget::onParticipantRemoved(QSharedPointer<ParticipantInfo> participant) {
    if (!participant)
        return;
    // The id is read before the pointer moves into the toolbar, because the call below still needs
    // it.
    const int id = participant->id;
    if (toolbar)
        toolbar->removeParticipant(std::move(participant));
    onParticipantRemoved(id);
}

void WhiteboardWidget::clearParticipants() {
    if (toolbar && toolbar->getParticipantsMenu())
        toolbar->getParticipantsMenu()->clear();
}

void WhiteboardWidget::sendDisableWhiteboard() {
    if (toolbar)
        toolbar->withdrawDrawingRights();
}

void WhiteboardWidget::setDrawingAllowed(int participantId, bool allowed) {
    if (allowed) {
        drawingAllowed.insert(participantId);
        return;
    }
    // Removing an id that is not in the set does nothing, and that participant's pointer still
    // leaves the overlay.
    drawingAllowed.remove(participantId);
    if (layeredWindow)
        layeredWindow->dropPointerOf(participantId);
}

void WhiteboardWidget::onParticipantRemoved(int participantId) {
    setDrawingAllowed(participantId, false);
}

void WhiteboardWidget::processViewerData(std::unique_ptr<unsigned char[]> data, int length,
                                         int senderId) {
    if (layeredWindow)
        layeredWindow->onViewerGObjectReceived(std::move(data), length, senderId);
}

void WhiteboardWidget::processPointerNew() {
    if (layeredWindow)
        layeredWindow->onPointerNew();
}

void WhiteboardWidget::clearWhiteboard() {
    if (layeredWindow)
        layeredWindow->setUsedTool(kEraseAll);
}

void WhiteboardWidget::startInitialState() {
    if (!layeredWindow)
        return;
    // Erase all runs first, so the overlay starts empty; then free hand becomes the tool, the
    // presenter id is refreshed and the toolbar shows free hand.
    layeredWindow->setUsedTool(kEraseAll);
    layeredWindow->setUsedTool(kFreeHand);
    layeredWindow->updatePresenterId();
    if (toolbar)
        toolbar->onUsedTool(kFreeHand);
}

void WhiteboardWidget::onBtnCloseClicked() {
    if (panel)
        panel->hidePanel();
}

void WhiteboardWidget::onActionButtonClicked(bool checked) {
    // Ignored while there is no overlay or when the state already matches, so drawingOn changes
    // only when the overlay is really switched.
    if (!layeredWindow || checked == drawingOn)
        return;
    drawingOn = checked;
    if (checked) {
        if (resetPending) {
            // With the flag still set the overlay clears its own picture, sending nothing.
            startInitialState();
            resetPending = false;
        }
        layeredWindow->showLayeredWindow();
        QImage picture;
        layeredWindow->getMainImage(picture);
        // The overlay's current picture goes to the capture, so shared frames show it from now on.
        WhiteboardServices::handWhiteboardImage(picture);
        return;
    }
    // On switching off, a presenter's overlay clears only its device context before hiding; then
    // the capture stops blending and every right is withdrawn. A viewer's overlay just hides.
    if (presenterMode)
        layeredWindow->clearDeviceContextOnly();
    layeredWindow->prehide();
    layeredWindow->hide();
    if (presenterMode) {
        WhiteboardServices::handWhiteboardImage(QImage());
        sendDisableWhiteboard();
    }
}

HighlightToolbar* WhiteboardWidget::getToolbar() const {
    // Null once dropParts has run, or when no panel was given.
    return toolbar.data();
}
