#pragma once

#include "voice/audioclient.h"

#include <QMap>
#include <QStringList>

// A voice client scripted by a test, put in the real one's place with
// AUDIOClient::setInstanceForTesting: it lists the devices, defaults and selection the test
// gives, keeps preprocessor and codec values, answers each operation with the result the test
// sets (true unless told), records every call with its arguments, and fires any of the client's
// signals on demand (they are public: `emit fake.ts3client_connected()`). No library is loaded.
class FakeAudioClient : public tools::ts3sdk::AUDIOClient {
    Q_OBJECT
public:
    FakeAudioClient();
    ~FakeAudioClient() override;

    // The script.
    bool initialised = true;
    QStringList playbackNames, playbackDescriptors, captureNames, captureDescriptors;
    QString defaultPlayback, defaultCapture;
    QString selectedPlayback, selectedCapture;
    QString vadLevel = QStringLiteral("-20.0");
    QString echoCan = QStringLiteral("true");
    QString denoise = QStringLiteral("true");
    QStringList codecNames{QStringLiteral("Best"), QStringLiteral("High"), QStringLiteral("Medium"),
                           QStringLiteral("Low")};
    QString selectedCodec = QStringLiteral("High");
    int codecQuality = 7;
    unsigned long long channelId = 7;
    // An operation's result by its name ("openCustomDevicePlayBack"); absent: true.
    QMap<QString, bool> results;
    // When set, a scripted result holds only for calls whose first argument is this text; the
    // others succeed (a new device fails while the one in use opens again).
    QString failOnlyWith;

    // Every call as "name(arg, arg)", in order.
    QStringList calls;
    // The calls whose name starts with `prefix`.
    QStringList callsTo(const QString& prefix) const;

    // Puts this client in the singleton's place; the destructor takes it out again.
    void install();

    // The server's channels, as getChannelListAsString lists them; a created channel joins them.
    QStringList channels;

    bool isInitialised() override;
    bool connectServer(const QString& address, const QString& nickname,
                       const QString& serverPassword, QString& defaultChannelPassword,
                       unsigned int port) override;
    QStringList getChannelListAsString() override;
    bool createChannel(const QString& name, const QString& topic, const QString& description,
                       const QString& password, int codec, int codecQuality,
                       int maxClients) override;
    bool channelJoin(const QString& name, const QString& password) override;
    unsigned long long getClientChannelID() override;
    bool setCodecQualityLevel(int quality) override;
    bool getCodecQualityLevel(int& quality) override;

    bool initialiseDefaultDevicePlayBack() override;
    bool initialiseDefaultDeviceCapture() override;
    bool initialiseCustomDevicePlayBack(const QString& id) override;
    bool initialiseCustomDeviceCapture(const QString& id) override;
    bool openDefaultDevicePlayBack() override;
    bool openDefaultDeviceCapture(QString echo, QString denoise, QString vad) override;
    bool openCustomDevicePlayBack(const QString& id) override;
    bool openCustomDeviceCapture(const QString& id, QString echo, QString denoise,
                                 QString vad) override;
    bool closeCustomDevicePlayBack(const QString& unused) override;
    bool closeCustomDeviceCapture(const QString& unused) override;
    bool closeCustomDevicePlayBackUngracefully(const QString& unused) override;
    QStringList getDevicePlaybackListDescriptors() override;
    QStringList getDeviceCaptureListNames() override;
    QStringList getDevicePlaybackListDescriptors2(char* mode) override;
    QStringList getDeviceCaptureListDescriptors2(char* mode) override;
    QStringList getDevicePlaybackListNames2(char* mode) override;
    QStringList getDeviceCaptureListNames2(char* mode) override;
    QString getDefaultDevicePlayBackDescriptor() override;
    QString getDefaultDeviceCaptureDescriptor() override;
    QString getSelectedDevicePlayBackDescriptor() override;
    QString getSelectedDeviceCaptureDescriptor() override;
    void clearSelectedDevicePlayBackDescriptor() override;
    void clearSelectedDeviceCaptureDescriptor() override;
    void unOrMuteCaptureDevice(bool mute) override;
    QStringList getCodecList() override;
    QString getSelectedCodec() override;
    bool setChannelCodec(unsigned long long channelID, int codec) override;
    QString ts3client_getVADLevel() override;
    QString ts3client_getEchoCan() override;
    QString ts3client_getDenoise() override;
    void ts3client_setVADLevel(QString level) override;
    void ts3client_setEchoCan(bool on) override;
    void ts3client_setDenoise(bool on) override;
    bool setMicrophoneConfigValueAsInt(int value) override;
    bool setPlaybackConfigValueAsFloat(float volume) override;

private:
    // Records the call and gives its scripted result.
    bool record(const char* name, const QStringList& arguments = {});
    bool installed = false;
};
