/*
 * Registers global hot keys through a platform backend and reports each press to a listener. Every
 * combination gets an id from a running serial and is probed first. install starts the backend's
 * delivery and grabs each registered id not yet grabbed; uninstall lets every grab go and stops
 * delivery. Both run only on the GUI thread, where start and stop send them. A press arrives as an
 * id alone, and a scan of keyIDs turns it back into its combination.
 */
#include "presenter/hotkeyhandler.h"

#include "platform/hotkeybackend.h"
#include "presenter/hotkeylistener.h"
#include "runtime/log.h"

#include <QThread>

namespace {

// The character a Qt key types on the presenter's keyboard: control characters, the keyboard's
// function-key values, or the key value's low 16 bits.
unsigned int characterOfKey(unsigned int key) {
    switch (key) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return: return 13;
    case Qt::Key_Enter: return 3;
    case Qt::Key_Insert: return 0xF727;
    case Qt::Key_Delete: return 0xF728;
    case Qt::Key_Pause: return 0xF730;
    case Qt::Key_Print: return 0xF72E;
    case Qt::Key_SysReq: return 0xF731;
    case Qt::Key_Home: return 0xF729;
    case Qt::Key_End: return 0xF72B;
    case Qt::Key_PageUp: return 0xF72C;
    case Qt::Key_PageDown: return 0xF72D;
    case Qt::Key_Left: return 0xF702;
    case Qt::Key_Up: return 0xF700;
    case Qt::Key_Right: return 0xF703;
    case Qt::Key_Down: return 0xF701;
    case Qt::Key_ScrollLock: return 0xF72F;
    case Qt::Key_Menu: return 0xF735;
    case Qt::Key_Help: return 0xF746;
    case Qt::Key_Stop: return 0xF734;
    case Qt::Key_Redo: return 0xF747;
    case Qt::Key_Select: return 0xF741;
    case Qt::Key_Execute: return 0xF742;
    default: break;
    }
    // Function keys count up from 0xF704: Key_F3 gives 0xF704 + 2 = 0xF706.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return 0xF704 + (key - Qt::Key_F1);
    // Any other key keeps its low 16 bits; a Qt letter key such as Key_A is already its character
    // code.
    return key & 0xFFFF;
}

}  // namespace

HotkeyHandler::HotkeyHandler() : HotkeyHandler(platform::HotkeyBackend::createX11()) {}

HotkeyHandler::HotkeyHandler(std::unique_ptr<platform::HotkeyBackend> backend)
    : backend(std::move(backend)) {}

HotkeyHandler::~HotkeyHandler() {
    // Calls still queued from other threads die with the context, so none outlives this.
    uninstall();
}

void HotkeyHandler::setListener(HotkeyListener* newListener) {
    listener.store(newListener);
}

HotkeyListener* HotkeyHandler::getListener() const {
    return listener.load();
}

bool HotkeyHandler::addHotkey(unsigned int modifiers, unsigned int key) {
    // A refused combination still uses up its number, leaving a gap in the ids.
    const unsigned int id = ++hotKeySerial;
    const unsigned int native = nativeModifiers(modifiers);
    if (!backend->probe(native, key)) {
        logWarning(QStringLiteral("Hot key %1 with modifiers 0x%2 is held by another program")
                       .arg(key)
                       .arg(modifiers, 0, 16));
        return false;
    }
    keyIDs.insert(qMakePair(modifiers, key), id);
    // Grabbed at once only while delivery runs, otherwise by the next install. A failed grab here
    // still returns true.
    if (delivering && backend->grab(id, native, key))
        grabbedIDs.insert(id);
    return true;
}

bool HotkeyHandler::removeHotkey(unsigned int modifiers, unsigned int key) {
    const auto pair = qMakePair(modifiers, key);
    if (!keyIDs.contains(pair))
        return false;
    const unsigned int id = keyIDs.take(pair);
    // Only a grabbed id is let go; erase returns 1 just then.
    if (grabbedIDs.erase(id))
        backend->ungrab(id);
    return true;
}

template <typename Call>
void HotkeyHandler::onGuiThread(Call call) {
    // guiContext belongs to the thread that made the handler, so that thread counts as the GUI
    // thread.
    if (QThread::currentThread() == guiContext.thread())
        call();
    else
        QMetaObject::invokeMethod(&guiContext, call, Qt::QueuedConnection);
}

void HotkeyHandler::start() {
    onGuiThread([this] { install(); });
}

void HotkeyHandler::stop() {
    onGuiThread([this] { uninstall(); });
}

void HotkeyHandler::install() {
    if (installed.load())
        return;
    // Delivery is started once and kept across retries. If it fails, the grabs are still tried but
    // the installation is not complete.
    if (!delivering)
        delivering = backend->startDelivery([this](unsigned int id) { onHotKeyPressed(id); });
    bool complete = delivering;
    for (auto it = keyIDs.constBegin(); it != keyIDs.constEnd(); ++it) {
        const unsigned int id = it.value();
        // Ids left grabbed by an earlier, partly failed start are skipped, so a retry grabs only
        // the rest.
        if (grabbedIDs.count(id))
            continue;
        if (backend->grab(id, nativeModifiers(it.key().first), it.key().second)) {
            grabbedIDs.insert(id);
        } else {
            complete = false;
            logWarning(QStringLiteral("Hot key %1 with modifiers 0x%2 could not be grabbed")
                           .arg(it.key().second)
                           .arg(it.key().first, 0, 16));
        }
    }
    if (!delivering)
        logWarning("Hot keys are not delivered: the desktop's key events cannot be received");
    // True only when delivery runs and every grab succeeded.
    installed.store(complete);
}

void HotkeyHandler::uninstall() {
    // Also run by the destructor; with nothing grabbed and no delivery it only resets the flags.
    for (unsigned int id : grabbedIDs)
        backend->ungrab(id);
    grabbedIDs.clear();
    if (delivering)
        backend->stopDelivery();
    delivering = false;
    installed.store(false);
}

void HotkeyHandler::onHotKeyPressed(unsigned int id) {
    QPair<unsigned int, unsigned int> pair(0, 0);
    // A linear scan; an id that is no longer registered leaves (0, 0).
    for (auto it = keyIDs.constBegin(); it != keyIDs.constEnd(); ++it)
        if (it.value() == id)
            pair = it.key();
    // The listener is loaded once, so a concurrent setListener cannot swap it between the check
    // and the call.
    if (HotkeyListener* current = listener.load())
        current->onHotkey(pair.first, pair.second);
}

unsigned int HotkeyHandler::nativeModifiers(unsigned int modifiers) {
    unsigned int native = 0;
    // Qt's Control bit becomes COMMAND and Meta becomes CONTROL: Shift plus Control gives
    // SHIFT|COMMAND.
    if (modifiers & Qt::ShiftModifier)
        native |= platform::HotkeyBackend::SHIFT;
    if (modifiers & Qt::ControlModifier)
        native |= platform::HotkeyBackend::COMMAND;
    if (modifiers & Qt::AltModifier)
        native |= platform::HotkeyBackend::OPTION;
    if (modifiers & Qt::MetaModifier)
        native |= platform::HotkeyBackend::CONTROL;
    if (modifiers & Qt::KeypadModifier)
        native |= platform::HotkeyBackend::NUMERIC_LOCK;
    return native;
}

unsigned int HotkeyHandler::nativeKeycode(unsigned int key) {
    // Two steps: the Qt key becomes a character here, and the backend finds the key code that
    // types it.
    return backend->keycodeForCharacter(characterOfKey(key));
}
