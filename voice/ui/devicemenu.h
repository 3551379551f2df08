#pragma once

#include <QIcon>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QAction;
class QProgressBar;
class QSignalMapper;
class QWidget;

// The menu of one direction's sound devices behind a 20 x 20 device button: an entry per device,
// the chosen one marked, each entry mapped to its descriptor. Choosing an entry emits `chosen`.
// GUI thread.
class DeviceMenu : public QObject {
    Q_OBJECT
public:
    // The menu is a child of the button; the mapper and this object belong to `owner`.
    DeviceMenu(QWidget* button, QObject* owner);

    QMenu* menu() const { return deviceMenu; }
    const QList<QAction*>& actions() const { return entries; }
    // Unmaps and removes every entry.
    void clear();
    // One entry per position present in both lists (a name and a descriptor at one position
    // belong to one device); `selected` gets the chosen-device icon. A "&" in a name shows as
    // itself. Whether `selected` is among the descriptors.
    bool fill(const QStringList& names, const QStringList& descriptors, const QString& selected);
    // Runs the menu modally to the left of and below the pointer, never at a coordinate below 1.
    void popUpAtCursor();
    // Where popUpAtCursor puts a menu of `width` for a pointer at `cursor`.
    static QPoint popUpPosition(const QPoint& cursor, int width);

    // Creates the menu behind `button` once, its choices going to `handler` of `owner`.
    template <class Owner>
    static void ensure(DeviceMenu*& menu, QWidget* button, Owner* owner,
                       void (Owner::*handler)(QString)) {
        if (menu)
            return;
        menu = new DeviceMenu(button, owner);
        connect(menu, &DeviceMenu::chosen, owner, handler);
    }
    // Empties both menus, once both exist.
    static void clearBoth(DeviceMenu* playback, DeviceMenu* capture);
    // A direction without devices shows its red mark and greys its level bar.
    static void markPresence(QWidget* redMark, QProgressBar* bar, bool present);

    // The level a press at x on a level bar of `width` pixels gives: 0 at the first pixel, 100
    // at the last.
    static int levelAt(int x, int width);

signals:
    void chosen(const QString& descriptor);

private:
    QPointer<QMenu> deviceMenu;
    QSignalMapper* mapper;
    QList<QAction*> entries;
    QIcon selectedIcon;
    QIcon otherIcon;
};
