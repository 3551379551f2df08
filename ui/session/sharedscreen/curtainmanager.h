#pragma once

#include "runtime/array.h"
#include "runtime/string.h"

#include <QIcon>
#include <mutex>
#include <QObject>
#include <QRect>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>

class DesktopMonitor;
class VideoFrame;

// One running application as the platform lists it.
class ProcessInfo {
public:
    ProcessInfo() = default;
    ProcessInfo(unsigned long processId, const String& file) : pid(processId), fileName(file) {}
    virtual ~ProcessInfo() = default;

    unsigned long pid = 0;
    String fileName;
};

// The executable of the last listed process with that id, or "???" when none has it.
String getProcessFileName(unsigned long pid, const Array<ProcessInfo, int>& list);

// Masks the hidden items out of a frame where the platform can; nothing is masked here.
class CurtainEngine {
public:
    virtual ~CurtainEngine() = default;
};

// The presenter's list of shareable items (new applications, desktop, taskbar and system windows,
// wallpaper, the program's own windows, then the running applications where the platform lists
// them), which says what viewers may see, and the live preview of the shared picture for the
// views that show the list. Nothing is masked on this platform: the one item with an effect is
// the own windows', which says whether the program's windows are captured.
class CurtainManager : public QObject {
    Q_OBJECT
public:
    // A view mirroring the list; not owned. onPreviewUpdated also comes on capture threads: the
    // listener takes the frame's pixels there and moves GUI work to the GUI thread itself.
    class EventListener {
    public:
        virtual ~EventListener() = default;
        virtual bool isVisible() = 0;
        virtual void lockGUI() = 0;
        virtual void unlockGUI() = 0;
        virtual void onItemAdded(int id, QString const& text, QString const& tooltip, QIcon icon,
                                 bool shown) = 0;
        virtual void onItemRemoved(int index) = 0;
        virtual void onItemChanged(int index, QString const& text, QString const& tooltip,
                                   QIcon const& icon) = 0;
        virtual void onItemStateChanged(int index, bool shown) = 0;
        virtual void onListStateChanged(bool) = 0;
        virtual void onListCleared() = 0;
        virtual void onPreviewUpdated(VideoFrame* frame) = 0;
        virtual void onPropertiesUpdated() = 0;
        virtual void onColorChanged(int colour) = 0;
    };

    struct ItemInfo {
        int id = 0;
        bool shown = false;
        QString text;
        QString tooltip;
        QIcon icon;
    };

    // The fixed items, always at these indices.
    enum Item { NewApplications, Desktop, TaskbarAndSystem, Wallpaper, OwnWindows, ItemCount };

    explicit CurtainManager(QObject* parent = nullptr);
    ~CurtainManager() override;

    void onCreate();
    // Rebuilds the list: five fixed items, then the applications (none here).
    void initialize();
    bool isInitialized() const { return initialized.load(); }
    void retranslate();
    void setItemText(int index, const QString& text, const QString& tooltip);
    void addElement(int id, const QString& text, const QString& tooltip, const QIcon& icon,
                    bool shown);
    void fillList();
    void update();
    void getEnabledDisabledApplications(Array<int, int>& enabled, Array<int, int>& disabled);

    void setItemState(int index, bool shown);
    bool getItemState(int index) const;
    int getItemCount() const;
    void showAll();
    void hideAll();
    void setHideDesktop(bool hide);
    void setHideTaskbarAndSystem(bool hide);
    void setHideWallpaper(bool hide);
    void setHideLumo2(bool hide);
    void setShowNewApps(bool show);
    void enableSASMode(bool on) { sasMode = on; }
    bool areAllShown() const { return allShown; }

    // Nothing to cover or to register on this platform.
    void setCoverLayeredWindows(bool) {}
    void registerWhiteboardWindow(int) {}
    void registerViewerClickPointer(unsigned long) {}
    void unregisterViewerClickPointer(unsigned long) {}

    // White; the colour is not kept.
    int getCurtainColor() const { return -1; }
    void setCurtainColor(int colour);
    void updateProperties();
    void onUpdateParticipantList();

    void addEventListener(EventListener* listener);
    void removeEventListener(EventListener* listener);
    bool hasEventListener(EventListener* listener) const;

    // Capture threads.
    void coverScreen(VideoFrame* frame);
    // Whether a remote click or key may reach the point (not 0) or the curtain keeps it away (0).
    // Every point may here; a test may put an answer of its own in place (empty: the curtain's).
    int hitTest(int x, int y) const;
    void setHitTestForTests(std::function<int(int x, int y)> answer);
    // Any thread: the filtered frame to every visible listener; the caller keeps the frame.
    void notifyPreviewUpdated(VideoFrame* frame);

    // The preview timer, for tests that drive the ticks themselves.
    QTimer& previewTimer() { return timer; }

private slots:
    void onTimer();

private:
    void notifyItemAdded(int id, const QString& text, const QString& tooltip, const QIcon& icon,
                         bool shown);
    void notifyItemRemoved(int index);
    void notifyItemChanged(int index, const QString& text, const QString& tooltip,
                           const QIcon& icon);
    void notifyItemStateChanged(int index, bool shown);
    void notifyListCleared();
    void notifyPropertiesUpdated();
    void notifyColorChanged(int colour);
    void setFixedItemHidden(int index, bool hide);
    template <typename Call> void notifyAll(Call call);

    Array<ItemInfo, int> items;
    Array<int, int> runningApplications;
    Array<ProcessInfo, int> runningProcesses;
    Array<int, int> enabledApplications;
    Array<int, int> disabledApplications;
    Array<EventListener*, int> listeners;
    std::atomic<bool> initialized{false};
    bool sasMode = false;
    bool ownWindowsHidden = true;
    std::atomic<bool> allShown{false};
    std::atomic<int> viewerCount{0};
    QSharedPointer<DesktopMonitor> desktopMonitor;
    QTimer timer;
    Array<QRect, int> dirtyRects;
    std::mutex applicationLock;
    mutable std::recursive_mutex listenerLock;
    // The list is rebuilt on the GUI thread while capture threads read its shown flags. Standard
    // locks: the thread checker sees them, where a Qt lock of the uninstrumented library is lost.
    mutable std::mutex itemLock;
    mutable std::mutex hitTestLock;
    std::function<int(int, int)> hitTestForTests;
    CurtainEngine engine;
};
