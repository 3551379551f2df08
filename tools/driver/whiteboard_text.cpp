// The whiteboard's text tools. A presenter's open text box with typed text over a stand-in
// desktop, to /tmp/pandello-whiteboard-text.png, and its font toolbar, to
// /tmp/pandello-whiteboard-text-toolbar.png; a viewer's text entry window with typed text, to
// /tmp/pandello-whiteboard-text-viewer.png, and the text's picture placed over the viewer window,
// to /tmp/pandello-whiteboard-text-picture.png.
#include "model/participantinfo.h"
#include "model/participantsmanager.h"
#include "resources/resources.h"
#include "tests/support/viewerfixture.h"
#include "tools/driver/driverstep.h"
#include "tools/driver/drivershell.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "whiteboard/gtextviewer.h"
#include "whiteboard/ui/gtext.h"
#include "whiteboard/ui/layeredwindow.h"
#include "whiteboard/ui/texttoolbar.h"
#include "whiteboard/ui/viewertextedit.h"
#include "whiteboard/ui/whiteboardservices.h"
#include "whiteboard/ui/whiteboardwidget.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTextEdit>

#include <cstdio>

namespace {

// Like a plain left-button helper, but the button is chosen; a move reports NoButton as its own
// button with button still held, and a release holds nothing.
void mouse(QWidget& target, QEvent::Type type, QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent e(type, p, type == QEvent::MouseMove ? Qt::NoButton : button, held,
                  Qt::NoModifier);
    QApplication::sendEvent(&target, &e);
}

// A desktop of the given size: a gradient and a document window.
QImage desktop(QSize size) {
    // Premultiplied, so the overlay's grab drawn over it blends in source-over mode.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(38, 70, 110));
    gradient.setColorAt(1, QColor(90, 140, 170));
    p.fillRect(image.rect(), gradient);
    // The document window is inset 40 pixels on every side.
    const QRect window(40, 40, size.width() - 80, size.height() - 80);
    p.fillRect(window, QColor(250, 250, 250));
    p.fillRect(QRect(window.topLeft(), QSize(window.width(), 26)), QColor(60, 64, 72));
    p.setPen(Qt::white);
    p.drawText(window.left() + 10, window.top() + 18, QStringLiteral("Meeting notes"));
    return image;
}

void write(const QImage& image, const char* path) {
    const bool saved = image.save(QString::fromLatin1(path));
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path);
}

void presenterBox(WhiteboardWidget& owner) {
    WhiteboardServices services;
    // A callback that ignores the image handed to it.
    services.setWhiteboardImage = [](const QImage&) {};
    WhiteboardServices::install(services);
    LayeredWindow overlay(true, &owner, QColor(20, 90, 200));
    overlay.show();
    overlay.setUsedTool(GObject::TYPE_TEXT);
    // A press, a drag and a release with the text tool span the box from (140,200) to (520,300).
    mouse(overlay, QEvent::MouseButtonPress, QPoint(140, 200));
    mouse(overlay, QEvent::MouseMove, QPoint(520, 300));
    mouse(overlay, QEvent::MouseButtonRelease, QPoint(520, 300));
    // After the drag, the current object is read as a GText to reach its toolbar and editor.
    auto* box = static_cast<GText*>(overlay.getCurrentObject());
    box->getToolbar()->form().m_btnBold->toggle();
    box->getEditor()->insertPlainText(QStringLiteral("Figures due on Friday"));
    drivershell::runEventsFor(200);
    QImage scene = desktop(overlay.size());
    {
        QPainter p(&scene);
        p.drawPixmap(0, 0, overlay.grab());
    }
    // A 560×260 crop from (60,120), reaching to (620,380), which leaves an 80-pixel margin around
    // the box on every side.
    write(scene.copy(QRect(60, 120, 560, 260)), "/tmp/pandello-whiteboard-text.png");
    drivershell::saveOnDesktop(*box->getToolbar(), "/tmp/pandello-whiteboard-text-toolbar.png");
}

void viewerText(WhiteboardWidget& owner) {
    VideoFrame picture;
    viewertest::drawTestPicture(picture, 1280, 720);
    viewertest::StandaloneViewer viewer;
    viewer.resize(640, 360);
    viewer.show();
    viewer.onScreenDimension(1280, 720);
    viewer.onBoxDecoded(&picture, 0, 0, 1280, 720);
    viewer.onUpdateBitmap();
    viewer.zoom(true, -1, -1);
    drivershell::runEventsFor(100);
    WhiteboardServices services;
    services.viewerWindow = [&viewer]() -> ViewerDlg* { return &viewer; };
    // Only the length of the record is printed.
    services.sendModuleMessage = [](unsigned char, int, const unsigned char*, int length) {
        std::printf("  the viewer sent a text picture record of %d bytes\n", length);
    };
    WhiteboardServices::install(services);
    LayeredWindow overlay(false, &owner, QColor(200, 30, 60));
    overlay.setUsedTool(GObject::TYPE_TEXT);
    ViewerTextEdit* edit = overlay.getTextEdit();
    // Italic is clicked before the text is inserted into the form's text edit.
    edit->form().m_btnItalic->click();
    edit->form().m_textEdit->insertPlainText(QStringLiteral("Look at this column"));
    drivershell::runEventsFor(200);
    drivershell::saveOnDesktop(*edit, "/tmp/pandello-whiteboard-text-viewer.png");
    edit->form().m_btnOk->click();
    // The attribute is set by hand, since a sent event does not move the real cursor over the
    // overlay.
    overlay.setAttribute(Qt::WA_UnderMouse);
    mouse(overlay, QEvent::MouseMove, QPoint(180, 150));
    drivershell::runEventsFor(100);
    // The viewer's grab is made premultiplied, so the overlay's grab blends over it.
    QImage scene = viewer.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&scene);
        p.drawPixmap(0, 0, overlay.grab());
    }
    write(scene, "/tmp/pandello-whiteboard-text-picture.png");
    // A press at the same point follows only after the picture is written.
    mouse(overlay, QEvent::MouseButtonPress, QPoint(180, 150));
}

void run() {
    Resources::init();
    // The style set here is cleared with an empty style sheet at the end of run, so later steps
    // start unstyled.
    drivershell::useProgramStyle();
    MessagePrompt::setAnswerer([](QMessageBox&) { return QMessageBox::Ok; });
    auto presenter = QSharedPointer<ParticipantInfo>::create(7, QStringLiteral("Ann Presenter"));
    presenter->presenter = true;
    ParticipantsManager::participantsManager.addParticipant(presenter);
    {
        // The block ends owner's life before the services are emptied and the participants
        // cleared.
        WhiteboardWidget owner;
        presenterBox(owner);
        viewerText(owner);
    }
    WhiteboardServices::install({});
    ParticipantsManager::participantsManager.clear();
    MainWindow::Delete();
    MessagePrompt::setAnswerer({});
    qApp->setStyleSheet(QString());
}

DriverStep step("84-whiteboard-text", run);

} // namespace
