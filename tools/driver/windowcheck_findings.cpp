// The check's findings in a window: texts left in English or never collected for translation,
// texts that lose letters, and texts covered or past an edge; then, in English, labels cut only
// in the language, and labels that stand elsewhere than their form placed them.
#include "tools/driver/windowcheck_parts.h"

#include "ui/shell/labelfit.h"
#include "ui/shell/qcustomcombobox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QWidget>

#include <cstdio>

namespace drivershell {

QString nameOf(const QObject* object) {
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

bool madeWithItsTexts(const QWidget& window) {
    // The organizer's question on leaving, too: the controller runs it modally, so the presenter's
    // row it builds with its texts never meets a language change.
    return qobject_cast<const QMessageBox*>(&window) || qobject_cast<const QFileDialog*>(&window) ||
           window.inherits("OrganizerSwitchRequestDialog");
}

namespace {

// The lines of the painting that stand across `room`, as a painting of their own.
Painting linesAcross(const Painting& painting, const QRectF& room) {
    Painting part;
    for (size_t i = 0; i < painting.text.size(); ++i)
        if (painting.text[i].intersects(room)) {
            part.text.push_back(painting.text[i]);
            part.runs.push_back(painting.runs[i]);
            part.inks.push_back(painting.inks[i]);
        }
    return part;
}

// A box's shown text shortened where it does not fit, never cut.
bool boxCut(QComboBox& box, const Painting& painting) {
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = false;
    option.frame = box.hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, &box);
    for (const QRectF& line : painting.text)
        if (line.left() < field.left() - 1 || line.right() > field.right() + 2)
            return true;
    return false;
}

} // namespace

QStringList findingsIn(QWidget& window, const char* picture) {
    window.ensurePolished();
    QStringList findings;
    auto report = [picture, &findings](const char* what, const QObject* object,
                                       const QString& text) {
        findings << QStringLiteral("check: %1: %2 %3 \"%4\"")
                        .arg(QString::fromLatin1(picture), QString::fromLatin1(what),
                             nameOf(object), text.simplified().left(80));
    };
    auto shown = [&window](const QWidget* widget) {
        return widget == &window || widget->isVisibleTo(&window);
    };
    // A text looked up that the translation files do not hold: no language can translate it.
    // The toolkit's own classes' contexts are its translations' business.
    static QSet<QPair<QString, QString>> reported;
    const QHash<QString, QSet<QString>>& collected = checkedFile().collected;
    for (const QPair<QString, QString>& lookup : takeMissedLookups()) {
        const bool toolkits = lookup.first.startsWith(QLatin1Char('Q')) &&
                              lookup.first != QLatin1String("QObject") &&
                              !lookup.first.startsWith(QLatin1String("QCustom"));
        if (!collected.value(lookup.first).contains(lookup.second) && !toolkits &&
            !reported.contains(lookup)) {
            reported.insert(lookup);
            findings << QStringLiteral("check: %1: not collected %2 \"%3\"")
                            .arg(QString::fromLatin1(picture), lookup.first,
                                 lookup.second.simplified().left(80));
        }
    }

    // Every text a user reads on the window, bar its title (the window manager draws it), still
    // in English. Made in another language, a box made with its texts keeps that language's.
    const bool keepsItsTexts = !previousTranslators().empty() && madeWithItsTexts(window);
    const QSet<QString>& translated = checkedFile().translated;
    for (const ShownText& text : textsOn(window))
        if (qstrcmp(text.kind, "title") != 0 && !keepsItsTexts && translated.contains(text.text))
            report("untranslated", text.object, text.text);

    // Each control's text in its place: no letter lost, nothing over it, not past an edge.
    Paintings paintings;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        if (!shown(widget))
            continue;
        QWidget* painted = widget;
        const Painting* painting = nullptr;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label == &window || label->text().isEmpty())
                continue;
            painting = &paintings.of(*label);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            painting = &paintings.of(*button);
            // A text wholly beside a box is not on show (a box whose label stands beside it).
            TextRooms rooms;
            rooms.rooms = {QRectF(button->rect())};
            const Painting shownPart = linesAcross(*painting, rooms.rooms.front());
            if (!showsWhole(shownPart, rooms) || losesLetters(shownPart, button->text()))
                report("text cut", button, button->text());
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            // Each line in the tab it stands in the middle of.
            painting = &paintings.of(*tabs);
            for (int i = 0; i < tabs->count(); ++i) {
                TextRooms rooms;
                rooms.rooms = {QRectF(tabs->tabRect(i))};
                Painting own;
                for (size_t line = 0; line < painting->text.size(); ++line)
                    if (rooms.rooms.front().contains(painting->text[line].center())) {
                        own.text.push_back(painting->text[line]);
                        own.runs.push_back(painting->runs[line]);
                        own.inks.push_back(painting->inks[line]);
                    }
                if (!showsWhole(own, rooms))
                    report("text cut", tabs, tabs->tabText(i));
            }
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            painted = view->viewport();
            painting = &paintings.of(*painted);
            // A row wider than the list is cut unless the list scrolls across to it; a header's
            // section is as wide as the user drags it.
            TextRooms rooms;
            rooms.rooms = {QRectF(0, -1e6, painted->width(), 2e6)};
            rooms.acrossOnly = true;
            const bool scrolls = view->horizontalScrollBar()->isVisibleTo(&window) ||
                                 qobject_cast<QHeaderView*>(view);
            if (const int cut = firstCutLine(*painting, rooms); cut >= 0 && !scrolls)
                report("text cut", view, painting->runs[size_t(cut)]);
        } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
            painting = &paintings.of(*menu);
            // A menu not open yet opens at the size its entries ask for.
            TextRooms rooms;
            rooms.rooms = {QRectF(menu->isVisible() ? menu->rect() : QRect(QPoint(), menu->sizeHint()))};
            if (const int cut = firstCutLine(*painting, rooms); cut >= 0)
                report("text cut", menu, painting->runs[size_t(cut)]);
        } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            painting = &paintings.of(*field);
            // A text a user types scrolls within its field; one only read, or the placeholder,
            // shows whole.
            const bool placeholder = field->text().isEmpty();
            TextRooms rooms;
            rooms.rooms = {QRectF(field->rect())};
            if ((placeholder || field->isReadOnly()) && !showsWhole(*painting, rooms))
                report("text cut", field, placeholder ? field->placeholderText() : field->text());
        } else if (auto* box = qobject_cast<QComboBox*>(widget); box && !box->isEditable()) {
            painting = &paintings.of(*box);
            if (boxCut(*box, *painting)) {
                auto* custom = qobject_cast<QCustomComboBox*>(box);
                report("box cut", box, custom ? custom->currentText() : box->currentText());
            }
        } else if (auto* group = qobject_cast<QGroupBox*>(widget); group && !group->title().isEmpty()) {
            // A group box's title shows whole across its box (a script's letters may reach above
            // its top a little: their line's height is its font's, not the letters').
            TextRooms rooms;
            rooms.rooms = {QRectF(group->rect())};
            rooms.acrossOnly = true;
            if (!showsWhole(paintings.of(*group), rooms))
                report("group title cut", group, group->title());
            continue;
        } else {
            continue;
        }
        if (painting->text.empty())
            continue;
        // A notice laid over a list's rows (a busy notice while it loads) stands there on purpose.
        const bool noticesOver = painted != widget;
        const Placement placement = placementOf(*painted, painting->text, paintings, noticesOver);
        auto* label = qobject_cast<QLabel*>(widget);
        const QString said = label ? label->text() : painting->runs.front();
        if (placement.covered)
            report("covered", widget, said);
        if (placement.underWindow)
            report("under a window", widget, said);
        if (placement.pastAnEdge)
            report("past an edge", widget, said);
    }

    // Labels cut in this language; then, in English, whether their English text shows whole, and
    // whether a label whose English text fits its form's place stands there.
    QList<QPointer<QLabel>> labels;
    QHash<QLabel*, QString> texts;
    QSet<QLabel*> cut;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!shown(label) || label == &window)
            continue;
        labels << label;
        texts.insert(label, label->text());
        if (!labelShowsWhole(*label))
            cut.insert(label);
    }
    changeLanguage(languageTranslators(), {}, QStringLiteral("en"));
    QSet<QLabel*> wholeInEnglish;
    for (QLabel* label : labels) {
        if (!label)
            continue;
        if (cut.contains(label) && labelShowsWhole(*label))
            wholeInEnglish.insert(label);
        if (!LabelFit::fitsItsDesign(*label))
            continue;
        if (label->geometry() != LabelFit::designPlace(*label))
            report("moved in English", label, label->text());
        else if (QFontInfo(label->font()).pixelSize() < LabelFit::designPixels(*label))
            report("smaller in English", label, label->text());
    }
    changeLanguage({}, languageTranslators(), checkedLanguage());
    for (QLabel* label : labels)
        if (label && wholeInEnglish.contains(label))
            report("cut", label, texts.value(label));
    return findings;
}

void checkWindow(QWidget& window, const char* picture) {
    if (!checking())
        return;
    inCheckedLanguage([&] {
        for (const QString& line : findingsIn(window, picture) + shownTexts(window, picture))
            std::printf("%s\n", qPrintable(line));
    });
}

} // namespace drivershell
