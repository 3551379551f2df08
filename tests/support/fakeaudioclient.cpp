/*
 * Stands in for the voice client with state a test sets directly. Most operations go through
 * record, which logs "name(args)" and gives the scripted result, and those that change state do so
 * only when that result is true. The getters hand back the script fields as they stand and are not
 * logged. install puts this object in the singleton's place, and the destructor takes it out only
 * if install was called.
 */
#include "tests/support/fakeaudioclient.h"

namespace {

QString flag(bool on) {
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

FakeAudioClient::FakeAudioClient() : AUDIOClient(nullptr) {}

// Clears the singleton only when this fake put itself there, so destroying a fake that was never
// installed leaves another instance in place.
FakeAudioClient::~FakeAudioClient() {
    if (installed)
        setInstanceForTesting(nullptr);
}

void FakeAudioClient::install() {
    setInstanceForTesting(this);
    installed = true;
}

// Matches the start of the whole recorded text, so the prefix "open" catches both openDefault and
// openCustom calls.
QStringList FakeAudioClient::callsTo(const QString& prefix) const {
    QStringList found;
    for (const QString& call : calls)
        if (call.startsWith(prefix))
            found << call;
    return found;
}

// The call is logged before the result is chosen, so failing calls appear in calls too. With
// failOnlyWith set, any call whose first argument differs succeeds whatever results says. For
// example, with failOnlyWith "new" and openCustomDevicePlayBack scripted false,
// openCustomDevicePlayBack(new) fails while openCustomDevicePlayBack(old) succeeds. A call with no
// arguments has an empty first value, so it also succeeds.
bool FakeAudioClient::record(const char* name, const QStringList& arguments) {
    const QString operation = QLatin1String(name);
    calls << operation + QLatin1Char('(') + arguments.join(QLatin1String(", ")) + QLatin1Char(')');
    if (!failOnlyWith.isEmpty() && arguments.value(0) != failOnlyWith)
        return true;
    return results.value(operation, true);
}

bool FakeAudioClient::isInitialised() {
    return initialised;
}

bool FakeAudioClient::connectServer(const QString& address, const QString& nickname,
                                    const QString& serverPassword, QString& defaultChannelPassword,
                                    unsigned int port) {
    // defaultChannelPassword is only logged and is never written back to the caller.
    return record("connectServer", {address, nickname, serverPassword, defaultChannelPassword,
                                    QString::number(port)});
}

QStringList FakeAudioClient::getChannelListAsString() {
    return channels;
}

bool FakeAudioClient::createChannel(const QString& name, const QString& topic,
                                    const QString& description, const QString& password, int codec,
                                    int codecQuality, int maxClients) {
    // A successful create adds the name to channels, so a later getChannelListAsString lists it.
    const bool ok = record("createChannel", {name, topic, description, password,
                                             QString::number(codec), QString::number(codecQuality),
                                             QString::number(maxClients)});
    if (ok)
        channels << name;
    return ok;
}

bool FakeAudioClient::channelJoin(const QString& name, const QString& password) {
    return record("channelJoin", {name, password});
}

unsigned long long FakeAudioClient::getClientChannelID() {
    return channelId;
}

// codecQuality changes only on success, and getCodecQualityLevel reads it back.
bool FakeAudioClient::setCodecQualityLevel(int quality) {
    const bool ok = record("setCodecQualityLevel", {QString::number(quality)});
    if (ok)
        codecQuality = quality;
    return ok;
}

bool FakeAudioClient::getCodecQualityLevel(int& quality) {
    quality = codecQuality;
    // Not recorded; it reads results directly, so failOnlyWith has no effect here.
    return results.value(QStringLiteral("getCodecQualityLevel"), true);
}

// A successful default initialisation selects the scripted default descriptor.
bool FakeAudioClient::initialiseDefaultDevicePlayBack() {
    const bool ok = record("initialiseDefaultDevicePlayBack");
    if (ok)
        selectedPlayback = defaultPlayback;
    return ok;
}

bool FakeAudioClient::initialiseDefaultDeviceCapture() {
    const bool ok = record("initialiseDefaultDeviceCapture");
    if (ok)
        selectedCapture = defaultCapture;
    return ok;
}

// record runs first, so the call is logged even for an unknown id. An id missing from
// playbackDescriptors then fails even when the scripted result is true, and the selection is kept.
bool FakeAudioClient::initialiseCustomDevicePlayBack(const QString& id) {
    const bool ok =
        record("initialiseCustomDevicePlayBack", {id}) && playbackDescriptors.contains(id);
    if (ok)
        selectedPlayback = id;
    return ok;
}

bool FakeAudioClient::initialiseCustomDeviceCapture(const QString& id) {
    // The same as for playback, checked against captureDescriptors.
    const bool ok =
        record("initialiseCustomDeviceCapture", {id}) && captureDescriptors.contains(id);
    if (ok)
        selectedCapture = id;
    return ok;
}

bool FakeAudioClient::openDefaultDevicePlayBack() {
    return record("openDefaultDevicePlayBack");
}

bool FakeAudioClient::openDefaultDeviceCapture(QString echo, QString denoiseText, QString vad) {
    return record("openDefaultDeviceCapture", {echo, denoiseText, vad});
}

bool FakeAudioClient::openCustomDevicePlayBack(const QString& id) {
    return record("openCustomDevicePlayBack", {id});
}

bool FakeAudioClient::openCustomDeviceCapture(const QString& id, QString echo, QString denoiseText,
                                              QString vad) {
    const bool ok = record("openCustomDeviceCapture", {id, echo, denoiseText, vad});
    // Only the custom capture open stores the preprocessor values. Any text other than "false"
    // counts as on, so echoCan and denoise are always "true" or "false", while vad is kept as
    // given.
    if (ok) {
        echoCan = echo == QLatin1String("false") ? flag(false) : flag(true);
        denoise = denoiseText == QLatin1String("false") ? flag(false) : flag(true);
        vadLevel = vad;
    }
    return ok;
}

bool FakeAudioClient::closeCustomDevicePlayBack(const QString& unused) {
    return record("closeCustomDevicePlayBack", {unused});
}

bool FakeAudioClient::closeCustomDeviceCapture(const QString& unused) {
    return record("closeCustomDeviceCapture", {unused});
}

bool FakeAudioClient::closeCustomDevicePlayBackUngracefully(const QString& unused) {
    return record("closeCustomDevicePlayBackUngracefully", {unused});
}

QStringList FakeAudioClient::getDevicePlaybackListDescriptors() {
    return playbackDescriptors;
}

QStringList FakeAudioClient::getDeviceCaptureListNames() {
    return captureNames;
}

QStringList FakeAudioClient::getDevicePlaybackListDescriptors2(char*) {
    return playbackDescriptors;
}

QStringList FakeAudioClient::getDeviceCaptureListDescriptors2(char*) {
    return captureDescriptors;
}

QStringList FakeAudioClient::getDevicePlaybackListNames2(char*) {
    return playbackNames;
}

QStringList FakeAudioClient::getDeviceCaptureListNames2(char*) {
    return captureNames;
}

QString FakeAudioClient::getDefaultDevicePlayBackDescriptor() {
    return defaultPlayback;
}

QString FakeAudioClient::getDefaultDeviceCaptureDescriptor() {
    return defaultCapture;
}

QString FakeAudioClient::getSelectedDevicePlayBackDescriptor() {
    return selectedPlayback;
}

QString FakeAudioClient::getSelectedDeviceCaptureDescriptor() {
    return selectedCapture;
}

void FakeAudioClient::clearSelectedDevicePlayBackDescriptor() {
    // Logged, but the result is ignored: the selection becomes "NO_DEVICE" even when the clear is
    // scripted to fail.
    record("clearSelectedDevicePlayBackDescriptor");
    selectedPlayback = QStringLiteral("NO_DEVICE");
}

void FakeAudioClient::clearSelectedDeviceCaptureDescriptor() {
    record("clearSelectedDeviceCaptureDescriptor");
    selectedCapture = QStringLiteral("NO_DEVICE");
}

void FakeAudioClient::unOrMuteCaptureDevice(bool mute) {
    record("unOrMuteCaptureDevice", {flag(mute)});
}

QStringList FakeAudioClient::getCodecList() {
    return codecNames;
}

QString FakeAudioClient::getSelectedCodec() {
    return selectedCodec;
}

bool FakeAudioClient::setChannelCodec(unsigned long long channelID, int codec) {
    const bool ok = record("setChannelCodec", {QString::number(channelID), QString::number(codec)});
    // codecNames is read in reverse, so codec 0 picks the last name. With the default four names,
    // codec 1 gives codecNames[2], "Medium". An out-of-range codec may still succeed but leaves
    // selectedCodec unchanged.
    if (ok && codec >= 0 && codec < codecNames.size())
        selectedCodec = codecNames[codecNames.size() - 1 - codec];
    return ok;
}

QString FakeAudioClient::ts3client_getVADLevel() {
    return vadLevel;
}

QString FakeAudioClient::ts3client_getEchoCan() {
    return echoCan;
}

QString FakeAudioClient::ts3client_getDenoise() {
    return denoise;
}

void FakeAudioClient::ts3client_setVADLevel(QString level) {
    // These setters log and then store the value unconditionally; their scripted result is never
    // consulted.
    record("ts3client_setVADLevel", {level});
    vadLevel = level;
}

void FakeAudioClient::ts3client_setEchoCan(bool on) {
    record("ts3client_setEchoCan", {flag(on)});
    echoCan = flag(on);
}

void FakeAudioClient::ts3client_setDenoise(bool on) {
    record("ts3client_setDenoise", {flag(on)});
    denoise = flag(on);
}

bool FakeAudioClient::setMicrophoneConfigValueAsInt(int value) {
    return record("setMicrophoneConfigValueAsInt", {QString::number(value)});
}

bool FakeAudioClient::setPlaybackConfigValueAsFloat(float volume) {
    // The volume is logged with one decimal, so a volume of 1 appears as "1.0".
    return record("setPlaybackConfigValueAsFloat", {QString::number(double(volume), 'f', 1)});
}
