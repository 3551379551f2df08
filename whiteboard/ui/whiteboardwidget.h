#pragma once

#include <QPointer>
#include <QSet>
#include <QWidget>

#include "whiteboard/ui/layeredwindow.h"

// The owner of the drawing overlay, in the least form the overlay needs: the reset-pending flag
// that decides how a viewer's erase all acts, and who may send drawings to this presenter. The
// whiteboard panel's widget grows it under the same name. GUI thread.
class WhiteboardWidget : public QWidget {
    Q_OBJECT
public:
    explicit WhiteboardWidget(QWidget* parent = nullptr);

    bool isResetPending() const { return resetPending; }
    void setResetPending(bool pending) { resetPending = pending; }

    // Whether the participant holds the drawing right given by this presenter.
    bool isDrawingAllowed(int participantId) const;
    // Gives or withdraws the right; a withdrawn participant's pointer leaves the overlay.
    void setDrawingAllowed(int participantId, bool allowed);
    // A participant left: its right and its pointer go.
    void onParticipantRemoved(int participantId);

    // The overlay that takes what this widget hears (null: none); not owned here yet.
    void setLayeredWindow(LayeredWindow* overlay) { layeredWindow = overlay; }
    LayeredWindow* getLayeredWindow() const { return layeredWindow; }

private:
    bool resetPending = false;
    QSet<int> drawingAllowed;
    QPointer<LayeredWindow> layeredWindow;
};
