// What a window shows, every text a user reads on it or in what it offers (its title, its menus'
// entries, its fields' placeholders, its lists' rows, its tooltips), to compare a window turned
// into a language with the same window made in it.
#include "tools/driver/windowcheck_parts.h"

#include "ui/shell/qcustomcombobox.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

namespace drivershell {

namespace {

// A list's rows, and a tree's below them, as far as a user can open them; enough of a long one.
void addRows(const QAbstractItemModel& model, const QModelIndex& parent, int depth,
             const QObject* view, std::vector<ShownText>& texts) {
    // At most 200 rows are read at each level, so a long list yields only its first 200. Every
    // column of each of those rows is read.
    constexpr int kMostRows = 200;
    const int rows = qMin(model.rowCount(parent), kMostRows);
    // The column count is read once for this parent, and every row under it uses that count.
    const int columns = model.columnCount(parent);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QModelIndex index = model.index(row, column, parent);
            const QString text = model.data(index, Qt::DisplayRole).toString();
            // Display texts that are empty are skipped. Each row's text is recorded against the
            // view that shows it, not against the model.
            if (!text.isEmpty())
                texts.push_back({view, "row", text});
        }
        // Descent goes through each row's first column. It stops after depth 3, so at most four
        // levels are read: top-level rows at depth 0 down to rows at depth 3. A row without
        // children reports zero rows, which ends that branch.
        if (depth < 3)
            addRows(model, model.index(row, 0, parent), depth + 1, view, texts);
    }
}

// Takes a QWidget so that a menu bar and a menu can both be walked. The `sub != &menu` test stops
// an entry whose submenu is the menu being walked from recursing into itself.
void addMenu(const QWidget& menu, std::vector<ShownText>& texts) {
    for (const QAction* action : menu.actions()) {
        // A hidden entry's submenu is skipped along with the entry.
        if (!action->isVisible() || action->isSeparator())
            continue;
        if (!action->text().isEmpty())
            texts.push_back({action, "menu entry", action->text()});
        if (const QMenu* sub = action->menu(); sub && sub != &menu)
            addMenu(*sub, texts);
    }
}

} // namespace

std::vector<ShownText> textsOn(QWidget& window) {
    std::vector<ShownText> texts;
    // The window counts as shown even before it opens. Its descendants need only be visible
    // relative to the window, whether or not the window itself is on screen.
    auto shown = [&window](const QWidget* widget) {
        return widget == &window || widget->isVisibleTo(&window);
    };
    // Dropping empty texts means an unset tooltip or placeholder adds no entry.
    auto add = [&texts](const QObject* object, const char* kind, const QString& text) {
        if (!text.isEmpty())
            texts.push_back({object, kind, text});
    };
    add(&window, "title", window.windowTitle());
    // A window that is itself a menu has its entries listed here. None of the loop's branches
    // matches a QMenu.
    if (qobject_cast<const QMenu*>(&window))
        addMenu(window, texts);
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    // Prepending the window puts it through the same branches, so its tooltip and its control
    // texts are listed after its title.
    widgets.prepend(&window);
    for (const QWidget* widget : widgets) {
        // A language list shows the language chosen in it: the driver turns the windows into
        // another without choosing it there.
        if (!shown(widget) || widget->objectName() == QLatin1String("m_comboLanguage"))
            continue;
        add(widget, "tooltip", widget->toolTip());
        if (auto* label = qobject_cast<const QLabel*>(widget)) {
            // A label that is itself the window contributes only its title and tooltip.
            if (widget != &window)
                add(label, "", label->text());
        } else if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            add(button, "", button->text());
            const QMenu* menu = nullptr;
            if (auto* push = qobject_cast<const QPushButton*>(button))
                menu = push->menu();
            else if (auto* tool = qobject_cast<const QToolButton*>(button))
                menu = tool->menu();
            if (menu)
                addMenu(*menu, texts);
        } else if (auto* group = qobject_cast<const QGroupBox*>(widget)) {
            add(group, "", group->title());
        } else if (auto* custom = qobject_cast<const QCustomComboBox*>(widget)) {
            add(custom, "", custom->currentText());
        } else if (auto* box = qobject_cast<const QComboBox*>(widget)) {
            add(box, "", box->currentText());
        } else if (auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(tabs, "", tabs->tabText(i));
                add(tabs, "tooltip", tabs->tabToolTip(i));
            }
        } else if (auto* field = qobject_cast<const QLineEdit*>(widget)) {
            // For a field, only its placeholder is listed. Text a user typed is left out.
            add(field, "placeholder", field->placeholderText());
        } else if (auto* edit = qobject_cast<const QTextEdit*>(widget)) {
            add(edit, "placeholder", edit->placeholderText());
        } else if (auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) {
            add(plain, "placeholder", plain->placeholderText());
        } else if (auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            addMenu(*bar, texts);
        }
        // This test stands outside the else-if chain. Header views are excluded, so section labels
        // are not listed as rows. Rows start at the view's root index, so a view showing a subtree
        // lists only that subtree.
        if (auto* view = qobject_cast<const QAbstractItemView*>(widget);
            view && view->model() && !qobject_cast<const QHeaderView*>(view))
            addRows(*view->model(), view->rootIndex(), 0, view, texts);
    }
    return texts;
}

// Sorting makes two windows' lists comparable line by line whatever their widgets' order. A window
// matched by madeWithItsTexts gives an empty list.
QStringList shownTexts(QWidget& window, const char* picture) {
    QStringList lines;
    if (madeWithItsTexts(window))
        return lines;
    for (const ShownText& shown : textsOn(window)) {
        // An empty kind marks a control's own text, giving just the object's name. Otherwise the
        // name and kind are joined by a space, so a field named m_editName gives "m_editName
        // placeholder".
        const QString name = *shown.kind ? nameOf(shown.object) + QLatin1Char(' ') +
                                               QLatin1String(shown.kind)
                                         : nameOf(shown.object);
        // simplified() folds line breaks and runs of spaces into single spaces, keeping each text
        // on one line. For example, picture "main" and a button m_ok with text "OK" give: shows:
        // main: m_ok "OK".
        lines << QStringLiteral("shows: %1: %2 \"%3\"")
                     .arg(QString::fromLatin1(picture), name, shown.text.simplified());
    }
    lines.sort();
    return lines;
}

} // namespace drivershell
