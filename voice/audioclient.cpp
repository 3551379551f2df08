/*
 * Wraps the voice library behind one client object for the whole process: it loads and initialises
 * the library through the plugin loader, keeps one server connection handler, and answers channel,
 * client and codec-quality questions about it. Nearly every public call takes the recursive
 * operation mutex and runs inside a catch-all that logs and returns a fallback value. Because the
 * mutex is recursive, calls can nest on one thread without deadlock, as when connectServer calls
 * spawnNewServerConnectionHandler or a name lookup calls isConnected. Initialise must succeed
 * before any other call does library work, and connectServer then replaces any earlier handler
 * before it starts a connection. Channel names read for the current handler are cached, so that an
 * event queued before a channel or connection ended can still name the channel.
 */
#include "voice/audioclient.h"
#include "voice/audioclientcommon.h"

#include "runtime/log.h"

#include <QByteArray>
#include <QEvent>

#include <algorithm>

namespace tools {
namespace ts3sdk {

const QString strCODEC_SPEEX_NARROWBAND = QStringLiteral("Low");
const QString strCODEC_SPEEX_WIDEBAND = QStringLiteral("Medium");
const QString strCODEC_SPEEX_ULTRAWIDEBAND = QStringLiteral("High");
const QString strCODEC_CELT_MONO = QStringLiteral("Best");

// Maps a quality bar value to a codec (row 0) and a fine-tune value (row 1), one column per bar
// value 1 to 14. For example, bar value 5 reads column 4, which gives codec 1 and fine-tune 7.
// Out-of-range values never index past the table because barColumn clamps them first.
const int AudioQualityOptions[2][14] = {
    {0, 0, 0, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3},
    {1, 3, 5, 4, 7, 3, 5, 7, 8, 9, 10, 6, 8, 10},
};

// The client that Instance hands out. It is null until first requested, and null again after
// Delete or after the held client is destroyed.
AUDIOClient* AUDIOClient::singleton = nullptr;

namespace {

using namespace audioclient;

// A text the library handed out, copied and released.
QString takeText(char* text) {
    // A null text gives an empty string, and nothing is passed to freeMemory.
    if (!text)
        return QString();
    // The copy is taken before the release, because the library's buffer must not be read after
    // freeMemory.
    const QString copy = QString::fromUtf8(text);
    plugin()->ts3client_freeMemory(text);
    return copy;
}

// Turns a bar value into a table column: clamped to 1..14, then made zero-based. So 1 gives 0 and
// 14 gives 13; 0 or a negative value gives 0, and 15 or more gives 13.
int barColumn(int value) {
    return std::clamp(value, 1, 14) - 1;
}

} // namespace

// Runs body under the recursive operation mutex. Any exception is logged with crashText and
// becomes fallback, so the caller always gets a value. The lock is recursive, so a guarded body
// may call other guarded methods on the same thread, as disconnectServer does with isConnected.
template <typename Result, typename Body>
Result AUDIOClient::guarded(const char* crashText, Result fallback, Body body) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        return body();
    } catch (...) {
        logCritical(crashText);
        return fallback;
    }
}

// The same for bodies with no result: an exception is only logged, and the call returns normally.
template <typename Body> void AUDIOClient::guarded(const char* crashText, Body body) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        body();
    } catch (...) {
        logCritical(crashText);
    }
}

// Formats a library error code as the number, an equals sign and the loader's description. For
// example, code 5 gives "5 = " followed by the description text.
QString AUDIOClient::sdkError(unsigned int code) {
    return QStringLiteral("%1 = %2").arg(QString::number(code),
                                         plugin()->getErrorCodeDescription(code));
}

// ---- Lifecycle ----

AUDIOClient* AUDIOClient::Instance() {
    // Created on the first call; later calls return the same object until Delete clears it.
    if (singleton)
        return singleton;
    try {
        singleton = new AUDIOClient(nullptr);
    } catch (...) {
        // Reset explicitly so the pointer is null for the return below and for any later call.
        singleton = nullptr;
        logFatal("Crash in AUDIOClient::Instance, possible memmory allocation error!");
    }
    return singleton;
}

// The static pointer is cleared before the delete, so it never names an object that is being
// destroyed. An exception thrown during teardown is logged, not passed on.
void AUDIOClient::Delete() {
    try {
        AUDIOClient* client = singleton;
        singleton = nullptr;
        delete client;
    } catch (...) {
        logFatal("Crash in AUDIOClient::Delete!");
    }
}

// Replaces the held client without deleting the previous one, so the caller must dispose of the
// earlier client itself.
void AUDIOClient::setInstanceForTesting(AUDIOClient* client) {
    singleton = client;
}

// No library work is done here; Initialise loads and initialises the library.
AUDIOClient::AUDIOClient(QObject* parent) : QObject(parent) {}

AUDIOClient::~AUDIOClient() {
    // Teardown runs under the operation mutex, so no other call can use the handler or the library
    // while they are destroyed.
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    // The pointer is cleared only when it still names this object, so destroying a client set
    // aside through setInstanceForTesting leaves the current one in place.
    if (singleton == this)
        singleton = nullptr;
    // A client that never initialised the library (a scripted stand-in of the tests) leaves the
    // loader to its owner.
    if (!initialiseCalled)
        return;
    try {
        if (isInitialised()) {
            // A live connection is stopped with a leaving message before its handler is destroyed.
            if (isConnected())
                disconnectServer(QStringLiteral("Leaving"));
            if (hasServerConnectionHandlerID()) {
                const unsigned int error =
                    plugin()->ts3client_destroyServerConnectionHandler(serverConnectionHandlerID);
                // The id is cleared whatever the result, so that nothing later uses the destroyed
                // handler.
                serverConnectionHandlerID = kNoHandler;
                if (error != 0)
                    logWarning(
                        QStringLiteral("AUDIOClient::~AUDIOClient: Error destroy spawning "
                                       "server conection handler: code %1, %2")
                            .arg(QString::number(error), plugin()->getErrorCodeDescription(error)));
            }
            // The kept mode texts are the library's: released before it goes.
            releaseModeIds();
            // The library is destroyed last, after its handler and the mode texts it handed out
            // are gone.
            const unsigned int error = plugin()->ts3client_destroyClientLib();
            if (error != 0)
                logWarning(
                    QStringLiteral("AUDIOClient::~AUDIOClient: Error destroying clientlib: code "
                                   "%1, %2")
                        .arg(QString::number(error), plugin()->getErrorCodeDescription(error)));
        }
    } catch (...) {
        // The exception is swallowed here, so the loader is still dropped below.
        logCritical("Crash in AUDIOClient::~AUDIOClient");
    }
    // Reached on every path after initialiseCalled, even when the teardown above threw.
    AUDIOPlugin::Delete();
}

// Asks the loader directly and takes no lock.
bool AUDIOClient::isInitialised() {
    return plugin()->isInitialised();
}

// Returns the identity to use and sets ok. A non-empty identity passed in is kept as it is, and ok
// becomes true. An empty one makes the library create a new identity, which is stored and
// returned. On failure, ok stays false and the result is the identity passed in, or empty after an
// exception.
QString AUDIOClient::Initialise(const QString& identity, QString audioDir, bool& ok) {
    ok = false;
    QString result = identity;
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    // Set before any step can fail, so the destructor tears down the library even after an
    // initialise that failed partway.
    initialiseCalled = true;
    AUDIOPlugin* loader = plugin();
    try {
        // A loader that is already initialised skips this block, so connectLoader runs only with
        // the init that succeeds and the signals are not connected twice.
        if (!loader->isInitialised()) {
            // A failed plugin load is only logged; the library init below is still tried, and its
            // result decides the outcome.
            if (!loader->initializePlugin(audioDir))
                logCritical("AUDIOClient::Initialise: Error [audio]initializePlugin: error ");
            const unsigned int error = loader->ts3client_initClientLib(6, "log");
            if (error != 0) {
                logCritical(
                    QStringLiteral(
                        "AUDIOClient::Initialise: Error [audio]client_initClientLib: error %1")
                        .arg(sdkError(error)));
            } else {
                // The signals are connected only after a successful init.
                connectLoader(loader);
            }
        }
        // Checked again because the init in the branch above may have failed.
        if (loader->isInitialised()) {
            if (!identity.isEmpty()) {
                clientIdentity = identity;
                ok = true;
            } else {
                char* text = nullptr;
                // The library allocates the new identity text; takeText copies it and frees it.
                const unsigned int error = loader->ts3client_createIdentity(&text);
                if (error != 0) {
                    logCritical(
                        QStringLiteral("AUDIOClient::Initialise: Error creating identity: %1")
                            .arg(error));
                } else if (text) {
                    clientIdentity = takeText(text);
                    // An empty identity from the library counts as a failure, and ok stays false.
                    if (!clientIdentity.isEmpty()) {
                        result = clientIdentity;
                        ok = true;
                    }
                }
            }
        } else {
            logCritical(QStringLiteral("AUDIOClient::Initialise: Error initializing clientlib: %1")
                            .arg(loader->getLibInitStatus()));
        }
    } catch (...) {
        // An exception anywhere in the steps above is recorded in the loader's status, so later
        // status reports show it.
        loader->setLibInitStatus(1);
        result = QString();
        ok = false;
        logCritical("Crash in AUDIOClient::Initialise");
    }
    return result;
}

// Every event for this object passes through here. A posted call is therefore handled only after
// the library's thread has released handOverMutex.
bool AUDIOClient::event(QEvent* event) {
    {
        // Whatever the library's thread put into a call it posted is complete once it has let go.
        std::lock_guard<std::mutex> lock(handOverMutex);
    }
    return QObject::event(event);
}

// Wires the loader's callback signals to this client's handlers. Channel, client, server, talk and
// device-list events go through queue. Playback shutdown and the captured and mixed voice data use
// direct connections. qOverload picks the overload whose parameters match each signal, since
// several of the handlers are overloaded.
void AUDIOClient::connectLoader(AUDIOPlugin* loader) {
    const auto direct = Qt::DirectConnection;
    using P = AUDIOPlugin;
    using C = AUDIOClient;
    queue(loader, &P::audioplugin_onConnectStatusChangeEvent_Callback,
          &C::ts3client_onConnectStatusChange_Event);
    queue(loader, &P::audioplugin_onNewChannelEvent_Callback,
          qOverload<quint64, quint64, quint64>(&C::ts3client_onNewChannel_Event));
    queue(loader, &P::audioplugin_onNewChannelCreatedEvent_Callback,
          qOverload<quint64, quint64, quint64, quint16, QString, QString>(
              &C::ts3client_onNewChannelCreated_Event));
    queue(loader, &P::audioplugin_onDelChannelEvent_Callback,
          qOverload<quint64, quint64, quint16, QString, QString>(&C::ts3client_onDelChannel_Event));
    queue(loader, &P::audioplugin_onChannelMoveEvent_Callback,
          qOverload<quint64, quint64, quint64, quint16, QString, QString>(
              &C::ts3client_onChannelMove_Event));
    queue(loader, &P::audioplugin_onUpdateChannelEvent_Callback,
          qOverload<quint64, quint64>(&C::ts3client_onUpdateChannel_Event));
    queue(loader, &P::audioplugin_onUpdateChannelEditedEvent_Callback,
          qOverload<quint64, quint64, quint16, QString, QString>(
              &C::ts3client_onUpdateChannelEdited_Event));
    queue(loader, &P::audioplugin_onClientMoveEvent_Callback,
          qOverload<quint64, quint16, quint64, quint64, int, QString>(
              &C::ts3client_onClientMove_Event));
    queue(loader, &P::audioplugin_onClientMoveMovedEvent_Callback,
          qOverload<quint64, quint16, quint64, quint64, int, quint16, QString, QString, QString>(
              &C::ts3client_onClientMoveMoved_Event));
    queue(loader, &P::audioplugin_onClientKickFromChannelEvent_Callback,
          qOverload<quint64, quint16, quint64, quint64, int, quint16, QString, QString, QString>(
              &C::ts3client_onClientKickFromChannel_Event));
    queue(loader, &P::audioplugin_onClientKickFromServerEvent_Callback,
          qOverload<quint64, quint16, quint64, quint64, int, quint16, QString, QString, QString>(
              &C::ts3client_onClientKickFromServer_Event));
    queue(loader, &P::audioplugin_onServerStopEvent_Callback,
          qOverload<quint64, QString>(&C::ts3client_onServerStop_Event));
    queue(loader, &P::audioplugin_onTalkStatusChangeEvent_Callback,
          qOverload<quint64, int, int, quint16>(&C::ts3client_onTalkStatusChange_Event));
    queue(loader, &P::audioplugin_onSoundDeviceListChangedEvent_Callback,
          &C::ts3client_onSoundDeviceListChanged_Event);
    // With a direct connection, the slot runs in the emitting thread when the signal is emitted,
    // not later from this object's event queue.
    connect(loader, &P::audioplugin_onPlaybackShutdownCompleteEvent_Callback, this,
            &C::ts3client_onPlaybackShutdownCompleteEvent_Event, direct);
    connect(loader, &P::audioplugincap_signal, this, &C::ts3client_onEditCapturedVoiceData_Event,
            direct);
    connect(loader, &P::audiopluginspk_signal, this,
            &C::ts3client_onEditMixedPlaybackVoiceData_Event, direct);
}

// Replaces the handler id with a new one from the library. The old id is dropped without being
// destroyed here, so connectServer destroys it first.
void AUDIOClient::spawnNewServerConnectionHandler() {
    guarded("Crash in AUDIOClient::spawnNewServerConnectionHandler", [&] {
        logDebug("AUDIOClient::spawnNewServerConnectionHandler");
        if (!isInitialised()) {
            logCritical("AUDIOClient::spawnNewServerConnectionHandler: library not initialised!");
            return;
        }
        // Cleared first, so a spawn that fails leaves no stale id behind.
        serverConnectionHandlerID = kNoHandler;
        // A new handler has no state yet: what was recorded belongs to an earlier one.
        plugin()->clearConnectStatus();
        channelNames.clear();
        uint64 id = kNoHandler;
        const unsigned int error = plugin()->ts3client_spawnNewServerConnectionHandler(0, &id);
        // The id is stored whatever the error. If the library wrote nothing, it stays kNoHandler,
        // which connectServer treats as a failure.
        serverConnectionHandlerID = id;
        if (error != 0)
            logCritical(QStringLiteral("AUDIOClient::spawnNewServerConnectionHandler: Error new "
                                       "spawning server conection handler: %1 ")
                            .arg(error));
    });
}

// Does nothing when there is no handler. The id is cleared before the library call, so even a
// failed destroy leaves no id behind; errors are only logged, with logText as the prefix. It takes
// no lock of its own, so callers run it under the operation mutex.
void AUDIOClient::destroyHandler(const char* logText) {
    if (!hasServerConnectionHandlerID())
        return;
    const quint64 handler = serverConnectionHandlerID;
    serverConnectionHandlerID = kNoHandler;
    const unsigned int error = plugin()->ts3client_destroyServerConnectionHandler(handler);
    if (error != 0)
        logWarning(QStringLiteral("%1: code %2, %3")
                       .arg(QLatin1String(logText), QString::number(error),
                            plugin()->getErrorCodeDescription(error)));
}

// Each of these getters takes the operation mutex, so a read never sees a handler or an identity
// while another thread is replacing it.
bool AUDIOClient::hasServerConnectionHandlerID() {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    return serverConnectionHandlerID != kNoHandler;
}

quint64 AUDIOClient::serverConnectionHandler() {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    return serverConnectionHandlerID;
}

bool AUDIOClient::hasClientIdentity() {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    return !clientIdentity.isEmpty();
}

QString AUDIOClient::getClientIdentity() {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    return clientIdentity;
}

QString AUDIOClient::getClientLibVersion() {
    return guarded("Crash in AUDIOClient::getClientLibVersion", QString(), [&]() -> QString {
        if (!isInitialised()) {
            logCritical("AUDIOClient::getClientLibVersion: library not initialised!");
            return QString();
        }
        char* text = nullptr;
        // The library allocates the version text, and takeText below copies it and frees it.
        const unsigned int error = plugin()->ts3client_getClientLibVersion(&text);
        if (error != 0) {
            logCritical(
                QStringLiteral(
                    "AUDIOClient::getClientLibVersion: Error querying clientlib version: %1")
                    .arg(error));
            return QString();
        }
        const QString version = takeText(text);
        logWarning(
            QStringLiteral("AUDIOClient::getClientLibVersion: AUDIO Client library version: %1")
                .arg(version));
        return version;
    });
}

// Returns true when the library accepted the start of the connection with no error. isConnected
// reports later whether the connection is up. Each call destroys the previous handler and spawns a
// new one, so a failed call also ends any earlier connection.
bool AUDIOClient::connectServer(const QString& address, const QString& nickname,
                                const QString& serverPassword, QString& defaultChannelPassword,
                                unsigned int port) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        if (!isInitialised()) {
            logCritical("AUDIOClient::connectServer: library not initialised!");
            return false;
        }
        // Only the latest request's handler is kept: the one before goes first, so no earlier
        // connection lives on unseen.
        destroyHandler("AUDIOClient::connectServer: Error destroying the previous server "
                       "conection handler");
        // A new handler for each connect; the spawn also clears the recorded connect status and
        // the cached channel names.
        spawnNewServerConnectionHandler();
        if (!hasServerConnectionHandlerID()) {
            logCritical("AUDIOClient::connectServer: serverConnectionHandlerID not initialised!");
            return false;
        }
        if (clientIdentity.isEmpty()) {
            logCritical("AUDIOClient::connectServer: clientIdentity not initialised!");
            return false;
        }
        logDebug("AUDIOPlugin::Instance()->startConnection");
        // The UTF-8 copies are held in locals so that their constData pointers stay valid for the
        // whole library call.
        const QByteArray identity = clientIdentity.toUtf8();
        const QByteArray host = address.toUtf8();
        const QByteArray nick = nickname.toUtf8();
        const QByteArray channelPassword = defaultChannelPassword.toUtf8();
        const QByteArray password = serverPassword.toUtf8();
        const unsigned int error = plugin()->ts3client_startConnection(
            serverConnectionHandlerID, identity.constData(), host.constData(), port,
            nick.constData(), nullptr, channelPassword.constData(), password.constData());
        if (error != 0) {
            logWarning(QStringLiteral("AUDIOClient::connectServer: failed to connect to server! %1")
                           .arg(sdkError(error)));
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::connectServer!");
        return false;
    }
}

// Connected when the library reports status 1 for the current handler. Otherwise, a status
// recorded for this same handler counts when it is past STATUS_CONNECTING. A status recorded for
// an earlier handler cannot count, because each spawn clears what was recorded.
bool AUDIOClient::isConnected() {
    return guarded("Crash in AUDIOClient::isConnected", false, [&]() -> bool {
        if (!isInitialised()) {
            logDebug("AUDIOClient::isConnected: library not initialised!");
            return false;
        }
        if (!hasServerConnectionHandlerID()) {
            logDebug("AUDIOClient::isConnected: serverConnectionHandlerID not initialised!");
            return false;
        }
        int status = 0;
        const unsigned int error =
            plugin()->ts3client_getConnectionStatus(serverConnectionHandlerID, &status);
        if (error != 0) {
            logCritical(QStringLiteral("AUDIOClient::isConnected: failed to connect to server! %1")
                            .arg(sdkError(error)));
            return false;
        }
        if (status == 1)
            return true;
        // Only a state this handler reported counts.
        AUDIOPlugin::ConnectStatus recorded = AUDIOPlugin::STATUS_DISCONNECTED;
        // When nothing is recorded for this handler, getConnectStatusOf returns false and the
        // result is false, whatever value recorded holds.
        return plugin()->getConnectStatusOf(serverConnectionHandlerID, recorded) &&
               recorded > AUDIOPlugin::STATUS_CONNECTING;
    });
}

bool AUDIOClient::disconnectServer(const QString& message) {
    // On an exception, whether the connection stopped is unknown: no success is claimed.
    return guarded("Crash in AUDIOClient::disconnectServer!", false, [&]() -> bool {
        logDebug("AUDIOClient::disconnectServer");
        // When there is no connection, the outcome the caller asked for already holds, so this
        // returns true even though it logs a critical line.
        if (!isConnected()) {
            logCritical("AUDIOClient::disconnectServer: server not connected!");
            return true;
        }
        const QByteArray text = message.toUtf8();
        const unsigned int error =
            plugin()->ts3client_stopConnection(serverConnectionHandlerID, text.constData());
        if (error == PVSDK_ERR_NOT_CONNECTED) {
            // Ended by the library already, its report of the end not yet handled here: the
            // connection is over, as asked.
            logDebug("AUDIOClient::disconnectServer: the connection had ended already");
            return true;
        }
        if (error != 0) {
            logCritical(QStringLiteral(
                            "AUDIOClient::disconnectServer: failed to disconnect from server! %1")
                            .arg(sdkError(error)));
            return false;
        }
        return true;
    });
}

// Returns an empty text when not connected or on any library error. The welcome text is copied and
// freed through takeText.
QString AUDIOClient::getServerWelcomeMessage() {
    return guarded("Crash in AUDIOClient::getServerWelcomeMessage", QString(), [&]() -> QString {
        if (!isConnected()) {
            logCritical("AUDIOClient::getServerWelcomeMessage: server not connected!");
            return QString();
        }
        char* text = nullptr;
        const unsigned int error = plugin()->ts3client_getServerVariableAsString(
            serverConnectionHandlerID, SERVER_WELCOMEMESSAGE, &text);
        if (error != 0) {
            logCritical(QStringLiteral("AUDIOClient::getServerWelcomeMessage: failed to get "
                                       "message from server! %1")
                            .arg(sdkError(error)));
            return QString();
        }
        return takeText(text);
    });
}

// For callers: requires a full connection, and returns 0 when there is none.
quint16 AUDIOClient::getClientID() { return readClientID(false); }

// For event handlers: falls back on the id read last.
quint16 AUDIOClient::ownClientIDForEvent() { return readClientID(true); }

// Has two modes. The caller mode requires isConnected, returns 0 on any failure and logs it. The
// event mode requires only an initialised library and a handler. It stores each id it reads in
// ownClientIdInEventOrder and returns that stored id on failure. In event mode, the not-connected
// error is not logged, because it is expected once the connection has ended.
quint16 AUDIOClient::readClientID(bool forEvent) {
    return guarded("Crash in AUDIOClient::getClientID", quint16(0), [&]() -> quint16 {
        // An event keeps the id read last: the library may have ended the connection the event
        // came from since it queued it.
        const quint16 fallback = forEvent ? ownClientIdInEventOrder : quint16(0);
        // The event path skips isConnected, because an event can arrive after its connection
        // dropped and still needs the id.
        if (forEvent ? !isInitialised() || !hasServerConnectionHandlerID() : !isConnected()) {
            if (!forEvent)
                logCritical("AUDIOClient::getClientID: server not connected!");
            return fallback;
        }
        anyID id = 0;
        const unsigned int error = plugin()->ts3client_getClientID(serverConnectionHandlerID, &id);
        if (error == 0) {
            if (forEvent)
                ownClientIdInEventOrder = id;
            return id;
        }
        if (!forEvent || error != PVSDK_ERR_NOT_CONNECTED)
            logCritical(QStringLiteral("AUDIOClient::getClientID: failed to get client ID from "
                                       "server! %1")
                            .arg(sdkError(error)));
        return fallback;
    });
}

// ---- Channels ----

bool AUDIOClient::getChannelIDFromChannelNames(const QString& name, unsigned long long& id) {
    // id is written only on success; on any failure it keeps the caller's value.
    return guarded("Crash in AUDIOClient::getChannelIDFromChannelNames", false, [&]() -> bool {
        if (!isConnected()) {
            logCritical("AUDIOClient::getChannelIDFromChannelNames: server not connected!");
            return false;
        }
        QByteArray text = name.toUtf8();
        // A writable array, because the path is an array of char* and a string literal cannot fill
        // it.
        char empty[] = "";
        char* path[] = {text.data(), empty, nullptr};
        uint64 result = 0;
        const unsigned int error = plugin()->ts3client_getChannelIDFromChannelNames(
            serverConnectionHandlerID, path, &result);
        if (error != 0) {
            logCritical(QStringLiteral("AUDIOClient::getChannelIDFromChannelNames: failed to "
                                       "requst channel id from server! error %1")
                            .arg(sdkError(error)));
            return false;
        }
        id = result;
        return true;
    });
}

// The caller path requires a connection.
QString AUDIOClient::getChannelAsString(unsigned long long handler, unsigned long long channelID) {
    return readChannelName(handler, channelID, false);
}

// The event path skips the connection check and may answer from the cache.
QString AUDIOClient::channelNameForEvent(quint64 handler, quint64 channelID) {
    return readChannelName(handler, channelID, true);
}

// Returns a channel's name, caching names read for the current handler in channelNames. An event
// about a channel the library has already dropped can then still be given its name. Names read for
// other handlers are returned but not cached. Channel 0 is refused before any library call.
QString AUDIOClient::readChannelName(quint64 handler, quint64 channelID, bool forEvent) {
    return guarded("Crash in AUDIOClient::getChannelAsString", QString(), [&]() -> QString {
        if (!forEvent && !isConnected()) {
            logCritical("AUDIOClient::getChannelAsString: server not connected!");
            return QString();
        }
        if (channelID == 0) {
            logCritical("AUDIOClient::getChannelAsString: channelID is 0!");
            return QString();
        }
        char* text = nullptr;
        const unsigned int error =
            plugin()->ts3client_getChannelVariableAsString(handler, channelID, CHANNEL_NAME, &text);
        // The library forgets a channel as soon as the server ends it, and the connection as
        // soon as it ends; an event queued before either still names the channel by the name
        // read while it stood (none if it was never read).
        if (forEvent && handler == serverConnectionHandlerID &&
            (error == PVSDK_ERR_NOT_CONNECTED || error == PVSDK_ERR_INVALID_CHANNEL))
            return channelNames.value(channelID);
        if (error != 0) {
            logCritical(QStringLiteral("AUDIOClient::getChannelAsString: failed to get channel "
                                       "string ID from server! channelID %1 error %2")
                            .arg(decimal(channelID), sdkError(error)));
            return QString();
        }
        const QString name = takeText(text);
        // Cached only for the current handler, because each spawn clears the cache.
        if (handler == serverConnectionHandlerID)
            channelNames.insert(channelID, name);
        return name;
    });
}

// The library returns an array of ids that it allocated; the loop stops at the first 0. The ids
// are copied into the list, then the array is freed.
QList<unsigned long long> AUDIOClient::getChannelListAsInt() {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    QList<unsigned long long> list;
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::getChannelListAsInt: server not connected!");
            return list;
        }
        uint64* ids = nullptr;
        const unsigned int error =
            plugin()->ts3client_getChannelList(serverConnectionHandlerID, &ids);
        if (error != 0) {
            logCritical(QStringLiteral("AUDIOClient::getChannelListAsInt: failed to get channel "
                                       "list ID from server! %1")
                            .arg(error));
            return list;
        }
        // A null array with no error gives an empty list.
        if (ids) {
            for (const uint64* id = ids; *id != 0; ++id)
                list.append(*id);
            plugin()->ts3client_freeMemory(ids);
        }
    } catch (...) {
        logCritical("Crash in AUDIOClient::getChannelListAsInt");
        // On an exception, partial results are dropped, so the caller gets either the whole list
        // or nothing.
        list.clear();
    }
    return list;
}

// Names every channel of the current handler and refreshes the cache for each one. Empty names are
// cached but left out of the returned list. A channel whose name cannot be read is logged and
// skipped, so the list can be shorter than the channel count.
QStringList AUDIOClient::getChannelListAsString() {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    QStringList names;
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::getChannelListAsString: server not connected!");
            return names;
        }
        for (const unsigned long long id : getChannelListAsInt()) {
            if (id == 0) {
                logCritical("AUDIOClient::getChannelListAsString: channelID is 0!");
                continue;
            }
            char* text = nullptr;
            const unsigned int error = plugin()->ts3client_getChannelVariableAsString(
                serverConnectionHandlerID, id, CHANNEL_NAME, &text);
            if (error != 0) {
                logCritical(QStringLiteral("AUDIOClient::getChannelListAsString: failed to get "
                                           "channel string ID from server! %1")
                                .arg(error));
                continue;
            }
            const QString name = takeText(text);
            // The cache is filled here too, so an event can later name any channel that was
            // listed.
            channelNames.insert(id, name);
            if (!name.isEmpty())
                names.append(name);
        }
    } catch (...) {
        logCritical("Crash in AUDIOClient::getChannelListAsString");
        names.clear();
    }
    return names;
}

// Returns 0 when there is no channel: when not connected, or when the library call fails.
unsigned long long AUDIOClient::getChannelIDOfClient(unsigned short clientID) {
    return guarded("Crash in AUDIOClient::getChannelIDOfClient", 0ULL, [&]() -> unsigned long long {
        if (!isConnected()) {
            logCritical("AUDIOClient::getChannelIDOfClient: server not connected!");
            return 0;
        }
        uint64 channel = 0;
        const unsigned int error =
            plugin()->ts3client_getChannelOfClient(serverConnectionHandlerID, clientID, &channel);
        if (error != 0) {
            logCritical(QStringLiteral("AUDIOClient::getChannelIDOfClient: failed to get channel "
                                       "ID from server! %1")
                            .arg(error));
            return 0;
        }
        return channel;
    });
}

// The channel this client is in: reads the client id, then that client's channel.
unsigned long long AUDIOClient::getClientChannelID() {
    return guarded("Crash in AUDIOClient::getClientChannelID", 0ULL, [&]() -> unsigned long long {
        if (!isConnected()) {
            logCritical("AUDIOClient::getClientChannelID: server not connected!");
            return 0;
        }
        return getChannelIDOfClient(getClientID());
    });
}

// Requires a non-zero channel; the name is read through the caching path.
QString AUDIOClient::getClientChannelName() {
    return guarded("Crash in AUDIOClient::getClientChannelName", QString(), [&]() -> QString {
        if (!isConnected()) {
            logCritical("AUDIOClient::getClientChannelName: server not connected!");
            return QString();
        }
        const unsigned long long channel = getClientChannelID();
        if (channel == 0) {
            logCritical("AUDIOClient::getClientChannelName: channelID is 0! ");
            return QString();
        }
        return getChannelAsString(serverConnectionHandlerID, channel);
    });
}

// The channel id is not checked here. A 0 from getChannelIDOfClient is refused by readChannelName,
// which then returns an empty name.
QString AUDIOClient::getChannelNameOfClient(unsigned short clientID) {
    return guarded("Crash in AUDIOClient::getChannelNameOfClient", QString(), [&]() -> QString {
        if (!isConnected()) {
            logCritical("AUDIOClient::getChannelNameOfClient: server not connected!");
            return QString();
        }
        return getChannelAsString(serverConnectionHandlerID, getChannelIDOfClient(clientID));
    });
}

// Short form of createChannel. It makes a top-level channel (parent 0) on the current handler,
// uses the client limit as the family limit too, and passes 0 for the permanent, semi-permanent
// and default values.
bool AUDIOClient::createChannel(const QString& name, const QString& topic,
                                const QString& description, const QString& password, int codec,
                                int codecQuality, int maxClients) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        if (name.isEmpty()) {
            logDebug("AUDIOClient::createChannel: channel name null or empty!");
            return false;
        }
        if (!isConnected()) {
            logDebug("AUDIOClient::createChannel: server not connected!");
            return false;
        }
        return createChannel(serverConnectionHandlerID, 0, name, topic, description, password,
                             codec, codecQuality, maxClients, maxClients, 0, 0, 0);
    } catch (...) {
        logCritical("Crash in AUDIOClient::createChannel!");
        return false;
    }
}

// Stages each property on the handler's channel 0, then flushes the creation under
// channelParentID. The first setting that fails ends the call with false, and the flush is never
// reached.
bool AUDIOClient::createChannel(unsigned long long handler, unsigned long long channelParentID,
                                const QString& name, const QString& topic,
                                const QString& description, const QString& password, int codec,
                                int codecQuality, int clientsLimit, int familyClientsLimit,
                                int permanent, int semiPermanent, int defaultFlag) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        if (name.isEmpty()) {
            logDebug("AUDIOClient::createChannel: channel name null or empty!");
            return false;
        }
        if (!isConnected()) {
            logDebug("AUDIOClient::createChannel: server not connected!");
            return false;
        }
        AUDIOPlugin* loader = plugin();
        // Logs which variable failed and returns false, which the caller then returns.
        const auto failed = [](const char* variable, unsigned int error) {
            logDebug(QStringLiteral("AUDIOClient::createChannel: Error setting %1! error %2")
                         .arg(QLatin1String(variable), sdkError(error)));
            return false;
        };
        // Channel 0 of the handler is the channel being created.
        const struct {
            unsigned long flag;
            const char* variable;
            // A reference to the caller's string; the array lives only for this call, while those
            // arguments exist.
            const QString& value;
        } texts[] = {
            {CHANNEL_NAME, "CHANNEL_NAME", name},
            {CHANNEL_TOPIC, "CHANNEL_TOPIC", topic},
            {CHANNEL_DESCRIPTION, "CHANNEL_DESCRIPTION", description},
            {CHANNEL_PASSWORD, "CHANNEL_PASSWORD", password},
        };
        for (const auto& text : texts) {
            // The UTF-8 copy lives until the end of this loop turn, past the library call that
            // reads it.
            const QByteArray value = text.value.toUtf8();
            const unsigned int error = loader->ts3client_setChannelVariableAsString(
                handler, 0, text.flag, value.constData());
            if (error != 0)
                return failed(text.variable, error);
        }
        const struct {
            unsigned long flag;
            const char* variable;
            int value;
        } numbers[] = {
            {CHANNEL_CODEC, "CHANNEL_CODEC", codec},
            {CHANNEL_CODEC_QUALITY, "CHANNEL_CODEC_QUALITY", codecQuality},
            {CHANNEL_MAXCLIENTS, "CHANNEL_MAXCLIENTS", clientsLimit},
            {CHANNEL_MAXFAMILYCLIENTS, "CHANNEL_MAXFAMILYCLIENTS", familyClientsLimit},
            {CHANNEL_FLAG_PERMANENT, "CHANNEL_FLAG_PERMANENT", permanent},
            {CHANNEL_FLAG_SEMI_PERMANENT, "CHANNEL_FLAG_SEMI_PERMANENT", semiPermanent},
            {CHANNEL_FLAG_DEFAULT, "CHANNEL_FLAG_DEFAULT", defaultFlag},
        };
        for (const auto& number : numbers) {
            const unsigned int error =
                loader->ts3client_setChannelVariableAsInt(handler, 0, number.flag, number.value);
            if (error != 0)
                return failed(number.variable, error);
        }
        // The flush sends the staged values as one creation request.
        const unsigned int error = loader->ts3client_flushChannelCreation(handler, channelParentID);
        if (error != 0) {
            logDebug(QStringLiteral("AUDIOClient::createChannel: Error flushing channel creation! "
                                    "error %1")
                         .arg(sdkError(error)));
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::createChannel");
        return false;
    }
}

// Looks up the channel by name and asks for its deletion without force. True means only that the
// library accepted the request.
bool AUDIOClient::channelDelete(const QString& name) {
    return guarded("Crash in AUDIOClient::channelDelete", false, [&]() -> bool {
        if (name.isEmpty()) {
            logCritical("AUDIOClient::channelDelete: name can't be null or empty!");
            return false;
        }
        if (!isConnected()) {
            logCritical("AUDIOClient::channelDelete: server not connected!");
            return false;
        }
        unsigned long long id = 0;
        if (!getChannelIDFromChannelNames(name, id)) {
            logCritical("AUDIOClient::channelDelete: unable to get the channel id!");
            return false;
        }
        return requestChannelDelete(serverConnectionHandlerID, id, false);
    });
}

bool AUDIOClient::requestChannelDelete(unsigned long long handler, unsigned long long channelID,
                                       bool force) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::requestChannelDelete: server not connected!");
            return false;
        }
        const unsigned int error =
            plugin()->ts3client_requestChannelDelete(handler, channelID, force ? 1 : 0, nullptr);
        if (error != 0) {
            logCritical(QStringLiteral("AUDIOClient::requestChannelDelete: failed to requst "
                                       "channel delete from server! error %1")
                            .arg(sdkError(error)));
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::requestChannelDelete");
        return false;
    }
}

// Turns the name into an id, then asks for this client to be moved into that channel.
bool AUDIOClient::channelJoin(const QString& name, const QString& password) {
    return guarded("Crash in AUDIOClient::channelJoin", false, [&]() -> bool {
        if (name.isEmpty()) {
            logCritical("AUDIOClient::channelJoin: name can't be null or empty!");
            return false;
        }
        if (!isConnected()) {
            logCritical("AUDIOClient::channelJoin: server not connected!");
            return false;
        }
        unsigned long long id = 0;
        if (!getChannelIDFromChannelNames(name, id)) {
            logCritical("AUDIOClient::channelJoin: unable to get the channel id!");
            return false;
        }
        return requestChannelJoin(serverConnectionHandlerID, id, password);
    });
}

bool AUDIOClient::requestChannelJoin(unsigned long long handler, unsigned long long channelID,
                                     const QString& password) {
    std::lock_guard<std::recursive_mutex> lock(operationMutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::requestChannelJoin: server not connected!");
            return false;
        }
        const QByteArray text = password.toUtf8();
        // The client id is read inside the same locked call, so it belongs to the handler that
        // receives the move.
        const unsigned int error = plugin()->ts3client_requestClientMove(
            handler, getClientID(), channelID, text.constData(), nullptr);
        if (error != 0) {
            logCritical(QStringLiteral("AUDIOClient::requestChannelJoin: failed to requst channel "
                                       "join from server! error %1")
                            .arg(sdkError(error)));
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::requestChannelJoin");
        return false;
    }
}

// A name that resolves to id 0 is refused before the id overload runs.
bool AUDIOClient::setChannelPassword(const QString& channelName, const QString& password) {
    return guarded("Crash in AUDIOClient::setChannelPassword", false, [&]() -> bool {
        if (!isConnected()) {
            logCritical("AUDIOClient::setChannelPassword: server not connected!");
            return false;
        }
        unsigned long long id = 0;
        if (!getChannelIDFromChannelNames(channelName, id)) {
            logCritical("AUDIOClient::setChannelPassword: unable to get channel id from name!");
            return false;
        }
        if (id == 0) {
            logCritical("AUDIOClient::setChannelPassword: invalid channel id from name!");
            return false;
        }
        return setChannelPassword(id, password);
    });
}

// An empty password is refused, so this call cannot clear a password. Setting and flushing are two
// library calls; a failed flush returns false although the value was already staged.
bool AUDIOClient::setChannelPassword(unsigned long long channelID, const QString& password) {
    return guarded("Crash in AUDIOClient::setChannelPassword", false, [&]() -> bool {
        if (!isConnected()) {
            logCritical("AUDIOClient::setChannelPassword: server not connected!");
            return false;
        }
        if (password.isEmpty()) {
            logCritical("AUDIOClient::setChannelPassword: empty password detected!");
            return false;
        }
        const QByteArray text = password.toUtf8();
        unsigned int error = plugin()->ts3client_setChannelVariableAsString(
            serverConnectionHandlerID, channelID, CHANNEL_PASSWORD, text.constData());
        if (error != 0) {
            logCritical(QStringLiteral("AUDIOClient::setChannelPassword: failed to set flag from "
                                       "server! Error %1")
                            .arg(sdkError(error)));
            return false;
        }
        error = plugin()->ts3client_flushChannelUpdates(serverConnectionHandlerID, channelID);
        if (error != 0) {
            logCritical(QStringLiteral("AUDIOClient::setChannelPassword: failed to flush flag "
                                       "from server! Error %1")
                            .arg(sdkError(error)));
            return false;
        }
        return true;
    });
}

// Reads the channel's password flag. Any non-zero value counts as set, and every failure reads as
// not set.
bool AUDIOClient::isFlagSetChannelPassword(unsigned long long channelID) {
    return guarded("Crash in AUDIOClient::isFlagSetChannelPassword", false, [&]() -> bool {
        if (!isConnected()) {
            logCritical("AUDIOClient::isFlagSetChannelPassword: server not connected!");
            return false;
        }
        if (channelID == 0) {
            logCritical(QStringLiteral("AUDIOClient::isFlagSetChannelPassword: invalid channel id "
                                       "received: %1")
                            .arg(0));
            return false;
        }
        int flag = 0;
        const unsigned int error = plugin()->ts3client_getChannelVariableAsInt(
            serverConnectionHandlerID, channelID, CHANNEL_FLAG_PASSWORD, &flag);
        if (error != 0) {
            logCritical(QStringLiteral("AUDIOClient::isFlagSetChannelPassword: failed to get flag "
                                       "from server! %1")
                            .arg(sdkError(error)));
            return false;
        }
        return flag != 0;
    });
}

// By name: an empty name and a name that resolves to id 0 are refused before the id overload runs.
bool AUDIOClient::isFlagSetChannelPassword(const QString& channelName) {
    return guarded("Crash in AUDIOClient::isFlagSetChannelPassword", false, [&]() -> bool {
        if (channelName.isEmpty()) {
            logCritical("AUDIOClient::isFlagSetChannelPassword: channel name null or empty!");
            return false;
        }
        if (!isConnected()) {
            logCritical("AUDIOClient::isFlagSetChannelPassword: server not connected!");
            return false;
        }
        unsigned long long id = 0;
        if (!getChannelIDFromChannelNames(channelName, id)) {
            logCritical(
                "AUDIOClient::isFlagSetChannelPassword: unable to get channel id from name!");
            return false;
        }
        if (id == 0) {
            logCritical(QStringLiteral("AUDIOClient::isFlagSetChannelPassword: invalid channel id "
                                       "from name: %1")
                            .arg(0));
            return false;
        }
        return isFlagSetChannelPassword(id);
    });
}

// ---- Codec quality ----

int AUDIOClient::getCodecFromQualityBarValue(int value) {
    // Row 0 of the table. For example, bar value 11 reads column 10, which gives codec 2; bar
    // value 1 gives codec 0.
    return AudioQualityOptions[0][barColumn(value)];
}

// Row 1 of the table. For example, bar value 11 reads column 10, which gives fine-tune 10; bar
// value 1 gives 1.
int AUDIOClient::getFinetuneFromQualityBarValue(int value) {
    return AudioQualityOptions[1][barColumn(value)];
}

// Applies the quality to the channel this client is in. Fails when that channel reads as 0.
bool AUDIOClient::setCodecQualityLevel(int quality) {
    return guarded("Crash in AUDIOClient::setCodecQualityLevel", false, [&]() -> bool {
        if (!isConnected()) {
            logCritical("AUDIOClient::setCodecQualityLevel: server not connected!");
            return false;
        }
        const unsigned long long channel = getClientChannelID();
        if (channel == 0) {
            logCritical("AUDIOClient::setCodecQualityLevel: channelID is 0!");
            return false;
        }
        return setChannelCodecQualityLevel(channel, quality);
    });
}

// The quality is passed on as it is, with no range check here; the update is then flushed. A
// failed flush returns false after the value was already set.
bool AUDIOClient::setChannelCodecQualityLevel(unsigned long long channelID, int quality) {
    return guarded("Crash in AUDIOClient::setChannelCodecQualityLevel", false, [&]() -> bool {
        if (!isConnected()) {
            logCritical("AUDIOClient::setChannelCodecQualityLevel: server not connected!");
            return false;
        }
        if (channelID == 0) {
            logCritical("AUDIOClient::setChannelCodecQualityLevel: channelID is 0!");
            return false;
        }
        unsigned int error = plugin()->ts3client_setChannelVariableAsInt(
            serverConnectionHandlerID, channelID, CHANNEL_CODEC_QUALITY, quality);
        if (error != 0) {
            logCritical(QStringLiteral("AUDIOClient::setChannelCodecQualityLevel: failed to set "
                                       "channel codec quality! %1")
                            .arg(error));
            return false;
        }
        error = plugin()->ts3client_flushChannelUpdates(serverConnectionHandlerID, channelID);
        if (error != 0) {
            logDebug(QStringLiteral("AUDIOClient::setChannelCodecQualityLevel: Error flushing "
                                    "channel update! error %1")
                         .arg(sdkError(error)));
            return false;
        }
        return true;
    });
}

// Reads the quality of the channel this client is in. Fails when that channel reads as 0.
bool AUDIOClient::getCodecQualityLevel(int& quality) {
    return guarded("Crash in AUDIOClient::getCodecQualityLevel", false, [&]() -> bool {
        if (!isConnected()) {
            logCritical("AUDIOClient::getCodecQualityLevel: server not connected!");
            return false;
        }
        const unsigned long long channel = getClientChannelID();
        if (channel == 0) {
            logCritical("AUDIOClient::getCodecQualityLevel: channelID is 0!");
            return false;
        }
        return getChannelCodecQualityLevel(channel, quality);
    });
}

// On the early failures, quality keeps the caller's value; only the library call writes it.
bool AUDIOClient::getChannelCodecQualityLevel(unsigned long long channelID, int& quality) {
    return guarded("Crash in AUDIOClient::getChannelCodecQualityLevel", false, [&]() -> bool {
        if (!isConnected()) {
            logCritical("AUDIOClient::getChannelCodecQualityLevel: server not connected!");
            return false;
        }
        if (channelID == 0) {
            logCritical("AUDIOClient::getChannelCodecQualityLevel: channelID is 0!");
            return false;
        }
        const unsigned int error = plugin()->ts3client_getChannelVariableAsInt(
            serverConnectionHandlerID, channelID, CHANNEL_CODEC_QUALITY, &quality);
        if (error != 0) {
            logCritical(QStringLiteral("AUDIOClient::getChannelCodecQualityLevel: failed to get "
                                       "channel codec quality! %1")
                            .arg(error));
            return false;
        }
        return true;
    });
}

} // namespace ts3sdk
} // namespace tools
