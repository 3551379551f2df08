// The library's callbacks: their log lines, which of them hand their event on as a signal and
// when, the voice taps, the logging hook, and what they do once the loader is gone.
#include "tests/support/logcapture.h"
#include "tests/support/voiceserver.h"
#include "tests/voice/voicetesting.h"

#include <QMetaMethod>
#include <QSignalSpy>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace voicetesting;
using namespace tools::ts3sdk;

namespace {

using P = AUDIOPlugin;

// Initialised rows hand their event on only when the library's init status is 0 and otherwise log
// "library not initialised!"; Exists rows hand it on whenever a loader exists, whatever the
// status; LogOnly rows never emit a signal.
enum class Gate { Initialised, Exists, LogOnly };

// One row per static callback: how to call it, which of the loader's signals it should fire, when
// it may fire it, and the log line it should write.
struct CallbackRow {
    const char* name; // without "ts3client_"
    void (*invoke)();
    // The index counts from the loader's methodOffset, in the order of kSignals; for example 12 is
    // onServerStopEvent and 3 is onNewChannelCreatedEvent.
    int signal; // index among the loader's signals, -1 for none
    Gate gate;
    // Empty for the rows whose lines are not checked here: the server error, whose line has
    // another prefix and is checked separately, the sound device list, both voice taps, and the
    // logging hook.
    QString entry; // the entry line after the prefix and ": ", empty for none
    VeskLogLevel entryLevel;
};

// Every callback once, with handler 11, channel 7, parent 3, client 5, invoker 9 and plain texts.
const std::vector<CallbackRow>& rows() {
    // Built once, on the first call; the lambdas capture nothing, so they convert to the plain
    // function pointers the rows hold. The expected texts are the callbacks' own wording, spacing
    // included, with the fixed handler, channel, parent, client and invoker values filled in.
    static const std::vector<CallbackRow> table = {
        {"onConnectStatusChangeEvent_Callback",
         [] { P::ts3client_onConnectStatusChangeEvent_Callback(11, 3, 0); }, 1, Gate::Initialised,
         "serverConnectionHandlerID: 11  newStatus: 3 errorNumber: 0", LOG_LEVEL_DEBUG},
        {"onServerProtocolVersionEvent_Callback",
         [] { P::ts3client_onServerProtocolVersionEvent_Callback(11, -2); }, -1, Gate::LogOnly,
         "protocolVersion -2", LOG_LEVEL_DEBUG},
        {"onNewChannelEvent_Callback", [] { P::ts3client_onNewChannelEvent_Callback(11, 7, 3); }, 2,
         Gate::Initialised, "serverConnectionHandlerID: 11 channelID: 7 channelParentID: 3",
         LOG_LEVEL_DEBUG},
        {"onNewChannelCreatedEvent_Callback",
         [] { P::ts3client_onNewChannelCreatedEvent_Callback(11, 7, 3, 9, "Ann", "uid9"); }, 3,
         Gate::Initialised,
         "serverConnectionHandlerID: 11 channelID: 7 channelParentID: 3 invokerID: 9 invokerName: "
         "Ann "
         "invokerUniqueIdentifier: uid9",
         LOG_LEVEL_DEBUG},
        {"onDelChannelEvent_Callback",
         [] { P::ts3client_onDelChannelEvent_Callback(11, 7, 9, "Ann", "uid9"); }, 4,
         Gate::Initialised,
         "serverConnectionHandlerID: 11 channelID: 7 invokerID: 9 invokerName: Ann "
         "invokerUniqueIdentifier: uid9",
         LOG_LEVEL_DEBUG},
        {"onChannelMoveEvent_Callback",
         [] { P::ts3client_onChannelMoveEvent_Callback(11, 7, 3, 9, "Ann", "uid9"); }, 5,
         Gate::Initialised,
         "channelID: 7 newChannelParentID: 3 invokerID: 9 invokerName: Ann "
         "invokerUniqueIdentifier: uid9",
         LOG_LEVEL_DEBUG},
        {"onUpdateChannelEvent_Callback", [] { P::ts3client_onUpdateChannelEvent_Callback(11, 7); },
         6, Gate::Initialised, "channelID 7", LOG_LEVEL_DEBUG},
        {"onUpdateChannelEditedEvent_Callback",
         [] { P::ts3client_onUpdateChannelEditedEvent_Callback(11, 7, 9, "Ann", "uid9"); }, 7,
         Gate::Initialised,
         "channelID: 7 invokerID: 9 invokerName: Ann invokerUniqueIdentifier: uid9",
         LOG_LEVEL_DEBUG},
        {"onUpdateClientEvent_Callback", [] { P::ts3client_onUpdateClientEvent_Callback(11, 5); },
         -1, Gate::LogOnly, "clientID 5", LOG_LEVEL_DEBUG},
        {"onClientMoveEvent_Callback",
         [] { P::ts3client_onClientMoveEvent_Callback(11, 5, 3, 7, 0, "moved"); }, 8,
         Gate::Initialised,
         "clientID: 5 oldChannelID: 3 newChannelID: 7 visibility: 0 moveMessage: moved",
         LOG_LEVEL_DEBUG},
        {"onClientMoveSubscriptionEvent_Callback",
         [] { P::ts3client_onClientMoveSubscriptionEvent_Callback(11, 5, 3, 7, 1); }, -1,
         Gate::LogOnly, "clientID: 5 oldChannelID: 3 newChannelID: 7 visibility: 1",
         LOG_LEVEL_DEBUG},
        {"onClientMoveTimeoutEvent_Callback",
         [] { P::ts3client_onClientMoveTimeoutEvent_Callback(11, 5, 3, 7, 2, "gone"); }, -1,
         Gate::LogOnly,
         "clientID: 5 oldChannelID: 3 newChannelID: 7 visibility: 2 timeoutMessage: gone",
         LOG_LEVEL_DEBUG},
        {"onClientMoveMovedEvent_Callback",
         [] {
             // Visibility 1 and mover 9, with "go" as the move message, as the expected entry line
             // spells out.
             P::ts3client_onClientMoveMovedEvent_Callback(11, 5, 3, 7, 1, 9, "Ann", "uid9", "go");
         },
         9, Gate::Initialised,
         "clientID: 5 oldChannelID: 3 newChannelID: 7 visibility: 1 moverID: 9 moverName: Ann "
         "moverUniqueIdentifier: uid9 moveMessage: go",
         LOG_LEVEL_DEBUG},
        {"onClientKickFromChannelEvent_Callback",
         [] {
             // A channel kick keeps the new channel 7, while the server kick below moves to
             // channel 0; both entries show this.
             P::ts3client_onClientKickFromChannelEvent_Callback(11, 5, 3, 7, 2, 9, "Ann", "uid9",
                                                                "out");
         },
         10, Gate::Initialised,
         "clientID: 5 oldChannelID: 3 newChannelID: 7 visibility: 2 kickerID: 9 kickerName: Ann "
         "kickerUniqueIdentifier: uid9 kickMessage: out",
         LOG_LEVEL_DEBUG},
        {"onClientKickFromServerEvent_Callback",
         [] {
             // New channel 0 and kicker 9 with the message "out", as the entry line expects.
             P::ts3client_onClientKickFromServerEvent_Callback(11, 5, 3, 0, 2, 9, "Ann", "uid9",
                                                               "out");
         },
         11, Gate::Initialised,
         "clientID: 5 oldChannelID: 3 newChannelID: 0 visibility: 2 kickerID: 9 kickerName: Ann "
         "kickerUniqueIdentifier: uid9 kickMessage: out",
         LOG_LEVEL_DEBUG},
        {"onClientIDsEvent_Callback",
         [] { P::ts3client_onClientIDsEvent_Callback(11, "uid5", 5, "Bo"); }, -1, Gate::LogOnly,
         "clientID: 5 uniqueClientIdentifier: uid5 clientName: Bo", LOG_LEVEL_DEBUG},
        {"onClientIDsFinishedEvent_Callback",
         [] { P::ts3client_onClientIDsFinishedEvent_Callback(11); }, -1, Gate::LogOnly, "received!",
         LOG_LEVEL_DEBUG},
        {"onServerEditedEvent_Callback",
         [] { P::ts3client_onServerEditedEvent_Callback(11, 9, "Ann", "uid9"); }, -1, Gate::LogOnly,
         "editerID: 9 editerName: Ann editerUniqueIdentifier: uid9", LOG_LEVEL_DEBUG},
        {"onServerUpdatedEvent_Callback", [] { P::ts3client_onServerUpdatedEvent_Callback(11); },
         -1, Gate::LogOnly, "received!", LOG_LEVEL_DEBUG},
        {"onServerErrorEvent_Callback",
         [] { P::ts3client_onServerErrorEvent_Callback(11, "bad", 23, nullptr, "x"); }, -1,
         Gate::LogOnly, "", LOG_LEVEL_CRITICAL},
        {"onServerStopEvent_Callback",
         [] { P::ts3client_onServerStopEvent_Callback(11, "closing"); }, 12, Gate::Initialised,
         "received! shutdownMessage: closing", LOG_LEVEL_CRITICAL},
        {"onTextMessageEvent_Callback",
         [] { P::ts3client_onTextMessageEvent_Callback(11, 1, 5, 9, "Ann", nullptr, "hi"); }, -1,
         Gate::LogOnly,
         "targetMode: 1 toID: 5 fromID: 9 fromName: Ann fromUniqueIdentifier: - message: hi",
         LOG_LEVEL_DEBUG},
        {"onTalkStatusChangeEvent_Callback",
         [] { P::ts3client_onTalkStatusChangeEvent_Callback(11, 1, 0, 5); }, 13, Gate::Initialised,
         "status; 1 isReceivedWhisper: 0 clientID: 5", LOG_LEVEL_DEBUG},
        {"onIgnoredWhisperEvent_Callback",
         [] { P::ts3client_onIgnoredWhisperEvent_Callback(11, 5); }, -1, Gate::LogOnly,
         "clientID 5", LOG_LEVEL_DEBUG},
        {"onConnectionInfoEvent_Callback",
         [] { P::ts3client_onConnectionInfoEvent_Callback(11, 5); }, -1, Gate::LogOnly,
         "clientID 5", LOG_LEVEL_DEBUG},
        {"onServerConnectionInfoEvent_Callback",
         [] { P::ts3client_onServerConnectionInfoEvent_Callback(11); }, -1, Gate::LogOnly,
         "received!", LOG_LEVEL_DEBUG},
        {"onChannelSubscribeEvent_Callback",
         [] { P::ts3client_onChannelSubscribeEvent_Callback(11, 7); }, -1, Gate::LogOnly,
         "channelID 7", LOG_LEVEL_DEBUG},
        {"onChannelSubscribeFinishedEvent_Callback",
         [] { P::ts3client_onChannelSubscribeFinishedEvent_Callback(11); }, -1, Gate::LogOnly,
         "received!", LOG_LEVEL_DEBUG},
        {"onChannelUnsubscribeEvent_Callback",
         [] { P::ts3client_onChannelUnsubscribeEvent_Callback(11, 7); }, -1, Gate::LogOnly,
         "channelID 7", LOG_LEVEL_DEBUG},
        {"onChannelUnsubscribeFinishedEvent_Callback",
         [] { P::ts3client_onChannelUnsubscribeFinishedEvent_Callback(11); }, -1, Gate::LogOnly,
         "received!", LOG_LEVEL_DEBUG},
        {"onChannelDescriptionUpdateEvent_Callback",
         [] { P::ts3client_onChannelDescriptionUpdateEvent_Callback(11, 7); }, -1, Gate::LogOnly,
         "channelID 7", LOG_LEVEL_DEBUG},
        {"onChannelPasswordChangedEvent_Callback",
         [] { P::ts3client_onChannelPasswordChangedEvent_Callback(11, 7); }, -1, Gate::LogOnly,
         "channelID 7", LOG_LEVEL_DEBUG},
        {"onPlaybackShutdownCompleteEvent_Callback",
         [] { P::ts3client_onPlaybackShutdownCompleteEvent_Callback(11); }, 15, Gate::Exists,
         "received!", LOG_LEVEL_DEBUG},
        {"onSoundDeviceListChangedEvent_Callback",
         [] { P::ts3client_onSoundDeviceListChangedEvent_Callback("", 1); }, 14, Gate::Exists, "",
         LOG_LEVEL_DEBUG},
        {"onEditMixedPlaybackVoiceDataEvent_Callback",
         [] {
             // Eight shorts hold 4 samples for 2 channels. The speaker array and the mask only
             // need to be valid pointers for this call.
             short samples[8] = {};
             const unsigned int speakers[2] = {1, 2};
             unsigned int mask = 3;
             P::ts3client_onEditMixedPlaybackVoiceDataEvent_Callback(11, samples, 4, 2, speakers,
                                                                     &mask);
         },
         17, Gate::Exists, "", LOG_LEVEL_DEBUG},
        {"onEditCapturedVoiceDataEvent_Callback",
         [] {
             // Four shorts for 4 samples of 1 channel, with an edited flag to point to.
             short samples[4] = {};
             int edited = 0;
             P::ts3client_onEditCapturedVoiceDataEvent_Callback(11, samples, 4, 1, &edited);
         },
         16, Gate::Exists, "", LOG_LEVEL_DEBUG},
        {"onUserLoggingMessageEvent_Callback",
         [] { P::ts3client_onUserLoggingMessageEvent_Callback("m", 3, "c", 1, "t", "s"); }, -1,
         Gate::LogOnly, "", LOG_LEVEL_DEBUG},
    };
    // The rows are handed out by reference, so every test walks the same table.
    return table;
}

// As the meta-object spells them: quint64 is qulonglong and quint16 ushort there.
const char* const kSignals[18] = {
    "libInitStatusChanged(uint)",
    "audioplugin_onConnectStatusChangeEvent_Callback(qulonglong,int,uint)",
    "audioplugin_onNewChannelEvent_Callback(qulonglong,qulonglong,qulonglong)",
    "audioplugin_onNewChannelCreatedEvent_Callback(qulonglong,qulonglong,qulonglong,ushort,QString,"
    "QString)",
    "audioplugin_onDelChannelEvent_Callback(qulonglong,qulonglong,ushort,QString,QString)",
    "audioplugin_onChannelMoveEvent_Callback(qulonglong,qulonglong,qulonglong,ushort,QString,"
    "QString)",
    "audioplugin_onUpdateChannelEvent_Callback(qulonglong,qulonglong)",
    "audioplugin_onUpdateChannelEditedEvent_Callback(qulonglong,qulonglong,ushort,QString,QString)",
    "audioplugin_onClientMoveEvent_Callback(qulonglong,ushort,qulonglong,qulonglong,int,QString)",
    "audioplugin_onClientMoveMovedEvent_Callback(qulonglong,ushort,qulonglong,qulonglong,int,"
    "ushort,QString,QString,QString)",
    "audioplugin_onClientKickFromChannelEvent_Callback(qulonglong,ushort,qulonglong,qulonglong,int,"
    "ushort,QString,QString,"
    "QString)",
    "audioplugin_onClientKickFromServerEvent_Callback(qulonglong,ushort,qulonglong,qulonglong,int,"
    "ushort,QString,QString,"
    "QString)",
    "audioplugin_onServerStopEvent_Callback(qulonglong,QString)",
    "audioplugin_onTalkStatusChangeEvent_Callback(qulonglong,int,int,ushort)",
    "audioplugin_onSoundDeviceListChangedEvent_Callback(int)",
    "audioplugin_onPlaybackShutdownCompleteEvent_Callback()",
    "audioplugincap_signal(QSharedPointer<QByteArray>,int,int)",
    "audiopluginspk_signal(QSharedPointer<QByteArray>,int,int)",
};

// The captured-voice tap logs under the "ts3client_" prefix, and every other callback under
// "client_". The crash and refusal lines further down use the same two prefixes.
QString prefixOf(const CallbackRow& row) {
    if (QLatin1String(row.name) == QLatin1String("onEditCapturedVoiceDataEvent_Callback"))
        return QStringLiteral("AUDIOPlugin::[audio]ts3client_") + QLatin1String(row.name);
    return QStringLiteral("AUDIOPlugin::[audio]client_") + QLatin1String(row.name);
}

// One spy per signal of the loader, by index.
class SignalSpies {
public:
    // Spies start at methodOffset, so they cover only the loader's own methods and not those
    // inherited from QObject. TheLoaderHasItsSignalsInOrderAndNoSlots checks that these 18 are
    // signals, in kSignals order.
    explicit SignalSpies(AUDIOPlugin* plugin) {
        const QMetaObject* meta = plugin->metaObject();
        for (int i = 0; i < 18; ++i)
            spies.push_back(
                std::make_unique<QSignalSpy>(plugin, meta->method(meta->methodOffset() + i)));
    }
    // The indexes that fired, each as often as it did.
    std::vector<int> fired() const {
        std::vector<int> out;
        for (int i = 0; i < 18; ++i)
            for (int n = 0; n < spies[i]->count(); ++n)
                out.push_back(i);
        return out;
    }
    QSignalSpy& at(int index) { return *spies[index]; }
    // Drops every recorded emission, so the next fired() shows only what happens after this call.
    void clear() {
        for (auto& spy : spies)
            spy->clear();
    }

private:
    std::vector<std::unique_ptr<QSignalSpy>> spies;
};

} // namespace

using Callbacks = PluginTest;

// The count of 18 own methods, together with the type check on each, shows that the loader
// declares no slots or invokables besides its signals; the signature text must match kSignals
// character for character.
TEST_F(Callbacks, TheLoaderHasItsSignalsInOrderAndNoSlots) {
    const QMetaObject* meta = plugin->metaObject();
    ASSERT_EQ(meta->methodCount() - meta->methodOffset(), 18);
    for (int i = 0; i < 18; ++i) {
        const QMetaMethod method = meta->method(meta->methodOffset() + i);
        EXPECT_EQ(method.methodType(), QMetaMethod::Signal);
        EXPECT_EQ(method.methodSignature(), QByteArray(kSignals[i]));
    }
}

// Each callback is called with init status 1 and then with 0, and its emissions, entry line and
// refusal line are checked. The loader is then deleted, and every callback is called again to see
// which ones log the refusal.
TEST_F(Callbacks, EachCallbackLogsItsEntryLineAndHandsOnOnlyWhenItsCheckAllows) {
    SignalSpies spies(plugin);
    for (const uint status : {1u, 0u}) {
        plugin->setLibInitStatus(status);
        // The spies are cleared after the status change, so the comparison below sees only the
        // row's own emissions.
        spies.clear();
        for (const CallbackRow& row : rows()) {
            // A fresh capture for each row, so the counts below hold only that callback's lines.
            LogCapture log;
            row.invoke();
            // With status 1 only Exists rows emit, and with status 0 Exists and Initialised rows
            // both do; LogOnly rows never emit.
            const bool emits =
                row.gate == Gate::Exists || (row.gate == Gate::Initialised && status == 0);
            EXPECT_EQ(spies.fired(), emits ? std::vector<int>{row.signal} : std::vector<int>{})
                << row.name << " status " << status;
            spies.clear();
            // The entry line is looked for at the row's own level: for example, the server stop
            // logs at critical and the others at debug.
            if (!row.entry.isEmpty()) {
                EXPECT_TRUE(log.messages(row.entryLevel)
                                .contains(prefixOf(row) + QStringLiteral(": ") + row.entry))
                    << row.name << ": " << log.messages().join(QLatin1Char('|')).toStdString();
            }
            // The refusal must appear exactly once for an Initialised row while the status is
            // nonzero, and never for Exists or LogOnly rows while a loader exists.
            const QString refused = prefixOf(row) + QStringLiteral(": library not initialised!");
            EXPECT_EQ(log.count(refused), row.gate == Gate::Initialised && status != 0 ? 1 : 0)
                << row.name;
        }
    }
    // Without a loader every callback that would hand on logs the refusal and emits nothing.
    AUDIOPlugin::Delete();
    plugin = nullptr;
    for (const CallbackRow& row : rows()) {
        LogCapture log;
        row.invoke();
        const QString refused = prefixOf(row) + QStringLiteral(": library not initialised!");
        // Without a loader the Exists rows refuse as well, so every row but LogOnly logs the
        // refusal once.
        EXPECT_EQ(log.count(refused), row.gate == Gate::LogOnly ? 0 : 1) << row.name;
    }
    // None of them made a loader of its own.
    EXPECT_EQ(AUDIOPlugin::existingForCallbacks(), nullptr);
    plugin = AUDIOPlugin::Instance();
}

// The server error takes its null return code as "-" and logs under its own "onServerErrorEvent"
// prefix. The server stop logs its entry with "-" and then, at the fixture's starting status, its
// refusal, both at critical. The text message turns every null text into "-" at debug.
TEST_F(Callbacks, ServerErrorsAndTextsWriteNullTextsAsADash) {
    LogCapture log;
    P::ts3client_onServerErrorEvent_Callback(11, "bad", 23, nullptr, "x");
    P::ts3client_onServerStopEvent_Callback(11, nullptr);
    P::ts3client_onTextMessageEvent_Callback(11, 1, 5, 9, nullptr, nullptr, nullptr);
    EXPECT_EQ(
        log.messages(LOG_LEVEL_CRITICAL),
        QStringList(
            {QStringLiteral("AUDIOPlugin::onServerErrorEvent: id: 23 errormsg: bad returncode: - "
                            "extraMessage: x"),
             QStringLiteral("AUDIOPlugin::[audio]client_onServerStopEvent_Callback: received! "
                            "shutdownMessage: -"),
             QStringLiteral("AUDIOPlugin::[audio]client_onServerStopEvent_Callback: library not "
                            "initialised!")}));
    EXPECT_TRUE(log.messages(LOG_LEVEL_DEBUG)
                    .contains(QStringLiteral(
                        "AUDIOPlugin::[audio]client_onTextMessageEvent_Callback: targetMode: 1 "
                        "toID: 5 fromID: 9 fromName: - fromUniqueIdentifier: - message: -")));
}

// With status 0 the Initialised rows hand on their events, so the arguments the signals carry can
// be read.
TEST_F(Callbacks, NullTextsBecomeNullStringsAndThreeRowsLogLatin1) {
    plugin->setLibInitStatus(0);
    SignalSpies spies(plugin);
    LogCapture log;
    P::ts3client_onServerStopEvent_Callback(11, nullptr);
    ASSERT_EQ(spies.at(12).count(), 1);
    // A null shutdown message arrives as a null QString, not just an empty one.
    EXPECT_TRUE(spies.at(12).at(0).at(1).toString().isNull());

    // The unique identifier is given as bytes that are not UTF-8, while the invoker name is null.
    P::ts3client_onNewChannelCreatedEvent_Callback(11, 7, 3, 9, nullptr, "\xe9t\xe9");
    ASSERT_EQ(spies.at(3).count(), 1);
    const QList<QVariant> created = spies.at(3).at(0);
    EXPECT_EQ(created.at(0).toULongLong(), 11u);
    EXPECT_EQ(created.at(1).toULongLong(), 7u);
    EXPECT_EQ(created.at(2).toULongLong(), 3u);
    // A ushort argument is read back through value<quint16>; the Latin-1 log line below holds the
    // same text as the UTF-8 literal it is compared with.
    EXPECT_EQ(created.at(3).value<quint16>(), 9u);
    EXPECT_TRUE(created.at(4).toString().isNull());
    // The signal reads UTF-8 (these bytes are not), the line Latin-1.
    EXPECT_NE(created.at(5).toString(), QString::fromUtf8("\xc3\xa9t\xc3\xa9"));
    EXPECT_TRUE(log.messages(LOG_LEVEL_DEBUG)
                    .contains(QStringLiteral(
                                  "AUDIOPlugin::[audio]client_onNewChannelCreatedEvent_Callback: "
                                  "serverConnectionHandlerID: 11 channelID: 7 channelParentID: 3 "
                                  "invokerID: 9 invokerName:  invokerUniqueIdentifier: ") +
                              QString::fromUtf8("\xc3\xa9t\xc3\xa9")));

    // The kick message is given in UTF-8 and arrives decoded in argument 8. The arguments follow
    // the kSignals order: handler, client, old and new channel, visibility, kicker id, name,
    // unique identifier and message.
    P::ts3client_onClientKickFromChannelEvent_Callback(11, 5, 3, 7, 2, 9, "Ann", "uid9",
                                                       "\xc3\xa9");
    ASSERT_EQ(spies.at(10).count(), 1);
    const QList<QVariant> kick = spies.at(10).at(0);
    EXPECT_EQ(kick.at(1).value<quint16>(), 5u);
    EXPECT_EQ(kick.at(4).toInt(), 2);
    EXPECT_EQ(kick.at(5).value<quint16>(), 9u);
    EXPECT_EQ(kick.at(6).toString(), QStringLiteral("Ann"));
    EXPECT_EQ(kick.at(8).toString(), QString::fromUtf8("\xc3\xa9"));
}

// At the fixture's starting status the first call is refused, so the stored status stays
// disconnected. After the status is set to 0, status 4 is both stored as established and emitted
// as argument 1.
TEST_F(Callbacks, TheConnectStatusIsStoredOnlyWhenItIsHandedOn) {
    SignalSpies spies(plugin);
    P::ts3client_onConnectStatusChangeEvent_Callback(11, 3, 0);
    EXPECT_EQ(plugin->getConnectStatus(), AUDIOPlugin::STATUS_DISCONNECTED);
    EXPECT_EQ(spies.at(1).count(), 0);
    plugin->setLibInitStatus(0);
    P::ts3client_onConnectStatusChangeEvent_Callback(11, 4, 0);
    EXPECT_EQ(plugin->getConnectStatus(), AUDIOPlugin::STATUS_CONNECTION_ESTABLISHED);
    ASSERT_EQ(spies.at(1).count(), 1);
    EXPECT_EQ(spies.at(1).at(0).at(1).toInt(), 4);
    // A value outside the states goes on as it came.
    P::ts3client_onConnectStatusChangeEvent_Callback(11, 42, 9);
    EXPECT_EQ(static_cast<int>(plugin->getConnectStatus()), 42);
    EXPECT_EQ(spies.at(1).at(1).at(2).toUInt(), 9u);
}

// Direct connections run the receivers inside the callback. Each receiver zeroes the buffer it was
// given, so the library's samples only stay as they were if each signal carries a copy.
TEST_F(Callbacks, VoiceTapsCopyEveryBufferAndLeaveTheLibrarysAlone) {
    struct Received {
        QSharedPointer<QByteArray> buffer;
        int samples = -1;
        int channels = -1;
    };
    std::vector<Received> captured;
    std::vector<Received> played;
    QObject context;
    QObject::connect(
        plugin, &AUDIOPlugin::audioplugincap_signal, &context,
        [&captured](QSharedPointer<QByteArray> buffer, int samples, int channels) {
            captured.push_back({buffer, samples, channels});
            buffer->fill('\0'); // the receiver's copy is its own
        },
        Qt::DirectConnection);
    QObject::connect(
        plugin, &AUDIOPlugin::audiopluginspk_signal, &context,
        [&played](QSharedPointer<QByteArray> buffer, int samples, int channels) {
            played.push_back({buffer, samples, channels});
            buffer->fill('\0');
        },
        Qt::DirectConnection);

    // 960 shorts hold 480 samples of 2 channels, 1920 bytes; i * 31 - 9000 stays within the range
    // of short for i up to 959 and gives values that zeroing would change.
    std::vector<short> samples(960);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>(i * 31 - 9000);
    const std::vector<short> original = samples;
    // The edited flag 5 and the mask 3 are markers; both are expected unchanged after the taps.
    int edited = 5;
    const unsigned int speakers[2] = {1, 2};
    unsigned int mask = 3;
    LogCapture log;
    P::ts3client_onEditCapturedVoiceDataEvent_Callback(11, samples.data(), 480, 2, &edited);
    P::ts3client_onEditMixedPlaybackVoiceDataEvent_Callback(11, samples.data(), 480, 2, speakers,
                                                            &mask);
    // A call with zero samples still emits, with an empty buffer and 0 samples.
    P::ts3client_onEditCapturedVoiceDataEvent_Callback(11, samples.data(), 0, 2, &edited);
    EXPECT_EQ(samples, original);
    EXPECT_EQ(edited, 5);
    EXPECT_EQ(mask, 3u);
    // The taps write no log line at any level.
    EXPECT_TRUE(log.messages().isEmpty());

    ASSERT_EQ(captured.size(), 2u);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(captured[0].buffer->size(), 1920);
    EXPECT_EQ(captured[0].samples, 480);
    EXPECT_EQ(captured[0].channels, 2);
    EXPECT_EQ(played[0].buffer->size(), 1920);
    // The captured and the played tap each get a buffer of their own.
    EXPECT_NE(captured[0].buffer, played[0].buffer);
    EXPECT_TRUE(captured[1].buffer->isEmpty());
    EXPECT_EQ(captured[1].samples, 0);

    // A copy holds the samples as they were.
    captured.clear();
    // The zeroing receiver is replaced by one that only keeps the pointer, so the kept buffer can
    // be compared with the 1920 bytes of the original samples.
    QObject::disconnect(plugin, &AUDIOPlugin::audioplugincap_signal, &context, nullptr);
    QSharedPointer<QByteArray> kept;
    QObject::connect(
        plugin, &AUDIOPlugin::audioplugincap_signal, &context,
        [&kept](QSharedPointer<QByteArray> buffer, int, int) { kept = buffer; },
        Qt::DirectConnection);
    P::ts3client_onEditCapturedVoiceDataEvent_Callback(11, samples.data(), 480, 2, &edited);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, QByteArray(reinterpret_cast<const char*>(original.data()), 1920));
}

// Levels 0 and 1 are logged at critical, 2 at warning, and 3 to 5 at debug; 9 and -1 are both
// named LogLevel_UNKNOWN and logged at warning. The largest 64-bit value as the ID is printed in
// full, and each call writes exactly one line.
TEST_F(Callbacks, TheLoggingHookNamesTheLevelAndPicksTheLog) {
    struct Level {
        int level;
        const char* name;
        VeskLogLevel logged;
    };
    const Level levels[] = {
        {0, "LogLevel_CRITICAL", LOG_LEVEL_CRITICAL}, {1, "LogLevel_ERROR", LOG_LEVEL_CRITICAL},
        {2, "LogLevel_WARNING", LOG_LEVEL_WARNING},   {3, "LogLevel_DEBUG", LOG_LEVEL_DEBUG},
        {4, "LogLevel_INFO", LOG_LEVEL_DEBUG},        {5, "LogLevel_DEVEL", LOG_LEVEL_DEBUG},
        {9, "LogLevel_UNKNOWN", LOG_LEVEL_WARNING},   {-1, "LogLevel_UNKNOWN", LOG_LEVEL_WARNING}};
    for (const Level& level : levels) {
        LogCapture log;
        P::ts3client_onUserLoggingMessageEvent_Callback(
            "message", level.level, "channel", 18446744073709551615ull, "12:00", "complete");
        EXPECT_EQ(log.messages(level.logged),
                  QStringList(
                      {QStringLiteral(
                           "onUserLoggingMessageEvent: ID 18446744073709551615 level %1 logmessage "
                           "message logChannel channel logTime 12:00 completeLogString complete")
                           .arg(QLatin1String(level.name))}))
            << level.level;
        EXPECT_EQ(log.messages().size(), 1);
    }
    LogCapture log;
    // Null texts are written as "-", and level 4 is named LogLevel_INFO and logged at debug.
    P::ts3client_onUserLoggingMessageEvent_Callback(nullptr, 4, nullptr, 42, nullptr, nullptr);
    EXPECT_EQ(log.messages(LOG_LEVEL_DEBUG),
              QStringList({QStringLiteral(
                  "onUserLoggingMessageEvent: ID 42 level LogLevel_INFO logmessage - logChannel "
                  "- logTime - completeLogString -")}));
}

// An exception thrown by a direct receiver is caught inside the callback and logged once at
// critical, with the callback's prefix after "Crash in"; the kick callback's line starts with a
// lowercase "crash in".
TEST_F(Callbacks, AThrowingDirectReceiverIsLoggedAndContained) {
    QObject context;
    QObject::connect(
        plugin, &AUDIOPlugin::audioplugincap_signal, &context,
        [](QSharedPointer<QByteArray>, int, int) { throw std::runtime_error("receiver failed"); },
        Qt::DirectConnection);
    QObject::connect(
        plugin, &AUDIOPlugin::audioplugin_onPlaybackShutdownCompleteEvent_Callback, &context,
        [] { throw std::runtime_error("receiver failed"); }, Qt::DirectConnection);
    QObject::connect(
        plugin, &AUDIOPlugin::audioplugin_onClientKickFromChannelEvent_Callback, &context,
        [] { throw std::runtime_error("receiver failed"); }, Qt::DirectConnection);
    // Status 0 lets the Initialised kick callback emit; the captured tap and the playback shutdown
    // emit at any status.
    plugin->setLibInitStatus(0);
    LogCapture log;
    short samples[4] = {};
    P::ts3client_onEditCapturedVoiceDataEvent_Callback(11, samples, 2, 2, nullptr);
    P::ts3client_onPlaybackShutdownCompleteEvent_Callback(11);
    P::ts3client_onClientKickFromChannelEvent_Callback(11, 5, 3, 7, 2, 9, "Ann", "uid9", "out");
    EXPECT_EQ(
        log.messages(LOG_LEVEL_CRITICAL),
        QStringList(
            {QStringLiteral(
                 "Crash in AUDIOPlugin::[audio]ts3client_onEditCapturedVoiceDataEvent_Callback"),
             QStringLiteral(
                 "Crash in AUDIOPlugin::[audio]client_onPlaybackShutdownCompleteEvent_Callback"),
             QStringLiteral(
                 "crash in AUDIOPlugin::[audio]client_onClientKickFromChannelEvent_Callback")}));
}

// A real connection to the loopback voice server runs until the taps fire more than 20 times. The
// loader is then deleted while voice is live, and no tap may come in the following 100 ms. A tap
// called by hand afterwards only logs the refusal.
TEST_F(Callbacks, AfterDeleteDuringLiveVoiceNoCallbackTouchesTheLoader) {
    LoopbackVoiceServer server;
    ASSERT_TRUE(initialiseLibrary());
    std::atomic<int> taps{0};
    std::atomic<int> connected{0};
    QObject context;
    QObject::connect(
        plugin, &AUDIOPlugin::audioplugincap_signal, &context,
        [&taps](QSharedPointer<QByteArray>, int, int) { ++taps; }, Qt::DirectConnection);
    QObject::connect(
        plugin, &AUDIOPlugin::audiopluginspk_signal, &context,
        [&taps](QSharedPointer<QByteArray>, int, int) { ++taps; }, Qt::DirectConnection);
    QObject::connect(
        plugin, &AUDIOPlugin::audioplugin_onConnectStatusChangeEvent_Callback, &context,
        [&connected](quint64, int status, uint) {
            if (status == 4)
                connected = 1;
        },
        Qt::DirectConnection);
    char* identity = nullptr;
    // The identity is freed through the library once the connection has been started with it.
    ASSERT_EQ(plugin->ts3client_createIdentity(&identity), 0u);
    uint64 handler = 0;
    ASSERT_EQ(plugin->ts3client_spawnNewServerConnectionHandler(0, &handler), 0u);
    ASSERT_EQ(plugin->ts3client_startConnection(handler, identity, "127.0.0.1", server.port(),
                                                "carol", nullptr, "", ""),
              0u);
    plugin->ts3client_freeMemory(identity);
    // Connect status 4 is the one the receiver waits for before devices are opened.
    ASSERT_TRUE(waitFor([&] { return connected.load() == 1; }));
    ASSERT_EQ(plugin->ts3client_openPlaybackDevice(handler, "", "null_output"), 0u);
    ASSERT_EQ(plugin->ts3client_openCaptureDevice(handler, "", "test_tone"), 0u);
    // Activating the test tone capture starts the stream of captured and played taps that the
    // count below waits for.
    ASSERT_EQ(plugin->ts3client_activateCaptureDevice(handler), 0u);
    ASSERT_TRUE(waitFor([&] { return taps.load() > 20; }));

    AUDIOPlugin::Delete();
    plugin = nullptr;
    // The count is read at once after the delete; if it were still rising 100 ms later, a tap
    // would have run after the library was gone.
    const int afterDelete = taps.load();
    EXPECT_EQ(AUDIOPlugin::existingForCallbacks(), nullptr);
    // The library is gone with the loader: no more taps, and a late one finds nothing to use.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(taps.load(), afterDelete);
    LogCapture log;
    short samples[4] = {};
    // The handler from the finished connection is passed again, and the call finds no loader: one
    // refusal line at critical, with the "ts3client_" prefix.
    P::ts3client_onEditCapturedVoiceDataEvent_Callback(handler, samples, 2, 2, nullptr);
    EXPECT_EQ(log.messages(LOG_LEVEL_CRITICAL),
              QStringList({QStringLiteral(
                  "AUDIOPlugin::[audio]ts3client_onEditCapturedVoiceDataEvent_Callback: "
                  "library not initialised!")}));
    // A live loader is put back into plugin for the rest of the fixture.
    plugin = AUDIOPlugin::Instance();
}
