// The driver's window check against windows with one fault planted in each: a label a control
// covers whole, one that a group box's frame or a label's background from the application's style
// sheet lies over, a pop-up window over a form's label, a box's text cut, a group title cut, a text
// past a frame's edge or in a group box's title, a translation whose descenders its label cuts
// where the English text shows whole, a text the language's file translates left in English, a
// text looked up that no file holds, a label moved from its design place or made smaller where
// its English text fits it; and the same forms without the fault, where it finds nothing.
#include "tools/driver/windowcheck.h"

#include "ui/shell/labelfit.h"

#include <QApplication>
#include <QFile>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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
