// The small input widgets: the session id field, the screen name field, the combo box with its
// own list, the editors' context menus, the slider and the voice-level bar.
#include "ui/shell/inputwidgets.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/qcustomcombobox.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Flattens a menu into its action texts, with "|" for each separator, so one expected list shows
// both the entries and where the separators sit.
QStringList actionTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

// A form that sees the keys its field passes on.
class Form : public QWidget {
public:
    // Keys in the order they reached the form; Qt hands a key event the field ignored on to its
    // parent, so only keys the field let through land here.
    QList<int> keys;

protected:
    // Records the key without calling the base class, so nothing else reacts to it during the
    // test.
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

// Every box goes to the test: its text is kept and OK "pressed".
class Boxes {
public:
    // The answerer lambda captures this, so a Boxes must outlive every box shown while it is
    // installed; each box adds one "title: text" entry and is answered with Ok.
    Boxes() {
        MessagePrompt::setAnswerer([this](QMessageBox& box) {
            shown << box.windowTitle() + ": " + box.text();
            return QMessageBox::Ok;
        });
    }
    // Puts an empty answerer back so the lambda holding this is not left installed once the object
    // is gone.
    ~Boxes() { MessagePrompt::setAnswerer({}); }
    QStringList shown;
};

// The steps build on each other: each step's keys go into the text the step before left.
// Non-digits such as "a", "-" and " " are dropped, a dash goes in only once a fourth or seventh
// digit follows, so "123" plus "4" gives "123-4", and a tenth digit is refused.
TEST(SessionIdLineEdit, TypedDigitsAreGroupedAndOtherKeysStayOut) {
    Form form;
    SessionIdLineEdit field(&form);
    QSignalSpy edited(&field, &QLineEdit::textEdited);
    const struct {
        const char* typed;
        const char* want;
    } steps[] = {
        {"12", "12"},
        {"3", "123"},
        {"4", "123-4"},
        {"a- 5", "123-45"},
        {"6789", "123-456-789"},
        {"0", "123-456-789"}, // a tenth digit does not fit
    };
    for (const auto& step : steps) {
        QTest::keyClicks(&field, QString::fromLatin1(step.typed));
        EXPECT_EQ(field.text(), QString::fromLatin1(step.want)) << step.typed;
    }
    // digits() gives the text without its dashes.
    EXPECT_EQ(field.digits(), QStringLiteral("123456789"));
    // Eleven is nine digits plus two dashes, the same as maxLength() below.
    EXPECT_EQ(field.cursorPosition(), 11);
    // textEdited once: when the last digit put the cursor at the end.
    ASSERT_EQ(edited.count(), 1);
    // The first emission's only argument, the whole grouped text.
    EXPECT_EQ(edited.at(0).at(0).toString(), QStringLiteral("123-456-789"));

    // Backspace removes the digit before the cursor across a dash and regroups.
    field.setCursorPosition(4); // after "123-"
    // At position 4 the character before the cursor is the dash, so the digit before it, "3",
    // goes: 12456789 regroups as "124-567-89" and the cursor ends after "12", at 2.
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), QStringLiteral("124-567-89"));
    EXPECT_EQ(field.cursorPosition(), 2);
    // Delete removes the digit after the cursor at 2, the "4": 1256789 regroups as "125-678-9".
    QTest::keyClick(&field, Qt::Key_Delete);
    EXPECT_EQ(field.text(), QStringLiteral("125-678-9"));
    // Typing in the middle shifts the rest.
    QTest::keyClicks(&field, QStringLiteral("3"));
    EXPECT_EQ(field.text(), QStringLiteral("123-567-89"));
    EXPECT_EQ(field.cursorPosition(), 3);

    // Return and Enter go to the form.
    QTest::keyClick(&field, Qt::Key_Return);
    QTest::keyClick(&field, Qt::Key_Enter);
    EXPECT_EQ(form.keys, (QList<int>{Qt::Key_Return, Qt::Key_Enter}));
    // Eleven is the nine digits plus the two dashes.
    EXPECT_EQ(field.maxLength(), 11);
}

// Only digits survive a paste and, with the text already there, at most nine are kept, the rest
// dropped from the end: "1234567" plus "890123" is 1234567890123, cut to 123456789, and "Session:
// 987654321012" keeps 987654321.
TEST(SessionIdLineEdit, APasteKeepsItsDigitsNineAtMost) {
    const struct {
        const char* before;
        const char* clipboard;
        const char* want;
    } cases[] = {
        {"", "123-456-789", "123-456-789"},
        {"", " 123 456 789\n", "123-456-789"},
        {"", "Session: 987654321012", "987-654-321"},
        {"", "no digits", ""},
        {"12", "34567", "123-456-7"},
        {"1234567", "890123", "123-456-789"},
    };
    for (const auto& c : cases) {
        // A fresh field for each case, so the text of one case never carries into the next.
        SessionIdLineEdit field;
        field.setSessionId(QString::fromLatin1(c.before));
        QApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field.text(), QString::fromLatin1(c.want)) << c.clipboard;
        // Checked for every case, whatever text is expected.
        EXPECT_LE(field.digits().size(), 9);
    }
    // A paste over a selection replaces it.
    SessionIdLineEdit field;
    field.setSessionId("111222333");
    field.setSelection(4, 3); // "222"
    QApplication::clipboard()->setText("456");
    // Selection 4..6 of "111-222-333" is "222"; replaced by "456" it gives the digits 111456333.
    field.paste();
    EXPECT_EQ(field.text(), QStringLiteral("111-456-333"));

    // The context menu offers Copy and Paste, and its Paste keeps the digits too.
    field.setSessionId("");
    QApplication::clipboard()->setText("x9y8z7");
    // The unique_ptr deletes the menu at the end of the scope, before the field declared above it.
    std::unique_ptr<QMenu> menu(field.createContextMenu());
    EXPECT_EQ(actionTexts(menu.get()), QStringList({"Copy", "Paste"}));
    // Copy is the first action and is disabled because no text is selected.
    EXPECT_FALSE(menu->actions().at(0)->isEnabled()) << "nothing selected";
    menu->actions().at(1)->trigger();
    // Of "x9y8z7" only the digits 9, 8 and 7 are kept, in order.
    EXPECT_EQ(field.text(), QStringLiteral("987"));
}

TEST(SessionIdLineEdit, ValidationBoxes) {
    const struct {
        const char* id;
        bool ok;
        const char* box;
    } cases[] = {
        {"", false, "Pandello+: Please enter a session ID."},
        {"12345678", false, "Pandello+: Please enter a 9-digit session ID."},
        {"1", false, "Pandello+: Please enter a 9-digit session ID."},
        {"123456789", true, nullptr},
    };
    for (const auto& c : cases) {
        Boxes boxes;
        SessionIdLineEdit field;
        field.setSessionId(QString::fromLatin1(c.id));
        // Starts as the opposite of the expected answer, so the check proves validate() writes ok
        // both to true and to false.
        bool ok = !c.ok;
        field.validate(nullptr, ok);
        EXPECT_EQ(ok, c.ok) << c.id;
        // Each case has its own Boxes, so shown holds just that case's boxes: one for a refused
        // id, none for an accepted one.
        EXPECT_EQ(boxes.shown, c.box ? QStringList{QString::fromLatin1(c.box)} : QStringList())
            << c.id;
    }
}

TEST(DisplayNameLineEdit, OnlyAnEmptyNameIsRefused) {
    // A single space counts as a name, so the text is not trimmed before the check.
    for (const char* name : {"", " ", "Ann"}) {
        Boxes boxes;
        DisplayNameLineEdit field;
        field.setText(QString::fromLatin1(name));
        bool ok = false;
        field.validateAndNotifyUserOfErrors(nullptr, ok);
        // The name is accepted exactly when it has at least one character.
        EXPECT_EQ(ok, *name != '\0') << '"' << name << '"';
        EXPECT_EQ(boxes.shown,
                  *name ? QStringList() : QStringList{"Pandello+: Please enter your name."});
    }
}

TEST(EditorMenus, LineAndTextEditorsOfferTheirActions) {
    QCustomLineEdit line;
    line.setText("hello");
    line.setSelection(0, 2);
    QApplication::clipboard()->setText("X");
    std::unique_ptr<QMenu> menu(line.createContextMenu());
    EXPECT_EQ(actionTexts(menu.get()), QStringList({"Cut", "Copy", "Paste"}));
    // Cut on the selection "he" of "hello" leaves "llo" and puts "he" on the clipboard in place of
    // "X".
    menu->actions().at(0)->trigger();
    EXPECT_EQ(line.text(), QStringLiteral("llo"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("he"));
    line.setReadOnly(true);
    // The menu is built again after the field turns read-only; reset() deletes the earlier one.
    menu.reset(line.createContextMenu());
    EXPECT_FALSE(menu->actions().at(0)->isEnabled());
    // Cut (index 0) and Paste (index 2) are off for a read-only field.
    EXPECT_FALSE(menu->actions().at(2)->isEnabled());

    QCustomTextEdit text;
    text.setPlainText("abc");
    menu.reset(text.createContextMenu());
    // The separator counts as an action, so Select All is at index 4.
    EXPECT_EQ(actionTexts(menu.get()), QStringList({"Cut", "Copy", "Paste", "|", "Select All"}));
    menu->actions().at(4)->trigger();
    EXPECT_EQ(text.textCursor().selectedText(), QStringLiteral("abc"));
    // Retranslating while the menu exists leaves its last entry reading "Select All" in the
    // untranslated language.
    text.retranslate();
    EXPECT_EQ(actionTexts(menu.get()).last(), QStringLiteral("Select All"));
    menu.reset(); // before the editors that own it
}

TEST(SmallWidgets, SliderStepsOneAndTheBarKeepsItsEnabledState) {
    PictureQualitySlider slider;
    EXPECT_EQ(slider.orientation(), Qt::Horizontal);
    EXPECT_EQ(slider.pageStep(), 1);
    EXPECT_EQ(slider.singleStep(), 1);
    slider.setRange(0, 4);
    slider.setValue(3);
    // In the range 0..4 the quality given back is the slider value itself, 3.
    EXPECT_EQ(slider.valueAsPictureQuality(), 3);

    // The two style calls change only the style sheet, never the enabled state: the disabled style
    // on an enabled bar leaves it enabled, and the normal style brings back exactly the first
    // sheet on a disabled bar.
    AudioProgressBar bar;
    bar.setEnabled(true);
    const QString normal = bar.styleSheet();
    bar.setCustomizedDisabledAudioStyle();
    EXPECT_NE(bar.styleSheet(), normal);
    EXPECT_TRUE(bar.isEnabled());
    bar.setEnabled(false);
    bar.setCustomizedAudioStyle();
    EXPECT_EQ(bar.styleSheet(), normal);
    EXPECT_FALSE(bar.isEnabled());
}

TEST(QCustomComboBox, RowsDataAndTheShownText) {
    QCustomComboBox combo;
    EXPECT_EQ(combo.maxVisibleItems(), 8);
    combo.addItem("Ann", 7);
    combo.addItem(QIcon(), "Bob", 9);
    combo.addItem(new QListWidgetItem("Cid"));
    EXPECT_EQ(combo.count(), 3);
    // Adding rows does not select one.
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.itemData(1), QVariant(9));
    // An index with no row gives QVariant(0), not an invalid QVariant.
    EXPECT_EQ(combo.itemData(5), QVariant(0));
    EXPECT_EQ(combo.findData(9), 1);
    EXPECT_EQ(combo.findData(8), -1);
    // Its own rows' texts, which QComboBox's model does not hold.
    EXPECT_EQ(combo.findText(QStringLiteral("Cid")), 2);
    // The search matches case-sensitively.
    EXPECT_EQ(combo.findText(QStringLiteral("cid")), -1);
    combo.setCurrentIndex(1);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Bob"));
    // The edit text replaces what is shown without choosing a row.
    combo.setEditText("somebody else");
    EXPECT_EQ(combo.currentText(), QStringLiteral("somebody else"));
    combo.setItemText(0, "Anna");
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Anna"));
    // Renaming the row on show (a language change) shows the new name; a text set in its stead
    // stays.
    combo.setItemText(1, "Bobby");
    // Row 1 was renamed while an edit text was shown, so the edit text stays; choosing the row
    // again shows its new name.
    EXPECT_EQ(combo.currentText(), QStringLiteral("somebody else"));
    combo.setCurrentIndex(1);
    combo.setItemText(1, "Robert");
    EXPECT_EQ(combo.currentText(), QStringLiteral("Robert"));
    combo.setItemText(0, "Annie");
    EXPECT_EQ(combo.currentText(), QStringLiteral("Robert"));
    // An index without a row is remembered all the same.
    combo.setCurrentIndex(12);
    EXPECT_EQ(combo.currentIndex(), 12);
    combo.removeItem(2);
    EXPECT_EQ(combo.count(), 2);
    combo.clear();
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentText(), QString());
    // clear() empties the rows and the shown text but keeps the remembered index of 12.
    EXPECT_EQ(combo.currentIndex(), 12);
}

TEST(QCustomComboBox, SignalOrderOfAPressAndAClick) {
    QWidget window;
    window.resize(300, 200);
    // The combo is a child of the shown window so real mouse clicks reach it, and the window
    // deletes it.
    auto* combo = new QCustomComboBox(&window);
    combo->setGeometry(10, 10, 200, 24);
    combo->addItem("Ann", 7);
    combo->addItem("Bob", 9);
    auto* disabled = new QListWidgetItem("Cid");
    combo->addItem(disabled);
    combo->setItemEnabled(disabled, false);
    window.show();

    QStringList events;
    // Each handler records the state at the moment of its signal, so the list checks the order and
    // the state together.
    QObject::connect(combo, &QCustomComboBox::Clicked, [&] {
        events << QStringLiteral("Clicked popup=%1").arg(combo->isPopupVisible());
    });
    QObject::connect(combo, &QCustomComboBox::itemClicked, [&](QListWidgetItem* item) {
        events << QStringLiteral("itemClicked %1 shown=%2 popup=%3 current=%4")
                      .arg(item->text(), combo->currentText())
                      .arg(combo->isPopupVisible())
                      .arg(combo->currentIndex());
    });
    // QOverload picks the int form of activated.
    QObject::connect(combo, QOverload<int>::of(&QComboBox::activated),
                     [&](int row) { events << QStringLiteral("activated %1").arg(row); });

    QTest::mouseClick(combo, Qt::LeftButton);
    ASSERT_TRUE(combo->isPopupVisible());
    QListWidget* list = combo->listWidget();
    // The disabled row: nothing, the pop-up stays.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(disabled).center());
    EXPECT_TRUE(combo->isPopupVisible());
    // Still empty: no row has been chosen yet.
    EXPECT_EQ(combo->currentText(), QString());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    // Clicked comes on the press, before the pop-up opens; a row click closes the pop-up and sets
    // the current row before itemClicked, and activated comes last.
    EXPECT_EQ(events, QStringList({"Clicked popup=0", "itemClicked Bob shown=Bob popup=0 current=1",
                                   "activated 1"}));
    EXPECT_FALSE(combo->isPopupVisible());

    // A second press while open closes it, Clicked still first.
    events.clear();
    QTest::mouseClick(combo, Qt::LeftButton);
    // The first press opens the pop-up, the second closes it; each emits Clicked before the pop-up
    // changes.
    QTest::mouseClick(combo, Qt::LeftButton);
    EXPECT_EQ(events, QStringList({"Clicked popup=0", "Clicked popup=1"}));
    EXPECT_FALSE(combo->isPopupVisible());
}

// The drop-down is as wide as its longest row, beside the scroll bar of a list longer than its
// rows, in either direction; the combo keeps its size.
TEST(QCustomComboBox, TheDropDownShowsItsLongestRowWhole) {
    // Both directions, since in right to left the scroll bar sits on the other side of the list.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QWidget window;
        window.setLayoutDirection(direction);
        window.resize(300, 200);
        auto* combo = new QCustomComboBox(&window);
        combo->setGeometry(10, 10, 191, 22);
        // With 35 rows and at most 20 shown the list scrolls, so the viewport is narrower than the
        // list by the scroll bar.
        combo->setMaxVisibleItems(20);
        const QString longest = QStringLiteral("Português-Portugal (Portuguese)");
        for (int i = 0; i < 35; ++i)
            combo->addItem(i == 24 ? longest : QStringLiteral("Row %1").arg(i), i);
        window.show();
        combo->showPopup();
        ASSERT_TRUE(combo->isPopupVisible());
        QListWidget* list = combo->listWidget();
        const QRect row = list->visualItemRect(list->item(0));
        // The viewport's width is the list's less the scroll bar, so this is what a row really
        // has.
        EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0)) << int(direction);
        EXPECT_GE(list->viewport()->width(),
                  list->fontMetrics().horizontalAdvance(longest) + row.x())
            << int(direction);
        EXPECT_EQ(combo->size(), QSize(191, 22));
        // Closed before the window and its combo are destroyed at the end of the loop body.
        combo->hidePopup();
    }
}

} // namespace
