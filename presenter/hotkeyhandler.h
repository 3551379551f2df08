#pragma once

#include <QHash>
#include <QObject>
#include <QPair>

#include <atomic>
#include <memory>
#include <set>

namespace platform {
class HotkeyBackend;
}
class HotkeyListener;

// System-wide hot keys: combinations registered once, grabbed from start() to stop() only (the
// desktop has them otherwise), and each press reported to the listener on the GUI thread.
//
// A combination is a Qt modifier value (Qt::KeyboardModifiers bits) and a key code of the
// presenter's keyboard, as the presenter's key tables name them.
//
// Make it, register and press on the GUI thread. start() and stop() may be called from any
// thread: elsewhere than on the GUI thread they are queued to it and return at once, since the
// GUI thread may be waiting for the caller.
class HotkeyHandler {
public:
    // On the X display of the environment.
    HotkeyHandler();
    explicit HotkeyHandler(std::unique_ptr<platform::HotkeyBackend> backend);
    HotkeyHandler(const HotkeyHandler&) = delete;
    HotkeyHandler& operator=(const HotkeyHandler&) = delete;
    virtual ~HotkeyHandler();

    // Not owned; set before start(). Any thread.
    void setListener(HotkeyListener* listener);
    HotkeyListener* getListener() const;

    // Registers a combination under the next id. The id is taken whether or not the system
    // lets the combination go; false, with nothing recorded, when another program holds it.
    bool addHotkey(unsigned int modifiers, unsigned int key);
    // Forgets a combination (let go if grabbed); false when it was not registered.
    bool removeHotkey(unsigned int modifiers, unsigned int key);

    // Grabs every registered combination and reports presses. Installed only when every grab
    // went through; a second start() once installed does nothing, one after a failed grab tries
    // again.
    void start();
    // Lets go whatever start() grabbed and stops reporting, installed or not.
    void stop();
    // Whether the last start() grabbed every combination and presses are reported.
    bool isInstalled() const { return installed.load(); }

    // Qt modifier bits as the presenter's native modifier masks.
    static unsigned int nativeModifiers(unsigned int modifiers);
    // The key code of the key that types the Qt key's character on the current keyboard; 0 when
    // none does.
    unsigned int nativeKeycode(unsigned int key);

private:
    // Runs `call` on the GUI thread: now when already there, else queued.
    template <typename Call>
    void onGuiThread(Call call);
    void install();
    void uninstall();
    void onHotKeyPressed(unsigned int id);

    std::unique_ptr<platform::HotkeyBackend> backend;
    std::atomic<HotkeyListener*> listener{nullptr};
    unsigned int hotKeySerial = 0;
    QHash<QPair<unsigned int, unsigned int>, unsigned int> keyIDs;
    // Ids grabbed since start(), whether or not the installation as a whole succeeded.
    std::set<unsigned int> grabbedIDs;
    bool delivering = false;
    std::atomic<bool> installed{false};
    // Lives on the GUI thread: queued calls go to it, and die with it.
    QObject guiContext;
};
