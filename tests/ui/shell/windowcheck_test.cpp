// The driver's window check against windows with one fault planted in each: a label a control
// covers whole, one that a group box's frame or a label's background from the application's style
// sheet lies over, a pop-up window over a form's label, a box's text cut, a group title cut, a text
// past a frame's edge or in a group box's title, a translation whose descenders its label cuts
// where the English text shows whole, a text the language's file translates left in English, a
// text looked up that no file holds, a label moved from its design place or made smaller where
// its English text fits it; a push button's, check box's, tab's, list row's, tree row's, menu
// entry's or read-only field's text that loses letters without a "…", a radio button's text past
// the window's edge, a button or a placeholder that another control covers; and the same forms
// without the fault, texts ended with "…" on purpose among them, where it finds nothing. Then a
// window turned into another language that keeps the earlier one's title, menu entry,
// placeholder, list row and tooltip, which the comparison with the window made in the language
// finds, beside one that follows the change whole.
#include "tools/driver/windowcheck.h"

#include "ui/shell/labelfit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStylePainter>
#include <QTabBar>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QString kFormFont = QStringLiteral("QWidget { font-size: 12px; }");

// A form with a label on it; `plant` adds the fault (or, planting nothing, leaves it whole).
struct Form {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLabel* label;

    Form() {
        window->setFixedSize(300, 160);
        window->setStyleSheet(kFormFont);
        window->move(100, 100);
        label = new QLabel(QStringLiteral("Address"), window.get());
        label->setObjectName(QStringLiteral("m_lblAddress"));
        label->setGeometry(20, 60, 120, 20);
    }
    QStringList findings() {
        window->show();
        drivershell::settleLanguageChange();
        return drivershell::findingsIn(*window, "planted");
    }
};

QString kinds(const QStringList& findings) {
    QStringList kinds;
    for (const QString& finding : findings) {
        if (!finding.startsWith(QLatin1String("check: ")))
            continue;
        // "check: <picture>: <kind> <name> "<text>""
        const QString rest = finding.section(QLatin1String(": "), 2);
        kinds << rest.left(rest.indexOf(QLatin1String(" \""))).section(QLatin1Char(' '), 0, -2);
    }
    return kinds.join(QLatin1String(", "));
}

// A label that sets its text again on a language change, as the program's forms do.
class TranslatedLabel : public QLabel {
public:
    TranslatedLabel(const char* source, QWidget* parent) : QLabel(parent), source(source) {
        setText(QCoreApplication::translate("Planted", source));
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            setText(QCoreApplication::translate("Planted", source));
        QLabel::changeEvent(event);
    }

private:
    const char* source;
};

// A language that translates the form's label with letters below the line.
class DescendingLanguage : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        return qstrcmp(context, "Planted") == 0 && qstrcmp(source, "Address") == 0
                   ? QStringLiteral("Typing gap")
                   : QString();
    }
};

// The checked language's file: it translates one text of the planted forms.
const char* const kCheckedFile = R"(<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context><name>Planted</name>
<message><source>Proxy Port</source><translation>Port du proxy</translation></message>
</context>
</TS>
)";

// A button that draws only the first letters of its text, without a "…".
class ShortenedButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text = option.text.left(4);
        painter.drawControl(QStyle::CE_PushButton, option);
    }
};

const QString kLongRow = QStringLiteral("Quarterly review with the whole sales team and guests");

QListWidget* listWith(QWidget* window, Qt::TextElideMode elide) {
    auto* list = new QListWidget(window);
    list->setGeometry(150, 20, 120, 60);
    list->setTextElideMode(elide);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->addItem(kLongRow);
    return list;
}

QTabBar* tabsWith(QWidget* window, Qt::TextElideMode elide) {
    auto* tabs = new QTabBar(window);
    tabs->setElideMode(elide);
    tabs->setExpanding(false);
    tabs->setStyleSheet(QStringLiteral("QTabBar::tab { width: 50px; }"));
    tabs->addTab(QStringLiteral("Preferences"));
    tabs->addTab(QStringLiteral("Log"));
    tabs->setGeometry(150, 20, 140, 26);
    return tabs;
}

struct Planted {
    const char* fault;
    std::function<void(Form&)> plant;
    // What the check says, without the widget's name and text; empty for a form without a fault.
    QString finding;
};

} // namespace

TEST(WindowCheck, FindsEachPlantedFaultAndNothingOnTheWholeForms) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile checked(folder.filePath(QStringLiteral("vesk_fr.ts")));
    ASSERT_TRUE(checked.open(QIODevice::WriteOnly));
    checked.write(kCheckedFile);
    checked.close();
    drivershell::useCheckedFile(checked.fileName());
    std::unique_ptr<QWidget> popup;
    DescendingLanguage language;
    const std::vector<Planted> cases = {
        {"nothing planted", [](Form&) {}, QString()},
        {"a field beside the label", [](Form& f) {
             (new QLineEdit(f.window.get()))->setGeometry(150, 60, 120, 20);
         }, QString()},
        {"an overlay over the whole form", [](Form& f) {
             auto* overlay = new QLineEdit(f.window.get());
             overlay->setGeometry(f.window->rect());
         }, QString()},
        {"a field over the whole label", [](Form& f) {
             (new QLineEdit(f.window.get()))->setGeometry(f.label->geometry().adjusted(-2, -2, 2, 2));
         }, QStringLiteral("covered")},
        {"a group box's frame across the label", [](Form& f) {
             (new QGroupBox(QStringLiteral("Proxy"), f.window.get()))->setGeometry(10, 10, 280, 60);
         }, QStringLiteral("covered")},
        {"a label whose application's sheet gives it a background", [](Form& f) {
             auto* notice = new QLabel(QString(), f.window.get());
             notice->setObjectName(QStringLiteral("m_lblNotice"));
             notice->setGeometry(10, 50, 200, 40);
             qApp->setStyleSheet(QStringLiteral("QLabel#m_lblNotice { background: white; }"));
         }, QStringLiteral("covered")},
        {"a pop-up window over the label", [&popup](Form& f) {
             popup = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint);
             popup->setGeometry(f.window->x() + 10, f.window->y() + 55, 80, 30);
             popup->show();
         }, QStringLiteral("under a window")},
        {"a box's text cut", [](Form& f) {
             auto* box = new QComboBox(f.window.get());
             box->addItem(QStringLiteral("Automatically detect settings"));
             box->setGeometry(150, 60, 70, 22);
         }, QStringLiteral("box cut")},
        {"a group title cut", [](Form& f) {
             (new QGroupBox(QStringLiteral("Saved Recording Location"), f.window.get()))
                 ->setGeometry(150, 90, 80, 50);
         }, QStringLiteral("group title cut")},
        {"a text past its frame's edge", [](Form& f) {
             auto* frame = new QFrame(f.window.get());
             frame->setFrameShape(QFrame::Box);
             frame->setGeometry(10, 50, 90, 40);
             f.label->setParent(frame);
             f.label->setGeometry(60, 10, 120, 20);
             f.label->show();
         }, QStringLiteral("past an edge")},
        {"a text in a group box's title", [](Form& f) {
             auto* group = new QGroupBox(QStringLiteral("Proxy"), f.window.get());
             group->setGeometry(10, 40, 200, 80);
             f.label->setParent(group);
             f.label->setGeometry(60, 2, 120, 20);
             f.label->show();
         }, QStringLiteral("past an edge")},
        // A line a little taller than its label, centred: only the room over and under the
        // English letters is cut, but the translation's descenders are.
        {"a translation's descenders cut", [&language](Form& f) {
             delete f.label;
             f.label = new TranslatedLabel("Address", f.window.get());
             f.label->setGeometry(20, 60, 120, 10);
             drivershell::languageTranslators() = {&language};
             QCoreApplication::installTranslator(&language);
         }, QStringLiteral("cut")},
        {"a text the file translates left in English", [](Form& f) {
             (new QLabel(QStringLiteral("Proxy Port"), f.window.get()))->setGeometry(150, 20, 120, 20);
         }, QStringLiteral("untranslated")},
        {"a text looked up that no file holds", [](Form& f) {
             QCoreApplication::installTranslator(&drivershell::missedLookups());
             (new TranslatedLabel("Never collected", f.window.get()))->setGeometry(150, 20, 120, 20);
         }, QStringLiteral("not collected")},
        // The fitting rule placed the label; its form moved it, or gave it a smaller font, after.
        {"a label moved from the place its English text fits", [](Form& f) {
             LabelFit::fit(f.label);
             f.label->move(20, 100);
         }, QStringLiteral("moved in English")},
        {"a label smaller than its English text needs", [](Form& f) {
             LabelFit::fit(f.label);
             f.label->setStyleSheet(QStringLiteral("font-size: 9px;"));
         }, QStringLiteral("smaller in English")},
        // Every control a user reads.
        {"a push button too narrow for its text", [](Form& f) {
             (new QPushButton(QStringLiteral("Start Voice Conference"), f.window.get()))
                 ->setGeometry(150, 20, 80, 24);
         }, QStringLiteral("text cut")},
        {"a push button whose text ends with \"…\"", [](Form& f) {
             auto* button = new QPushButton(f.window.get());
             button->setGeometry(150, 20, 80, 24);
             button->setText(button->fontMetrics().elidedText(
                 QStringLiteral("Start Voice Conference"), Qt::ElideRight, 60));
         }, QString()},
        {"a push button that draws part of its text", [](Form& f) {
             (new ShortenedButton(QStringLiteral("Cancel"), f.window.get()))
                 ->setGeometry(150, 20, 100, 24);
         }, QStringLiteral("text cut")},
        {"a check box's text past its right edge", [](Form& f) {
             (new QCheckBox(QStringLiteral("Create connection log"), f.window.get()))
                 ->setGeometry(150, 20, 70, 20);
         }, QStringLiteral("text cut")},
        {"a check box whose text stands beside it in a label", [](Form& f) {
             (new QCheckBox(QStringLiteral("Create connection log"), f.window.get()))
                 ->setGeometry(150, 20, 16, 20);
         }, QString()},
        {"a radio button's text past the window's edge", [](Form& f) {
             (new QRadioButton(QStringLiteral("Microphone and Speakers"), f.window.get()))
                 ->setGeometry(200, 20, 200, 20);
         }, QStringLiteral("past an edge")},
        {"a tab's text wider than its tab", [](Form& f) {
             tabsWith(f.window.get(), Qt::ElideNone);
         }, QStringLiteral("text cut")},
        {"a tab's text ending with \"…\"", [](Form& f) {
             tabsWith(f.window.get(), Qt::ElideRight);
         }, QString()},
        {"a list's row wider than the list", [](Form& f) {
             listWith(f.window.get(), Qt::ElideNone);
         }, QStringLiteral("text cut")},
        {"a list's row ending with \"…\"", [](Form& f) {
             listWith(f.window.get(), Qt::ElideRight);
         }, QString()},
        {"a tree's row wider than the tree", [](Form& f) {
             auto* tree = new QTreeWidget(f.window.get());
             tree->setGeometry(150, 20, 120, 80);
             tree->setHeaderHidden(true);
             tree->setTextElideMode(Qt::ElideNone);
             tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
             auto* top = new QTreeWidgetItem(tree, {QStringLiteral("Sales")});
             new QTreeWidgetItem(top, {kLongRow});
             tree->expandAll();
         }, QStringLiteral("text cut")},
        {"a read-only field's text wider than the field", [](Form& f) {
             auto* field = new QLineEdit(kLongRow, f.window.get());
             field->setReadOnly(true);
             field->setGeometry(150, 20, 120, 22);
         }, QStringLiteral("text cut")},
        {"a placeholder ending with \"…\"", [](Form& f) {
             auto* field = new QLineEdit(f.window.get());
             field->setPlaceholderText(kLongRow);
             field->setGeometry(150, 20, 120, 22);
         }, QString()},
        {"a placeholder under another field", [](Form& f) {
             auto* field = new QLineEdit(f.window.get());
             field->setPlaceholderText(QStringLiteral("Name"));
             field->setGeometry(150, 20, 120, 22);
             (new QLineEdit(f.window.get()))->setGeometry(140, 15, 60, 30);
         }, QStringLiteral("covered")},
        {"a button under a label's background", [](Form& f) {
             (new QPushButton(QStringLiteral("OK"), f.window.get()))->setGeometry(150, 20, 80, 24);
             auto* notice = new QLabel(QString(), f.window.get());
             notice->setObjectName(QStringLiteral("m_lblNotice"));
             notice->setGeometry(140, 10, 100, 40);
             qApp->setStyleSheet(QStringLiteral("QLabel#m_lblNotice { background: white; }"));
         }, QStringLiteral("covered")},
        {"a busy notice over a list's rows", [](Form& f) {
             listWith(f.window.get(), Qt::ElideRight);
             auto* busy = new QLabel(QStringLiteral("Connecting..."), f.window.get());
             busy->setObjectName(QStringLiteral("m_lblBusy"));
             busy->setGeometry(160, 25, 100, 30);
             qApp->setStyleSheet(QStringLiteral("QLabel#m_lblBusy { background: white; }"));
         }, QString()},
    };
    for (const Planted& c : cases) {
        Form form;
        c.plant(form);
        const QStringList findings = form.findings();
        EXPECT_EQ(kinds(findings), c.finding) << c.fault << ":\n"
                                              << findings.join(QLatin1Char('\n')).toStdString();
        popup.reset();
        qApp->setStyleSheet(QString());
        QCoreApplication::removeTranslator(&language);
        QCoreApplication::removeTranslator(&drivershell::missedLookups());
        drivershell::languageTranslators().clear();
    }
    drivershell::useCheckedFile(QString());
}

// A menu is a window of its own: its entries show whole at the size it opens at.
TEST(WindowCheck, FindsAMenuEntryCutAndNothingInAMenuAtItsOwnSize) {
    QMenu menu;
    menu.setStyleSheet(kFormFont);
    menu.addAction(QStringLiteral("Request Remote Control"));
    menu.addAction(QStringLiteral("Quit"));
    drivershell::settleLanguageChange();
    EXPECT_EQ(kinds(drivershell::findingsIn(menu, "planted")), QString());
    menu.setFixedWidth(60);
    menu.show();
    drivershell::settleLanguageChange();
    EXPECT_EQ(kinds(drivershell::findingsIn(menu, "planted")), QStringLiteral("text cut"));
}

namespace {

// A language that marks every planted text with its name.
class MarkedLanguage : public QTranslator {
public:
    explicit MarkedLanguage(const char* mark) : mark(QString::fromLatin1(mark)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        return qstrcmp(context, "Planted") == 0 ? mark + QString::fromUtf8(source) : QString();
    }

private:
    QString mark;
};

QString planted(const char* source) {
    return QCoreApplication::translate("Planted", source);
}

// A window with a text of each kind the comparison lists; it sets them all again on a language
// change, or only its label's.
class LanguageWindow : public QWidget {
public:
    explicit LanguageWindow(bool followsWhole) : followsWhole(followsWhole) {
        setFixedSize(300, 200);
        label = new QLabel(this);
        label->setGeometry(10, 10, 200, 20);
        button = new QPushButton(this);
        button->setGeometry(10, 40, 100, 24);
        button->setMenu(new QMenu(this));
        entry = button->menu()->addAction(QString());
        field = new QLineEdit(this);
        field->setGeometry(10, 70, 200, 22);
        list = new QListWidget(this);
        list->setGeometry(10, 100, 200, 60);
        list->addItem(QString());
        setTexts();
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) {
            if (followsWhole)
                setTexts();
            else
                label->setText(planted("Address"));
        }
        QWidget::changeEvent(event);
    }

private:
    void setTexts() {
        label->setText(planted("Address"));
        setWindowTitle(planted("Settings"));
        button->setText(planted("Options"));
        entry->setText(planted("Quit"));
        field->setPlaceholderText(planted("Name"));
        list->item(0)->setText(planted("Standard Profile"));
        button->setToolTip(planted("More options"));
    }

    bool followsWhole;
    QLabel* label;
    QPushButton* button;
    QAction* entry;
    QLineEdit* field;
    QListWidget* list;
};

// What the window made in `earlier` and turned into `later` shows that the same window made in
// `later` does not.
QStringList keptAfterTheChange(bool followsWhole) {
    MarkedLanguage earlier("A:");
    MarkedLanguage later("B:");
    QCoreApplication::installTranslator(&earlier);
    LanguageWindow changed(followsWhole);
    drivershell::changeLanguage({&earlier}, {&later}, QStringLiteral("b"));
    LanguageWindow madeIn(followsWhole);
    const QStringList shown = drivershell::shownTexts(madeIn, "planted");
    QStringList kept;
    for (const QString& line : drivershell::shownTexts(changed, "planted"))
        if (!shown.contains(line))
            kept << line;
    QCoreApplication::removeTranslator(&later);
    return kept;
}

} // namespace

TEST(WindowCheck, TheComparisonFindsATitleMenuEntryPlaceholderRowAndTooltipKeptFromTheEarlierLanguage) {
    EXPECT_EQ(keptAfterTheChange(true), QStringList());
    const QString kept = keptAfterTheChange(false).join(QLatin1Char('\n'));
    for (const char* shown : {"title \"A:Settings\"", "QPushButton \"A:Options\"",
                              "menu entry \"A:Quit\"", "placeholder \"A:Name\"",
                              "row \"A:Standard Profile\"", "tooltip \"A:More options\""})
        EXPECT_TRUE(kept.contains(QLatin1String(shown))) << shown << " in:\n" << kept.toStdString();
    EXPECT_FALSE(kept.contains(QLatin1String("A:Address"))) << kept.toStdString();
}
