// The presenter's text box on the overlay: opening it, moving and resizing it, its cursors,
// burning the text in, closing it, and the font toolbar's rules.
#include "tests/whiteboard/ui/texttesting.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTranslator>

using namespace texttest;

namespace {

using TextBox = TextTest;

// Handle 0 moves the top-left corner, 1 the top edge, 4 the right edge and 5 the bottom-left
// corner. Handle 6 moves the bottom edge, while -1 and 8 change nothing. The anchor moves only in
// the two cases where an edge is stopped.
TEST(TextBoxResize, EachHandleMovesItsEdgesAndStopsAtTheOppositeOne) {
    const struct {
        int handle, dx, dy;
        QPoint start, end, anchor;
    } cases[] = {
        // The top-left corner pushed past the right edge stops there, and the anchor takes the
        // stopped corner.
        {0, 250, 20, {300, 120}, {300, 200}, {300, 120}},
        // The bottom edge dragged above the top stops at it; only the anchor's y follows.
        {6, 0, -150, {100, 100}, {300, 100}, {360, 100}},
        {4, 30, 7, {100, 100}, {330, 200}, {360, 50}},
        {1, 9, -20, {100, 80}, {300, 200}, {360, 50}},
        {5, -10, 10, {90, 100}, {300, 210}, {360, 50}},
        {-1, 50, 50, {100, 100}, {300, 200}, {360, 50}},
        {8, 50, 50, {100, 100}, {300, 200}, {360, 50}},
    };
    for (const auto& c : cases) {
        // Every case starts from the box (100,100)-(300,200) with anchor (360,50). For handle 0,
        // (100,100)+(250,20) gives x 350, which stops at the right edge 300, so start and anchor
        // become (300,120).
        QPoint start(100, 100), end(300, 200), anchor(360, 50);
        LayeredWindow::newPointsOnResize(c.handle, c.dx, c.dy, start, end, anchor);
        EXPECT_EQ(start, c.start) << "handle " << c.handle;
        EXPECT_EQ(end, c.end) << "handle " << c.handle;
        EXPECT_EQ(anchor, c.anchor) << "handle " << c.handle;
    }
}

TEST_F(TextBox, AFirstDragSmallerThanTheLeastBoxGrowsToItAndALargerOneKeepsItsSize) {
    presenterWithText();
    // The 50x20 drag is smaller than the least box, so the end grows to start + (200,50) =
    // (300,150), and the editor takes that rectangle.
    drag({100, 100}, {150, 120});
    EXPECT_EQ(box()->startPoint, QPoint(100, 100));
    EXPECT_EQ(box()->endPoint, QPoint(300, 150));
    EXPECT_EQ(box()->getEditor()->geometry(), QRect(QPoint(100, 100), QPoint(300, 150)));
    EXPECT_FALSE(overlay->isTextBoxClosed());

    press({600, 500}); // burns the first box in
    // This drag keeps its own corner (400,120), although it is only 20 high.
    drag({100, 100}, {400, 120});
    EXPECT_EQ(box()->endPoint, QPoint(400, 120));
    // Dragged up and left, the box is normalised.
    press({700, 550});
    // A drag up and to the left is stored with start as the smaller coordinates and end as the
    // larger ones.
    drag({300, 300}, {20, 250});
    EXPECT_EQ(box()->startPoint, QPoint(20, 250));
    EXPECT_EQ(box()->endPoint, QPoint(300, 300));
}

TEST_F(TextBox, AClickNearAnEdgeOpensTheLeastBoxInsideTheWindow) {
    LayeredWindow& window = presenterWithText();
    const int W = window.width();
    const struct {
        int x, expected;
    } cases[] = {{0, 5}, {3, 3}, {W - 100, W - 206}};
    for (const auto& c : cases) {
        press({c.x, 200});
        release({c.x, 200});
        EXPECT_EQ(box()->startPoint.x(), c.expected) << "click at " << c.x;
        EXPECT_EQ(box()->endPoint - box()->startPoint, QPoint(200, 50));
        // The press near the bottom middle burns the box in before the next case.
        press({W / 2, window.height() - 20}); // burns it in
    }
}

TEST_F(TextBox, TheCursorSaysWhatAPressWouldDoAndAPressInsideMovesOrResizes) {
    LayeredWindow& window = presenterWithText();
    openBox({100, 100}, {300, 200});
    move({150, 97}, Qt::NoButton); // on the frame, between handles
    EXPECT_EQ(window.cursor().shape(), Qt::SizeAllCursor);
    // The right edge's handle: column left - 2 + 2 hx, row top - 3 + hy.
    const int hx = (300 - 100 + 10) / 2 - 2, hy = (200 - 100 + 10) / 2 - 2;
    const QPoint rightHandle(100 - 2 + 2 * hx, 100 - 3 + hy);
    move(rightHandle, Qt::NoButton);
    EXPECT_EQ(window.cursor().shape(), Qt::SizeHorCursor);
    // Away from the box the cursor is the text tool's own cursor, compared by its pixmap's cache
    // key.
    move({500, 400}, Qt::NoButton);
    EXPECT_EQ(window.cursor().pixmap().cacheKey(),
              window.toolCursor(GObject::TYPE_TEXT).pixmap().cacheKey());

    // Dragging the right handle moves the right edge only.
    press(rightHandle);
    // The handle drag moves the right edge 40 to 340, and the 15 downward pixels are ignored.
    move(rightHandle + QPoint(40, 15));
    release(rightHandle + QPoint(40, 15));
    EXPECT_EQ(box()->startPoint, QPoint(100, 100));
    EXPECT_EQ(box()->endPoint, QPoint(340, 200));
    // Dragging the frame moves the whole box by the mouse's travel.
    press({150, 97});
    // The frame moves by the travel (+30,−20), taking (100,100)-(340,200) to (130,80)-(370,180),
    // and the editor follows.
    move({180, 77});
    release({180, 77});
    EXPECT_EQ(box()->startPoint, QPoint(130, 80));
    EXPECT_EQ(box()->endPoint, QPoint(370, 180));
    EXPECT_EQ(box()->getEditor()->geometry(), QRect(QPoint(130, 80), QPoint(370, 180)));
}

TEST_F(TextBox, APressOutsideBurnsTheTextInAndHandsThePicture) {
    presenterWithText(Qt::blue);
    openBox({100, 100}, {400, 200});
    type(box()->getEditor(), QStringLiteral("Hello whiteboard"));
    EXPECT_TRUE(handed.empty());
    // The press outside ends drawing, hides the editor and hands the main image exactly once.
    press({600, 500});
    EXPECT_FALSE(overlay->isDrawing());
    EXPECT_FALSE(box()->getEditor()->isVisible());
    ASSERT_EQ(handed.size(), 1u);
    const QImage picture = mainImage();
    EXPECT_EQ(handed.back(), picture);
    int inside = 0, outside = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 0)
                ++(QRect(QPoint(100, 100), QPoint(400, 200)).contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 30);
    EXPECT_EQ(outside, 0);
}

TEST_F(TextBox, EscapeStopsOnlyTheOpeningAndThenClosesTheBox) {
    LayeredWindow& window = presenterWithText();
    QSignalSpy used(&window, &LayeredWindow::usedTool);
    press({100, 100});
    move({200, 150});
    // Escape during the opening drag keeps the current object, stops drawing and emits no
    // usedTool.
    escape(&window);
    ASSERT_NE(window.getCurrentObject(), nullptr);
    EXPECT_FALSE(window.isDrawing());
    EXPECT_EQ(used.count(), 0);

    openBox({100, 100}, {300, 200});
    // Escape in an open box clears the object and closes the box. It emits usedTool once with 0,
    // while the current tool stays text.
    escape(box()->getEditor()); // the editor passes Escape on to the overlay
    EXPECT_EQ(window.getCurrentObject(), nullptr);
    EXPECT_TRUE(window.isTextBoxClosed());
    EXPECT_FALSE(window.isDrawing());
    ASSERT_EQ(used.count(), 1);
    EXPECT_EQ(used.at(0).at(0).toInt(), 0);
    EXPECT_EQ(window.getCurrentTool(), GObject::TYPE_TEXT);
}

TEST_F(TextBox, ASizeChosenWithOneWordSelectedAppliesToAllText) {
    presenterWithText();
    openBox({100, 100}, {400, 200});
    QTextEdit* editor = box()->getEditor();
    type(editor, QStringLiteral("one two"));
    QTextCursor cursor = editor->textCursor();
    // Positions 4 to 7 select "two"; the chosen size still reaches every fragment and the typing
    // format.
    cursor.setPosition(4);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    TextToolBar* toolbar = box()->getToolbar();
    // A size other than the default 14 is chosen, so the change can be seen.
    const QString size = anotherSize(14);
    toolbar->onFontSizeItemClicked(row(*toolbar->form().m_cmbFontSize, size));
    for (const QTextCharFormat& format : formatsOf(*editor))
        EXPECT_EQ(format.fontPointSize(), size.toDouble());
    EXPECT_EQ(editor->currentCharFormat().fontPointSize(), size.toDouble());
}

TEST_F(TextBox, ASizeItemThatIsNotAPositiveNumberChangesNothing) {
    presenterWithText();
    openBox({100, 100}, {400, 200});
    type(box()->getEditor(), QStringLiteral("abc"));
    TextToolBar* toolbar = box()->getToolbar();
    // Zero, a negative number, non-numbers, empty text and "inf" each leave the text at 14, and
    // also the overlay's stored size.
    for (const char* text : {"0", "-3", "abc", "", "inf"}) {
        QListWidgetItem item(QString::fromLatin1(text));
        toolbar->onFontSizeItemClicked(&item);
        for (const QTextCharFormat& format : formatsOf(*box()->getEditor()))
            EXPECT_EQ(format.fontPointSize(), 14.0) << text;
        QString family;
        double stored = 0;
        bool b, i, u;
        overlay->readFontInfo(family, stored, b, i, u);
        EXPECT_EQ(stored, 14.0) << text;
    }
}

TEST_F(TextBox, DeletingAllTextBringsBackTheToolbarsSettingsAndColour) {
    presenterWithText(QColor(0, 118, 163));
    openBox({100, 100}, {400, 200});
    QTextEdit* editor = box()->getEditor();
    TextToolBar* toolbar = box()->getToolbar();
    const QString size = anotherSize(14);
    toolbar->onFontSizeItemClicked(row(*toolbar->form().m_cmbFontSize, size));
    toolbar->form().m_btnBold->toggle();
    type(editor, QStringLiteral("abc"));
    // Text pasted with its own look changes the typing format.
    QTextCharFormat pasted;
    pasted.setFontPointSize(40);
    pasted.setForeground(Qt::green);
    pasted.setFontWeight(QFont::Normal);
    editor->textCursor().insertText(QStringLiteral("xyz"), pasted);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    type(editor, QStringLiteral("d"));
    const std::vector<QTextCharFormat> formats = formatsOf(*editor);
    ASSERT_EQ(formats.size(), 1u);
    EXPECT_EQ(formats[0].fontPointSize(), size.toDouble());
    EXPECT_EQ(formats[0].fontWeight(), QFont::Bold);
    EXPECT_EQ(formats[0].foreground().color(), QColor(0, 118, 163));
}

TEST_F(TextBox, TheFontOfOneBoxIsTheNextBoxsAndANewOverlayStartsFromTheDefault) {
    LayeredWindow& window = presenterWithText();
    EXPECT_EQ(box()->getEditor()->currentCharFormat().fontFamily(), GText::getDefaultFontFamily());
    EXPECT_EQ(box()->getEditor()->currentCharFormat().fontPointSize(), 14.0);
    openBox({100, 100}, {400, 200});
    TextToolBar* toolbar = box()->getToolbar();
    // A family, size and italic all differing from the defaults are set on the first box and must
    // carry over.
    const QString family = anotherFamily(GText::getDefaultFontFamily());
    const QString size = anotherSize(14);
    toolbar->onFontFamilyItemClicked(row(*toolbar->form().m_cmbFontFamily, family));
    toolbar->onFontSizeItemClicked(row(*toolbar->form().m_cmbFontSize, size));
    toolbar->form().m_btnItalic->toggle();
    press({600, 500});

    // The same tool's next box, and a box of the tool chosen again.
    for (int round = 0; round < 2; ++round) {
        openBox({100, 300}, {400, 400});
        const QTextCharFormat format = box()->getEditor()->currentCharFormat();
        EXPECT_EQ(format.fontFamily(), family) << round;
        EXPECT_EQ(format.fontPointSize(), size.toDouble()) << round;
        EXPECT_TRUE(format.fontItalic()) << round;
        press({600, 500});
        // Choosing the text tool again makes the second round check a box of the re-chosen tool.
        window.setUsedTool(GObject::TYPE_TEXT);
    }
    // The toolbar of a new box shows the stored settings.
    const Ui_PresenterTextEditClass& form = box()->getToolbar()->form();
    EXPECT_EQ(form.m_cmbFontFamily->currentText(), family);
    EXPECT_EQ(form.m_cmbFontSize->currentText(), size);
    EXPECT_TRUE(form.m_btnItalic->isChecked());

    // As the checks below show, the fresh overlay ignores the settings stored earlier and starts
    // from the default family and 14.
    presenterWithText();
    const QTextCharFormat fresh = box()->getEditor()->currentCharFormat();
    EXPECT_EQ(fresh.fontFamily(), GText::getDefaultFontFamily());
    EXPECT_EQ(fresh.fontPointSize(), 14.0);
    EXPECT_EQ(box()->getToolbar()->form().m_cmbFontSize->currentText(), QStringLiteral("14"));
}

TEST_F(TextBox, ErasingTextShowsGreyWhileEditedAndErasesUnderItsGlyphs) {
    // A red filled rectangle covers (50,50)-(550,350). A transparent colour then makes the text
    // box erase, and its text shows as ERASER_GREY while it is edited.
    LayeredWindow& window = make(true, Qt::red);
    window.setUsedTool(GObject::TYPE_FILLED_RECTANGLE);
    drag({50, 50}, {550, 350});
    window.onColorChanged(Qt::transparent);
    window.setUsedTool(GObject::TYPE_TEXT);
    openBox({100, 100}, {500, 300});
    QTextEdit* editor = box()->getEditor();
    type(editor, QStringLiteral("WWWW"));
    for (const QTextCharFormat& format : formatsOf(*editor))
        EXPECT_EQ(format.foreground().color(), LayeredWindow::ERASER_GREY);

    press({700, 550});
    const QImage picture = mainImage();
    int cleared = 0;
    // After burn-in, more than 30 pixels in the box are less than opaque. The box's lower part,
    // below the glyphs, and points outside the box stay red.
    for (int y = 100; y <= 300; ++y)
        for (int x = 100; x <= 500; ++x)
            cleared += qAlpha(picture.pixel(x, y)) < 255;
    EXPECT_GT(cleared, 30);
    // Around the glyphs the drawing stays: the box's lower part and everything outside it.
    EXPECT_EQ(picture.pixel(300, 290), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(60, 60), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(540, 340), qRgb(255, 0, 0));
}

TEST_F(TextBox, TheToolbarOpensAboveTheBoxOrBelowItNearTheDesktopsTop) {
    presenterWithText();
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    openBox({100, 300}, {400, 400});
    TextToolBar* toolbar = box()->getToolbar();
    EXPECT_TRUE(toolbar->isVisible());
    // For the box at (100,300) the toolbar opens 30 left of it and 90 above it, at (70,210) in
    // overlay coordinates.
    EXPECT_EQ(toolbar->pos(), overlay->mapToGlobal(QPoint(70, 210)));
    press({700, 550});

    openBox({100, 40}, {400, 140});
    // Near the top, the toolbar is placed so that its bottom is 90 below the box's bottom, and it
    // stays within the desktop.
    const int below = overlay->mapToGlobal(QPoint(0, 140)).y() + 90 -
                      toolbar->frameGeometry().height();
    EXPECT_EQ(toolbar->y(), below);
    EXPECT_GE(toolbar->y(), desktop.top());
    press({700, 550});

    // It goes with the overlay (drawing switched off).
    overlay->hide();
    EXPECT_FALSE(toolbar->isVisible());
    overlay->show();

    // Pushed back inside at the right.
    openBox({desktop.right() - 150, 300}, {desktop.right() - 10, 400});
    // A box near the desktop's right edge has its toolbar pulled back so that its frame ends at
    // right − 1.
    EXPECT_EQ(toolbar->frameGeometry().right(), desktop.right() - 1);
}

// Every text of the toolbar's own context in brackets, as a language that translates them.
class BracketingTranslator : public QTranslator {
public:
    // The translator reports itself non-empty. For any context but TextToolBar it returns a null
    // string, which leaves those texts untranslated.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        return qstrcmp(context, "TextToolBar") == 0
                   ? QStringLiteral("[%1]").arg(QString::fromUtf8(source))
                   : QString();
    }
};

TEST_F(TextBox, TheToolbarsTitleAndTooltipsFollowALanguageChange) {
    presenterWithText();
    openBox({100, 300}, {400, 400});
    TextToolBar* toolbar = box()->getToolbar();
    EXPECT_EQ(toolbar->windowTitle(), QStringLiteral("Fonts"));
    BracketingTranslator language;
    // Installing and removing the translator both post a language change; processEvents delivers
    // it, so the title and tooltip are read after retranslation.
    QCoreApplication::installTranslator(&language);
    QCoreApplication::processEvents();
    EXPECT_EQ(toolbar->windowTitle(), QStringLiteral("[Fonts]"));
    EXPECT_EQ(toolbar->form().m_btnBold->toolTip(), QStringLiteral("[&Bold]"));
    QCoreApplication::removeTranslator(&language);
    QCoreApplication::processEvents();
    EXPECT_EQ(toolbar->windowTitle(), QStringLiteral("Fonts"));
}

TEST_F(TextBox, ControlBIAndUToggleTheStylesOfAllText) {
    presenterWithText();
    openBox({100, 100}, {400, 200});
    QTextEdit* editor = box()->getEditor();
    type(editor, QStringLiteral("styled"));
    const struct {
        Qt::Key key;
        std::function<bool(const QTextCharFormat&)> has;
    } styles[] = {
        {Qt::Key_B, [](const QTextCharFormat& f) { return f.fontWeight() == QFont::Bold; }},
        {Qt::Key_I, [](const QTextCharFormat& f) { return f.fontItalic(); }},
        {Qt::Key_U,
         [](const QTextCharFormat& f) {
             return f.underlineStyle() == QTextCharFormat::SingleUnderline;
         }},
    };
    // For each style, the first Ctrl+key sets it on every fragment of the text and the second
    // clears it again.
    for (const auto& style : styles) {
        for (bool expected : {true, false}) {
            QTest::keyClick(editor, style.key, Qt::ControlModifier);
            for (const QTextCharFormat& format : formatsOf(*editor))
                EXPECT_EQ(style.has(format), expected) << style.key;
        }
    }
}

} // namespace
