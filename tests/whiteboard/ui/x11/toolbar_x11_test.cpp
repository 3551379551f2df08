// The real toolbar over a presenter's overlay on an X server of its own with a compositing
// manager, used by the mouse alone (xdotool): choosing the line tool and a colour, drawing, and
// saving the annotated desktop.
#include "tests/whiteboard/ui/x11/x11testing.h"

#include "whiteboard/ui/highlighttoolbar.h"
#include "whiteboard/ui/pickers.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>

using namespace overlaytest;

namespace {

QPoint centreOf(const QWidget* widget) {
    return widget->mapToGlobal(widget->rect().center());
}

using ToolbarX11 = CompositingX11;

TEST_F(ToolbarX11, TheMouseAloneChoosesTheLineAndAColourDrawsAndSavesTheAnnotatedDesktop) {
    startCompositor();
    LayeredWindow& window = presenterOverAWindow();
    HighlightToolbar toolbar(panel, &window, nullptr);
    toolbar.move(1300, 80);
    toolbar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&toolbar));

    // The tools pop-up, then its "Line".
    clickAt(centreOf(toolbar.form().m_btnTools));
    QToolBar* tools = toolbar.getToolsPopup();
    ASSERT_TRUE(serveEventsUntil([tools] { return tools->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tools));
    QAction* line = nullptr;
    for (QAction* action : tools->actions())
        if (action->data().toInt() == 1)
            line = action;
    ASSERT_TRUE(line);
    clickAt(centreOf(tools->widgetForAction(line)));
    ASSERT_TRUE(serveEventsUntil([&] { return window.getCurrentTool() == 1; }));
    EXPECT_FALSE(tools->isVisible());

    // The overlay now covers the toolbar: a right click gives the mouse back, as the help
    // balloon tells the user.
    clickAt(QPoint(900, 800), 3);
    ASSERT_TRUE(serveEventsUntil([&] { return window.getCurrentObject() == nullptr; }));
    QTest::qWait(100);

    // The colour picker, then the cell of #0076A3 (row 5, column 2).
    clickAt(centreOf(toolbar.form().m_btnColor));
    ColorWindow* colours = toolbar.getColorWindow();
    ASSERT_TRUE(serveEventsUntil([colours] { return colours->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(colours));
    clickAt(colours->mapToGlobal(QPoint(2 * 16 + 7, 5 * 16 + 7)));
    const QColor chosen(0x00, 0x76, 0xA3);
    ASSERT_TRUE(serveEventsUntil([&] { return window.getColor() == chosen; }));
    EXPECT_FALSE(colours->isVisible());
    // The colour brings the line tool back.
    ASSERT_TRUE(serveEventsUntil([&] { return window.getCurrentObject() != nullptr; }));
    QTest::qWait(100);

    handed.clear();
    xdotool({"mousemove", "260", "450", "mousedown", "1", "mousemove", "400", "450", "mousemove",
             "640", "450", "mouseup", "1"});
    ASSERT_TRUE(serveEventsUntil([&] { return !handed.empty(); }));
    EXPECT_EQ(handed.back().pixel(450, 450), chosen.rgb());

    // Back to the mouse, then the save button; the save-file entry answers.
    clickAt(QPoint(900, 800), 3);
    ASSERT_TRUE(serveEventsUntil([&] { return window.getCurrentObject() == nullptr; }));
    QTest::qWait(100);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("annotated"));
    bool asked = false;
    MessagePrompt::setSaveFileAnswerer(
        [&](const QString&, const QString&, const QString&, QString&) {
            asked = true;
            return file;
        });
    clickAt(centreOf(toolbar.form().m_btnSave));
    ASSERT_TRUE(serveEventsUntil([&] { return asked; }));
    MessagePrompt::setSaveFileAnswerer({});
    const QImage saved(file + QStringLiteral(".png"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QGuiApplication::primaryScreen()->virtualGeometry().size());
    const QRgb onLine = saved.pixel(450, 450);
    EXPECT_TRUE(near(onLine, blend(chosen.rgb(), BELOW, LayeredWindow::DRAWING_OPACITY)))
        << std::hex << onLine;
    EXPECT_TRUE(near(saved.pixel(450, 520), BELOW)) << std::hex << saved.pixel(450, 520);
    EXPECT_TRUE(prompts.isEmpty());
}

} // namespace
