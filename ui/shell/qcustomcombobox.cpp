/*
 * A combo box whose rows live in its own pop-up list widget instead of the base class's model.
 * `current` holds the chosen row and `shown` the text drawn in the box, which may differ from that
 * row's text; paintEvent draws `shown` elided to fit the field. A left press opens or closes the
 * pop-up, and a click or Enter on an enabled row sets both, closes it and emits itemClicked and
 * activated, while Escape only closes it. ElidingComboBox draws a plain combo box's text the same
 * elided way.
 */
#include "ui/shell/qcustomcombobox.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>

QCustomComboBox::QCustomComboBox(QWidget* parent) : QComboBox(parent), list(new QListWidget(this)) {
    list->setObjectName(QStringLiteral("m_comboList"));
    // As a Popup window, the list floats above other windows and closes itself on a click outside
    // it.
    list->setWindowFlags(Qt::Popup);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->installEventFilter(this);
    list->hide();
    setMaxVisibleItems(8);
    connect(list, &QListWidget::itemClicked, this, &QCustomComboBox::onListClicked);
}

QCustomComboBox::~QCustomComboBox() = default;

void QCustomComboBox::clear() {
    // `current` is kept, and the box draws no text until a row is chosen or a text is set.
    list->clear();
    shown.clear();
    update();
}

void QCustomComboBox::addItem(const QString& text, const QVariant& data) {
    auto* row = new QListWidgetItem(text);
    row->setData(Qt::UserRole, data);
    addItem(row);
}

void QCustomComboBox::addItem(const QIcon& icon, const QString& text, const QVariant& data) {
    auto* row = new QListWidgetItem(icon, text);
    row->setData(Qt::UserRole, data);
    addItem(row);
}

void QCustomComboBox::addItem(QListWidgetItem* item) {
    if (item)
        list->addItem(item);
}

void QCustomComboBox::removeItem(int index) {
    delete list->takeItem(index);
}

void QCustomComboBox::setItemEnabled(QListWidgetItem* item, bool enabled) {
    if (!item)
        return;
    item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled
                           : item->flags() & ~Qt::ItemIsEnabled);
}

QListWidgetItem* QCustomComboBox::item(int index) const {
    return list->item(index);
}

void QCustomComboBox::setCurrentIndex(int index) {
    // An index without a row still becomes current, but the shown text stays as it was.
    current = index;
    if (QListWidgetItem* row = list->item(index)) {
        list->setCurrentItem(row);
        shown = row->text();
    }
    update();
}

QVariant QCustomComboBox::itemData(int index) const {
    const QListWidgetItem* row = list->item(index);
    return row ? row->data(Qt::UserRole) : QVariant(0);
}

int QCustomComboBox::findData(const QVariant& data) const {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole) == data)
            return i;
    return -1;
}

int QCustomComboBox::findText(const QString& text) const {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text)
            return i;
    return -1;
}

void QCustomComboBox::setItemText(int index, const QString& text) {
    QListWidgetItem* row = list->item(index);
    if (!row)
        return;
    // A box showing this row shows its new text (a language change renames the rows); a text its
    // owner set in its stead stays.
    if (index == current && shown == row->text()) {
        shown = text;
        update();
    }
    // The text is changed only after the test, which compares `shown` with the row's old text.
    row->setText(text);
}

QString QCustomComboBox::itemText(int index) const {
    const QListWidgetItem* row = list->item(index);
    return row ? row->text() : QString();
}

void QCustomComboBox::setEditText(const QString& text) {
    shown = text;
    update();
}

int QCustomComboBox::count() const {
    return list->count();
}

bool QCustomComboBox::isPopupVisible() const {
    return list->isVisible();
}

void QCustomComboBox::showPopup() {
    if (list->count() == 0)
        return;
    // A pop-up window does not inherit its owner's font: the rows read like the combo.
    list->setFont(font());
    // With the default of 8 and 12 rows, 8 rows are shown and the list scrolls; with 3 rows, all 3
    // are shown.
    const int rows = qMin(list->count(), qMax(1, maxVisibleItems()));
    const int rowHeight = qMax(list->sizeHintForRow(0), fontMetrics().height() + 4);
    // As wide as the longest row, beside the scroll bar a list longer than its rows shows; the
    // combo itself keeps its size.
    list->ensurePolished();
    const int scrollBar =
        rows < list->count() ? list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list)
                             : 0;
    const int listWidth =
        qMax(width(), list->sizeHintForColumn(0) + 2 * list->frameWidth() + scrollBar + 8);
    // For a combo 120 wide, a longest row of 150, a frame of 1 and a scroll bar of 16, the list is
    // max(120, 150 + 2 + 16 + 8) = 176 wide.
    list->setFixedSize(listWidth, rows * rowHeight + 2 * list->frameWidth());
    // Right to left the list hangs from the combo's right edge.
    const int x = layoutDirection() == Qt::RightToLeft ? width() - listWidth : 0;
    // In that example, right to left, x is 120 − 176 = −56, so the list's right edge lines up with
    // the combo's.
    list->move(mapToGlobal(QPoint(x, height())));
    if (QListWidgetItem* row = list->item(current))
        list->setCurrentItem(row);
    list->show();
    // The focus goes to the list, so the event filter then sees its keys.
    list->setFocus();
}

void QCustomComboBox::hidePopup() {
    list->hide();
}

void QCustomComboBox::mousePressEvent(QMouseEvent* event) {
    // Clicked is emitted for every press, whatever the button or the enabled state. The base
    // class's handler is not called, so its own pop-up never opens.
    emit Clicked();
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    if (list->isVisible())
        hidePopup();
    else
        showPopup();
}

void QCustomComboBox::paintEvent(QPaintEvent*) {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style option is filled from the base class's state, then its icon is cleared and `shown`
    // is drawn in place of its text.
    option.currentIcon = QIcon();
    paintComboBoxElided(*this, option, shown);
}

void paintComboBoxElided(QComboBox& box, QStyleOptionComboBox& option, const QString& text) {
    // The box keeps its size: a text longer than its field ends in "…" instead of being cut
    // mid-word at the field's edge, which the style draws its text up to, a pixel inside.
    const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, &box);
    // For a field 100 pixels wide, the text is cut to fit 98, and its last visible part is
    // replaced by the ellipsis.
    option.currentText = box.fontMetrics().elidedText(text, Qt::ElideRight, field.width() - 2);
    QStylePainter painter(&box);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

ElidingComboBox::ElidingComboBox(QWidget* parent) : QComboBox(parent) {}

void ElidingComboBox::paintEvent(QPaintEvent*) {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    paintComboBoxElided(*this, option, option.currentText);
}

bool QCustomComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            hidePopup();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter chooses the highlighted row as a click would, so a disabled row is refused
            // here too.
            onListClicked(list->currentItem());
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void QCustomComboBox::onListClicked(QListWidgetItem* item) {
    // A disabled row is shown but cannot be chosen.
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return;
    const int row = list->row(item);
    current = row;
    shown = item->text();
    hidePopup();
    update();
    emit itemClicked(item);
    // activated carries the list's row index, and the base class's own current index is not
    // changed.
    emit activated(row);
}
