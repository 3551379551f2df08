// The whiteboard toolbar over a presenter's overlay: the toolbar itself (a line tool, a chosen
// colour and width on its icons), its tools pop-up, both pickers and the erasers menu, each to
// /tmp/pandello-whiteboard-toolbar*.png; and the toolbar with its feature notice.
#include "app/application.h"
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
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>

#include <cstdio>

namespace {

// A pop-up on a desktop colour, so its own edges show.
void savePopup(QWidget* popup, const char* path) {
    popup->ensurePolished();
    const QPixmap picture = popup->grab();
    QImage scene(picture.size() + QSize(16, 16), QImage::Format_ARGB32);
    scene.fill(QColor(0x3b, 0x4a, 0x5a));
    QPainter painter(&scene);
    painter.drawPixmap(8, 8, picture);
    painter.end();
    const bool saved = scene.save(QString::fromLatin1(path));
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path);
}

void run() {
    QTemporaryDir home;
    drivershell::useOwnHome(home);
    Resources::init();
    // The program's style and style sheet, so the pictures show what the program shows.
    Application::applyStyle();
    QFile sheet(QStringLiteral(":/app.qtcss"));
    sheet.open(QIODevice::ReadOnly);
    qApp->setStyleSheet(Application::buildStyleSheet(QString::fromLatin1(sheet.readAll())));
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

        toolbar.form().m_btnTools->click();
        drivershell::runEventsFor(100);
        savePopup(toolbar.getToolsPopup(), "/tmp/pandello-whiteboard-toolbar-tools.png");
        toolbar.form().m_btnColor->click();
        drivershell::runEventsFor(100);
        savePopup(toolbar.getColorWindow(), "/tmp/pandello-whiteboard-toolbar-colors.png");
        toolbar.form().m_btnStrength->click();
        drivershell::runEventsFor(100);
        savePopup(toolbar.getPenWidthWindow(), "/tmp/pandello-whiteboard-toolbar-widths.png");
        toolbar.form().m_btnEraser->click();
        drivershell::runEventsFor(100);
        savePopup(toolbar.getErasersMenu(), "/tmp/pandello-whiteboard-toolbar-erasers.png");
        toolbar.getErasersMenu()->hide();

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
