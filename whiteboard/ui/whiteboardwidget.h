#pragma once

#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QWidget>

#include "whiteboard/ui/layeredwindow.h"

class HighlightToolbar;
class ParticipantInfo;
class Panel;

// The whiteboard panel's content owner: it makes the drawing overlay and the toolbar, switches
// drawing on and off as the panel's action button is toggled, and keeps the reset-pending flag
// that decides how a viewer's erase all acts and who may send drawings to this presenter. It
// paints nothing itself. GUI thread.
class WhiteboardWidget : public QWidget {
    Q_OBJECT
public:
    // An owner without overlay or toolbar, for an overlay made elsewhere.
    explicit WhiteboardWidget(QWidget* parent = nullptr);
    // Makes the overlay in the given mode and the toolbar as a child of parent, and follows the
    // panel's action button. Without a panel nothing is made.
    WhiteboardWidget(bool presenterMode, QSharedPointer<Panel> panel, QWidget* parent);
    ~WhiteboardWidget() override;
    // Drawing follows the panel's button as it stands now: the panel's first showing checks the
    // button before it makes this widget.
    void followButton();
    // Remade for another role: the overlay and the toolbar hide and go once the event loop is
    // back (either may be on the stack), then this widget.
    void retire();

    HighlightToolbar* getToolbar() const;
    bool isPresenterMode() const { return presenterMode; }

    // Received annotation data (ownership passes on) and a new pointer, for the overlay.
    void processViewerData(std::unique_ptr<unsigned char[]> data, int length, int senderId);
    void processPointerNew();
    void clearWhiteboard();
    void startInitialState();

    bool isResetPending() const { return resetPending; }
    // The pen is switched on: the overlay is wanted on the screen.
    bool isDrawingOn() const { return drawingOn; }
    void setResetPending(bool pending) { resetPending = pending; }

    // Whether the participant holds the drawing right given by this presenter: with a toolbar,
    // as its participants menu marks it; without, as set here.
    bool isDrawingAllowed(int participantId) const;
    // Gives or withdraws the right (without a toolbar); a withdrawn participant's pointer
    // leaves the overlay.
    void setDrawingAllowed(int participantId, bool allowed);
    // A participant joined or left the session: the participants menu follows; one who left
    // loses the right and its pointer.
    void onParticipantAdded(QSharedPointer<ParticipantInfo> participant);
    void onParticipantRemoved(QSharedPointer<ParticipantInfo> participant);
    void onParticipantRemoved(int participantId);
    // Empties the participants menu.
    void clearParticipants();
    // Withdraws the drawing right (72) from everyone the participants menu let draw.
    void sendDisableWhiteboard();

    // The overlay that takes what this widget hears (null: none); not owned here yet.
    void setLayeredWindow(LayeredWindow* overlay) { layeredWindow = overlay; }
    LayeredWindow* getLayeredWindow() const { return layeredWindow; }

private slots:
    void onBtnCloseClicked();
    void onActionButtonClicked(bool checked);
    void onDrawingRightWithdrawn(int participantId);

private:
    void buildOverlayAndToolbar();
    void dropParts();

    // Whether drawing is on now, so the action and the button, which both report one click,
    // switch it once.
    bool drawingOn = false;
    bool presenterMode = false;
    QSharedPointer<Panel> panel;
    QPointer<HighlightToolbar> toolbar;
    // A viewer's overlay is a child of the viewer window, which may delete it first.
    QPointer<LayeredWindow> ownedOverlay;
    bool resetPending = false;
    QSet<int> drawingAllowed;
    QPointer<LayeredWindow> layeredWindow;
};
