#include "whiteboard/ui/whiteboardwidget.h"

#include "whiteboard/ui/layeredwindow.h"

WhiteboardWidget::WhiteboardWidget(QWidget* parent) : QWidget(parent) {}

bool WhiteboardWidget::isDrawingAllowed(int participantId) const {
    return drawingAllowed.contains(participantId);
}

void WhiteboardWidget::setDrawingAllowed(int participantId, bool allowed) {
    if (allowed) {
        drawingAllowed.insert(participantId);
        return;
    }
    drawingAllowed.remove(participantId);
    if (layeredWindow)
        layeredWindow->dropPointerOf(participantId);
}

void WhiteboardWidget::onParticipantRemoved(int participantId) {
    setDrawingAllowed(participantId, false);
}
