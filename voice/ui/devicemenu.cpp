/*
 * Builds and shows a popup menu of sound devices. fill replaces the entries, and each action is
 * mapped through a QSignalMapper to its descriptor string, which is re-emitted as chosen. The menu
 * is held by a QPointer, so once it is destroyed with its button, clear, fill and popUpAtCursor
 * leave it alone. Static helpers place the popup, turn a press on a level bar into 0 to 100, and
 * mark a direction without devices.
 */
#include "voice/ui/devicemenu.h"

#include "ui/shell/inputwidgets.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QSignalMapper>
#include <QWidget>

#include <algorithm>

DeviceMenu::DeviceMenu(QWidget* button, QObject* owner)
    : QObject(owner), deviceMenu(new QMenu(button)), mapper(new QSignalMapper(owner)),
      selectedIcon(QStringLiteral(":/images/app_sel/showAll.png")),
      otherIcon(QStringLiteral(":/images/app_sel/hideall.png")) {
    deviceMenu->setWindowOpacity(0.99);
    connect(mapper, &QSignalMapper::mappedString, this, &DeviceMenu::chosen);
}

void DeviceMenu::clear() {
    // Mappings are removed before the menu's clear deletes its actions, so the mapper keeps no
    // pointers to deleted entries.
    for (QAction* entry : entries)
        mapper->removeMappings(entry);
    entries.clear();
    if (deviceMenu)
        deviceMenu->clear();
}

bool DeviceMenu::fill(const QStringList& names, const QStringList& descriptors,
                      const QString& selected) {
    clear();
    bool found = false;
    // Names or descriptors beyond the shorter list are ignored.
    const int count = std::min(names.size(), descriptors.size());
    for (int i = 0; i < count && deviceMenu; ++i) {
        // An empty selection never matches, so an empty descriptor is never marked as chosen.
        const bool isSelected = !selected.isEmpty() && descriptors[i] == selected;
        found = found || isSelected;
        QString text = names[i];
        // For example, "A&B" becomes "A&&B", which shows "A&B" rather than a shortcut on B.
        text.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* entry = deviceMenu->addAction(isSelected ? selectedIcon : otherIcon, text);
        connect(entry, &QAction::triggered, mapper, qOverload<>(&QSignalMapper::map));
        mapper->setMapping(entry, descriptors[i]);
        entries.append(entry);
    }
    if (deviceMenu)
        deviceMenu->setStyleSheet(QStringLiteral("border: none; background: none"));
    return found;
}

QPoint DeviceMenu::popUpPosition(const QPoint& cursor, int width) {
    // For example, a pointer at (50, 200) with width 120 gives (1, 210).
    return QPoint(std::max(1, cursor.x() - width), std::max(1, cursor.y() + 10));
}

void DeviceMenu::popUpAtCursor() {
    if (!deviceMenu)
        return;
    deviceMenu->exec(popUpPosition(QCursor::pos(), deviceMenu->sizeHint().width()));
}

int DeviceMenu::levelAt(int x, int width) {
    // Over the last pixel, not the width: otherwise a lowered level never gets back to 100.
    if (x <= 0 || width <= 1)
        return 0;
    // For example, with width 101, x = 50 gives 50 and x = 100 gives 100; anything past the last
    // pixel is clamped to 100.
    return std::min(100, x * 100 / (width - 1));
}

void DeviceMenu::clearBoth(DeviceMenu* playback, DeviceMenu* capture) {
    if (!playback || !capture)
        return;
    playback->clear();
    capture->clear();
}

void DeviceMenu::markPresence(QWidget* redMark, QProgressBar* bar, bool present) {
    redMark->setVisible(!present);
    auto* audioBar = qobject_cast<AudioProgressBar*>(bar);
    if (!audioBar)
        return;
    if (present)
        audioBar->setCustomizedAudioStyle();
    else
        audioBar->setCustomizedDisabledAudioStyle();
}
