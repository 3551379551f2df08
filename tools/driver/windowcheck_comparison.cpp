// What a window shows, to compare a window turned into a language with the same window made in it.
#include "tools/driver/windowcheck_parts.h"

#include "ui/shell/qcustomcombobox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QAction>
#include <QMenu>
#include <QTabBar>
#include <QWidget>

namespace drivershell {

namespace {

void addMenu(const QWidget& menu, std::vector<ShownText>& texts) {
    for (const QAction* action : menu.actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        if (!action->text().isEmpty())
            texts.push_back({action, "", action->text()});
    }
}

} // namespace

std::vector<ShownText> textsOn(QWidget& window) {
    std::vector<ShownText> texts;
    auto shown = [&window](const QWidget* widget) {
        return widget == &window || widget->isVisibleTo(&window);
    };
    auto add = [&texts](const QObject* object, const char* kind, const QString& text) {
        if (!text.isEmpty())
            texts.push_back({object, kind, text});
    };
    if (qobject_cast<const QMenu*>(&window))
        addMenu(window, texts);
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // A language list shows the language chosen in it: the driver turns the windows into
        // another without choosing it there.
        if (!shown(widget) || widget->objectName() == QLatin1String("m_comboLanguage"))
            continue;
        if (auto* label = qobject_cast<const QLabel*>(widget))
            add(label, "", label->text());
        else if (auto* button = qobject_cast<const QAbstractButton*>(widget))
            add(button, "", button->text());
        else if (auto* group = qobject_cast<const QGroupBox*>(widget))
            add(group, "", group->title());
        else if (auto* custom = qobject_cast<const QCustomComboBox*>(widget))
            add(custom, "", custom->currentText());
        else if (auto* box = qobject_cast<const QComboBox*>(widget))
            add(box, "", box->currentText());
        else if (auto* tabs = qobject_cast<const QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs, "", tabs->tabText(i));
    }
    return texts;
}

QStringList shownTexts(QWidget& window, const char* picture) {
    QStringList lines;
    if (madeWithItsTexts(window))
        return lines;
    for (const ShownText& shown : textsOn(window)) {
        const QString name = *shown.kind ? nameOf(shown.object) + QLatin1Char(' ') +
                                               QLatin1String(shown.kind)
                                         : nameOf(shown.object);
        lines << QStringLiteral("shows: %1: %2 \"%3\"")
                     .arg(QString::fromLatin1(picture), name, shown.text.simplified());
    }
    lines.sort();
    return lines;
}

} // namespace drivershell
