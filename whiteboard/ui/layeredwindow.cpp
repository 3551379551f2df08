/*
 * Keeps a transparent overlay window on which the whiteboard is drawn, either over the presenter's
 * whole desktop or over a viewer's window that shows the shared screen. Mouse events drive the
 * current GObject through press, move and release. The finished strokes live in mainImage, while
 * workImage holds the picture as it looks during a freehand or eraser stroke. The presenter paints
 * objects into mainImage and hands the picture, with any viewer pointer composed in, to
 * WhiteboardServices. A viewer instead converts each finished object to shared-screen coordinates,
 * sends it to the presenter and clears its own picture, and onViewerGObjectReceived decodes such
 * records by type on the presenter's side. The wash opacity and the pass-through mask decide how
 * much of the overlay is seen and takes input.
 */
#include "whiteboard/ui/layeredwindow.h"

#include "model/participantinfo.h"
#include "model/participantsmanager.h"
#include "platform/compositingwatch.h"
#include "platform/windowhelpers.h"
#include "runtime/log.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "whiteboard/garrows.h"
#include "whiteboard/gfreehand.h"
#include "whiteboard/gpointer.h"
#include "whiteboard/gshapes.h"
#include "whiteboard/gtextviewer.h"
#include "whiteboard/ui/gtext.h"
#include "whiteboard/ui/texttoolbar.h"
#include "whiteboard/ui/viewertextedit.h"
#include "whiteboard/ui/whiteboardservices.h"
#include "whiteboard/ui/whiteboardwidget.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

// A viewer paints eraser strokes in this grey, because transparent paint on its cleared overlay
// would show nothing. processViewerObject turns the grey back to transparent before the object is
// sent.
const QColor LayeredWindow::ERASER_GREY(161, 178, 193, 255);

namespace {

// initCursors appends each cursor file name to this folder.
const char* const CURSOR_FOLDER = ":/images/whiteboard/";
// setPointerCursor uses both pointer pictures. pointerPicture uses only the "on" picture, for
// pointers received from viewers.
const char* const POINTER_ON = ":/images/whiteboard/cursor_pointer_on.png";
const char* const POINTER_OFF = ":/images/whiteboard/cursor_pointer_off.png";

// The object of a drawing tool, or of a received record's type; null for every other id.
GObject* makeObject(int type) {
    // The caller owns the returned object: drawReceivedObject wraps it in a unique_ptr, and
    // createGObject stores it as currentObject, which setUsedTool, onRightClickOrEscKey or the
    // destructor deletes.
    switch (type) {
    case GObject::TYPE_LINE: return new GLine;
    case GObject::TYPE_FREEHAND: return new GFreeHand;
    case GObject::TYPE_RECTANGLE: return new GRectangle;
    case GObject::TYPE_FILLED_RECTANGLE: return new GFilledRectangle;
    case GObject::TYPE_ELLIPSE: return new GEllipse;
    case GObject::TYPE_FILLED_ELLIPSE: return new GFilledEllipse;
    case GObject::TYPE_RIGHT_ARROW: return new GRightArrow;
    case GObject::TYPE_LEFT_ARROW: return new GLeftArrow;
    case GObject::TYPE_FILLED_RIGHT_ARROW: return new GFRightArrow;
    case GObject::TYPE_FILLED_LEFT_ARROW: return new GFLeftArrow;
    case GObject::TYPE_TEXT_PICTURE: return new GTextViewer;
    default: return nullptr;
    }
}

// This is exact QColor equality with Qt::transparent (black at zero alpha), which is the colour
// the presenter's eraser gets in setUsedTool.
bool isTransparent(const QColor& c) {
    return c == QColor(Qt::transparent);
}

// Reads the first four bytes as a big-endian 32-bit value. For example, the bytes 0, 0, 1, 2 give
// 256 + 2 = 258.
int readInt32(const unsigned char* data) {
    return static_cast<int>((static_cast<unsigned>(data[0]) << 24) |
                            (static_cast<unsigned>(data[1]) << 16) |
                            (static_cast<unsigned>(data[2]) << 8) | data[3]);
}

// Draws the part r of a picture at the same place.
void drawPart(QPainter& painter, const QRect& r, const QImage& picture) {
    // The source and target rectangles are the same, so nothing is scaled. With the painter's
    // default SourceOver the part is blended, while callers that set CompositionMode_Source
    // replace the pixels instead.
    painter.drawImage(QRectF(r), picture, QRectF(r));
}

} // namespace

// The set-up depends on the mode. The compositing signal lets an overlay that was refused earlier
// appear once a compositor starts.
LayeredWindow::LayeredWindow(bool presenterMode, WhiteboardWidget* owner, QColor color)
    : QWidget(nullptr), color(color), presenterMode(presenterMode), owner(owner) {
    viewerWindow = WhiteboardServices::getViewerWindow();
    panel = MainWindow::Instance()->getPanel(Panel::PanelID::Whiteboard);
    connect(&platform::CompositingWatch::installed(), &platform::CompositingWatch::compositingChanged,
            this, &LayeredWindow::onCompositingChanged);
    initCursors();
    setFocusPolicy(Qt::WheelFocus);
    if (presenterMode)
        initLayeredWndPresenter();
    else
        initLayeredWndViewer();
    platform::set_mac_CollectionBehaviorActiveSpace(winId(), false);
    // Filtering its own events and the main window's means an Escape pressed in either one reaches
    // onRightClickOrEscKey.
    installEventFilter(this);
    MainWindow::Instance()->installEventFilter(this);
}

LayeredWindow::~LayeredWindow() {
    // The listener is unhooked only while it is still this overlay, so a newer overlay that
    // replaced it stays registered.
    if (viewerWindow && viewerWindow->windowEventsListener == this)
        viewerWindow->windowEventsListener = nullptr;
    delete currentObject;
    delete pointer;
    delete textEdit;
    delete textPicture;
}

// ---- Set-up ----

void LayeredWindow::initLayeredWndPresenter() {
    // The desktop's frame: the coordinates the controller blends the picture in and places
    // received objects by.
    const QRect r = QGuiApplication::primaryScreen()->virtualGeometry();
    // Qt::SubWindow is no window type on X11: a plain frameless window takes its place. It
    // bypasses the window manager, whose frame around it would take the clicks the overlay lets
    // through; showLayeredWindow raises it and gives it the keyboard itself.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::BypassWindowManagerHint);
    // With a translucent background, the transparent pixels of the pictures show the desktop
    // below.
    setAttribute(Qt::WA_TranslucentBackground);
    setGeometry(r);
    setWindowTitle(QStringLiteral("WhiteBoard LayeredWindow"));
    // Both pictures span the whole virtual desktop in ARGB32, so an erased pixel can go back to
    // full transparency.
    mainImage = std::make_unique<QImage>(r.size(), QImage::Format_ARGB32);
    mainImage->fill(Qt::transparent);
    workImage = std::make_unique<QImage>(*mainImage);
    // The overlay shows, with freehand selected, only when the whiteboard panel is already
    // visible; otherwise it waits hidden.
    if (panel && panel->isVisible()) {
        showLayeredWindow();
        setUsedTool(GObject::TYPE_FREEHAND);
    } else {
        hide();
    }
}

void LayeredWindow::initLayeredWndViewer() {
    const Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint;
    if (viewerWindow) {
        // As a child tool window of the viewer window, the overlay sits on the viewer's geometry.
        // Registering as windowEventsListener is undone in the destructor.
        setParent(viewerWindow, flags);
        viewerWindow->windowEventsListener = this;
        setGeometry(viewerWindow->geometry());
    } else {
        setWindowFlags(flags);
    }
    // WA_Hover makes Qt repaint on mouse enter and leave, so the text picture that paintEvent
    // draws only under the mouse appears and goes away.
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_TranslucentBackground);
    // The pictures are sized after the geometry is set, so they match the viewer window.
    mainImage = std::make_unique<QImage>(size(), QImage::Format_ARGB32);
    mainImage->fill(Qt::transparent);
    workImage = std::make_unique<QImage>(*mainImage);
    // Sends need the presenter's id as their target.
    updatePresenterId();
    // The overlay shows only when the viewer window is visible and not minimized and the panel is
    // visible.
    if (viewerWindow && viewerWindow->isVisible() && !viewerWindow->isMinimized() && panel &&
        panel->isVisible()) {
        showLayeredWindow();
        setUsedTool(GObject::TYPE_FREEHAND);
    } else {
        hide();
    }
}

void LayeredWindow::initCursors() {
    // Tool ids map to cursor pictures. Each entry lands at index tool - 1 of cursors, so
    // toolCursor can look it up.
    static const struct {
        int tool;
        const char* file;
    } pictures[] = {{2, "cursor_pencil.png"},        {1, "cursor_line.png"},
                    {3, "cursor_line.png"},          {4, "cursor_rect.png"},
                    {5, "cursor_ellipse.png"},       {6, "cursor_ellipseFill.png"},
                    {7, "cursor_rightarrow.png"},    {8, "cursor_leftarrow.png"},
                    {9, "cursor_rightarrowFill.png"}, {10, "cursor_leftarrowFill.png"},
                    {12, "cursor_eraser.png"},       {14, "cursor_text.png"}};
    // For example, a DPI scale factor of 1.5 gives 45-pixel cursors.
    const int s = static_cast<int>(30 * DPITools::getWScaleFactorDPI());
    for (const auto& picture : pictures) {
        const QPixmap loaded(QString::fromLatin1(CURSOR_FOLDER) + QLatin1String(picture.file));
        const QPixmap scaled =
            loaded.isNull() ? loaded
                            : loaded.scaled(s, s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const bool eraser = picture.tool == GObject::TYPE_ERASER;
        // The eraser cursor gets its own hot spot; every other cursor has its hot spot at the
        // picture's top-left corner.
        cursors[picture.tool - 1] = QCursor(scaled, eraser ? 9 : 0, eraser ? 19 : 0);
    }
}

QCursor LayeredWindow::toolCursor(int tool) const {
    // Ids outside 1..cursors.size() give a default QCursor.
    return tool >= 1 && tool <= static_cast<int>(cursors.size()) ? cursors[tool - 1] : QCursor();
}

// ---- Showing ----

void LayeredWindow::showLayeredWindow() {
    platform::set_mac_CollectionBehaviorActiveSpace(winId(), false);
    MainWindow::Instance()->updateMacActivationPolicy();
    // The overlay is refused when no compositor runs. waitingForCompositor lets
    // onCompositingChanged show it later, and compositingWarned limits the prompt to once per
    // overlay.
    if (!platform::CompositingWatch::installed().composited()) {
        // Transparent pixels would show black and hide the desktop: the overlay stays away
        // until a compositing manager starts.
        hide();
        waitingForCompositor = true;
        if (!compositingWarned) {
            compositingWarned = true;
            logWarning("LayeredWindow::showLayeredWindow: no compositing window manager");
            MessagePrompt::ask(nullptr, tr("Whiteboard"),
                               tr("Drawing on the screen needs a compositing window manager."),
                               QMessageBox::Warning, QMessageBox::Ok);
        }
        return;
    }
    waitingForCompositor = false;
    // A viewer's overlay is not shown while its viewer window is minimized.
    if (presenterMode || !viewerWindow || !viewerWindow->isMinimized())
        show();
    // Re-applying the current wash refreshes the mask and the presenter's input transparency.
    setWash(backgroundOpacity);
    // Raising, activating and focusing the overlay let key presses such as Escape reach it.
    raise();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void LayeredWindow::onCompositingChanged(bool composited) {
    // A retired overlay is waiting for deleteLater, so it must not come back on screen.
    if (retired)
        return;
    if (!composited) {
        // The compositing manager stopped under the shown overlay, whose transparent pixels now
        // show black over the whole desktop: it goes as when none ran when it was shown.
        if (isVisible())
            showLayeredWindow();
        return;
    }
    // The overlay is shown only if an earlier show was refused and the owner still has drawing on.
    if (waitingForCompositor && owner && owner->isDrawingOn())
        showLayeredWindow();
}

void LayeredWindow::setPassThrough(std::function<QRegion()> areas) {
    // The callback returns global regions. It is asked again on every updatePassThrough, so the
    // areas follow moves and resizes.
    passThroughAreas = std::move(areas);
    updatePassThrough();
}

void LayeredWindow::updatePassThrough() {
    const QRegion whole(rect());
    QRegion covered = whole;
    if (passThroughAreas)
        covered -= passThroughAreas().translated(-mapToGlobal(QPoint(0, 0)));
    // A window without a mask counted as wholly covered before this change.
    const QRegion before = mask().isEmpty() ? whole : mask();
    // The window's shape bounds its input as well: X sends the clicks on a cut-out area to the
    // window below.
    if (covered == whole)
        clearMask();
    else
        setMask(covered);
    // What the overlay painted while an area was cut out left that area as it was, and the
    // toolkit does not paint a window's area that its shape takes back: painted now, the area
    // shows what the overlay shows around it, not a wash it had when it was cut out.
    if (const QRegion regained = covered - before; !regained.isEmpty())
        update(regained);
}

void LayeredWindow::setWash(double opacity) {
    // paintEvent fills the white wash at this opacity.
    backgroundOpacity = opacity;
    updatePassThrough();
    update();
    // X11 routes clicks by window, not by alpha: without a tool the presenter's overlay takes
    // no input, so clicks reach the windows below it.
    if (presenterMode && windowHandle())
        windowHandle()->setFlag(Qt::WindowTransparentForInput, opacity == 0);
}

void LayeredWindow::makeLayeredWndEventOpaque() {
    // Only the presenter's wash changes; for a viewer these calls do nothing.
    if (presenterMode)
        setWash(WASH_OPACITY);
}

void LayeredWindow::makeLayeredWndEventLucent() {
    if (presenterMode)
        setWash(0);
}

// ---- Tools ----

void LayeredWindow::setUsedTool(int tool) {
    // showWithViewer lets onShow bring the overlay back when the viewer window shows again.
    if (!presenterMode)
        showWithViewer = true;
    showLayeredWindow();
    const int previous = currentTool;
    currentTool = tool;
    // Erase-all keeps the current object, so the tool that was in use goes on afterwards.
    if (currentObject && tool != GObject::TYPE_ERASE_ALL) {
        if (textBox()) {
            // An open box goes with its object.
            drawing = false;
            textBoxClosed = true;
        }
        delete currentObject;
        currentObject = nullptr;
    }
    switch (tool) {
    case GObject::TYPE_POINTER:
        setPointerCursor(false);
        if (presenterMode)
            setWash(WASH_OPACITY);
        break;
    case GObject::TYPE_ERASER:
        // The eraser is a freehand stroke, transparent for the presenter and grey for a viewer.
        // Recording the tool as freehand makes the mouse and paint code take the freehand path.
        currentObject = new GFreeHand;
        currentTool = GObject::TYPE_FREEHAND;
        currentObject->color = presenterMode ? QColor(Qt::transparent) : ERASER_GREY;
        currentObject->penWidth = penWidth;
        setCursor(toolCursor(GObject::TYPE_ERASER));
        if (presenterMode)
            setWash(WASH_OPACITY);
        break;
    case GObject::TYPE_ERASE_ALL:
        // The presenter clears its pictures directly. A viewer clears its own only while the owner
        // reports a pending reset, and otherwise asks the presenter to clear by sending an
        // erase-all record.
        if (presenterMode || (owner && owner->isResetPending())) {
            clearImage(*mainImage);
            clearImage(*workImage);
            recomposePointer();
            // When no pointer picture is shown, an empty QImage is handed on.
            WhiteboardServices::handWhiteboardImage(pointerImage.isNull() ? QImage()
                                                                          : pointerImage);
            update();
            showLayeredWindow();
            // Staying on tool 13 would make the next colour or width change erase everything
            // again: the presenter is back on the tool it had.
            if (presenterMode)
                currentTool = previous;
        } else {
            // Clearing showWithViewer stops onShow from bringing the viewer's overlay back.
            showWithViewer = false;
            static const unsigned char eraseAll[GObject::ERASE_ALL_RECORD_SIZE] = {0, 0, 0, 13};
            sendModuleMessageToPresenter(MM_WHITEBOARD_GOBJECT_SEND, eraseAll,
                                         GObject::ERASE_ALL_RECORD_SIZE);
            currentTool = previous;
        }
        break;
    case GObject::TYPE_TEXT:
        if (presenterMode) {
            // Only the presenter's text tool keeps a GText as currentObject, which textBox relies
            // on.
            currentObject = new GText(this);
            currentObject->color = color;
            currentObject->penWidth = penWidth;
            setCursor(toolCursor(GObject::TYPE_TEXT));
            setWash(WASH_OPACITY);
        } else {
            // The viewer's text editor is made once and kept. Through colorChanged it follows
            // later colour changes.
            if (!textEdit) {
                textEdit = new ViewerTextEdit(this, nullptr);
                connect(this, &LayeredWindow::colorChanged, textEdit,
                        &ViewerTextEdit::onColorChanged);
            }
            setCursor(Qt::ArrowCursor);
            emit usedTool(0);
            textEdit->show();
        }
        break;
    default:
        createGObject();
        break;
    }
}

// Only ids from line to filled left arrow make an object. Coming from setUsedTool, any other id
// finds currentObject null, so the function returns.
void LayeredWindow::createGObject() {
    if (currentTool >= GObject::TYPE_LINE && currentTool <= GObject::TYPE_FILLED_LEFT_ARROW) {
        currentObject = makeObject(currentTool);
        setCursor(toolCursor(currentTool));
    }
    if (!currentObject)
        return;
    // A viewer never draws a shape with a transparent colour; it draws it in grey.
    currentObject->color = !presenterMode && isTransparent(color) ? ERASER_GREY : color;
    currentObject->penWidth = penWidth;
    if (presenterMode)
        setWash(WASH_OPACITY);
}

void LayeredWindow::onColorChanged(QColor c) {
    color = c;
    // Re-selecting the current tool rebuilds its object with the new colour.
    setUsedTool(currentTool);
    emit usedTool(currentTool);
    emit colorChanged(color);
}

void LayeredWindow::onPenWidthChanged(int width) {
    penWidth = width;
    // Re-selecting the current tool rebuilds its object with the new width.
    setUsedTool(currentTool);
    emit usedTool(currentTool);
}

void LayeredWindow::onRightClickOrEscKey() {
    // There are three outcomes: the pointer tool ends; a stroke in progress is dropped while the
    // tool stays; or the object and its tool end together.
    if (currentTool == GObject::TYPE_POINTER) {
        toolEnded();
        delete pointer;
        pointer = nullptr;
        currentTool = GObject::TYPE_NONE;
        emit usedTool(0);
        return;
    }
    if (!currentObject)
        return;
    // textBoxClosed is false while a presenter text box is open. Escape then discards the box
    // instead of only the stroke.
    if (drawing && textBoxClosed) {
        // The stroke in progress is dropped; the tool stays.
        drawing = false;
        const QRect r = currentObject->getEnclosingRect(true);
        // Freehand and transparent strokes were painted into workImage, so it is put back from
        // mainImage.
        if (currentTool == GObject::TYPE_FREEHAND || isTransparent(color))
            restoreWorkImage(r);
        update(r);
        return;
    }
    const QRect r = currentObject->getEnclosingRect(false);
    delete currentObject;
    currentObject = nullptr;
    drawing = false;
    if (currentTool == GObject::TYPE_TEXT)
        textBoxClosed = true;
    update(r);
    toolEnded();
    emit usedTool(0);
}

void LayeredWindow::toolEnded() {
    // The presenter's overlay lets clicks through again, while a viewer's overlay hides and is not
    // re-shown with the viewer window.
    setCursor(Qt::ArrowCursor);
    if (presenterMode) {
        setWash(0);
    } else {
        hide();
        showWithViewer = false;
    }
}

bool LayeredWindow::fitFactors(double& fx, double& fy, int& offX, int& offY) {
    // Outside fit mode the identity values (factors 1.0, offsets 0) are left, and the function
    // returns false.
    fx = fy = 1.0;
    offX = offY = 0;
    if (!viewerWindow || !viewerWindow->isFitMode())
        return false;
    calcStretchFactors(fx, fy, offX, offY);
    return fx > 0 && fy > 0;
}

bool LayeredWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        onRightClickOrEscKey();
    // Escape is not consumed: the event still reaches its target.
    return QWidget::eventFilter(watched, event);
}

// ---- Mouse ----

void LayeredWindow::mousePressEvent(QMouseEvent* e) {
    QWidget::mousePressEvent(e);
    const QPoint p = e->pos();
    // While a viewer places a text picture, any button press drops it, and dropTextPicture sends
    // it only on the left button.
    if (!presenterMode && textPicture && currentTool == GObject::TYPE_TEXT) {
        dropTextPicture(p, e->button());
        return;
    }
    if (currentTool == GObject::TYPE_POINTER && e->button() == Qt::LeftButton) {
        setPointerCursor(true);
        // The presenter only changes its cursor. A viewer creates a pointer at the press point and
        // sends it at once.
        if (!presenterMode) {
            delete pointer;
            pointer = new GPointer;
            setGPointerCoord(p);
            pointer->senderId = WhiteboardServices::getOwnId();
            ByteArray record;
            pointer->serialize(record);
            sendModuleMessageToPresenter(MM_WHITEBOARD_GOBJECT_SEND, record.items, record.count);
        }
        return;
    }
    // After a right click ends the tool, the button check below returns.
    if (e->button() == Qt::RightButton)
        onRightClickOrEscKey();
    if (!currentObject || e->button() != Qt::LeftButton)
        return;
    if (!presenterMode) {
        // The stroke shows as wide as the presenter will draw it, in this window's pixels.
        const int z = WhiteboardServices::getReceivedZoomPercent();
        // For example, penWidth 10 at zoom 50 gives 10 - 5 = 5, and at zoom 200 it gives 20. A fit
        // factor of 2.0 then halves 20 to 10, and a result of 0 or less becomes 1.
        int w = static_cast<int>(penWidth + (100 - z) * penWidth / -100.0 + 0.5);
        double fx, fy;
        int offX, offY;
        if (fitFactors(fx, fy, offX, offY))
            w = static_cast<int>(w / fx + 0.5);
        currentObject->penWidth = w <= 0 ? 1 : w;
    }
    if (currentTool == GObject::TYPE_TEXT) {
        if (presenterMode)
            drawTextOnMousePress(e);
        return;
    }
    drawing = true;
    currentObject->setStartPoint(p);
    currentObject->setEndPoint(p);
    // Freehand and transparent strokes are drawn into a fresh copy of mainImage; other shapes are
    // drawn live in paintEvent.
    if (currentTool == GObject::TYPE_FREEHAND || isTransparent(color)) {
        *workImage = mainImage->copy();
        QPainter painter(workImage.get());
        currentObject->draw(&painter, true);
    }
    update(currentObject->getEnclosingRect(false));
    // The first dab has already been drawn; from here on a viewer's transparent stroke colour is
    // grey.
    if (!presenterMode && (isTransparent(currentObject->color) || isTransparent(color)))
        currentObject->color = ERASER_GREY;
}

void LayeredWindow::mouseMoveEvent(QMouseEvent* e) {
    QWidget::mouseMoveEvent(e);
    const QPoint p = e->pos();
    // The pointer follows the mouse even with no button held.
    if (currentTool == GObject::TYPE_POINTER && pointer)
        setGPointerCoord(p);
    if (!presenterMode && textPicture && currentTool == GObject::TYPE_TEXT) {
        const QRect old = textPicture->getEnclosingRect(false);
        textPicture->setStartPoint(p);
        // The old and new rectangles are both repainted, so no trace of the picture is left
        // behind.
        update(old | textPicture->getEnclosingRect(false));
        return;
    }
    if (!currentObject || !drawing || currentTool == GObject::TYPE_POINTER)
        return;
    // A buttonless move with the text tool only picks the cursor shape for the frame.
    if (currentTool == GObject::TYPE_TEXT && e->buttons() == Qt::NoButton) {
        setCursorOverTextFrame(p);
        return;
    }
    if (!(e->buttons() & Qt::LeftButton))
        return;
    if (currentTool == GObject::TYPE_TEXT) {
        drawTextOnMouseMove(e);
        return;
    }
    const QRect old = currentObject->getEnclosingRect(false);
    currentObject->setEndPoint(p);
    const QRect now = currentObject->getEnclosingRect(false);
    // A freehand stroke is not restored, so each move adds its segment to what is already drawn.
    if (currentTool == GObject::TYPE_FREEHAND) {
        // The stroke grows in the work picture, one segment per move.
        QPainter painter(workImage.get());
        currentObject->draw(&painter, true);
        update(now);
        return;
    }
    // A transparent shape first puts its old area back from mainImage and then redraws itself in
    // Source mode, so the transparent pixels clear instead of blending.
    if (isTransparent(color)) {
        QPainter painter(workImage.get());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        drawPart(painter, old, *mainImage);
        currentObject->draw(&painter, true);
    }
    update(old | now);
}

void LayeredWindow::mouseReleaseEvent(QMouseEvent* e) {
    QWidget::mouseReleaseEvent(e);
    if (currentTool == GObject::TYPE_POINTER && e->button() == Qt::LeftButton) {
        setPointerCursor(false);
        if (!presenterMode) {
            delete pointer;
            pointer = nullptr;
        }
        return;
    }
    if (!currentObject || !drawing || e->button() != Qt::LeftButton)
        return;
    if (currentTool == GObject::TYPE_TEXT) {
        drawTextOnMouseRelease();
        return;
    }
    drawing = false;
    {
        // The stroke is committed to mainImage; the painter ends before the picture is used below.
        QPainter painter(mainImage.get());
        currentObject->draw(&painter, false);
    }
    update(currentObject->getEnclosingRect(false));
    // The presenter hands the new picture on, with any pointer recomposed over it. A viewer sends
    // the object and clears its own picture.
    if (presenterMode) {
        recomposePointer();
        handPicture();
    } else {
        processViewerObject();
        clearImage(*mainImage);
        update();
    }
    if (isTransparent(color)) {
        // What the eraser took shows at once; hiding and showing again would flicker.
        update();
        showLayeredWindow();
    }
}

// ---- Painting ----

void LayeredWindow::paintEvent(QPaintEvent* e) {
    QPainter painter(this);
    const QRect r = e->rect();
    painter.save();
    // The white wash uses backgroundOpacity, and everything drawn afterwards uses DRAWING_OPACITY.
    painter.setOpacity(backgroundOpacity);
    painter.fillRect(r, Qt::white);
    painter.restore();
    painter.setOpacity(DRAWING_OPACITY);
    // The pointer composite already holds mainImage with the pointer over it, so it is drawn alone
    // when no stroke is in progress.
    if (!pointerImage.isNull() && !drawing) {
        drawPart(painter, r, pointerImage);
        return;
    }
    if (currentTool == GObject::TYPE_FREEHAND) {
        // During a freehand stroke workImage holds the finished strokes plus the growing one.
        drawPart(painter, r, drawing ? *workImage : *mainImage);
    } else if (!presenterMode && currentTool == GObject::TYPE_TEXT && textPicture) {
        drawPart(painter, r, *mainImage);
        if (testAttribute(Qt::WA_UnderMouse)) {
            // The text picture is drawn scaled in fit mode or when the received zoom is not 100.
            const bool scaled = (viewerWindow && viewerWindow->isFitMode()) ||
                                WhiteboardServices::getReceivedZoomPercent() != 100;
            textPicture->draw(&painter, scaled);
        }
    } else {
        drawPart(painter, r, *mainImage);
        if (drawing && currentObject)
            currentObject->draw(&painter, true);
    }
    // A stroke of the presenter's own goes under a viewer's pointer while it is drawn.
    if (!pointerImage.isNull()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(lastPointerPos, pointerPicture());
    }
}

void LayeredWindow::clearImage(QImage& image) {
    QPainter painter(&image);
    // Clear mode sets every pixel to full transparency whatever the fill colour.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(image.rect(), Qt::transparent);
}

void LayeredWindow::restoreWorkImage(const QRect& r) {
    QPainter painter(workImage.get());
    // Source mode replaces the pixels of r in workImage with mainImage's, which undoes any stroke
    // there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    drawPart(painter, r, *mainImage);
}

void LayeredWindow::getMainImage(QImage& out) const {
    out = mainImage->copy();
}

void LayeredWindow::clearDeviceContextOnly() {
    // repaint paints at once, so the screen shows an empty picture, and then the content comes
    // back. With update the paint would come after the restore and show the old content.
    const QImage kept = mainImage->copy();
    clearImage(*mainImage);
    repaint();
    *mainImage = kept;
}

// ---- Following the viewer window ----

void LayeredWindow::onSizeChanged(int width, int height) {
    // Non-positive sizes keep the pictures as they are. Otherwise the strokes are stretched to the
    // new size, and workImage restarts from them.
    if (width > 0 && height > 0) {
        *mainImage = mainImage->scaled(width, height, Qt::IgnoreAspectRatio,
                                       Qt::FastTransformation);
        *workImage = mainImage->copy();
    }
    if (textPicture)
        setTextPictureFactors();
    resize(width, height);
    updatePassThrough();
}

void LayeredWindow::onPosChanged(int, int) {
    // The arguments are ignored; the overlay takes the viewer window's top-left itself.
    if (viewerWindow)
        move(viewerWindow->geometry().topLeft());
    updatePassThrough();
}

void LayeredWindow::retire() {
    // The retired flag stops onCompositingChanged and onShow from showing the overlay before
    // deleteLater removes it.
    retired = true;
    // The owner may go first.
    owner = nullptr;
    hide();
    deleteLater();
}

void LayeredWindow::onShow() {
    // Asking the panel may remake its widget, and this overlay with it.
    QPointer<LayeredWindow> self(this);
    const bool canShow = panel && panel->canShowInMainWindow();
    if (!self || retired || !viewerWindow)
        return;
    if (pos() != viewerWindow->geometry().topLeft())
        move(viewerWindow->geometry().topLeft());
    if (showWithViewer && canShow)
        showLayeredWindow();
}

void LayeredWindow::onHide() {
    hide();
}

void LayeredWindow::calcStretchFactors(double& fx, double& fy, int& offX, int& offY) {
    // With no viewer window or a zero size, the outputs are left as the caller set them.
    if (!viewerWindow)
        return;
    const QRect g = viewerWindow->geometry();
    const long long W = g.width(), H = g.height();
    int sw = 0, sh = 0;
    viewerWindow->getScreenDimension(sw, sh);
    if (W <= 0 || H <= 0 || sw <= 0 || sh <= 0)
        return;
    // The factors are kept in thousandths. For example, a 1920x1080 shared screen in a 960x720
    // window gives ix 2000 and iy 1500; a proportional view takes 2.0 for both.
    long long ix = sw * 1000LL / W, iy = sh * 1000LL / H;
    if (viewerWindow->isProportional())
        ix = iy = std::max(ix, iy);
    fx = ix / 1000.0;
    fy = iy / 1000.0;
    offX = offY = 0;
    if (viewerWindow->isFullScreen() || !viewerWindow->isFitMode()) {
        // The drawn picture is sw / fx wide (sw × fx agrees only at factor 1.0 and would misplace
        // a letterboxed picture's strokes).
        if (fx > 0) {
            // Continuing the example with factor 2.0, 1080 / 2.0 = 540 against H = 720 gives dy =
            // -180, so offY is 90 and the picture is centred.
            const long long dx = static_cast<long long>(sw / fx) - W;
            if (dx < 0)
                offX = static_cast<int>(-dx / 2);
        }
        if (fy > 0) {
            const long long dy = static_cast<long long>(sh / fy) - H;
            if (dy < 0)
                offY = static_cast<int>(-dy / 2);
        }
    }
}

void LayeredWindow::setPointerCursor(bool on) {
    // Both pictures are loaded again on every call, so the scaling below always starts from their
    // full size.
    QImage onPicture(QString::fromLatin1(POINTER_ON)), offPicture(QString::fromLatin1(POINTER_OFF));
    QSize onSize = onPicture.size(), offSize = offPicture.size();
    bool resized = false;
    if (!presenterMode) {
        const int z = WhiteboardServices::getReceivedZoomPercent();
        if (z != 100) {
            const auto shrink = [z](int v) {
                // For example, at zoom 50 a 32-pixel side becomes 32 - 16 = 16, with + 0.5
                // rounding.
                return static_cast<int>(v - v * (100 - z) / 100.0 + 0.5);
            };
            onSize = QSize(shrink(onSize.width()), shrink(onSize.height()));
            offSize = QSize(shrink(offSize.width()), shrink(offSize.height()));
            resized = true;
        }
        double fx, fy;
        int offX, offY;
        // Fit mode divides the zoom-adjusted sizes by the factors and scales the pictures
        // smoothly. resized then turns false, so the zoom-only scaling below is skipped.
        if (fitFactors(fx, fy, offX, offY)) {
            const auto stretch = [fx, fy](QSize s) {
                return QSize(std::max(1, static_cast<int>(s.width() / fx)),
                             std::max(1, static_cast<int>(s.height() / fy)));
            };
            onPicture = onPicture.scaled(stretch(onSize), Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation);
            offPicture = offPicture.scaled(stretch(offSize), Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation);
            resized = false;
        }
        if (resized) {
            onPicture = onPicture.scaled(onSize.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio,
                                         Qt::FastTransformation);
            offPicture = offPicture.scaled(offSize.expandedTo(QSize(1, 1)),
                                           Qt::IgnoreAspectRatio, Qt::FastTransformation);
        }
    }
    const QImage& picture = on ? onPicture : offPicture;
    // The hot spot at the centre plus one matches the -(w / 2) - 1 offset that drawReceivedPointer
    // applies.
    setCursor(QCursor(QPixmap::fromImage(picture), picture.width() / 2 + 1,
                      picture.height() / 2 + 1));
}

// ---- The exchange ----

void LayeredWindow::updatePresenterId() {
    const QSharedPointer<ParticipantInfo> presenter =
        ParticipantsManager::participantsManager.getPresenter();
    // -1 means no presenter is known; the sends refresh the id before they give up.
    presenterId = presenter ? presenter->id : -1;
}

void LayeredWindow::toSharedScreen(GObject& object) {
    if (!viewerWindow)
        return;
    double fx, fy;
    int offX, offY;
    // Fit mode stretches the coordinates by the fit factors. Otherwise the viewer's draw offset is
    // recomputed and applied.
    if (viewerWindow->isFitMode()) {
        fitFactors(fx, fy, offX, offY);
        object.stretchCoords(fx, fy, offX, offY);
    } else {
        viewerWindow->calcDrawOffset();
        object.offsetCoords(viewerWindow->drawOffset());
    }
}

void LayeredWindow::toOverlay(GObject& object, int zoomPercent) {
    // This is the presenter-side counterpart of toSharedScreen: first the zoom is corrected, then
    // the capture offset is applied when a capture index is set.
    object.correctPresenterScale(zoomPercent);
    const int index = WhiteboardServices::getCaptureIndex();
    if (index != -1) {
        QPoint offset;
        WhiteboardServices::getCoordsOffset(index, offset);
        object.offsetCoords(offset);
    }
}

void LayeredWindow::processViewerObject() {
    if (!currentObject)
        return;
    // The grey goes back to transparent, so the presenter erases instead of painting grey.
    if (currentObject->color == ERASER_GREY)
        currentObject->color = Qt::transparent;
    toSharedScreen(*currentObject);
    // The zoom-adjusted width that mousePressEvent set for the local display gives way to the
    // chosen width.
    currentObject->penWidth = penWidth;
    ByteArray record;
    currentObject->serialize(record);
    if (presenterId == -1)
        updatePresenterId();
    sendModuleMessageToPresenter(MM_WHITEBOARD_GOBJECT_SEND, record.items, record.count);
}

void LayeredWindow::sendModuleMessageToPresenter(unsigned char code, const unsigned char* data,
                                                 int length) {
    // A message is dropped when no presenter is known even after a refresh.
    if (presenterId == -1) {
        updatePresenterId();
        if (presenterId == -1)
            return;
    }
    sendModuleMessage(code, presenterId, data, length);
}

void LayeredWindow::sendModuleMessage(unsigned char code, int participantId,
                                      const unsigned char* data, int length) {
    WhiteboardServices::send(code, participantId, data, length);
}

void LayeredWindow::setGPointerCoord(const QPoint& p) {
    // Points outside the window are ignored, so the pointer keeps its last shared-screen position.
    if (!pointer || !QRect(0, 0, width(), height()).contains(p))
        return;
    pointer->setStartPoint(p);
    toSharedScreen(*pointer);
}

void LayeredWindow::onPointerNew() {
    ByteArray record;
    // With no pointer held, a pointer-gone record is sent instead, so the presenter can drop the
    // picture it shows.
    if (pointer) {
        pointer->serialize(record);
    } else {
        GPointer gone;
        gone.type = GObject::TYPE_POINTER_GONE;
        gone.serialize(record);
    }
    sendModuleMessageToPresenter(MM_WHITEBOARD_GOBJECT_SEND, record.items, record.count);
}

void LayeredWindow::onViewerGObjectReceived(std::unique_ptr<unsigned char[]> payload, int length,
                                            int senderId) {
    // The payload is owned here and freed on return. Records that are too short, or that come from
    // participants without the drawing right, are dropped.
    if (!payload || length < GObject::ERASE_ALL_RECORD_SIZE)
        return;
    if (!owner || !owner->isDrawingAllowed(senderId)) {
        logWarning(QStringLiteral("LayeredWindow::onViewerGObjectReceived: record of "
                                  "participant %1 dropped: no drawing right")
                       .arg(senderId));
        return;
    }
    // The first four bytes hold the record type.
    const int type = readInt32(payload.get());
    const int z = WhiteboardServices::getPresenterZoomPercent();
    // The retina flag is passed on to deserialize for each record.
    const bool half = WhiteboardServices::isUsingRetina();
    switch (type) {
    case GObject::TYPE_POINTER:
        drawReceivedPointer(payload.get(), length, half, z, senderId);
        break;
    case GObject::TYPE_ERASE_ALL:
        eraseAllReceived();
        break;
    case GObject::TYPE_POINTER_GONE:
        pointerGone();
        break;
    default:
        if ((type >= GObject::TYPE_LINE && type <= GObject::TYPE_FILLED_LEFT_ARROW) ||
            type == GObject::TYPE_TEXT_PICTURE)
            drawReceivedObject(type, payload.get(), length, half, z);
        break;
    }
}

void LayeredWindow::drawReceivedObject(int type, const unsigned char* payload, int length,
                                       bool half, int z) {
    // An unknown type or a record that fails to decode is dropped.
    std::unique_ptr<GObject> object(makeObject(type));
    if (!object || !object->deserialize(payload, length, half))
        return;
    toOverlay(*object, z);
    {
        QPainter painter(mainImage.get());
        object->draw(&painter, false);
    }
    // During a local stroke, workImage is what is shown, so the received object goes there too in
    // order to be seen at once.
    if (drawing) {
        QPainter painter(workImage.get());
        object->draw(&painter, false);
    }
    recomposePointer();
    handPicture();
    update(object->getEnclosingRect(true));
    // A transparent object erases, so the whole overlay is repainted and shown again.
    if (isTransparent(object->color)) {
        update();
        showLayeredWindow();
    }
}

void LayeredWindow::drawReceivedPointer(const unsigned char* payload, int length, bool half,
                                        int z, int senderId) {
    GPointer received;
    if (!received.deserialize(payload, length, half))
        return;
    received.correctPresenterScale(z);
    const QImage picture = pointerPicture();
    const int w = picture.width(), h = picture.height();
    // For example, with a 32x32 picture the position moves by -17, -17, which centres the picture
    // on the point, as setPointerCursor's hot spot does.
    received.offsetCoords(QPoint(-(w / 2) - 1, -(h / 2) - 1));
    const int index = WhiteboardServices::getCaptureIndex();
    if (index != -1) {
        QPoint offset;
        WhiteboardServices::getCoordsOffset(index, offset);
        received.offsetCoords(offset);
    }
    // The old rectangle is repainted too, so the previous pointer disappears.
    const QRect old(lastPointerPos, QSize(w, h));
    lastPointerPos = received.startPoint;
    pointerSenderId = senderId;
    composePointer();
    WhiteboardServices::handWhiteboardImage(pointerImage);
    update(old | QRect(lastPointerPos, QSize(w, h)));
    // The acknowledgement goes to whoever sent the record, not to the id written inside it.
    sendModuleMessage(MM_WHITEBOARD_POINTER_NEW, senderId, nullptr, 0);
}

void LayeredWindow::eraseAllReceived() {
    clearImage(*mainImage);
    // workImage is cleared only during a stroke, because the next press rebuilds it from mainImage
    // anyway.
    if (drawing)
        clearImage(*workImage);
    recomposePointer();
    WhiteboardServices::handWhiteboardImage(pointerImage.isNull() ? QImage() : pointerImage);
    update();
    showLayeredWindow();
}

void LayeredWindow::pointerGone() {
    pointerImage = QImage();
    pointerSenderId = -1;
    // During a stroke the release hands the picture on, so it is not handed here.
    if (!drawing)
        handPicture();
    update();
}

void LayeredWindow::dropPointerOf(int participantId) {
    // Only the participant whose pointer is shown can take it away.
    if (presenterMode && !pointerImage.isNull() && pointerSenderId == participantId)
        pointerGone();
}

QImage LayeredWindow::pointerPicture() const {
    // The picture is loaded once, on the first call, and shared by every later call.
    static const QImage picture(QString::fromLatin1(POINTER_ON));
    return picture;
}

void LayeredWindow::composePointer() {
    // During a freehand stroke the base is workImage, so the handed picture shows the stroke in
    // progress.
    pointerImage = (currentTool == GObject::TYPE_FREEHAND && drawing ? *workImage : *mainImage)
                       .copy();
    QPainter painter(&pointerImage);
    painter.drawImage(lastPointerPos, pointerPicture());
}

void LayeredWindow::recomposePointer() {
    // Nothing is composed while no pointer picture is shown.
    if (!pointerImage.isNull())
        composePointer();
}

void LayeredWindow::handPicture() {
    WhiteboardServices::handWhiteboardImage(pointerImage.isNull() ? *mainImage : pointerImage);
}

// ---- The text tools ----

GText* LayeredWindow::textBox() const {
    // Only the presenter's text tool holds a GText in currentObject, so the static_cast is limited
    // to that case.
    return currentTool == GObject::TYPE_TEXT && presenterMode
               ? static_cast<GText*>(currentObject)
               : nullptr;
}

void LayeredWindow::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // The toolbar of an open text box hides with the overlay.
    if (GText* box = textBox())
        box->getToolbar()->hide();
}

void LayeredWindow::prehide() {
    if (textEdit)
        textEdit->hide();
}

void LayeredWindow::readFontInfo(QString& family, double& size, bool& bold, bool& italic,
                                 bool& underline) const {
    // The font settings live on the overlay, where the text tools read and write them.
    family = fontFamily;
    size = fontSize;
    bold = fontBold;
    italic = fontItalic;
    underline = fontUnderline;
}

void LayeredWindow::writeFontInfo(const QString& family, double size, bool bold, bool italic,
                                  bool underline) {
    fontFamily = family;
    fontSize = size;
    fontBold = bold;
    fontItalic = italic;
    fontUnderline = underline;
}

void LayeredWindow::drawTextOnMousePress(QMouseEvent* e) {
    GText* box = textBox();
    if (!box)
        return;
    const QPoint p = e->pos();
    // The first press opens a box. Mouse tracking lets buttonless moves reach mouseMoveEvent,
    // which sets the frame cursors.
    if (!drawing) {
        drawing = true;
        setAttribute(Qt::WA_MouseTracking);
        box->initilizeTextBox();
        box->setStartPoint(p);
        box->setEndPoint(p);
        return;
    }
    // A press inside the box records the drag anchor, and positionOverRect notes which part was
    // hit.
    if (box->getEnclosingRect(false).contains(p)) {
        box->dragAnchor = p;
        box->positionOverRect(p);
        return;
    }
    // A press outside commits the box into mainImage and hands the picture on.
    drawing = false;
    {
        QPainter painter(mainImage.get());
        box->draw(&painter, false);
    }
    update(box->getEnclosingRect(false));
    recomposePointer();
    handPicture();
    setAttribute(Qt::WA_MouseTracking, false);
}

void LayeredWindow::drawTextOnMouseMove(QMouseEvent* e) {
    GText* box = textBox();
    if (!box)
        return;
    const QPoint p = e->pos();
    const QRect old = box->getEnclosingRect(false);
    // A new box stretches from its start point to the mouse.
    if (box->newBox) {
        box->setEndPoint(p);
        update(old | box->getEnclosingRect(false));
        return;
    }
    // The anchor moves with each step, so dx and dy are increments since the last move.
    const int dx = p.x() - box->dragAnchor.x(), dy = p.y() - box->dragAnchor.y();
    if (box->hit == GFrame::OVER_HANDLE) {
        QPoint s = box->startPoint, end = box->endPoint, a = p;
        newPointsOnResize(box->handle, dx, dy, s, end, a);
        box->dragAnchor = a;
        box->setStartPoint(s);
        box->setEndPoint(end);
    } else if (box->hit == GFrame::OVER_INSIDE) {
        box->setStartPoint(box->startPoint + QPoint(dx, dy));
        box->setEndPoint(box->endPoint + QPoint(dx, dy));
        box->dragAnchor = p;
    } else {
        return;
    }
    box->resizeTextBox();
    update(old | box->getEnclosingRect(false));
}

void LayeredWindow::drawTextOnMouseRelease() {
    GText* box = textBox();
    if (!box)
        return;
    if (box->newBox || box->hit == GFrame::OVER_HANDLE) {
        // A new box is normalized, given at least its initial size and shown with its toolbar, and
        // only then counts as placed.
        if (box->newBox) {
            box->normalizeCoord();
            box->verifyInitialSize();
            box->showToolbar();
            box->newBox = false;
        }
        box->resizeTextBox();
        update(box->getEnclosingRect(false));
    }
    // A false textBoxClosed marks an open box for onRightClickOrEscKey and setUsedTool.
    textBoxClosed = false;
    box->getFocus();
}

void LayeredWindow::setCursorOverTextFrame(const QPoint& p) {
    GText* box = textBox();
    if (!box)
        return;
    if (!box->getEnclosingRect(false).contains(p)) {
        setCursor(toolCursor(GObject::TYPE_TEXT));
        return;
    }
    // The eight handle indices map to resize cursors in this order; an index out of range keeps
    // the current cursor.
    static const Qt::CursorShape handleCursors[8] = {
        Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
        Qt::SizeHorCursor,   Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor};
    const int hit = box->positionOverRect(p);
    if (hit == GFrame::OVER_HANDLE) {
        if (box->handle >= 0 && box->handle < 8)
            setCursor(handleCursors[box->handle]);
    } else if (hit == GFrame::OVER_INSIDE) {
        setCursor(Qt::SizeAllCursor);
    }
}

void LayeredWindow::newPointsOnResize(int handle, int dx, int dy, QPoint& start, QPoint& end,
                                      QPoint& anchor) {
    // The check relies on the handle ids running without gaps from top-left to bottom-right.
    if (handle < GFrame::HANDLE_TOP_LEFT || handle > GFrame::HANDLE_BOTTOM_RIGHT)
        return;
    const bool left = handle == GFrame::HANDLE_TOP_LEFT || handle == GFrame::HANDLE_LEFT ||
                      handle == GFrame::HANDLE_BOTTOM_LEFT;
    const bool right = handle == GFrame::HANDLE_TOP_RIGHT || handle == GFrame::HANDLE_RIGHT ||
                       handle == GFrame::HANDLE_BOTTOM_RIGHT;
    const bool top = handle == GFrame::HANDLE_TOP_LEFT || handle == GFrame::HANDLE_TOP ||
                     handle == GFrame::HANDLE_TOP_RIGHT;
    const bool bottom = handle == GFrame::HANDLE_BOTTOM_LEFT || handle == GFrame::HANDLE_BOTTOM ||
                        handle == GFrame::HANDLE_BOTTOM_RIGHT;
    // The corners 0 and 7 move one point: the anchor takes that whole point when it stops.
    const bool wholeCorner =
        handle == GFrame::HANDLE_TOP_LEFT || handle == GFrame::HANDLE_BOTTOM_RIGHT;
    // The edges move first; then the horizontal check, then the vertical one.
    if (left)
        start.rx() += dx;
    if (right)
        end.rx() += dx;
    if (top)
        start.ry() += dy;
    if (bottom)
        end.ry() += dy;
    const auto stopped = [&](QPoint& corner, bool horizontal) {
        if (wholeCorner)
            anchor = corner;
        else if (horizontal)
            anchor.setX(corner.x());
        else
            anchor.setY(corner.y());
    };
    // For example, with a left edge at 100, a right edge at 200 and dx 130, start.x becomes 230
    // and is held at 200. The anchor's x becomes 200, so a later drag is measured from the edge.
    if (left && start.x() > end.x()) {
        start.setX(end.x());
        stopped(start, true);
    }
    if (right && end.x() < start.x()) {
        end.setX(start.x());
        stopped(end, true);
    }
    if (top && start.y() > end.y()) {
        start.setY(end.y());
        stopped(start, false);
    }
    if (bottom && end.y() < start.y()) {
        end.setY(start.y());
        stopped(end, false);
    }
}

QSize LayeredWindow::sharedScreenSize() const {
    int sw = 0, sh = 0;
    if (viewerWindow)
        viewerWindow->getScreenDimension(sw, sh);
    // When the shared screen's size is unknown, an empty QSize is returned.
    return sw > 0 && sh > 0 ? QSize(sw, sh) : QSize();
}

void LayeredWindow::setTextPictureFactors() {
    double fx = 1.0, fy = 1.0;
    int offX = 0, offY = 0;
    // Without a usable viewer window the factors stay 1.0.
    calcStretchFactors(fx, fy, offX, offY);
    textPicture->setFactors(fx, fy);
}

void LayeredWindow::setTextCursor(QPixmap* picture) {
    // Any previous picture is replaced. The pixmap is dereferenced and copied into the new
    // GTextViewer, so it must not be null.
    delete textPicture;
    textPicture = new GTextViewer;
    textPicture->setTextPixmap(*picture);
    setTextPictureFactors();
    showLayeredWindow();
    setAttribute(Qt::WA_MouseTracking);
    setCursor(Qt::ArrowCursor);
}

void LayeredWindow::dropTextPicture(const QPoint& p, Qt::MouseButton button) {
    // The picture is placed at the click and converted to shared-screen coordinates before it is
    // sent.
    textPicture->setStartPoint(p);
    toSharedScreen(*textPicture);
    setAttribute(Qt::WA_MouseTracking, false);
    textPicture->color = color;
    // Only a left click sends the picture; any other button just ends the placement.
    if (button == Qt::LeftButton) {
        ByteArray record;
        textPicture->serialize(record);
        sendModuleMessageToPresenter(MM_WHITEBOARD_GOBJECT_SEND, record.items, record.count);
    }
    delete textPicture;
    textPicture = nullptr;
    // The viewer's overlay clears and hides, and onShow does not bring it back.
    clearImage(*mainImage);
    update();
    hide();
    showWithViewer = false;
}
