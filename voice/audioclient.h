#pragma once

// The voice client: the one object through which the controller and the voice views drive the
// voice conference. It initialises the voice library with the client identity, connects to one
// voice server, works with its channels, and turns the loader's raw library events into signals
// that carry channel names, client ids as decimal texts and own-client flags.

#include "voice/audioplugin.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tools {
namespace ts3sdk {

// The display names of the four codecs, by codec id 0 to 3.
extern const QString strCODEC_SPEEX_NARROWBAND;    // "Low"
extern const QString strCODEC_SPEEX_WIDEBAND;      // "Medium"
extern const QString strCODEC_SPEEX_ULTRAWIDEBAND; // "High"
extern const QString strCODEC_CELT_MONO;           // "Best"

// The voice panel's quality bar: column v-1 holds the codec (row 0) and the codec quality (row 1)
// of bar value v, 1 to 14. Each pair occurs once.
extern const int AudioQualityOptions[2][14];

class AUDIOClient : public QObject {
    Q_OBJECT
    Q_CLASSINFO("Version", "1.0.0")

public:
    // The handler id that means "no handler".
    static constexpr quint64 kNoHandler = ~quint64(0);

    // The client, created with no parent on first use (GUI thread only).
    static AUDIOClient* Instance();
    // Destroys the client (disconnecting and unloading the library); a second call does nothing.
    static void Delete();
    // Test seam: puts another client (a scripted one) in the singleton's place; the previous one
    // is neither destroyed nor forgotten by its owner. Null restores "not created".
    static void setInstanceForTesting(AUDIOClient* client);

    explicit AUDIOClient(QObject* parent = nullptr);
    ~AUDIOClient() override;

    // Lifecycle and connection.
    virtual bool isInitialised();
    QString Initialise(const QString& identity, QString audioDir, bool& ok);
    void spawnNewServerConnectionHandler();
    bool hasServerConnectionHandlerID();
    bool hasClientIdentity();
    QString getClientIdentity();
    QString getClientLibVersion();
    virtual bool connectServer(const QString& address, const QString& nickname,
                               const QString& serverPassword, QString& defaultChannelPassword,
                               unsigned int port);
    bool isConnected();
    // Whether the last connection state among the events handled so far, in the library's order,
    // was a live one: an event the library sent before its disconnect still belongs to the
    // connection it came with, however late it is handled.
    bool isConnectedInEventOrder() const { return connectedInEventOrder; }
    bool disconnectServer(const QString& message);
    QString getServerWelcomeMessage();
    quint16 getClientID();
    // This client's id for an event being handled: read from the library while the connection
    // stands, else the one read last, since an event the library queued before its disconnect
    // may be handled after it.
    quint16 ownClientIDForEvent();
    // A channel's name for an event being handled: read from the library, else, once the library
    // has ended the connection the event came from, the name read last.
    QString channelNameForEvent(quint64 handler, quint64 channelID);
    quint64 serverConnectionHandler();

    // Channel look-ups.
    bool getChannelIDFromChannelNames(const QString& name, unsigned long long& id);
    QString getChannelAsString(unsigned long long serverConnectionHandlerID,
                               unsigned long long channelID);
    QList<unsigned long long> getChannelListAsInt();
    virtual QStringList getChannelListAsString();
    unsigned long long getChannelIDOfClient(unsigned short clientID);
    virtual unsigned long long getClientChannelID();
    QString getClientChannelName();
    QString getChannelNameOfClient(unsigned short clientID);

    // Channel operations.
    virtual bool createChannel(const QString& name, const QString& topic,
                               const QString& description, const QString& password, int codec,
                               int codecQuality, int maxClients);
    bool createChannel(unsigned long long serverConnectionHandlerID,
                       unsigned long long channelParentID, const QString& name,
                       const QString& topic, const QString& description, const QString& password,
                       int codec, int codecQuality, int clientsLimit, int familyClientsLimit,
                       int permanent, int semiPermanent, int defaultFlag);
    bool channelDelete(const QString& name);
    bool requestChannelDelete(unsigned long long serverConnectionHandlerID,
                              unsigned long long channelID, bool force);
    virtual bool channelJoin(const QString& name, const QString& password);
    bool requestChannelJoin(unsigned long long serverConnectionHandlerID,
                            unsigned long long channelID, const QString& password);
    bool setChannelPassword(const QString& channelName, const QString& password);
    bool setChannelPassword(unsigned long long channelID, const QString& password);
    bool isFlagSetChannelPassword(unsigned long long channelID);
    bool isFlagSetChannelPassword(const QString& channelName);

    // Codec quality. Bar values outside 1 to 14 clamp to the nearer end.
    static int getCodecFromQualityBarValue(int value);
    static int getFinetuneFromQualityBarValue(int value);
    virtual bool setCodecQualityLevel(int quality);
    bool setChannelCodecQualityLevel(unsigned long long channelID, int quality);
    virtual bool getCodecQualityLevel(int& quality);
    bool getChannelCodecQualityLevel(unsigned long long channelID, int& quality);

    // Sound devices: selection, lists and look-ups, opening and closing.
    virtual bool initialiseDefaultDevicePlayBack();
    virtual bool initialiseDefaultDeviceCapture();
    virtual bool initialiseCustomDevicePlayBack(const QString& id);
    virtual bool initialiseCustomDeviceCapture(const QString& id);
    virtual bool openDefaultDevicePlayBack();
    virtual bool openDefaultDeviceCapture(QString echo, QString denoise, QString vad);
    virtual bool openCustomDevicePlayBack(const QString& id);
    virtual bool openCustomDeviceCapture(const QString& id, QString echo, QString denoise, QString vad);
    virtual bool closeDefaultDevicePlayBack();
    virtual bool closeDefaultDeviceCapture();
    virtual bool closeCustomDevicePlayBack(const QString& unused);
    virtual bool closeCustomDeviceCapture(const QString& unused);
    virtual bool closeCustomDevicePlayBackUngracefully(const QString& unused);
    virtual QStringList getDevicePlaybackListDescriptors();
    virtual QStringList getDeviceCaptureListNames();
    virtual QStringList getDevicePlaybackListDescriptors2(char* mode);
    virtual QStringList getDeviceCaptureListDescriptors2(char* mode);
    virtual QStringList getDevicePlaybackListNames2(char* mode);
    virtual QStringList getDeviceCaptureListNames2(char* mode);
    virtual QString getPlaybackDescriptorFromName(QString name);
    virtual QString getDeviceCaptureDescriptorFromName(QString name);
    virtual QString getPlaybackNameFromDescriptor(QString id);
    virtual QString getDeviceCaptureNameFromDescriptor(QString id);
    virtual QString getDefaultDevicePlayBackDescriptor();
    virtual QString getDefaultDeviceCaptureDescriptor();
    virtual QString getSelectedDevicePlayBackMode();
    virtual QString getSelectedDeviceCaptureMode();
    virtual QString getSelectedDevicePlayBackName();
    virtual QString getSelectedDeviceCaptureName();
    virtual QString getSelectedDevicePlayBackDescriptor();
    virtual QString getSelectedDeviceCaptureDescriptor();
    virtual void clearSelectedDevicePlayBackDescriptor();
    virtual void clearSelectedDeviceCaptureDescriptor();

    // Clients of a channel, kick and mute. A client's name is its id in decimal.
    QList<unsigned short> getChannelClientIDsList(unsigned long long channelID);
    QStringList getChannelClientNamesList(unsigned long long channelID);
    QStringList getChannelClientNamesList(const QString& channelName);
    bool clientKick(const QString& clientName, const QString& message, bool fromServer);
    bool requestClientKick(unsigned short clientID, const QString& message, bool fromServer);
    bool clientUnOrMuteOne(const QString& clientName, bool mute);
    bool requestClientUnOrMuteOne(unsigned short clientID, bool mute);
    bool clientUnOrMuteAll(bool mute);
    bool isFlagSetClientIsMuted(unsigned short clientID);
    bool isFlagSetClientIsMuted(const QString& clientName);
    void clientUnOrMuteMe(bool mute);
    virtual void unOrMuteCaptureDevice(bool mute);
    void unOrMutePlayBackDevice(bool mute);

    // Codec and preprocessor.
    virtual QStringList getCodecList();
    virtual QString getSelectedCodec();
    virtual QString getChannelCodec(unsigned long long channelID);
    virtual bool setCodec(const QString& codecName);
    virtual bool setChannelCodec(unsigned long long channelID, int codec);
    virtual void initEchocanDenoiseVAD(QString echo, QString denoise, QString vad);
    virtual QString ts3client_getVADLevel();
    virtual QString ts3client_getEchoCan();
    virtual QString ts3client_getDenoise();
    virtual void ts3client_setVADLevel(QString level);
    virtual void ts3client_setEchoCan(bool on);
    virtual void ts3client_setDenoise(bool on);
    virtual bool setMicrophoneConfigValueAsInt(int value);
    virtual bool setPlaybackConfigValueAsFloat(float volume);
    virtual float getPlaybackConfigValueAsFloat();

signals:
    void ts3client_disconnected();
    void ts3client_connecting();
    void ts3client_connected();
    void ts3client_connection_establishing();
    void ts3client_connection_established();
    void ts3client_onNewChannel_Event(QString channelName, QString channelParentName);
    void ts3client_onNewChannelCreated_Event(QString channelName, QString channelParentName,
                                             QString invokerName);
    void ts3client_onDelChannel_Event(QString channelName, QString invokerName);
    void ts3client_onChannelMove_Event(QString channelName, QString newChannelParentName,
                                       QString invokerName);
    void ts3client_onClientMove_Event(QString clientName, QString oldChannelName,
                                      QString newChannelName, bool localClient);
    void ts3client_onClientMoveMoved_Event(QString clientName, QString oldChannelName,
                                           QString newChannelName, QString moverName,
                                           QString moveMessage, bool localClient);
    void ts3client_onClientKickFromChannel_Event(QString clientName, QString oldChannelName,
                                                 QString newChannelName, QString kickerName,
                                                 QString kickMessage, bool localClient);
    void ts3client_onClientKickFromServer_Event(QString clientName, QString oldChannelName,
                                                QString newChannelName, QString kickerName,
                                                QString kickMessage, bool localClient);
    void ts3client_onTalkStatusChange_Event(QString clientName, bool talking, int isReceivedWhisper,
                                            bool localClient);
    void ts3client_onUpdateChannel_Event(bool localChannel);
    void ts3client_onUpdateChannelEdited_Event(bool localChannel);
    void ts3client_onServerStop_Event(QString shutdownMessage);
    void ts3client_onSoundDeviceListChanged_Signal(int playOrCap);
    // The buffer is the one the library's callback filled, shared by every receiver: a receiver
    // that changes samples works on its own copy.
    void ts3client_onEditCapturedVoiceDataEvent_Signal(QSharedPointer<QByteArray> AudioBufferCap,
                                                       int size, int channels);
    void
    ts3client_onEditMixedPlaybackVoiceDataEvent_Signal(QSharedPointer<QByteArray> AudioBufferSpk,
                                                       int size, int channels);

public slots:
    void ts3client_onConnectStatusChange_Event(quint64 serverConnectionHandlerID, int newStatus,
                                               uint errorNumber);
    void ts3client_onNewChannel_Event(quint64 serverConnectionHandlerID, quint64 channelID,
                                      quint64 channelParentID);
    void ts3client_onNewChannelCreated_Event(quint64 serverConnectionHandlerID, quint64 channelID,
                                             quint64 channelParentID, quint16 invokerID,
                                             QString invokerName, QString invokerUniqueIdentifier);
    void ts3client_onDelChannel_Event(quint64 serverConnectionHandlerID, quint64 channelID,
                                      quint16 invokerID, QString invokerName,
                                      QString invokerUniqueIdentifier);
    void ts3client_onChannelMove_Event(quint64 serverConnectionHandlerID, quint64 channelID,
                                       quint64 newChannelParentID, quint16 invokerID,
                                       QString invokerName, QString invokerUniqueIdentifier);
    void ts3client_onUpdateChannel_Event(quint64 serverConnectionHandlerID, quint64 channelID);
    void ts3client_onUpdateChannelEdited_Event(quint64 serverConnectionHandlerID, quint64 channelID,
                                               quint16 invokerID, QString invokerName,
                                               QString invokerUniqueIdentifier);
    void ts3client_onClientMove_Event(quint64 serverConnectionHandlerID, quint16 clientID,
                                      quint64 oldChannelID, quint64 newChannelID, int visibility,
                                      QString moveMessage);
    void ts3client_onClientMoveMoved_Event(quint64 serverConnectionHandlerID, quint16 clientID,
                                           quint64 oldChannelID, quint64 newChannelID,
                                           int visibility, quint16 moverID, QString moverName,
                                           QString moverUniqueIdentifier, QString moveMessage);
    void ts3client_onClientKickFromChannel_Event(quint64 serverConnectionHandlerID,
                                                 quint16 clientID, quint64 oldChannelID,
                                                 quint64 newChannelID, int visibility,
                                                 quint16 kickerID, QString kickerName,
                                                 QString kickerUniqueIdentifier,
                                                 QString kickMessage);
    void ts3client_onClientKickFromServer_Event(quint64 serverConnectionHandlerID, quint16 clientID,
                                                quint64 oldChannelID, quint64 newChannelID,
                                                int visibility, quint16 kickerID,
                                                QString kickerName, QString kickerUniqueIdentifier,
                                                QString kickMessage);
    void ts3client_onServerStop_Event(quint64 serverConnectionHandlerID, QString shutdownMessage);
    void ts3client_onTalkStatusChange_Event(quint64 serverConnectionHandlerID, int status,
                                            int isReceivedWhisper, quint16 clientID);
    void ts3client_onSoundDeviceListChanged_Event(int playOrCap);
    void ts3client_onPlaybackShutdownCompleteEvent_Event();
    void ts3client_onEditCapturedVoiceData_Event(QSharedPointer<QByteArray> AudioBufferCap,
                                                 int sampleCount, int channels);
    void ts3client_onEditMixedPlaybackVoiceData_Event(QSharedPointer<QByteArray> AudioBufferSpk,
                                                      int sampleCount, int channels);

protected:
    bool event(QEvent* event) override;

private:
    // A loader signal queued to a slot of this client: the call is posted on the library's
    // thread under the hand-over lock, which the client's thread takes before it runs the call,
    // so the call's arguments reach it in an order every thread checker sees (Qt's own queue
    // locks are invisible to them).
    template <class... A, class... S>
    void queue(AUDIOPlugin* loader, void (AUDIOPlugin::*signal)(A...),
               void (AUDIOClient::*slot)(S...)) {
        connect(
            loader, signal, this,
            [this, slot](A... args) {
                std::lock_guard<std::mutex> lock(handOverMutex);
                QMetaObject::invokeMethod(
                    this, [this, slot, args...] { (this->*slot)(args...); }, Qt::QueuedConnection);
            },
            Qt::DirectConnection);
    }
    std::mutex handOverMutex;

    // The kick and moved slots share their steps.
    enum class MoveKind { Moved, KickFromChannel, KickFromServer };
    void movedOrKicked(MoveKind kind, quint64 handler, quint16 clientID, quint64 oldChannelID,
                       quint64 newChannelID, quint16 byID, const QString& message);
    // Reads a remembered channel's name again (after an edit, which may rename it).
    void rememberChannelName(quint64 handler, quint64 channelID);
    // The 17 connections from the loader, made once.
    void connectLoader(AUDIOPlugin* loader);
    // Destroys the current handler (if any) and forgets it.
    void destroyHandler(const char* logText);
    // "%1 = %2": the code and the library's description of it.
    static QString sdkError(unsigned int code);

    static AUDIOClient* singleton;

    quint64 serverConnectionHandlerID = kNoHandler;
    QString clientIdentity;
    // The names of the current connection's channels as last read: a deleted channel can no
    // longer be read when its event arrives, so its announcement takes the name from here.
    QHash<quint64, QString> channelNames;
    // Whether this client took the library on (and so tears it down).
    bool initialiseCalled = false;
    // Standard locks rather than Qt's: the thread checker sees these.
    std::recursive_mutex operationMutex;
    bool connectedInEventOrder = false;  // the client's own thread only
    quint16 ownClientIdInEventOrder = 0;  // the client's own thread only

    // One library operation under the operation lock: an exception from it is logged with
    // `crashText` and ends the operation with `fallback`, so none reaches the caller.
    template <typename Result, typename Body>
    Result guarded(const char* crashText, Result fallback, Body body);
    template <typename Body> void guarded(const char* crashText, Body body);
    quint16 readClientID(bool forEvent);
    QString readChannelName(quint64 handler, quint64 channelID, bool forEvent);

public:
    // The graceful playback close waits here for the library's shutdown report; the report sets
    // the flag under the mutex, so one that comes before the wait begins is not lost.
    std::mutex playbackShutdownMutex;
    std::condition_variable playbackShutdownDone;
    // How long that wait lasts without the report before the close goes on all the same; tests
    // lengthen it, so that a wait the report ended stands apart from one that ran out.
    std::chrono::milliseconds playbackShutdownLimit{3000};

private:
    bool playbackShutdownReported = false;

    // One direction's selection. The mode id is the library's own text, kept until replaced.
    struct Selection {
        char* modeId = nullptr;
        QString mode;
        QString name;
        QString descriptor;
    };
    struct Direction;
    static const Direction& playbackDirection();
    static const Direction& captureDirection();
    Selection& selectionOf(const Direction& d);
    bool selectMode(const Direction& d, const QString& prefix);
    bool initialiseDefaultDevice(const Direction& d);
    bool initialiseCustomDevice(const Direction& d, const QString& id);
    QStringList deviceColumn(const Direction& d, const char* mode, int column,
                             const QString& prefix);
    QString lookUp(const Direction& d, const QString& value, int matchColumn, int resultColumn,
                   const QString& prefix);
    QString defaultDescriptor(const Direction& d, const QString& prefix);
    unsigned int openDevice(const Direction& d, const QString* id, bool custom);
    bool openPlayback(const QString* id, bool custom);
    bool openCapture(const QString* id, bool custom, const QString& echo, const QString& denoise,
                     const QString& vad);
    void releaseModeIds();
    void setOwnFlag(const char* operation, unsigned long variable, bool on, const QString& setText,
                    const QString& flushText);

    Selection playbackSelection;
    Selection captureSelection;
};

} // namespace ts3sdk
} // namespace tools
