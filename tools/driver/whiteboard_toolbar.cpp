// The whiteboard toolbar over a presenter's overlay: the toolbar itself (a line tool, a chosen
// colour and width on its icons), its tools pop-up, both pickers and the erasers menu, each to
// /tmp/pandello-whiteboard-toolbar*.png; the tools pop-up opened at the screen's bottom edge, on
// the screen; and the toolbar with its feature notice.
#include "config/configurationmanager.h"
#include "resources/resources.h"
#include "tools/driver/driverstep.h"
#include "tools/driver/drivershell.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "whiteboard/ui/highlighttoolbar.h"
#include "whiteboard/ui/layeredwindow.h"
#include "whiteboard/ui/pickers.h"
#include "whiteboard/ui/whiteboardservices.h"
#include "whiteboard/ui/whiteboardwidget.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>

#include <cstdio>

namespace {

// The bottom of the screen with the toolbar and its open pop-up where they stand.
void saveScreenBottom(QWidget& toolbar, QWidget& popup, const char* path) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect shown(
        QPoint(area.left(), std::min(popup.y(), toolbar.y()) - 16),
        QPoint(std::max(popup.frameGeometry().right(), toolbar.frameGeometry().right()) + 16,
               area.bottom()));
    QImage scene(shown.size(), QImage::Format_ARGB32);
    scene.fill(QColor(0x3b, 0x4a, 0x5a));
    QPainter painter(&scene);
    painter.drawPixmap(toolbar.pos() - shown.topLeft(), toolbar.grab());
    painter.drawPixmap(popup.pos() - shown.topLeft(), popup.grab());
    painter.end();
    const bool saved = scene.save(QString::fromLatin1(path));
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path);
}

void run() {
    QTemporaryDir home;
    drivershell::useOwnHome(home);
    Resources::init();
    drivershell::useProgramStyle();
    MessagePrompt::setAnswerer([](QMessageBox&) { return QMessageBox::Ok; });
    {
        ConfigurationManager settings;
        WhiteboardServices services;
        services.configuration = [&settings] { return &settings; };
        WhiteboardServices::install(services);
        WhiteboardWidget owner;
        LayeredWindow overlay(true, &owner, QColor(220, 30, 40));
        HighlightToolbar toolbar(QSharedPointer<Panel>(), &overlay, nullptr);
        toolbar.show();
        toolbar.form().m_btnTools->click();
        for (QAction* action : toolbar.getToolsPopup()->actions())
            if (action->data().toInt() == 1)
                action->trigger();
        toolbar.newChosenColor(QColor(0x00, 0xAE, 0xEF));
        toolbar.newChosenWidth(16);
        drivershell::runEventsFor(100);
        drivershell::save(toolbar, "/tmp/pandello-whiteboard-toolbar.png");

        const std::pair<QPushButton*, std::pair<QWidget*, const char*>> popups[] = {
            {toolbar.form().m_btnTools,
             {toolbar.getToolsPopup(), "/tmp/pandello-whiteboard-toolbar-tools.png"}},
            {toolbar.form().m_btnColor,
             {toolbar.getColorWindow(), "/tmp/pandello-whiteboard-toolbar-colors.png"}},
            {toolbar.form().m_btnStrength,
             {toolbar.getPenWidthWindow(), "/tmp/pandello-whiteboard-toolbar-widths.png"}},
            {toolbar.form().m_btnEraser,
             {toolbar.getErasersMenu(), "/tmp/pandello-whiteboard-toolbar-erasers.png"}},
        };
        for (const auto& [button, popup] : popups) {
            button->click();
            drivershell::runEventsFor(100);
            drivershell::saveOnDesktop(*popup.first, popup.second);
        }
        toolbar.getErasersMenu()->hide();

        // Opened at the screen's bottom edge, the tools pop-up moves up just enough to show whole.
        if (!drivershell::checking()) {
            const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
            toolbar.move(area.left() + 40, area.bottom() - toolbar.height() - 10);
            drivershell::runEventsFor(50);
            toolbar.form().m_btnTools->click();
            drivershell::runEventsFor(100);
            saveScreenBottom(toolbar, *toolbar.getToolsPopup(),
                             "/tmp/pandello-whiteboard-toolbar-tools-at-bottom.png");
            toolbar.getToolsPopup()->hide();
        }

        toolbar.disableAllExceptMFMessageBox(true);
        drivershell::runEventsFor(100);
        drivershell::save(toolbar, "/tmp/pandello-whiteboard-toolbar-notice.png");
    }
    WhiteboardServices::install({});
    qApp->setStyleSheet(QString());
    MainWindow::Delete();
    MessagePrompt::setAnswerer({});
}

DriverStep step("82-whiteboard-toolbar", run);

} // namespace
