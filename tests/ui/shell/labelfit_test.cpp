// A fixed-placed label whose text is longer than its design place: it grows into the room of its
// form that no other control takes, on one line first, then over more lines, then a little smaller,
// and goes back to its design place when a text that fits comes; through the application's filter
// it follows a new text on show, also in a form mirrored right to left.
#include "ui/shell/labelfit.h"
#include "ui/shell/righttoleftmirror.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QtMath>
#include <gtest/gtest.h>

namespace {

const QString kShortName = QStringLiteral("Name");
// The forms' font size comes from a style sheet, as the program's does, whatever the platform's
// default font.
const QString kFormFont = QStringLiteral("QWidget { font-size: 12px; }");
const QString kLongName = QStringLiteral("The name of the person");

// Whether the label's whole text shows in its place, measured apart from the filter.
bool wholeLabelTextShows(const QLabel& label) {
    const QRect room = label.contentsRect();
    const QFontMetrics metrics(label.font());
    const QRect needed = metrics.boundingRect(
        QRect(0, 0, room.width(), 100000),
        int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0), label.text());
    return needed.width() <= room.width() + 1 &&
           needed.height() <= room.height() + metrics.lineSpacing() / 2;
}

// A form as the program's: a label on the left of its field, a row above and below it.
struct LabelRows {
    QWidget form;
    QLabel* label;
    QLineEdit* field;
    QLabel* above;
    QLabel* below;

    explicit LabelRows(int labelWidth = 60) {
        form.setFixedSize(240, 140);
        form.setStyleSheet(kFormFont);
        above = new QLabel(kShortName, &form);
        above->setGeometry(10, 10, labelWidth, 20);
        label = new QLabel(kShortName, &form);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(10, 60, labelWidth, 20);
        field = new QLineEdit(&form);
        field->setGeometry(10 + labelWidth + 6, 60, 140, 20);
        below = new QLabel(kShortName, &form);
        below->setGeometry(10, 110, labelWidth, 20);
    }
    bool overlapsAnother() const {
        for (const QWidget* other :
             {static_cast<const QWidget*>(above), static_cast<const QWidget*>(below),
              static_cast<const QWidget*>(field)})
            if (other->geometry().intersects(label->geometry()))
                return true;
        return !form.rect().contains(label->geometry());
    }
};

} // namespace

TEST(LabelFit, ALongTextWrapsBesideItsFieldAndAShortOneGoesBackToTheDesignPlace) {
    LabelRows f;
    f.label->setText(kLongName);
    EXPECT_TRUE(LabelFit::fit(f.label));
    EXPECT_TRUE(wholeLabelTextShows(*f.label));
    EXPECT_FALSE(f.overlapsAnother()) << f.label->geometry().x() << "," << f.label->geometry().y();
    EXPECT_TRUE(f.label->wordWrap());
    // Still beside its field: the middle of its lines where the field's is.
    EXPECT_NEAR(f.label->geometry().center().y(), f.field->geometry().center().y(), 2);

    f.label->setText(kShortName);
    EXPECT_TRUE(LabelFit::fit(f.label));
    EXPECT_EQ(f.label->geometry(), QRect(10, 60, 60, 20));
    EXPECT_FALSE(f.label->wordWrap());
}

TEST(LabelFit, ALineWithRoomBesideItWidensOnTheSideItsTextStandsOn) {
    QWidget form;
    form.setFixedSize(300, 60);
    form.setStyleSheet(kFormFont);
    auto* label = new QLabel(kLongName, &form);
    label->setGeometry(10, 20, 60, 20);
    auto* right = new QLabel(kShortName, &form);
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->setText(kLongName);
    right->setGeometry(230, 20, 60, 20);
    for (QLabel* grown : {label, right})
        EXPECT_TRUE(LabelFit::fit(grown));
    EXPECT_TRUE(wholeLabelTextShows(*label));
    EXPECT_FALSE(label->wordWrap());
    EXPECT_EQ(label->geometry().topLeft(), QPoint(10, 20));
    EXPECT_EQ(label->height(), 20);
    // The right-aligned one keeps its right edge and grows to the left, past neither edge.
    EXPECT_TRUE(wholeLabelTextShows(*right));
    EXPECT_EQ(right->geometry().right(), 289);
    EXPECT_FALSE(right->geometry().intersects(label->geometry()));
}

TEST(LabelFit, WhereNoRoomIsLeftTheFontGetsALittleSmallerOrTheDesignPlaceStays) {
    const struct {
        QString text;
        bool fits;
    } cases[] = {
        // One word a little too wide for the place, every side of which is taken.
        {QStringLiteral("Abcdefghijklmnopq"), true},
        // Far too wide for any font this filter takes.
        {QStringLiteral("Abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz"), false},
    };
    for (const auto& c : cases) {
        QWidget form;
        form.setFixedSize(200, 100);
        auto* label = new QLabel(&form);
        // The forms' font size comes from a style sheet, as the program's does.
        form.setStyleSheet(QStringLiteral("QWidget { font-size: 13px; }"));
        label->ensurePolished();
        ASSERT_EQ(QFontInfo(label->font()).pixelSize(), 13);
        const int wide = QFontMetrics(label->font()).horizontalAdvance(c.text);
        const QRect design(60, 40, qMin(150, wide * 90 / 100), 20);
        label->setGeometry(design);
        label->setText(c.text);
        for (const QRect& taken : {QRect(0, 0, 200, 40), QRect(0, 60, 200, 40),
                                   QRect(0, 40, 60, 20), QRect(design.right() + 1, 40, 200, 20)})
            (new QWidget(&form))->setGeometry(taken);
        EXPECT_EQ(LabelFit::fit(label), c.fits) << c.text.toStdString();
        EXPECT_EQ(label->geometry(), design);
        EXPECT_EQ(wholeLabelTextShows(*label), c.fits) << c.text.toStdString();
        EXPECT_EQ(QFontInfo(label->font()).pixelSize() < 13, c.fits);
        // A text that fits takes the design font back.
        label->setText(QStringLiteral("Abc"));
        LabelFit::fit(label);
        EXPECT_EQ(QFontInfo(label->font()).pixelSize(), 13);
    }
}

TEST(LabelFit, TheFilterFitsOnShowAndOnANewTextAlsoInAMirroredForm) {
    LabelFit::install();
    RightToLeftMirror::install();
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QApplication::setLayoutDirection(direction);
        LabelRows f;
        f.label->setText(kLongName);
        f.form.show();
        QApplication::processEvents();
        EXPECT_TRUE(wholeLabelTextShows(*f.label)) << direction;
        EXPECT_FALSE(f.overlapsAnother()) << direction;

        // A shorter text while it shows: back to the design place, on its side of the form.
        f.label->setText(kShortName);
        QApplication::processEvents();
        const QRect design =
            direction == Qt::LeftToRight ? QRect(10, 60, 60, 20) : QRect(240 - 10 - 60, 60, 60, 20);
        EXPECT_EQ(f.label->geometry(), design) << direction;
        f.label->setText(kLongName);
        QApplication::processEvents();
        EXPECT_TRUE(wholeLabelTextShows(*f.label)) << direction;
        EXPECT_FALSE(f.overlapsAnother()) << direction;
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST(LabelFit, ADesignPlaceKeepsATextThatLosesOnlyTheRoomAroundItsLetters) {
    // A text of two lines in a design place a little lower than they are, with room below it.
    // A label centres a plain text, which loses a little over its first line and under its last:
    // the place is kept while no letter reaches into what is lost, as the forms' English texts
    // need, and a text whose descenders would be cut grows into the room below. Rich text and a
    // text aligned to an edge lose all at one edge, where more than the room under the letters
    // would cut them: such a label grows too.
    const QString descenders = QStringLiteral("Please try a different one");
    const QString noDescenders = QStringLiteral("Enter a different one");
    const int width = 110;
    const struct {
        const char* name;
        Qt::TextFormat format;
        Qt::Alignment alignment;
        QString text;
        int tenthsOfALineShort;
        bool kept;
    } cases[] = {
        {"plain, centred, losing only the room around its letters", Qt::PlainText,
         Qt::AlignLeft | Qt::AlignVCenter, noDescenders, 1, true},
        {"plain, centred, losing the bottoms of its descenders", Qt::PlainText,
         Qt::AlignLeft | Qt::AlignVCenter, descenders, 4, false},
        {"rich, last line losing letters", Qt::RichText, Qt::AlignLeft | Qt::AlignVCenter,
         descenders, 4, false},
        {"plain, top-aligned, last line losing letters", Qt::PlainText,
         Qt::AlignLeft | Qt::AlignTop, descenders, 4, false},
        {"rich, losing the room under its letters", Qt::RichText, Qt::AlignLeft | Qt::AlignVCenter,
         noDescenders, 1, true},
    };
    for (const auto& c : cases) {
        QWidget form;
        form.setFixedSize(240, 140);
        form.setStyleSheet(kFormFont);
        auto* label = new QLabel(&form);
        label->setTextFormat(c.format);
        label->setAlignment(c.alignment);
        label->setWordWrap(true);
        label->setText(c.text);
        label->ensurePolished();
        const QFontMetrics metrics(label->font());
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setPlainText(c.text);
        document.setTextWidth(width);
        const int needed =
            c.format == Qt::RichText
                ? qCeil(document.size().height())
                : metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, c.text).height();
        ASSERT_GT(needed, metrics.lineSpacing()) << c.name << ": the text takes two lines";
        const QRect design(10, 20, width,
                           needed - metrics.lineSpacing() * c.tenthsOfALineShort / 10);
        label->setGeometry(design);
        EXPECT_TRUE(LabelFit::fit(label)) << c.name;
        EXPECT_EQ(label->geometry() == design, c.kept) << c.name;
        EXPECT_EQ(QFontInfo(label->font()).pixelSize(), 12) << c.name;
        if (!c.kept)
            EXPECT_GE(label->height(), needed) << c.name;
    }
}

TEST(LabelFit, AOneLinePlaceGrowsByTheLinesATextAddsAtItsWidth) {
    // The question of a form that keeps a one-line place and moves what is below it by the lines
    // a translation adds: one line adds nothing, each further line its line spacing.
    QWidget form;
    form.setStyleSheet(kFormFont);
    auto* label = new QLabel(&form);
    label->setWordWrap(true);
    label->ensurePolished();
    const QFontMetrics metrics(label->font());
    const int oneWord = metrics.horizontalAdvance(kShortName) + 4;
    const struct {
        QString text;
        int width, lines;
    } cases[] = {
        {kShortName, oneWord, 1},
        {kShortName + QLatin1Char(' ') + kShortName, 4 * oneWord, 1},
        {kShortName + QLatin1Char(' ') + kShortName, oneWord, 2},
        {kShortName + QLatin1Char(' ') + kShortName + QLatin1Char(' ') + kShortName, oneWord, 3},
    };
    for (const auto& c : cases) {
        label->setText(c.text);
        label->setGeometry(0, 0, c.width, 25);
        EXPECT_NEAR(LabelFit::growthBeyondOneLine(*label, c.width),
                    (c.lines - 1) * metrics.lineSpacing(), 1)
            << c.text.toStdString() << " at " << c.width;
    }
}
