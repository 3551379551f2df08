// A viewer's text entry window and text picture: the typed text's colour, the preview's size,
// sending the picture and what the presenter draws of it, dropping it, Cancel, and the picture's
// bound.
#include "tests/whiteboard/ui/texttesting.h"
#include "whiteboard/gtextviewer.h"

#include <QPixmap>

using namespace texttest;

namespace {

// Fixture for the text picture tests: it opens a viewer-side overlay with the text window already
// showing, and it can type text and accept it with OK.
class TextPicture : public TextTest {
protected:
    // A viewer overlay over a 1:1 view of a 640 x 480 screen, with the text window open.
    ViewerTextEdit& viewerWithText(QColor color, QSize screen = QSize(640, 480)) {
        showViewer(QRect(100, 100, 640, 480), screen, View::OneToOne);
        // false builds the viewer side of the overlay (presenterWithText passes true for the
        // presenter). The colour given becomes the overlay's drawing colour, which the typed text
        // takes.
        LayeredWindow& window = make(false, color);
        window.setUsedTool(GObject::TYPE_TEXT);
        // The text window is dereferenced without a check, so this relies on
        // setUsedTool(TYPE_TEXT) having created and shown it.
        return *window.getTextEdit();
    }
    void typeAndAccept(ViewerTextEdit& edit, const QString& text) {
        type(edit.form().m_textEdit, text);
        // OK is the step that turns the typed text into the overlay's picture, which the later
        // tests then move, send or drop.
        edit.form().m_btnOk->click();
    }
};

TEST_F(TextPicture, TheWindowOffersTheDatabasesFontsAtTheDefaultsWithItsStyleIcons) {
    ViewerTextEdit& edit = viewerWithText(Qt::black);
    const Ui_ViewerTextEditClass& form = edit.form();
    // The font list holds one entry per family of the font database, and the size list holds one
    // entry per standard size. No filtering or additions are allowed.
    EXPECT_EQ(form.m_fontComboBox->count(), QFontDatabase().families().size());
    EXPECT_EQ(form.m_sizeComboBox->count(), QFontDatabase::standardSizes().size());
    EXPECT_EQ(form.m_sizeComboBox->currentText(), QStringLiteral("14"));
    EXPECT_FALSE(form.m_fontComboBox->currentText().isEmpty());
    // Two of the icons are named without their extension.
    for (QPushButton* button : {form.m_btnBold, form.m_btnItalic, form.m_btnUnderline})
        EXPECT_FALSE(button->icon().pixmap(16).isNull()) << button->objectName().toStdString();
    EXPECT_EQ(form.m_btnOk->text(), QStringLiteral("OK"));
    EXPECT_EQ(form.m_btnCancel->text(), QStringLiteral("Cancel"));
}

// Transparent is the erasing colour, and text typed in it must show in (161, 178, 193) so it is
// visible at all. The second round checks that this grey is still used after select-all and
// backspace have emptied the editor.
TEST_F(TextPicture, TypedErasingTextShowsGreyAlsoAfterEverythingWasDeleted) {
    ViewerTextEdit& edit = viewerWithText(Qt::transparent);
    QTextEdit* editor = edit.form().m_textEdit;
    for (int round = 0; round < 2; ++round) {
        type(editor, QStringLiteral("grey"));
        const std::vector<QTextCharFormat> formats = formatsOf(*editor);
        // Without at least one fragment, the colour loop below would pass without checking
        // anything.
        ASSERT_FALSE(formats.empty());
        for (const QTextCharFormat& format : formats)
            EXPECT_EQ(format.foreground().color(), QColor(161, 178, 193)) << round;
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
    }
    // A colour chosen meanwhile reaches the text, and the erasing colour turns grey again.
    type(editor, QStringLiteral("x"));
    // The overlay's colour change must recolour the text already typed, and switching back to
    // transparent must restore the grey, not real transparency.
    overlay->onColorChanged(Qt::red);
    EXPECT_EQ(formatsOf(*editor)[0].foreground().color(), QColor(Qt::red));
    overlay->onColorChanged(Qt::transparent);
    EXPECT_EQ(formatsOf(*editor)[0].foreground().color(), QColor(161, 178, 193));
}

// Only "one" is selected (positions 0 to 3), yet the size and the bold style must reach "two" as
// well. The four bad size items afterwards must leave the size chosen first in place.
TEST_F(TextPicture, SizeAndStyleChangesApplyToAllTextAndABadSizeChangesNothing) {
    ViewerTextEdit& edit = viewerWithText(Qt::black);
    QTextEdit* editor = edit.form().m_textEdit;
    type(editor, QStringLiteral("one two"));
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    // anotherSize(14) returns a standard size other than the default 14, so the change can be
    // seen.
    const QString size = anotherSize(14);
    edit.onFontSizeItemClicked(row(*edit.form().m_sizeComboBox, size));
    edit.form().m_btnBold->click();
    for (const char* bad : {"0", "-1", "x", ""}) {
        // These items are not rows of the size list. Each must be ignored: zero, a negative size,
        // a non-number and an empty text.
        QListWidgetItem item(QString::fromLatin1(bad));
        edit.onFontSizeItemClicked(&item);
    }
    for (const QTextCharFormat& format : formatsOf(*editor)) {
        EXPECT_EQ(format.fontPointSize(), size.toDouble());
        EXPECT_EQ(format.fontWeight(), QFont::Bold);
    }
}

// Each preview side is the rendered side times zoom/100, divided by the factor. For example, 200 x
// 40 at zoom 50 with factor 2 gives 200 × 0.5 / 2 = 50 by 40 × 0.5 / 2 = 10. The full-size picture
// always stays 200 x 40.
TEST_F(TextPicture, ThePreviewIsReducedByTheZoomAndTheFactors) {
    const struct {
        int zoom;
        double factor;
        QSize preview;
    } cases[] = {{50, 2.0, {50, 10}}, {100, 1.0, {200, 40}}, {100, 2.0, {100, 20}},
                 {50, 1.0, {100, 20}}};
    QPixmap rendered(200, 40);
    rendered.fill(Qt::red);
    for (const auto& c : cases) {
        // receivedZoom is set before each GTextViewer is created and given its pixmap.
        receivedZoom = c.zoom;
        GTextViewer picture;
        picture.setTextPixmap(rendered);
        picture.setFactors(c.factor, c.factor);
        EXPECT_EQ(picture.scaledPicture.size(), c.preview) << c.zoom << " " << c.factor;
        EXPECT_EQ(picture.picture.size(), QSize(200, 40));
    }
}

TEST_F(TextPicture, ALeftClickSendsOneRecordThatThePresenterDrawsAtFullSizeInItsColours) {
    ViewerTextEdit& edit = viewerWithText(QColor(0, 118, 163));
    typeAndAccept(edit, QStringLiteral("Shared text"));
    EXPECT_FALSE(edit.isVisible());
    EXPECT_TRUE(edit.form().m_textEdit->document()->isEmpty());
    ASSERT_NE(overlay->getTextPicture(), nullptr);
    // Taken while the picture is still held, and converted to ARGB32 so its pixels compare
    // directly with what the presenter draws.
    const QImage rendered =
        edit.renderedPicture()->toImage().convertToFormat(QImage::Format_ARGB32);

    move({140, 60}, Qt::NoButton);
    EXPECT_EQ(overlay->getTextPicture()->startPoint, QPoint(140, 60));
    press({150, 70});
    ASSERT_EQ(sent.size(), 1u);
    // The message code is checked as a number only; the record must go to the presenter alone.
    EXPECT_EQ(sent[0].code, 73);
    EXPECT_EQ(sent[0].to, PRESENTER_ID);
    const int w = rendered.width(), h = rendered.height();
    // The payload is 36 bytes plus four bytes per pixel of the rendered picture. For example, a
    // 100 x 20 picture gives 36 + 8000 = 8036 bytes.
    EXPECT_EQ(sent[0].payload.size(), 36u + 4u * w * h);
    // Once sent, the overlay lets go of the picture, hides, and is no longer shown together with
    // the viewer.
    EXPECT_EQ(overlay->getTextPicture(), nullptr);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_FALSE(overlay->isShowWithViewer());

    LayeredWindow presenterSide(true, &owner, Qt::black);
    // onViewerGObjectReceived takes the buffer as a unique_ptr, so the sent bytes are copied into
    // a fresh array it can own.
    auto copy = std::make_unique<unsigned char[]>(sent[0].payload.size());
    std::copy(sent[0].payload.begin(), sent[0].payload.end(), copy.get());
    presenterSide.onViewerGObjectReceived(std::move(copy), static_cast<int>(sent[0].payload.size()),
                                          VIEWER_ID);
    QImage drawn;
    presenterSide.getMainImage(drawn);
    // The alpha of every pixel may differ by 1 from blending, while fully opaque pixels must match
    // exactly. More than 10 opaque pixels proves the text was actually drawn and is not a blank
    // picture.
    int opaque = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb want = rendered.pixel(x, y), got = drawn.pixel(150 + x, 70 + y);
            EXPECT_NEAR(qAlpha(got), qAlpha(want), 1) << x << "," << y;
            if (qAlpha(want) == 255) {
                ++opaque;
                EXPECT_EQ(got, want) << x << "," << y;
            }
        }
    }
    EXPECT_GT(opaque, 10);
    EXPECT_EQ(drawn.pixel(140, 60), 0u);
}

TEST_F(TextPicture, ARightClickDropsThePictureAndSendsNothing) {
    ViewerTextEdit& edit = viewerWithText(Qt::black);
    // A right press drops the accepted picture: nothing is sent, and the overlay neither holds the
    // picture nor stays visible.
    typeAndAccept(edit, QStringLiteral("dropped"));
    press({150, 70}, Qt::RightButton);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(overlay->getTextPicture(), nullptr);
    EXPECT_FALSE(overlay->isVisible());
}

TEST_F(TextPicture, CancelEmptiesTheEditorAndHidesTheOverlay) {
    ViewerTextEdit& edit = viewerWithText(Qt::black);
    ASSERT_TRUE(edit.isVisible());
    type(edit.form().m_textEdit, QStringLiteral("never mind"));
    // Cancel must empty the editor, hide the window and the overlay, and leave no picture behind.
    edit.form().m_btnCancel->click();
    EXPECT_TRUE(edit.form().m_textEdit->document()->isEmpty());
    EXPECT_FALSE(edit.isVisible());
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(overlay->getTextPicture(), nullptr);
    // The tool chosen again shows the same window.
    overlay->setUsedTool(GObject::TYPE_TEXT);
    // The window is reused: choosing the tool again shows the same object, not a new one.
    EXPECT_EQ(overlay->getTextEdit(), &edit);
    EXPECT_TRUE(edit.isVisible());
}

TEST_F(TextPicture, AVeryLongTextGivesAPictureNoLargerThanTheSharedScreen) {
    // Shared screen of 320 x 240. The 400 lines are far taller than the screen, so the picture is
    // cut to exactly 240 high and at most 320 wide.
    ViewerTextEdit& edit = viewerWithText(Qt::black, QSize(320, 240));
    QString text;
    for (int line = 0; line < 400; ++line)
        text += QStringLiteral("A line of a long pasted text %1\n").arg(line);
    edit.form().m_textEdit->setPlainText(text);
    edit.form().m_btnOk->click();
    ASSERT_NE(edit.renderedPicture(), nullptr);
    EXPECT_LE(edit.renderedPicture()->width(), 320);
    EXPECT_EQ(edit.renderedPicture()->height(), 240);
    press({10, 10});
    ASSERT_EQ(sent.size(), 1u);
    // That bound gives at most 36 + 4 × 320 × 240 = 307236 bytes.
    EXPECT_LE(sent[0].payload.size(), 36u + 4u * 320 * 240);
}

} // namespace
