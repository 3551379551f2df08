/*
 * Reports Qt's screen list as the layout's screens and turns Qt's screen signals into the layout's
 * notices. It sends screenCountChanged when a screen is added or removed or the primary changes,
 * and resized with the screen's current index when one screen's geometry changes. Without a
 * QGuiApplication no signal is connected, and every query answers 0 or an empty QRect.
 */
#include "platform/qtscreenlayout.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

QtScreenLayout::QtScreenLayout() {
    if (!qGuiApp)
        return;
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        // The new screen is watched before the notice, so a listener that reacts to the new count
        // also gets that screen's later resizes.
        watch(screen);
        onScreensChanged();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this] { onScreensChanged(); });
    // The primary screen comes first in the monitor list, so a new primary rebuilds it as well.
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this] { onScreensChanged(); });
}

void QtScreenLayout::watch(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, [this, screen] {
        // The index is looked up when the signal comes, since it shifts as screens before it come
        // and go; a screen no longer listed sends nothing.
        int index = QGuiApplication::screens().indexOf(screen);
        if (index >= 0)
            emit resized(index);
    });
}

void QtScreenLayout::onScreensChanged() {
    emit screenCountChanged(screenCount());
}

QScreen* QtScreenLayout::screenAt(int index) const {
    if (!qGuiApp)
        return nullptr;
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (index == -1)
        return QGuiApplication::primaryScreen();
    return index >= 0 && index < screens.size() ? screens.at(index) : nullptr;
}

int QtScreenLayout::screenCount() const {
    return qGuiApp ? QGuiApplication::screens().size() : 0;
}

int QtScreenLayout::primaryScreen() const {
    if (!qGuiApp)
        return 0;
    int index = QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen());
    // A primary not in the list counts as index 0.
    return index < 0 ? 0 : index;
}

QRect QtScreenLayout::screenGeometry(int index) const {
    QScreen* screen = screenAt(index);
    return screen ? screen->geometry() : QRect();
}

QRect QtScreenLayout::availableGeometry(int index) const {
    QScreen* screen = screenAt(index);
    return screen ? screen->availableGeometry() : QRect();
}

QRect QtScreenLayout::desktopGeometry() const {
    QScreen* screen = screenAt(-1);
    return screen ? screen->virtualGeometry() : QRect();
}

}  // namespace platform
