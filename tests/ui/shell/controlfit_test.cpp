// A fixed-placed button or choice whose text is longer than its design place: it keeps its place
// while the text fits, grows across its form's room (a push button about its middle, a choice
// towards the end its text runs to, turned round right to left), goes over more lines where
// growing is not enough, and leaves a text ended with "…" as it is.
#include "ui/shell/controlfit.h"
#include "ui/shell/fixedforms.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>


namespace controlfit_cases {

const QString kFormFont = QStringLiteral("QWidget { font-size: 12px; }");
constexpr int kFormWidth = 240;
constexpr int kEdge = 4;

struct Row {
    const char* name;
    bool pushButton;
    bool rightToLeft;
    QString text;
    // Expected: the design place kept; the text broken over lines; the control grown taller.
    bool keepsDesign;
    bool wraps;
};

class ControlFitTest : public ::testing::TestWithParam<Row> {};

// Whether every line of the control's text shows within where its style paints it: a push
// button's contents, a choice's size hint beside its indicator.
bool linesShowWhole(const QAbstractButton& control) {
    const auto* button = qobject_cast<const QPushButton*>(&control);
    if (!button)
        return control.sizeHint().width() <= control.width();
    QStyleOptionButton option;
    option.initFrom(button);
    const int room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    for (const QString& line : control.text().split(QLatin1Char('\n')))
        if (control.fontMetrics().horizontalAdvance(line) > room)
            return false;
    return true;
}

TEST_P(ControlFitTest, ShowsTheWholeTextWithinItsFormsRoom) {
    const Row& row = GetParam();
    QWidget form;
    form.setFixedSize(kFormWidth, 120);
    form.setStyleSheet(kFormFont);
    if (row.rightToLeft) {
        form.setLayoutDirection(Qt::RightToLeft);
        form.setProperty(fixedforms::kMirrored, true);
    }
    QAbstractButton* control = row.pushButton ? static_cast<QAbstractButton*>(new QPushButton(&form))
                                              : new QRadioButton(&form);
    const QRect design(80, 40, 80, 24);
    control->setGeometry(design);
    control->setText(row.text);

    const int growth = ControlFit::showTextWhole(control, design.width(), design.height());
    const QRect placed = control->geometry();
    SCOPED_TRACE(row.name);
    if (row.keepsDesign) {
        EXPECT_EQ(placed, design);
        EXPECT_EQ(growth, 0);
        EXPECT_EQ(control->text(), row.text);
        return;
    }
    EXPECT_TRUE(linesShowWhole(*control)) << placed.width();
    EXPECT_GE(placed.left(), kEdge);
    EXPECT_LE(placed.right(), kFormWidth - kEdge);
    EXPECT_EQ(placed.top(), design.top());
    EXPECT_EQ(control->text().contains(QLatin1Char('\n')), row.wraps);
    EXPECT_EQ(growth > 0, row.wraps);
    EXPECT_EQ(placed.height(), design.height() + growth);
    // Every letter, in order: broken at spaces, or inside a word of a script without them.
    const auto letters = [](QString text) {
        return text.remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
    };
    EXPECT_EQ(letters(control->text()), letters(row.text));
    if (row.pushButton) {
        // About its middle, where the form's edges allow.
        EXPECT_LE(qAbs(placed.center().x() - design.center().x()), 1);
    } else if (row.rightToLeft) {
        EXPECT_EQ(placed.right(), design.right());
    } else {
        EXPECT_EQ(placed.left(), design.left());
    }

    // A text that fits again (a language change back) takes the design place again.
    control->setText(QStringLiteral("OK"));
    EXPECT_EQ(ControlFit::showTextWhole(control, design.width(), design.height()), 0);
    EXPECT_EQ(control->geometry(), design);
    EXPECT_EQ(control->text(), QStringLiteral("OK"));
}

const QString kFits = QStringLiteral("Yes");
const QString kWider = QStringLiteral("Yes, give control");
const QString kWidest = QStringLiteral("Click here if you have forgotten your password today");
const QString kNoSpaces = QString::fromUtf8(
    "\xe3\x83\x91\xe3\x82\xb9\xe3\x83\xaf\xe3\x83\xbc\xe3\x83\x89\xe3\x82\x92\xe3\x81\x8a"
    "\xe5\xbf\x98\xe3\x82\x8c\xe3\x81\xae\xe5\xa0\xb4\xe5\x90\x88\xe3\x81\xaf\xe3\x80\x81"
    "\xe3\x81\x93\xe3\x81\x93\xe3\x82\x92\xe3\x82\xaf\xe3\x83\xaa\xe3\x83\x83\xe3\x82\xaf"
    "\xe3\x81\x97\xe3\x81\xa6\xe3\x81\x8f\xe3\x81\xa0\xe3\x81\x95\xe3\x81\x84\xe3\x80\x82");
const QString kElided = QStringLiteral("Click here if you have forgotten your p…");

INSTANTIATE_TEST_SUITE_P(
    Cases, ControlFitTest,
    ::testing::Values(Row{"fits as designed", true, false, kFits, true, false},
                      Row{"choice fits as designed", false, false, kFits, true, false},
                      Row{"push button grows about its middle", true, false, kWider, false, false},
                      Row{"choice grows towards its text's end", false, false, kWider, false,
                          false},
                      Row{"push button wraps across its form", true, false, kWidest, false, true},
                      Row{"choice wraps", false, false, kWidest, false, true},
                      Row{"text without spaces wraps", true, false, kNoSpaces, false, true},
                      Row{"elided on purpose", true, false, kElided, true, false},
                      Row{"right to left choice grows leftwards", false, true, kWider, false,
                          false},
                      Row{"right to left push button wraps", true, true, kWidest, false, true}),
    [](const ::testing::TestParamInfo<Row>& info) {
        QString name = QString::fromLatin1(info.param.name);
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        name.remove(QLatin1Char('\''));
        return name.toStdString();
    });

} // namespace controlfit_cases
