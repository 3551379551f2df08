#pragma once

#include <QObject>
#include <QRect>
#include <QSharedPointer>

namespace platform {

// The monitors of the desktop as the capture and window code see them: how many, which one is
// primary, where each lies (in screen points) and the area the desktop spans. The process has one
// layout, read from Qt unless a test puts a table of its own in place.
class ScreenLayout : public QObject {
    Q_OBJECT
public:
    ~ScreenLayout() override = default;

    virtual int screenCount() const = 0;
    // 0 when there is no screen at all.
    virtual int primaryScreen() const = 0;
    // The screen's geometry; the empty rectangle (0, 0) to (-1, -1) for an index that names no
    // screen. -1 names the primary screen.
    virtual QRect screenGeometry(int index) const = 0;
    // The geometry less panels and docks, likewise.
    virtual QRect availableGeometry(int index) const = 0;
    // The bounding rectangle of every screen; empty without screens.
    virtual QRect desktopGeometry() const = 0;

    // The process's layout, made on first use from Qt's screens (on the GUI thread).
    static QSharedPointer<ScreenLayout> instance();
    // Puts another layout in place for everything that asks afterwards (tests); null returns to
    // Qt's.
    static void setInstance(QSharedPointer<ScreenLayout> layout);

signals:
    // A screen came or went; the argument is the new count.
    void screenCountChanged(int count);
    // The geometry of the screen with this index changed.
    void resized(int index);

protected:
    ScreenLayout() = default;
};

}  // namespace platform
