#pragma once

#include <QComboBox>
#include <QIcon>
#include <QVariant>

class QListWidget;
class QListWidgetItem;
class QStyleOptionComboBox;

// Paints a box of the program's with the text shown in its field, ended with "…" where it is
// longer than the field.
void paintComboBoxElided(QComboBox& box, QStyleOptionComboBox& option, const QString& text);

// Qt's combo box, its shown text ended with "…" where it is longer than the box's field.
class ElidingComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ElidingComboBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The program's combo box: its rows live in a list of its own, shown as the pop-up, and the text
// it shows is set freely by its owner (it need not be a row's). A press emits Clicked() before
// the pop-up opens or closes; a click on an enabled row makes it current, shows its text, closes
// the pop-up and then emits itemClicked and activated. Disabled rows cannot be chosen. GUI
// thread.
//
// The list operations hide QComboBox's own of the same names; call them on a QCustomComboBox.
class QCustomComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit QCustomComboBox(QWidget* parent = nullptr);
    ~QCustomComboBox() override;

    // Empties the list and the shown text; the current index stays.
    void clear();
    void addItem(const QString& text, const QVariant& data = QVariant());
    void addItem(const QIcon& icon, const QString& text, const QVariant& data = QVariant());
    // Takes ownership of the item.
    void addItem(QListWidgetItem* item);
    void removeItem(int index);
    void setItemEnabled(QListWidgetItem* item, bool enabled);
    QListWidgetItem* item(int index) const;
    // Selects a row and shows its text; the index is remembered even without such a row.
    void setCurrentIndex(int index);
    int currentIndex() const { return current; }
    // A row's user data; the int 0 when there is no such row.
    QVariant itemData(int index) const;
    int findData(const QVariant& data) const;
    // The first row whose display text is `text`, or -1.
    int findText(const QString& text) const;
    // Renames a row; a box showing that row's text shows the new one.
    void setItemText(int index, const QString& text);
    QString itemText(int index) const;
    void setEditText(const QString& text);
    QString currentText() const { return shown; }
    int count() const;
    QListWidget* listWidget() const { return list; }
    bool isPopupVisible() const;

    void showPopup() override;
    void hidePopup() override;

signals:
    void Clicked();
    void itemClicked(QListWidgetItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onListClicked(QListWidgetItem* item);

    QListWidget* list;
    QString shown;
    int current = -1;
};
