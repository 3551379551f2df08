#pragma once

#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QWidget>

#include "whiteboard/ui/layeredwindow.h"

class HighlightToolbar;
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

    HighlightToolbar* getToolbar() const;
    bool isPresenterMode() const { return presenterMode; }

    // Received annotation data (ownership passes on) and a new pointer, for the overlay.
    void processViewerData(std::unique_ptr<unsigned char[]> data, int length, int senderId);
    void processPointerNew();
    void clearWhiteboard();
    void startInitialState();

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

private slots:
    void onBtnCloseClicked();
    void onActionButtonClicked(bool checked);

private:
    void buildOverlayAndToolbar();

    // Whether drawing is on now, so the action and the button, which both report one click,
    // switch it once.
    bool drawingOn = false;
    bool presenterMode = false;
    QSharedPointer<Panel> panel;
    QPointer<HighlightToolbar> toolbar;
    LayeredWindow* ownedOverlay = nullptr;
    bool resetPending = false;
    QSet<int> drawingAllowed;
    QPointer<LayeredWindow> layeredWindow;
};
