// The whiteboard toolbar driving a real drawing overlay (offscreen): the tools pop-up, the
// erasers menu and the text button; the icons that mirror tool, colour and width; the two
// pickers; the pop-ups' rules; scaling; saving the annotated screen; the feature notice and the
// texts.
#include "tests/whiteboard/ui/toolbartesting.h"

#include "model/texttemplates.h"
#include "ui/shell/labelfit.h"
#include "ui/shell/paneltitle.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

#include <sys/stat.h>

using namespace overlaytest;

namespace {

// Object names of the seven toolbar buttons. They are in the same order as the tooltips checked in
// the initial icons test, and the scaling and notice tests loop over them too.
const char* const BUTTONS[] = {"m_btnTools",  "m_btnColor", "m_btnStrength",    "m_btnText",
                               "m_btnEraser", "m_btnSave",  "m_btnParticipants"};

// Clicks at a point in the target's own coordinates, with the left button unless another is given.
void click(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(target, button, Qt::NoModifier, at);
}

// pixelColor keeps the alpha, so comparisons against QColor also catch transparency.
QColor pixel(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

} // namespace

// ---- Driving a real overlay ----

TEST_F(ToolbarTest, ChoosingAToolInThePopUpSetsItClosesThePopUpAndShowsItsPicture) {
    // true builds the presenter's toolbar over a presenter overlay; the save tests pass false
    // after showViewer for a viewer.
    makeToolbar(true);
    button("m_btnTools")->click();
    ASSERT_EQ(shownPopups(), QStringList{QStringLiteral("m_toolsPopup")});
    QAction* filledEllipse = toolAction(QStringLiteral("Filled ellipse"));
    ASSERT_TRUE(filledEllipse);
    filledEllipse->trigger();
    // The filled ellipse is tool 6, which is why 6 is missing from the rows checked below.
    EXPECT_EQ(overlay->getCurrentTool(), 6);
    EXPECT_TRUE(shownPopups().isEmpty());
    EXPECT_EQ(iconOf("m_btnTools"), expected(QStringLiteral("tool_ellipse_full"), true));
    // Every row of the pop-up reaches the overlay with its own id.
    const std::pair<const char*, int> rows[] = {
        {"Free Hand", 2},     {"Line", 1},          {"Rectangle", 3},
        {"Filled rectangle", 4}, {"Ellipse", 5},    {"Right arrow", 7},
        {"Left arrow", 8},    {"Filled right arrow", 9}, {"Filled left arrow", 10},
        {"Laser pointer", 11}};
    for (const auto& [tooltip, tool] : rows) {
        toolAction(QString::fromLatin1(tooltip))->trigger();
        EXPECT_EQ(overlay->getCurrentTool(), tool) << tooltip;
    }
}

TEST_F(ToolbarTest, TheOverlayReportingNoDrawingToolShowsTheCursorPicture) {
    makeToolbar(true);
    // The text tool's 14 and tools 12, 13 and 0 all show the cursor picture. Line is chosen before
    // each one so that the icon has to change back from a drawing picture every time.
    for (int tool : {12, 13, 14, 0}) {
        toolAction(QStringLiteral("Line"))->trigger();
        emit overlay->usedTool(tool);
        EXPECT_EQ(iconOf("m_btnTools"), expected(QStringLiteral("tool_cursor"), true)) << tool;
    }
    emit overlay->usedTool(3);
    EXPECT_EQ(iconOf("m_btnTools"), expected(QStringLiteral("tool_rectangle"), true));
}

TEST_F(ToolbarTest, TheErasersMenuErasesEverythingOrPicksTheEraserAndCloses) {
    makeToolbar(true);
    toolAction(QStringLiteral("Line"))->trigger();
    // The line runs from (10, 10) to (200, 120), so (105, 65) is its midpoint and is inked.
    drag(QPoint(10, 10), QPoint(200, 120));
    ASSERT_FALSE(mainImage().isNull());
    ASSERT_NE(qAlpha(mainImage().pixel(105, 65)), 0);
    // Clearing this means only what "Erase all" hands over is counted: exactly one image, and a
    // null one.
    handed.clear();

    button("m_btnEraser")->click();
    ASSERT_EQ(shownPopups(), QStringList{QStringLiteral("m_erasersMenu")});
    const QList<QAction*> entries = toolbar->getErasersMenu()->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("Erase all"));
    EXPECT_EQ(entries[1]->text(), QStringLiteral("Eraser"));
    entries[0]->trigger();
    EXPECT_TRUE(shownPopups().isEmpty());
    EXPECT_EQ(qAlpha(mainImage().pixel(105, 65)), 0);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_TRUE(handed.back().isNull());

    button("m_btnEraser")->click();
    entries[1]->trigger();
    // The eraser is the free-hand tool (2) drawing in transparent, the erasing colour.
    EXPECT_TRUE(shownPopups().isEmpty());
    // The eraser is a free-hand stroke in the erasing colour.
    ASSERT_TRUE(overlay->getCurrentObject());
    EXPECT_EQ(overlay->getCurrentTool(), 2);
    EXPECT_EQ(overlay->getCurrentObject()->color, QColor(Qt::transparent));
}

TEST_F(ToolbarTest, TheTextButtonPicksTheTextToolAndKeepsItsIcon) {
    makeToolbar(true);
    const QImage before = iconOf("m_btnText");
    // Opening the colour picker first checks that the text button closes it while picking tool 14.
    // The text button's icon never changes.
    button("m_btnColor")->click();
    button("m_btnText")->click();
    EXPECT_EQ(overlay->getCurrentTool(), 14);
    EXPECT_TRUE(shownPopups().isEmpty());
    EXPECT_EQ(iconOf("m_btnText"), before);
    EXPECT_EQ(before, expected(QStringLiteral("tool_text"), false));
}

// ---- Icons ----

TEST_F(ToolbarTest, TheContrastRuleLightensUpTo386AndDarkensAbove) {
    // The cases fit a shift of 120 per channel, clamped to 0..255, depending on r + g + b. A sum
    // of 386 lightens (200, 100, 86) to (255, 220, 206); 387 darkens (200, 100, 87) to (80, 0, 0).
    // White (sum 765) darkens to 135 and black (sum 0) lightens to 120.
    const struct {
        QColor in;
        QColor out;
    } cases[] = {
        {QColor(200, 100, 86), QColor(255, 220, 206)}, // sum 386
        {QColor(200, 100, 87), QColor(80, 0, 0)},      // sum 387
        {Qt::white, QColor(135, 135, 135)},
        {Qt::black, QColor(120, 120, 120)},
    };
    for (const auto& c : cases) {
        QColor colour = c.in;
        HighlightToolbar::modifyColor(colour);
        EXPECT_EQ(colour, c.out) << c.in.name().toStdString();
    }
    // The colour button outlines the chosen colour's square in it.
    makeToolbar(true);
    for (const auto& c : cases) {
        toolbar->newChosenColor(c.in);
        const QImage icon = iconOf("m_btnColor");
        // (2, 2) and (8, 8) lie on the outline in the contrast colour, while (7, 7) and (4, 5) lie
        // inside it in the chosen colour.
        EXPECT_EQ(pixel(icon, 2, 2), c.out) << c.in.name().toStdString();
        EXPECT_EQ(pixel(icon, 8, 8), c.out);
        EXPECT_EQ(pixel(icon, 7, 7), c.in);
        EXPECT_EQ(pixel(icon, 4, 5), c.in);
    }
}

TEST_F(ToolbarTest, TheTransparentChoiceShowsAWhiteGridOnGreyAndReachesTheOverlay) {
    makeToolbar(true);
    QSignalSpy chosen(toolbar.get(), &HighlightToolbar::colorChanged);
    // Choosing transparent emits colorChanged exactly once and sets the overlay's colour.
    toolbar->newChosenColor(Qt::transparent);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].value<QColor>(), QColor(Qt::transparent));
    EXPECT_EQ(overlay->getColor(), QColor(Qt::transparent));
    const QImage icon = iconOf("m_btnColor");
    // Transparent has no colour to fill the square with, so the square shows a white pattern over
    // grey instead.
    for (QPoint white : {QPoint(2, 3), QPoint(4, 5), QPoint(5, 6), QPoint(8, 8), QPoint(3, 2)})
        EXPECT_EQ(pixel(icon, white.x(), white.y()), QColor(Qt::white)) << white.x() << white.y();
    for (QPoint grey : {QPoint(3, 3), QPoint(5, 7), QPoint(7, 5)})
        EXPECT_EQ(pixel(icon, grey.x(), grey.y()), QColor(Qt::gray)) << grey.x() << grey.y();
    // Outside the square the base picture stays.
    EXPECT_EQ(pixel(icon, 20, 20), pixel(expected(QStringLiteral("tool_color"), false), 20, 20));
}

TEST_F(ToolbarTest, TheWidthChoiceReachesTheOverlayAndPicksItsPicture) {
    makeToolbar(true);
    QSignalSpy chosen(toolbar.get(), &HighlightToolbar::penWidthChanged);
    const std::pair<int, const char*> widths[] = {
        {21, "btn_width_5"}, {1, "btn_width_1"}, {6, "btn_width_2"}, {16, "btn_width_4"}};
    // The cases fit picture number (width − 1) / 5 + 1: 1 gives 1, 6 gives 2, 16 gives 4 and 21
    // gives 5. takeFirst pops each emission, so each choice must emit exactly one new value.
    for (const auto& [width, picture] : widths) {
        toolbar->newChosenWidth(width);
        EXPECT_EQ(chosen.takeFirst()[0].toInt(), width);
        EXPECT_EQ(overlay->getPenWidth(), width);
        EXPECT_EQ(iconOf("m_btnStrength"), expected(QString::fromLatin1(picture), true)) << width;
    }
}

TEST_F(ToolbarTest, TheInitialIconsShowFreeHandTheMiddleWidthAndTheOverlaysColour) {
    makeToolbar(true); // the overlay draws in red
    const struct {
        const char* button;
        const char* picture;
        bool marked;
    } icons[] = {
        {"m_btnTools", "tool_freehand", true},   {"m_btnStrength", "btn_width_3", true},
        {"m_btnText", "tool_text", false},       {"m_btnEraser", "tool_erase", true},
        {"m_btnSave", "tool_save", false},       {"m_btnParticipants", "tool_participants", true},
    };
    for (const auto& i : icons)
        EXPECT_EQ(iconOf(i.button), expected(QString::fromLatin1(i.picture), i.marked)) << i.button;
    const QImage colour = iconOf("m_btnColor");
    // The red square is outlined at (2, 2) in (255, 120, 120). Red's channel sum of 255 is at most
    // 386, so the contrast rule lightens it by 120 per channel.
    EXPECT_EQ(pixel(colour, 4, 4), QColor(Qt::red));
    EXPECT_EQ(pixel(colour, 2, 2), QColor(255, 120, 120));
    const QStringList tooltips = {"Tools", "Color", "Strength", "Text", "Eraser", "Save",
                                  "Participants"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(button(BUTTONS[i])->toolTip(), tooltips[i]);
}

TEST_F(ToolbarTest, ThePicturesAre30By30WithAlphaTheMarkerInItsCornerAndTheColourBaseOpaque) {
    const QDir folder(QStringLiteral(":/images/whiteboard"));
    // Lists the resource folder's 30 x 30 button and tool pictures plus the pop-up marker.
    QStringList names = folder.entryList({QStringLiteral("btn_*.png"),
                                          QStringLiteral("tool_*.png"),
                                          QStringLiteral("submenu.png")});
    // The text tools' style buttons are not the toolbar's.
    names = names.filter(QRegularExpression(QStringLiteral("^(?!btn_text)")));
    EXPECT_EQ(names.size(), 34);
    for (const QString& name : names) {
        const QImage image(folder.filePath(name));
        EXPECT_EQ(image.size(), QSize(30, 30)) << name.toStdString();
        EXPECT_TRUE(image.hasAlphaChannel()) << name.toStdString();
    }
    // The marker may only have ink in the 4 x 4 corner from 24 to 27 on both axes, and it must
    // have some.
    const QImage marker(folder.filePath(QStringLiteral("submenu.png")));
    int inked = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            if (qAlpha(marker.pixel(x, y)) != 0) {
                ++inked;
                EXPECT_TRUE(x >= 24 && x <= 27 && y >= 24 && y <= 27) << x << "," << y;
            }
    EXPECT_GT(inked, 0);
    // The colour button's base is opaque at every pixel.
    const QImage base(folder.filePath(QStringLiteral("tool_color.png")));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(qAlpha(base.pixel(x, y)), 255) << x << "," << y;
}

// ---- Pickers ----

TEST_F(ToolbarTest, AColourClickChoosesTheCellWhoseSquareHoldsIt) {
    // The colour window is 96 x 96 (see the scaling test). A click in the gap after cell 0, at
    // (14, 14), still chooses cell 0's transparent, while (16, 16) lies in a cell of its own.
    makeToolbar(true);
    QSignalSpy chosen(toolbar.get(), &HighlightToolbar::colorChanged);
    const struct {
        QPoint at;
        QColor colour;
    } cases[] = {
        {QPoint(5, 5), Qt::transparent},
        {QPoint(20, 5), QColor(0xC0, 0xB2, 0xFF)},
        {QPoint(90, 90), QColor(0x8C, 0x62, 0x39)},
        {QPoint(14, 14), Qt::transparent}, // the gap after cell 0
        {QPoint(16, 16), QColor(0x8E, 0x6D, 0xAD)},
    };
    for (const auto& c : cases) {
        button("m_btnColor")->click();
        ASSERT_TRUE(toolbar->getColorWindow()->isVisible());
        click(toolbar->getColorWindow(), c.at);
        // Each click must emit exactly one colour and close the window.
        ASSERT_EQ(chosen.size(), 1) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(chosen.takeFirst()[0].value<QColor>(), c.colour) << c.at.x() << "," << c.at.y();
        EXPECT_FALSE(toolbar->getColorWindow()->isVisible());
    }
}

TEST_F(ToolbarTest, ARightClickClosesTheColourPickerButChoosesAWidth) {
    makeToolbar(true);
    QSignalSpy colours(toolbar.get(), &HighlightToolbar::colorChanged);
    QSignalSpy widths(toolbar.get(), &HighlightToolbar::penWidthChanged);
    button("m_btnColor")->click();
    // A right click in the colour window closes it without a choice. In the width window a right
    // click does choose: y = 100 lies in row 100 / 31 = 3, giving 1 + 5 × 3 = 16.
    click(toolbar->getColorWindow(), QPoint(40, 40), Qt::RightButton);
    EXPECT_TRUE(colours.isEmpty());
    EXPECT_FALSE(toolbar->getColorWindow()->isVisible());
    button("m_btnStrength")->click();
    click(toolbar->getPenWidthWindow(), QPoint(15, 100), Qt::RightButton);
    ASSERT_EQ(widths.size(), 1);
    EXPECT_EQ(widths[0][0].toInt(), 16);
    EXPECT_FALSE(toolbar->getPenWidthWindow()->isVisible());
}

TEST_F(ToolbarTest, AWidthClickChoosesTheSampleOfIts31PixelRow) {
    makeToolbar(true);
    QSignalSpy widths(toolbar.get(), &HighlightToolbar::penWidthChanged);
    // The width window is 155 = 5 × 31 pixels high, and each 31-pixel row gives 1 + 5 × (y / 31).
    // y = 0 and 30 give 1, 31 gives 6, and 154 gives 21.
    for (const auto& [y, width] : {std::pair{30, 1}, {31, 6}, {0, 1}, {154, 21}}) {
        button("m_btnStrength")->click();
        ASSERT_TRUE(toolbar->getPenWidthWindow()->isVisible());
        click(toolbar->getPenWidthWindow(), QPoint(15, y));
        ASSERT_EQ(widths.size(), 1) << y;
        EXPECT_EQ(widths.takeFirst()[0].toInt(), width) << y;
        EXPECT_FALSE(toolbar->getPenWidthWindow()->isVisible());
    }
}

TEST_F(ToolbarTest, ActivatingAnotherWindowClosesAnOpenPicker) {
    makeToolbar(true);
    QWidget other;
    other.resize(100, 100);
    other.show();
    for (const char* name : {"m_btnColor", "m_btnStrength"}) {
        button(name)->click();
        // Comparing with QLatin1String compares the texts, not the char pointers.
        QWidget* picker = name == QLatin1String("m_btnColor")
                              ? static_cast<QWidget*>(toolbar->getColorWindow())
                              : toolbar->getPenWidthWindow();
        // Activation is asynchronous, so the test waits for the picker to be active before moving
        // activation away. It then waits for the picker to hide.
        ASSERT_TRUE(QTest::qWaitForWindowActive(picker)) << name;
        other.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([picker] { return !picker->isVisible(); })) << name;
    }
}

TEST_F(ToolbarTest, ThePickersKeepTheirSizesWhateverTheScale) {
    // Both factors are 2, yet the pickers keep 96 x 96 and 31 x 155, also once shown.
    DPITools::setScaleFactors(2.0, 2.0);
    makeToolbar(true);
    EXPECT_EQ(toolbar->getColorWindow()->size(), QSize(96, 96));
    EXPECT_EQ(toolbar->getPenWidthWindow()->size(), QSize(31, 155));
    button("m_btnStrength")->click();
    EXPECT_EQ(toolbar->getPenWidthWindow()->size(), QSize(31, 155));
}

// ---- Pop-ups ----

TEST_F(ToolbarTest, AtMostOnePopUpIsOpenAndLeavingOneClosesItWithoutAChoice) {
    makeToolbar(true);
    // Line is chosen so the final check of tool 1 shows that opening and leaving the pop-ups
    // changed no tool.
    toolAction(QStringLiteral("Line"))->trigger();
    QSignalSpy colours(toolbar.get(), &HighlightToolbar::colorChanged);
    QSignalSpy widths(toolbar.get(), &HighlightToolbar::penWidthChanged);
    const std::pair<const char*, const char*> opens[] = {
        {"m_btnTools", "m_toolsPopup"},
        {"m_btnColor", "m_colorWindow"},
        {"m_btnStrength", "m_penWidthWindow"},
        {"m_btnEraser", "m_erasersMenu"},
    };
    for (const auto& [name, popup] : opens) {
        button(name)->click();
        EXPECT_EQ(shownPopups(), QStringList{QString::fromLatin1(popup)}) << name;
        // Placed at (10, 10) of its button.
        QWidget* shown = toolbar->findChild<QWidget*>(QString::fromLatin1(popup));
        // The pop-ups have no parent, so findChild may not reach them; the top-level windows are
        // searched as well.
        if (!shown)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String(popup))
                    shown = w;
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->pos(), button(name)->mapToGlobal(QPoint(10, 10))) << name;
    }
    // A Leave event sent to the open pop-up must close it with no colour, width or tool chosen.
    for (const auto& [name, popup] : opens) {
        button(name)->click();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(popup)) {
                QEvent leave(QEvent::Leave);
                QApplication::sendEvent(w, &leave);
            }
        EXPECT_TRUE(shownPopups().isEmpty()) << name;
    }
    EXPECT_TRUE(colours.isEmpty());
    EXPECT_TRUE(widths.isEmpty());
    EXPECT_EQ(overlay->getCurrentTool(), 1);
}

// Each pop-up opens at (10, 10) of its button where all of it fits on the screen; near the
// screen's bottom or right edge it moves only as far as needed for all of it to show.
TEST_F(ToolbarTest, APopUpNearTheScreensEdgeMovesOnlyAsFarAsNeededToShowWhole) {
    makeToolbar(true);
    // Only the available area counts, so panels the platform reserves are excluded.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* where;
        QPoint toolbarAt;
    } places[] = {
        {"room below and to the right", area.topLeft() + QPoint(20, 20)},
        {"at the bottom edge", QPoint(area.left() + 20, area.bottom() - 70)},
        {"in the bottom right corner", QPoint(area.right() - 60, area.bottom() - 70)},
    };
    const std::pair<const char*, QWidget*> opens[] = {
        {"m_btnTools", toolbar->getToolsPopup()},
        {"m_btnColor", toolbar->getColorWindow()},
        {"m_btnStrength", toolbar->getPenWidthWindow()},
        {"m_btnEraser", toolbar->getErasersMenu()},
    };
    for (const auto& place : places) {
        toolbar->move(place.toolbarAt);
        QCoreApplication::processEvents();
        for (const auto& [name, popup] : opens) {
            SCOPED_TRACE(std::string(place.where) + ", " + name);
            button(name)->click();
            ASSERT_TRUE(popup->isVisible());
            const QRect shown = popup->frameGeometry();
            EXPECT_TRUE(area.contains(shown))
                << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
            const QPoint wanted = button(name)->mapToGlobal(QPoint(10, 10));
            // Where it moved, it touches that edge: no further than needed.
            if (shown.x() != wanted.x())
                EXPECT_EQ(shown.right(), area.right());
            if (shown.y() != wanted.y())
                EXPECT_EQ(shown.bottom(), area.bottom());
            // The first place has room, so every pop-up must open exactly at (10, 10) of its
            // button.
            if (place.toolbarAt == places[0].toolbarAt)
                EXPECT_EQ(shown.topLeft(), wanted);
            // Hidden before the next button, so only one pop-up is up at a time.
            popup->hide();
        }
    }
    // The tools pop-up is the tallest: at the bottom edge it had to move up.
    toolbar->move(places[1].toolbarAt);
    QCoreApplication::processEvents();
    button("m_btnTools")->click();
    EXPECT_LT(toolbar->getToolsPopup()->y(), button("m_btnTools")->mapToGlobal(QPoint(10, 10)).y());
    EXPECT_EQ(toolbar->getToolsPopup()->x(), button("m_btnTools")->mapToGlobal(QPoint(10, 10)).x());
}

TEST_F(ToolbarTest, AllPopUpsHideWithTheToolbarOnTheRollButtonAndBeforeASave) {
    makeToolbar(true);
    QStringList openAtSave;
    // Records which pop-ups are still open when the save dialog is asked. The empty answer means
    // nothing is written.
    MessagePrompt::setSaveFileAnswerer(
        [this, &openAtSave](const QString&, const QString&, const QString&, QString&) {
            openAtSave = shownPopups();
            return QString();
        });
    const std::pair<const char*, std::function<void()>> closers[] = {
        {"hiding", [this] { toolbar->hide(); }},
        {"roll", [this] { toolbar->getWidgetTitle()->rollButton()->click(); }},
        {"save", [this] { button("m_btnSave")->click(); }},
    };
    for (const auto& [what, close] : closers) {
        for (const char* name : {"m_btnTools", "m_btnColor", "m_btnStrength", "m_btnEraser"}) {
            // Shown again each time, because the "hiding" closer left the toolbar hidden.
            toolbar->show();
            button(name)->click();
            ASSERT_EQ(shownPopups().size(), 1) << what << name;
            close();
            EXPECT_TRUE(shownPopups().isEmpty()) << what << " " << name;
        }
    }
    // Empty means every pop-up had closed before the save dialog was asked.
    EXPECT_TRUE(openAtSave.isEmpty());
}

// ---- Scaling ----

TEST_F(ToolbarTest, WithWidthFactorTwoTheToolbarDoublesAndTheButtonsStaySquare) {
    // The design is 250 x 60, and both sides double from the width factor alone, giving 500 x 120.
    // The 1.5 height factor is not used, so the buttons stay square at 2 × 30 = 60 and the colour
    // button sits at 2 × 37 = 74.
    DPITools::setScaleFactors(2.0, 1.5);
    makeToolbar(true);
    EXPECT_EQ(toolbar->minimumSize(), QSize(500, 120));
    EXPECT_EQ(toolbar->maximumSize(), QSize(500, 120));
    EXPECT_EQ(toolbar->getWidgetTitle()->width(), 500);
    EXPECT_EQ(toolbar->getLabelHeight(), toolbar->getWidgetTitle()->height());
    EXPECT_EQ(toolbar->getOriginalHeight(), 120);
    for (const char* name : BUTTONS) {
        EXPECT_EQ(button(name)->size(), QSize(60, 60)) << name;
        EXPECT_EQ(button(name)->iconSize(), QSize(60, 60)) << name;
    }
    EXPECT_EQ(button("m_btnColor")->geometry().topLeft(), QPoint(74, 0));
    EXPECT_EQ(toolbar->picture(QStringLiteral("tool_cursor")).size(), QSize(60, 60));
    EXPECT_EQ(iconOf("m_btnTools").size(), QSize(60, 60));
}

// ---- Save ----

TEST_F(ToolbarTest, TheSuffixComesFromTheNameOrElseFromTheChosenFilter) {
    const QString filter = HighlightToolbar::saveFilterText();
    // The filter list begins with ";;" and has one ";;NAME (*.suffix)" entry per format.
    EXPECT_TRUE(filter.startsWith(QStringLiteral(";;")));
    EXPECT_TRUE(filter.contains(QStringLiteral(";;PNG (*.png)")));
    EXPECT_TRUE(filter.contains(QStringLiteral(";;JPEG (*.jpeg)")));
    const struct {
        const char* typed;
        const char* filter;
        const char* saved;
        const char* format;
    } cases[] = {
        {"shot", "", "shot.png", "png"},
        {"shot", "JPEG (*.jpeg)", "shot.jpeg", "jpeg"},
        {"shot", "BMP (*.bmp)", "shot.bmp", "bmp"},
        {"shot.bmp", "JPEG (*.jpeg)", "shot.bmp", "bmp"},
        {"shot.jpg", "", "shot.jpg", "jpeg"},
    };
    // A viewer: the offscreen platform has no desktop to grab.
    showViewer(QRect(0, 0, 320, 180), QSize(320, 180), View::Fit);
    makeToolbar(false);
    QTemporaryDir folder;
    for (const auto& c : cases) {
        const QString typed = folder.filePath(QString::fromLatin1(c.typed));
        EXPECT_EQ(HighlightToolbar::withSaveSuffix(typed, QString::fromLatin1(c.filter)),
                  folder.filePath(QString::fromLatin1(c.saved)));
        MessagePrompt::setSaveFileAnswerer(
            [&](const QString&, const QString&, const QString&, QString& selected) {
                selected = QString::fromLatin1(c.filter);
                return typed;
            });
        button("m_btnSave")->click();
        const QString saved = folder.filePath(QString::fromLatin1(c.saved));
        ASSERT_TRUE(QFile::exists(saved)) << c.saved;
        EXPECT_EQ(QImageReader(saved).format(), QByteArray(c.format)) << c.saved;
        QFile::remove(saved);
    }
    // No case may end in an error message.
    EXPECT_TRUE(prompts.isEmpty());
}

TEST_F(ToolbarTest, TheChosenFolderIsRememberedAndCancelStoresNothing) {
    showViewer(QRect(0, 0, 320, 180), QSize(320, 180), View::Fit);
    makeToolbar(false);
    QTemporaryDir folder;
    QStringList proposals;
    QString answer;
    // Starts true so that the first save proves the overlay was hidden while the dialog was up.
    bool overlayShownMeanwhile = true;
    MessagePrompt::setSaveFileAnswerer([&](const QString& title, const QString& proposed,
                                           const QString& filter, QString&) {
        EXPECT_EQ(title, QStringLiteral("Save File"));
        EXPECT_EQ(filter, HighlightToolbar::saveFilterText());
        proposals << proposed;
        overlayShownMeanwhile = overlay->isVisible();
        return answer;
    });
    // Nothing stored yet: the desktop folder.
    button("m_btnSave")->click();
    // The first answer is empty: nothing is written and no folder is stored, and the overlay comes
    // back once the dialog is done.
    EXPECT_FALSE(overlayShownMeanwhile);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_TRUE(settings.getWhiteboardFolder().isEmpty());
    answer = folder.filePath(QStringLiteral("first"));
    button("m_btnSave")->click();
    EXPECT_TRUE(overlay->isVisible());
    // A name without a suffix and an empty filter is written as .png.
    EXPECT_TRUE(QFile::exists(answer + QStringLiteral(".png")));
    // Cancelled: nothing written, the folder stays.
    answer.clear();
    button("m_btnSave")->click();
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"first.png"});
    ASSERT_EQ(proposals.size(), 3);
    EXPECT_EQ(proposals[0], toolbar->getDefaultSaveFolder() + QStringLiteral("/Untitled"));
    EXPECT_EQ(proposals[1], proposals[0]);
    // Only a save that happened stores its folder: the second proposal still uses the default
    // folder, and the third uses the one chosen.
    EXPECT_EQ(proposals[2], folder.path() + QStringLiteral("/Untitled"));
    // Kept in the settings file for the next start.
    QSettings file(settings.getSettingsFilePath(), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("WHITEBOARD_SETTINGS/folder")).toString(), folder.path());
}

TEST_F(ToolbarTest, AViewerSavesTheViewerWindowsPictureOfTheSharedScreen) {
    // A 640 x 360 viewer window fits an 800 x 450 screen. The saved file must equal the viewer's
    // screen pixmap, compared as RGB32 so alpha differences do not count.
    showViewer(QRect(40, 40, 640, 360), QSize(800, 450), View::Fit);
    makeToolbar(false);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("viewer.png"));
    MessagePrompt::setSaveFileAnswerer(
        [&](const QString&, const QString&, const QString&, QString&) { return file; });
    button("m_btnSave")->click();
    const QImage saved(file);
    const QImage shown = viewer.screenPixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
              shown.convertToFormat(QImage::Format_RGB32));
}

TEST_F(ToolbarTest, APictureThatCannotBeWrittenIsReported) {
    showViewer(QRect(0, 0, 320, 180), QSize(320, 180), View::Fit);
    makeToolbar(false);
    QTemporaryDir folder;
    const QString locked = folder.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    // 0500 leaves the folder readable and listable but not writable, so a file cannot be created
    // in it.
    ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), 0500), 0);
    const QString cases[] = {
        locked + QStringLiteral("/shot.png"),
        // Refused however the rights are: the folder is not there, or no writer has the format.
        folder.filePath(QStringLiteral("missing/shot.png")),
        folder.filePath(QStringLiteral("shot.unknownformat")),
    };
    const bool root = geteuid() == 0;
    for (const QString& file : cases) {
        if (root && file.startsWith(locked))
            continue; // the superuser writes into read-only folders
        // Cleared per case, so each case must give exactly the one message by itself.
        prompts.clear();
        MessagePrompt::setSaveFileAnswerer(
            [&](const QString&, const QString&, const QString&, QString&) { return file; });
        button("m_btnSave")->click();
        EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
        EXPECT_EQ(prompts, QStringList{QStringLiteral("The picture could not be saved.")})
            << file.toStdString();
        // After the failure the overlay is shown again, just as after a successful save.
        EXPECT_TRUE(overlay->isVisible());
    }
    // Writing rights are restored so that QTemporaryDir can delete the folder.
    chmod(QFile::encodeName(locked).constData(), 0700);
}

// ---- Notice and texts ----

TEST_F(ToolbarTest, WithTheNoticeTheButtonsDoNotReactButTheTitleBarDoes) {
    makeToolbar(true);
    toolAction(QStringLiteral("Line"))->trigger();
    int saves = 0;
    MessagePrompt::setSaveFileAnswerer(
        [&](const QString&, const QString&, const QString&, QString&) {
            ++saves;
            return QString();
        });
    toolbar->disableAllExceptMFMessageBox(true);
    QFrame* notice = toolbar->findChild<QFrame*>(QStringLiteral("m_frameMFMessageBox"));
    EXPECT_TRUE(notice->isVisible());
    // With the notice shown, no button may open a pop-up, change the tool from Line (1), or ask
    // for a save.
    for (const char* name : BUTTONS)
        QTest::mouseClick(button(name), Qt::LeftButton);
    EXPECT_TRUE(shownPopups().isEmpty());
    EXPECT_EQ(overlay->getCurrentTool(), 1);
    EXPECT_EQ(saves, 0);
    QSignalSpy closed(toolbar.get(), &HighlightToolbar::btnCloseClicked);
    QSignalSpy rolled(toolbar->getWidgetTitle(), &PanelTitle::btnRollPanel);
    // The title bar's close and roll buttons must still emit one signal each.
    QTest::mouseClick(toolbar->getWidgetTitle()->closeButton(), Qt::LeftButton);
    QTest::mouseClick(toolbar->getWidgetTitle()->rollButton(), Qt::LeftButton);
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(rolled.size(), 1);

    toolbar->disableAllExceptMFMessageBox(false);
    EXPECT_FALSE(notice->isVisible());
    // Once the notice is gone, the save button works again.
    QTest::mouseClick(button("m_btnSave"), Qt::LeftButton);
    EXPECT_EQ(saves, 1);
}

namespace {

// Marks every text of one context, so a test sees which context a text was translated in.
class ContextMarker : public QTranslator {
public:
    explicit ContextMarker(const char* context) : context(context) {}
    bool isEmpty() const override { return false; }
    // Wraps the source in angle brackets only for the one context. The empty result for every
    // other context leaves those texts untranslated.
    QString translate(const char* asked, const char* source, const char*, int) const override {
        return QLatin1String(asked) == QLatin1String(context)
                   ? QStringLiteral("<%1>").arg(QString::fromUtf8(source))
                   : QString();
    }

private:
    const char* context;
};

} // namespace

TEST_F(ToolbarTest, TheNoticesLinkLeadsToThePricingPageInTheInterfaceLanguage) {
    makeToolbar(true);
    toolbar->disableAllExceptMFMessageBox(true);
    const QString address = TextTemplates::Instance()->appendUilangToURL(
        settings.getAddressOfSignUp() + QStringLiteral("/jump/pricing"));
    // appendUilangToURL adds the interface language as the uilang query parameter.
    ASSERT_TRUE(address.contains(QStringLiteral("/jump/pricing?uilang=")));
    const QString text = toolbar->findChild<QLabel*>(QStringLiteral("m_MFMessageBox"))->text();
    EXPECT_EQ(text, QStringLiteral("To enable this feature please <a href=\"") + address +
                        QStringLiteral("\">click here</a> to choose a business plan."));
    EXPECT_EQ(HighlightToolbar::pricingAddress(), address);

    // Changed into another language while it shows, the notice leads to the page in that one.
    TextTemplates::Instance()->setCurrentLanguage(QStringLiteral("de"));
    // The guard restores the default language even when an ASSERT below ends the test early.
    const auto english = qScopeGuard([] { TextTemplates::Instance()->setCurrentLanguage({}); });
    ContextMarker marker("HighlightToolbar");
    QCoreApplication::installTranslator(&marker);
    // Lets the LanguageChange events reach the toolbar before its texts are read.
    QCoreApplication::processEvents();
    const QString german = HighlightToolbar::pricingAddress();
    ASSERT_TRUE(german.endsWith(QStringLiteral("/jump/pricing?uilang=de")));
    // The marked text holds the German address, so the link follows the language that is current
    // when the text is redone.
    EXPECT_EQ(toolbar->findChild<QLabel*>(QStringLiteral("m_MFMessageBox"))->text(),
              QStringLiteral("<To enable this feature please <a href=\"") + german +
                  QStringLiteral("\">click here</a> to choose a business plan.>"));
    QCoreApplication::removeTranslator(&marker);
}

namespace {

// Gives the notice a translation that needs more lines than its place has, in both the form's and
// the toolbar's context.
class LongNotice : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    // Translates only the notice, but in every context, and the French needs more lines than the
    // 35-pixel place holds.
    QString translate(const char*, const char* source, const char*, int) const override {
        return QString::fromUtf8(source).startsWith(QLatin1String("To enable this feature"))
                   ? QStringLiteral("Pour activer cette fonction, veuillez <a "
                                    "href=\"[url_pricing]\">cliquer ici</a> afin de choisir une "
                                    "offre professionnelle adapt\u00e9e \u00e0 votre entreprise et "
                                    "\u00e0 toutes vos \u00e9quipes.")
                   : QString();
    }
};

} // namespace

TEST_F(ToolbarTest, ALongerNoticeGrowsTheToolbarDownwardAsFarAsItNeedsAndEnglishKeepsItsPlace) {
    // The program's font, for which the form's places are made.
    qApp->setStyleSheet(QStringLiteral("QWidget { font-size: 11px; }"));
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    makeToolbar(true);
    auto* notice = toolbar->findChild<QLabel*>(QStringLiteral("m_MFMessageBox"));
    auto* frame = toolbar->findChild<QFrame*>(QStringLiteral("m_frameMFMessageBox"));
    // Design geometry at 11 px: the notice is 244 x 35 inside a frame at (3, 24), in a 250 x 60
    // toolbar.
    const QRect designNotice(0, 0, 244, 35);
    const QRect designFrame(3, 24, 244, 36);
    const QSize designToolbar(250, 60);
    auto expectDesign = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(notice->geometry(), designNotice);
        EXPECT_EQ(frame->geometry(), designFrame);
        EXPECT_EQ(toolbar->size(), designToolbar);
        EXPECT_EQ(toolbar->getOriginalHeight(), designToolbar.height());
    };
    // All its lines, and no more room than they take; the frame and the toolbar grow downward by
    // as much, everything else stays.
    auto expectGrown = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(notice->text().startsWith(QLatin1String("Pour activer")));
        // heightForWidth at the notice's width gives the height that all its lines need.
        const int needed = notice->heightForWidth(notice->width());
        ASSERT_GT(needed, designNotice.height());
        EXPECT_EQ(notice->geometry(), QRect(designNotice.topLeft(), QSize(244, needed)));
        const int growth = needed - designNotice.height();
        EXPECT_EQ(frame->geometry(), designFrame.adjusted(0, 0, 0, growth));
        EXPECT_TRUE(frame->rect().contains(notice->geometry()));
        EXPECT_EQ(toolbar->size(), designToolbar + QSize(0, growth));
        EXPECT_EQ(toolbar->getOriginalHeight(), toolbar->height());
        // The button row keeps its place; only the notice, its frame and the toolbar grow.
        EXPECT_EQ(button("m_btnTools")->parentWidget()->geometry(), QRect(0, 25, 251, 35));
    };
    LongNotice longer;
    // Without the notice, no language changes the toolbar's size.
    QCoreApplication::installTranslator(&longer);
    QCoreApplication::processEvents();
    ASSERT_TRUE(notice->text().startsWith(QLatin1String("Pour activer")));
    expectDesign("French, no notice");
    toolbar->disableAllExceptMFMessageBox(true);
    QCoreApplication::processEvents();
    expectGrown("shown in French");
    QCoreApplication::removeTranslator(&longer);
    QCoreApplication::processEvents();
    expectDesign("English");
    QCoreApplication::installTranslator(&longer);
    QCoreApplication::processEvents();
    expectGrown("after the language change");

    // A rolled-up toolbar keeps its height; it unrolls to the grown one.
    QCoreApplication::removeTranslator(&longer);
    QCoreApplication::processEvents();
    expectDesign("English again");
    panel->setRolledUp(true);
    // Rolled up, the toolbar stays at the label height through the language change. Only the
    // remembered original height follows, becoming 60 plus the notice's growth, and it returns to
    // 60 in English.
    toolbar->setCurrentHeight(toolbar->getLabelHeight());
    QCoreApplication::installTranslator(&longer);
    QCoreApplication::processEvents();
    EXPECT_EQ(toolbar->height(), toolbar->getLabelHeight());
    EXPECT_EQ(toolbar->getOriginalHeight(),
              designToolbar.height() + notice->height() - designNotice.height());
    QCoreApplication::removeTranslator(&longer);
    QCoreApplication::processEvents();
    EXPECT_EQ(toolbar->getOriginalHeight(), designToolbar.height());
    panel->setRolledUp(false);
    toolbar->setCurrentHeight(toolbar->getOriginalHeight());

    // Taken away, the notice leaves the toolbar at its own height again.
    QCoreApplication::installTranslator(&longer);
    QCoreApplication::processEvents();
    ASSERT_GT(toolbar->height(), designToolbar.height());
    // Hiding the notice restores the design sizes even though the French is still installed.
    toolbar->disableAllExceptMFMessageBox(false);
    EXPECT_EQ(toolbar->size(), designToolbar);
    EXPECT_EQ(frame->geometry(), designFrame);
    QCoreApplication::removeTranslator(&longer);
}

TEST_F(ToolbarTest, ALanguageChangeRetranslatesTheToolbarsTexts) {
    makeToolbar(true);
    // Creates the participant list so that the "All users" action exists to be checked.
    toolbar->createParticipantList();
    // Opened once before: the longer texts still fit the next time it opens.
    button("m_btnEraser")->click();
    // Shown and hidden once in English, so its width is measured before the longer marked texts
    // arrive.
    toolbar->getErasersMenu()->hide();
    const int englishWidth = toolbar->getErasersMenu()->width();
    ContextMarker marker("HighlightToolbar");
    QCoreApplication::installTranslator(&marker);
    QCoreApplication::processEvents();
    EXPECT_EQ(button("m_btnTools")->toolTip(), QStringLiteral("<Tools>"));
    EXPECT_EQ(button("m_btnParticipants")->toolTip(), QStringLiteral("<Participants>"));
    EXPECT_TRUE(toolAction(QStringLiteral("<Filled ellipse>")));
    EXPECT_EQ(toolbar->getErasersMenu()->actions()[0]->text(), QStringLiteral("<Erase all>"));
    EXPECT_EQ(toolbar->getErasersMenu()->actions()[1]->text(), QStringLiteral("<Eraser>"));
    button("m_btnEraser")->click();
    // Reopened after the change, the menu is wider and sized to its new size hint.
    EXPECT_GT(toolbar->getErasersMenu()->width(), englishWidth);
    EXPECT_EQ(toolbar->getErasersMenu()->size(), toolbar->getErasersMenu()->sizeHint());
    toolbar->getErasersMenu()->hide();
    EXPECT_EQ(toolbar->getWidgetTitle()->titleLabel()->text(), QStringLiteral("<Whiteboard>"));
    ASSERT_TRUE(toolbar->getAllUsersAction());
    EXPECT_EQ(toolbar->getAllUsersAction()->text(), QStringLiteral("<All users>"));
    EXPECT_TRUE(toolbar->getTranslatedText().startsWith(
        QStringLiteral("<The whiteboard allows you to draw on your screen.<br/><br/>")));
    QCoreApplication::removeTranslator(&marker);
    QCoreApplication::processEvents();
    EXPECT_EQ(button("m_btnTools")->toolTip(), QStringLiteral("Tools"));
}

TEST_F(ToolbarTest, TheBalloonsLineBreaksBecomeHtmlBreaks) {
    // Only lowercase [newline] becomes <br/>; [NEWLINE] stays as it is.
    QString text = QStringLiteral("a[newline]b[newline][newline]c[NEWLINE]");
    HighlightToolbar::formatBalloonText(text);
    EXPECT_EQ(text, QStringLiteral("a<br/>b<br/><br/>c[NEWLINE]"));
    makeToolbar(true);
    EXPECT_EQ(toolbar->getBalloonConfigItem(), QStringLiteral("SHOW_WHITEBOARD"));
    const QString balloon = toolbar->getTranslatedText();
    EXPECT_FALSE(balloon.contains(QStringLiteral("[newline]")));
    EXPECT_TRUE(balloon.endsWith(
        QStringLiteral("allow other participants to use the whiteboard.<br/><br/>")));
    ASSERT_TRUE(toolbar->getBalloon());
}

TEST_F(ToolbarTest, ThePopUpsAreFramelessStayOnTopWindowsOwnedByTheToolbar) {
    makeToolbar(true);
    const std::pair<QWidget*, double> popups[] = {
        {toolbar->getToolsPopup(), 0.9999},
        {toolbar->getColorWindow(), 1.0},
        {toolbar->getPenWidthWindow(), 1.0},
        {toolbar->getErasersMenu(), 0.99},
        {toolbar->getParticipantsMenu(), 0.99},
    };
    for (const auto& [popup, opacity] : popups) {
        SCOPED_TRACE(popup->objectName().toStdString());
        EXPECT_TRUE(popup->isWindow());
        // None of the pop-ups has a parent, yet the QPointers below show that the toolbar still
        // deletes them.
        EXPECT_FALSE(popup->parent());
        const Qt::WindowFlags flags = popup->windowFlags();
        for (Qt::WindowType hint : {Qt::FramelessWindowHint, Qt::WindowSystemMenuHint,
                                    Qt::WindowStaysOnTopHint})
            EXPECT_TRUE(flags.testFlag(hint)) << hint;
        // Kept in 255 steps.
        EXPECT_NEAR(popup->windowOpacity(), opacity, 1.0 / 255);
    }
    EXPECT_TRUE(toolbar->getColorWindow()->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(toolbar->getPenWidthWindow()->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(toolbar->getToolsPopup()->orientation(), Qt::Vertical);
    // They go with the toolbar.
    QPointer<QWidget> colours = toolbar->getColorWindow();
    QPointer<QWidget> erasers = toolbar->getErasersMenu();
    QPointer<QWidget> participants = toolbar->getParticipantsMenu();
    // Destroying the toolbar must null every QPointer, so no pop-up outlives it.
    toolbar.reset();
    EXPECT_FALSE(colours);
    EXPECT_FALSE(erasers);
    EXPECT_FALSE(participants);
}

namespace {

// Gives the notice a text of its own.
class NoticeText : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    // An empty text leaves the notice in English, because an empty translation falls back to the
    // source.
    QString translate(const char*, const char* source, const char*, int) const override {
        return QString::fromUtf8(source).startsWith(QLatin1String("To enable this feature"))
                   ? text
                   : QString();
    }
    QString text;
};

} // namespace

TEST_F(ToolbarTest, TheNoticeKeepsItsPlaceWhereItsTextFitsIt) {
    qApp->setStyleSheet(QStringLiteral("QWidget { font-size: 11px; }"));
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    makeToolbar(true);
    auto* notice = toolbar->findChild<QLabel*>(QStringLiteral("m_MFMessageBox"));
    const QRect design(0, 0, 244, 35);
    toolbar->disableAllExceptMFMessageBox(true);
    ASSERT_EQ(notice->geometry(), design);
    // A line and a last one whose letters reach a few pixels past the place's bottom, within the
    // room a line keeps under its letters: what it shows is whole, and it keeps its place.
    QString reaching;
    const QString twoLines = QStringLiteral("To enable this feature please<br/>choose a plan.");
    // Tries last-line font sizes from 4 to 40 px, looking for the first one that needs more than
    // 35 pixels by heightForWidth but that LabelFit::fitsAsDesigned still accepts for 244 x 35.
    for (int pixels = 4; pixels <= 40 && reaching.isEmpty(); ++pixels) {
        const QString text = QStringLiteral("To enable this feature please<br/>"
                                            "<span style=\"font-size:%1px\">choose a plan.</span>")
                                 .arg(pixels);
        notice->setText(text);
        const int needed = notice->heightForWidth(design.width());
        if (needed > design.height() && LabelFit::fitsAsDesigned(*notice, design.size()))
            reaching = text;
    }
    // The search must find such a text, or the case below would check nothing.
    ASSERT_FALSE(reaching.isEmpty());
    NoticeText text;
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"English", QString()},
        {"a last line reaching past the place", reaching},
        {"two lines", twoLines},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        text.text = c.text;
        QCoreApplication::installTranslator(&text);
        QCoreApplication::processEvents();
        // English, the reaching last line and two plain lines must each leave the notice at 244 x
        // 35 and the toolbar at 250 x 60.
        EXPECT_EQ(notice->geometry(), design);
        EXPECT_EQ(toolbar->size(), QSize(250, 60));
        QCoreApplication::removeTranslator(&text);
        QCoreApplication::processEvents();
    }
}
