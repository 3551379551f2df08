// On an X display with a window manager: the main window kept on top with its join form, Join
// pressed with an eight-digit session ID, and the screen around both windows saved while the
// error box is open, so the picture shows which window the window manager put on top.
#include "app/controller/vesk.h"
#include "tools/driver/drivershell.h"
#include "tools/driver/driverstep.h"
#include "tools/driver/programshell.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/start/join/joinsessionpanel.h"
#include "ui/start/join/joinsessionwidget.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

namespace {

void run() {
    // Only the X platform is handled; elsewhere the step prints a note and returns without a
    // picture.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::printf("needs an X display with a window manager (openbox)\n");
        return;
    }
    QTemporaryDir home;
    QSharedPointer<MainWindow> window = drivershell::startProgramShell(home);
    QSharedPointer<Vesk> controller = Vesk::Instance();
    controller->installSessionPanelServices();
    controller->createSessionDialogs();
    window->move(300, 120);
    // The main window asks to stay on top, so the picture shows whether the error box still comes
    // out above it.
    window->setMainWndAlwaysOnTop(true);
    window->show();

    auto join = window->getPanel(Panel::PanelID::JoinSession).objectCast<JoinSessionPanel>();
    JoinSessionWidget* form = nullptr;
    // Without the join panel, `form` stays null and the step prints "no join form" below instead
    // of using it.
    if (join) {
        join->enableJoinButton();
        window->showJoinSessionPanel();
        // Events run for half a second so the shown panel has built its form before `joinForm` is
        // read.
        drivershell::runEventsFor(500);
        form = join->joinForm();
    }
    auto* id = form ? form->findChild<SessionIdLineEdit*>(QStringLiteral("m_editSessionId"))
                    : nullptr;
    auto* button = form ? form->findChild<QPushButton*>(QStringLiteral("m_btnJoinSession"))
                        : nullptr;
    if (!id || !button) {
        std::printf("no join form\n");
    } else {
        id->setSessionId(QStringLiteral("12345678"));
        if (auto* name = form->findChild<QLineEdit*>(QStringLiteral("m_editYourName")))
            name->setText(QStringLiteral("Ann"));
        // The hook runs while the box is open: it waits 800 ms for the window manager to place and
        // paint it, then grabs both frames' union widened by 40 pixels on each side; a union of
        // 800 x 600 at (300, 120) gives a grab of 880 x 680 from (260, 80).
        MessagePrompt::setDialogHook([&window](QDialog& box) {
            drivershell::runEventsFor(800);
            const QRect area = window->frameGeometry()
                                   .united(box.frameGeometry())
                                   .adjusted(-40, -40, 40, 40);
            // Window 0 makes the grab come from the whole screen, so it shows both windows as the
            // window manager stacked them.
            const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(
                0, area.x(), area.y(), area.width(), area.height());
            const bool saved = screen.save(QStringLiteral("/tmp/pandello-join-error-box.png"));
            std::printf("%s /tmp/pandello-join-error-box.png\n", saved ? "wrote" : "could not write");
            // Rejecting the box closes it, which lets `click()` return.
            box.reject();
        });
        button->click();
        // Clearing the hook keeps later prompts from being captured and closed by it.
        MessagePrompt::setDialogHook({});
    }

    controller.clear();
    window.clear();
    MainWindow::Delete();
    Vesk::Delete();
}

DriverStep step("92-app-dialog-stacking", run);

} // namespace
