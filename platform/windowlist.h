#pragma once

#include <QList>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

// The on-screen windows of every program, as the full-screen presentation check reads them. On
// Mac OS X the window server hands out such a list; X11 has no dependable
// equivalent without a window manager's help, so the installed list is empty there and the check
// answers false. Tests install a list of their own.
class WindowList {
public:
    struct Entry {
        std::optional<QRectF> bounds;
        std::optional<QString> windowName;
        std::optional<QString> ownerName;
        // Absent when the entry has none or it does not read as a number.
        std::optional<qint64> ownerPid;
    };
    struct Application {
        qint64 pid = 0;
        QString localizedName;
    };

    virtual ~WindowList() = default;
    // The visible windows, front to back without desktop elements; nothing when no list can be
    // had.
    virtual std::optional<QList<Entry>> onScreenWindows() const { return QList<Entry>(); }
    virtual QList<Application> runningApplications() const { return {}; }

    // The list the check reads (an empty one until another is installed); null puts the empty
    // one back. GUI thread.
    static const WindowList& installed();
    static void install(std::shared_ptr<const WindowList> list);
};
