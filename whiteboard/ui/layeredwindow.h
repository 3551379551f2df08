#pragma once

#include "ui/shell/panel.h"
#include "viewer/viewerdlg.h"

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QSharedPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class GObject;
class QTimer;
class GPointer;
class GText;
class GTextViewer;
class ViewerTextEdit;
class WhiteboardWidget;

// The translucent window annotations are drawn on, in one of two modes fixed at construction.
//
// Presenter mode: a frameless window on top of everything, covering the desktop, pixel (0, 0) at
// the desktop's top-left corner. The drawing is kept in `mainImage`; after every change a copy
// goes to the controller, which blends it into every captured frame. Viewers' objects are drawn
// into the same picture.
//
// Viewer mode: a frameless tool window over the viewer window that follows it. An object shows
// only while it is drawn; once finished it is converted to the presenter's screen pixels, sent
// as module message 73 and the local picture is cleared: the drawing comes back in the screen
// stream.
//
// Tool ids are the annotation type ids (GObject::Type). GUI thread.
class LayeredWindow : public QWidget, public ViewerDlg::IWindowEventsListener {
    Q_OBJECT
public:
    // Shown wherever a viewer draws in the erasing colour; turned back into transparent before
    // sending.
    static const QColor ERASER_GREY;
    static constexpr unsigned char MM_WHITEBOARD_GOBJECT_SEND = 73;
    static constexpr unsigned char MM_WHITEBOARD_POINTER_NEW = 74;
    static constexpr int DEFAULT_PEN_WIDTH = 11;
    static constexpr double WASH_OPACITY = 0.05;
    static constexpr double DRAWING_OPACITY = 0.85;

    LayeredWindow(bool presenterMode, WhiteboardWidget* owner, QColor color);
    ~LayeredWindow() override;

    void setUsedTool(int tool);
    // Shows, raises and activates the overlay; without a compositing window manager it stays
    // hidden and says so once.
    void showLayeredWindow();
    // Before the overlay is hidden for a while (a save): closes what belongs to it alone, the
    // viewer's text entry window.
    void prehide();
    // Ends the current stroke, or else the current tool.
    void onRightClickOrEscKey();
    void getMainImage(QImage& out) const;
    // Shows an empty overlay without losing the drawing.
    void clearDeviceContextOnly();
    // Presenter mode: the white wash on (tool chosen) or off (no tool, clicks go through).
    void makeLayeredWndEventOpaque();
    void makeLayeredWndEventLucent();
    void updatePresenterId();
    // Screen areas (global coordinates, asked afresh at each update) the overlay leaves to the
    // windows below it, so the whiteboard toolbar and its pop-ups take their own clicks while a
    // tool draws. Empty: the overlay covers its whole window again.
    void setPassThrough(std::function<QRegion()> areas);
    void updatePassThrough();
    // Maps the viewer window onto the presenter's screen: a window point (x, y) is
    // ((x - offX) * fx, (y - offY) * fy) there. Callers start with 1.0, 1.0, 0, 0.
    void calcStretchFactors(double& fx, double& fy, int& offX, int& offY);
    void setPointerCursor(bool on);

    // ---- The text tools ----
    // The presenter's font store, shared by the text boxes of this overlay; an empty family
    // means nothing was set yet.
    void readFontInfo(QString& family, double& size, bool& bold, bool& italic,
                      bool& underline) const;
    void writeFontInfo(const QString& family, double size, bool bold, bool italic,
                       bool underline);
    // Presenter mode, tool 14: a drag opens a box; presses inside an open box move it or, on a
    // handle, resize it; a press outside burns the text in and hands the picture on.
    void drawTextOnMousePress(QMouseEvent* e);
    void drawTextOnMouseMove(QMouseEvent* e);
    void drawTextOnMouseRelease();
    // The cursor over an open box: its handle's, the move cursor inside, the text cursor outside.
    void setCursorOverTextFrame(const QPoint& p);
    // Moves the edges of `handle` by dx or dy; an edge stops at the opposite one, and then the
    // anchor takes the stopped coordinate. A code outside 0 to 7 changes nothing.
    static void newPointsOnResize(int handle, int dx, int dy, QPoint& start, QPoint& end,
                                  QPoint& anchor);
    // Viewer mode: the rendered text follows the mouse until a press drops it (the left button
    // sends it to the presenter).
    void setTextCursor(QPixmap* picture);
    // The presenter's screen as the viewer window knows it; invalid when not known.
    QSize sharedScreenSize() const;

    // ---- The exchange ----
    // Viewer mode: converts, writes and sends the current object.
    void processViewerObject();
    // Sends to the session's presenter; nothing while the presenter is not known.
    void sendModuleMessageToPresenter(unsigned char code, const unsigned char* data, int length);
    static void sendModuleMessage(unsigned char code, int participantId, const unsigned char* data,
                                  int length);
    // Viewer mode: the pointer goes to p (overlay pixels), kept in shared-screen pixels.
    void setGPointerCoord(const QPoint& p);
    // Viewer mode: the presenter acknowledged a pointer record; the next one goes out.
    void onPointerNew();
    // Presenter mode: one record from the participant `senderId`. Records from anyone the owner
    // has not given the drawing right are dropped.
    void onViewerGObjectReceived(std::unique_ptr<unsigned char[]> payload, int length,
                                 int senderId);
    // Presenter mode: the participant's pointer leaves the overlay, as its pointer-gone record
    // would take it.
    void dropPointerOf(int participantId);

    // ---- ViewerDlg::IWindowEventsListener ----
    void onSizeChanged(int width, int height) override;
    void onPosChanged(int x, int y) override;
    void onShow() override;
    // The owner was remade for another role: this overlay hides, shows no more and goes once
    // the event loop is back (it may be on the stack).
    void retire();
    void onHide() override;

    // ---- Read by the owner, the tests and the driver ----
    bool isPresenterMode() const { return presenterMode; }
    int getCurrentTool() const { return currentTool; }
    GObject* getCurrentObject() const { return currentObject; }
    bool isDrawing() const { return drawing; }
    int getPenWidth() const { return penWidth; }
    QColor getColor() const { return color; }
    double getBackgroundOpacity() const { return backgroundOpacity; }
    bool isShowWithViewer() const { return showWithViewer; }
    int getPresenterId() const { return presenterId; }
    const QImage& getWorkImage() const { return *workImage; }
    const QImage& getPointerImage() const { return pointerImage; }
    ViewerTextEdit* getTextEdit() const { return textEdit; }
    GTextViewer* getTextPicture() const { return textPicture; }
    bool isTextBoxClosed() const { return textBoxClosed; }
    // The cursor made for a tool (2 to 10, 12 and 14); an empty cursor for any other id.
    QCursor toolCursor(int tool) const;

signals:
    void usedTool(int tool);
    void colorChanged(QColor color);

public slots:
    void onColorChanged(QColor color);
    void onPenWidthChanged(int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    // The text box's font toolbar floats in a window of its own: it goes with the overlay.
    void hideEvent(QHideEvent* e) override;

private:
    // A compositing window manager stopped (the overlay goes, as without one) or started (the
    // overlay it kept away comes back while the pen is on).
    void onCompositingChanged(bool composited);
    void initCursors();
    void initLayeredWndPresenter();
    void initLayeredWndViewer();
    void createGObject();
    // Arrow cursor; presenter: no wash; viewer: hidden until a tool is chosen again.
    void toolEnded();
    // The stretch factors when the viewer window is in fit mode (false otherwise, or without
    // usable factors); 1.0 and 0 offsets when false.
    bool fitFactors(double& fx, double& fy, int& offX, int& offY);
    // The wash's opacity; in presenter mode without a wash the overlay lets clicks through.
    void setWash(double opacity);
    // The main picture (or, while a pointer shows, the main picture with the pointer on it) to
    // the controller.
    void handPicture();
    // The pointer picture laid at lastPointerPos onto a copy of what the overlay shows.
    void composePointer();
    // After the main picture changed: a shown pointer is laid onto it anew.
    void recomposePointer();
    void clearImage(QImage& image);
    // Paints the main picture's part under r back onto the work picture.
    void restoreWorkImage(const QRect& r);
    // Viewer pixels to shared-screen pixels.
    void toSharedScreen(GObject& object);
    // Shared-screen pixels to this overlay's pixels.
    void toOverlay(GObject& object, int zoomPercent);
    void drawReceivedObject(int type, const unsigned char* payload, int length, bool half, int z);
    void drawReceivedPointer(const unsigned char* payload, int length, bool half, int z,
                             int senderId);
    void eraseAllReceived();
    void pointerGone();
    QImage pointerPicture() const;
    // The current object as the presenter's text box (null for any other tool).
    GText* textBox() const;
    // Viewer mode: the text picture is dropped at p; the left button sends it.
    void dropTextPicture(const QPoint& p, Qt::MouseButton button);
    // Viewer mode: the preview's factors from the viewer window.
    void setTextPictureFactors();

    GObject* currentObject = nullptr;
    std::unique_ptr<QImage> mainImage;
    std::unique_ptr<QImage> workImage;
    QColor color;
    QPointer<ViewerDlg> viewerWindow;
    bool drawing = false;
    int penWidth = DEFAULT_PEN_WIDTH;
    int currentTool = 0;
    double backgroundOpacity = WASH_OPACITY;
    QSharedPointer<Panel> panel;
    bool showWithViewer = true;
    bool retired = false;
    // Hidden for want of a compositing window manager: the overlay shows again as soon as one
    // runs, while the pen is still on.
    bool waitingForCompositor = false;
    bool textBoxClosed = true;
    bool presenterMode;
    int presenterId = 0;
    QPoint lastPointerPos;
    QImage pointerImage;
    // Who pointed last, so the pointer goes when that participant loses the right or leaves.
    int pointerSenderId = -1;
    // Tools 1 to 10, 12 and 14 at index tool - 1.
    std::array<QCursor, 14> cursors;
    GPointer* pointer = nullptr;
    WhiteboardWidget* owner;
    // The presenter's font store.
    QString fontFamily;
    double fontSize = 0;
    bool fontBold = false;
    bool fontItalic = false;
    bool fontUnderline = false;
    ViewerTextEdit* textEdit = nullptr;
    GTextViewer* textPicture = nullptr;
    // Without a compositing window manager the missing translucency is reported once.
    bool compositingWarned = false;
    std::function<QRegion()> passThroughAreas;
};
