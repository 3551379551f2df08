/*
 * Writes a session recording under one mutex. start creates an owner-only file with a blank header
 * and enters Started. The first screen-information answer moves Started or Resumed to Recording,
 * fixes the time base and replays cached cursor shapes. While Recording, every unit goes through
 * writeLocked, stamped in milliseconds since the first picture. stopLocked completes the header
 * with the duration and key, closes the file, then renames ".$$$" to ".vk4" or deletes it. A
 * failed write leaves state Failed, and the next start first stops that recording. Methods ending
 * in Locked expect the caller to hold the lock, and onInfoData and forceScreenInit run only after
 * it is released.
 */
#include "session/sessionrecorder.h"

#include "runtime/datetime.h"
#include "runtime/log.h"
#include "runtime/sessiontools.h"
#include "runtime/zip.h"
#include "session/sessioncommands.h"

#include <QDir>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Payloads shorter than this many bytes are written as they are, without trying zlib.
constexpr int kCompressFrom = 100;
// stopLocked finds this suffix to build the final name; a name without it keeps its name at stop.
const char* const kTemporaryExtension = ".$$$";
const char* const kFinalExtension = ".vk4";

} // namespace

SessionRecorder::SessionRecorder(QObject* parent)
    : ISessionRecorder(parent), clock(&DateTime::monotonicMillis) {}

// Finishes an open recording as a normal stop would, so the file is kept under its final name
// rather than deleted.
SessionRecorder::~SessionRecorder() {
    std::lock_guard<std::mutex> guard(lock);
    stopLocked(false);
    cache.clearCache();
}

void SessionRecorder::setClock(Clock source) {
    std::lock_guard<std::mutex> guard(lock);
    clock = source;
}

void SessionRecorder::setSessionKey(const char* key) {
    const QString text = QString::fromLatin1(key ? key : "");
    std::lock_guard<std::mutex> guard(lock);
    // The key becomes part of a file name: anything but the nine digits of a session key is
    // not taken.
    if (SessionTools::isValidSessionKey(text))
        sessionKey = SessionTools::getSysKey(text).toLatin1().constData();
    else
        sessionKey.clear();
}

QString SessionRecorder::getSessionKey() {
    std::lock_guard<std::mutex> guard(lock);
    return QString::fromLatin1(sessionKey.c_str());
}

// "rec" is stored as "rec/". An empty path means the current directory, so start then builds a
// relative name. The result comes from mkpath or exists, outside the lock.
bool SessionRecorder::setFolder(const QString& path) {
    QString stored = path;
    if (!stored.isEmpty() && !stored.endsWith(QLatin1Char('/')))
        stored += QLatin1Char('/');
    {
        std::lock_guard<std::mutex> guard(lock);
        folder = stored;
    }
    return stored.isEmpty() ? QDir::current().exists() : QDir().mkpath(stored);
}

QString SessionRecorder::getFolder() {
    std::lock_guard<std::mutex> guard(lock);
    return folder;
}

QString SessionRecorder::getFileName() {
    std::lock_guard<std::mutex> guard(lock);
    return fileName;
}

int SessionRecorder::getState() {
    std::lock_guard<std::mutex> guard(lock);
    return state;
}

bool SessionRecorder::start() {
    std::lock_guard<std::mutex> guard(lock);
    // A Failed recording still holds its open file and name; stopping it here completes and
    // renames that file before a new name is chosen.
    if (state == Failed)
        stopLocked(false);
    if (state != Idle) {
        logDebug1("The recorder is already started. File: %1", fileName.toLocal8Bit().constData());
        return true;
    }

    // The name is the folder, the start time as 14 digits, then "-" and the key when one is kept.
    QString name = folder + QString::fromLatin1(DateTime().format("%Y%m%d%H%M%S").c_str());
    if (!sessionKey.isEmpty())
        name += QLatin1Char('-') + QString::fromLatin1(sessionKey.c_str());
    fileName = name + QLatin1String(kTemporaryExtension);
    fileHeader.clear();
    // Each recording has its own time line, from its own first picture.
    timeBase = 0;
    lastTimeStamp = 0;
    pictureSeen = false;

    // Recordings show the user's screen: owner-only from the first byte on.
    const QByteArray path = QFile::encodeName(fileName);
    const int descriptor =
        ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    // The mode given to open applies only when it creates the file, so fchmod also narrows a file
    // that already existed. O_NOFOLLOW makes open fail when the name is a symbolic link.
    if (descriptor < 0 || ::fchmod(descriptor, 0600) != 0 ||
        !file.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
        // Once file.open succeeds, AutoCloseHandle gives it the descriptor; only before that is it
        // closed here.
        if (descriptor >= 0)
            ::close(descriptor);
        fail("Can't create the file: %1");
        fileName.clear();
        return false;
    }
    fileHeader.composeHeaderData(headerBuffer);
    // On failure the file stays open and named in state Failed, so a later stop or start still
    // completes and renames it.
    if (!writeAll(headerBuffer.items, headerBuffer.count)) {
        fail("Can't write to file: %1");
        return false;
    }
    state = Started;
    return true;
}

bool SessionRecorder::stop(bool deleteFile) {
    std::lock_guard<std::mutex> guard(lock);
    return stopLocked(deleteFile);
}

// Failures here are only logged, so the result is always true and the state always ends Idle.
bool SessionRecorder::stopLocked(bool deleteFile) {
    const QByteArray name = fileName.toLocal8Bit();
    if (file.isOpen()) {
        // The magic is set only here, so a file never stopped keeps the blank header from start.
        fileHeader.magic = RecordFileHeader::MAGIC;
        fileHeader.duration = lastTimeStamp;
        if (!sessionKey.isEmpty())
            fileHeader.setKey(sessionKey.data, sessionKey.length);
        fileHeader.composeHeaderData(headerBuffer);
        if (!file.seek(0) || !writeAll(headerBuffer.items, headerBuffer.count))
            logError1("Session Stop Error: can't complete the header of %1", name.constData());
        file.close();
    }
    if (!fileName.isEmpty()) {
        if (deleteFile) {
            if (!QFile::remove(fileName))
                logError1("Session Stop Error: can't delete %1", name.constData());
        } else {
            const int extension = fileName.lastIndexOf(QLatin1String(kTemporaryExtension));
            // Requiring an index above 0 keeps a name that is nothing but the suffix from being
            // renamed.
            if (extension > 0 &&
                !QFile::rename(fileName, fileName.left(extension) + QLatin1String(kFinalExtension)))
                logError1("Session Stop Error: can't rename %1", name.constData());
        }
    }
    state = Idle;
    fileName.clear();
    compressionBuffer.freeAllMemory();
    return true;
}

// Pausing from Started, before any picture, also works. Screen, control and audio units then stop
// until a resume and a new picture.
bool SessionRecorder::pause() {
    {
        std::lock_guard<std::mutex> guard(lock);
        if (state != Started && state != Recording && state != Resumed) {
            logWarning("SessionRecorder::pause(). Not started");
            return false;
        }
        state = Paused;
    }
    onInfoData("Recorder: Paused by user", 5);
    return true;
}

// Resumed waits for the next screen-information answer. pictureSeen keeps the old time base, so
// paused time stays in the stamps. For example, a first picture at clock 1000 and a resumed
// picture at 9000 are stamped 8000.
bool SessionRecorder::resume() {
    bool noViewers;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (state != Paused && state != Started) {
            logWarning("SessionRecorder::resume(). Not in pause mode");
            return false;
        }
        state = Resumed;
        // viewers starts at 1, so without count changes the "no viewers" notice is not given.
        noViewers = viewers < 1;
    }
    if (noViewers)
        onInfoData("Recorder: Record resumed, but no viewers joined.", 4);
    else
        onInfoData("Recorder: Record resumed.", 2);
    return true;
}

bool SessionRecorder::canStart() {
    std::lock_guard<std::mutex> guard(lock);
    return state == Idle || state == Failed;
}

bool SessionRecorder::canStop() {
    std::lock_guard<std::mutex> guard(lock);
    return state != Idle && state != Failed;
}

bool SessionRecorder::canPause() {
    std::lock_guard<std::mutex> guard(lock);
    return state == Started || state == Recording || state == Resumed;
}

bool SessionRecorder::canResume() {
    std::lock_guard<std::mutex> guard(lock);
    return state == Paused;
}

bool SessionRecorder::isStarted() {
    std::lock_guard<std::mutex> guard(lock);
    return state == Started || state == Recording || state == Resumed;
}

bool SessionRecorder::isPaused() {
    std::lock_guard<std::mutex> guard(lock);
    return state == Paused;
}

bool SessionRecorder::onControlData(const unsigned char* data, int length, unsigned short tag) {
    if (!data || length < 1)
        return false;
    // Cursor shapes come wrapped in a module message, so both the command byte and the module code
    // are checked.
    const bool cursorShape =
        length >= 2 && data[0] == CMD_MODULE_MESSAGE && data[1] == RESP_MOUSE_CURSOR;
    std::lock_guard<std::mutex> guard(lock);
    if (state == Recording) {
        if (data[0] == RESP_MOUSE_INFO || cursorShape)
            return writeLocked(RecordUnitHeader::CONTROL, data, length, tag);
        return false;
    }
    // Outside Recording, shapes are cached to be replayed at the first picture, and the call
    // reports false.
    if (cursorShape)
        cache.addData(data, length, tag);
    return false;
}

bool SessionRecorder::onScreenData(const unsigned char* data, int length, unsigned short tag) {
    if (!data || length < 1)
        return false;
    bool askForPicture = false;
    bool result = false;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (state == Failed)
            return false;
        // Any other packet in Started or Resumed is dropped and triggers a request for a full
        // picture, emitted after the lock is released.
        if (state == Started || state == Resumed) {
            if (data[0] == RESP_SCREEN_INFO) {
                // The recording's time line starts at its first picture; a resume continues it.
                if (!pictureSeen)
                    timeBase = static_cast<uint64_t>(clock());
                pictureSeen = true;
                state = Recording;
                // A failed replay write sets Failed, so the loop stops and the picture below is
                // not written either.
                for (const CachedData& entry : cache.getData())
                    if (!writeLocked(RecordUnitHeader::CONTROL,
                                     reinterpret_cast<const unsigned char*>(entry.data.constData()),
                                     entry.data.size(), entry.tag))
                        break;
            } else {
                askForPicture = true;
            }
        }
        if (state == Recording) {
            // A pause notice is kept as its code alone.
            static const unsigned char pauseCode = RESP_SCREEN_PAUSE;
            if (data[0] == RESP_SCREEN_PAUSE)
                result = writeLocked(RecordUnitHeader::SCREEN, &pauseCode, 1, tag);
            else
                result = writeLocked(RecordUnitHeader::SCREEN, data, length, tag);
        }
    }
    if (askForPicture)
        emit forceScreenInit();
    return result;
}

bool SessionRecorder::onInfoData(const char*, unsigned short) {
    return false;
}

void SessionRecorder::onViewersCountChanged(int delta) {
    bool noViewers;
    {
        std::lock_guard<std::mutex> guard(lock);
        // delta may be negative; the notice is given only while Recording once the count reaches
        // zero or below.
        viewers += delta;
        noViewers = state == Recording && viewers <= 0;
    }
    if (noViewers)
        onInfoData("Recorder: No viewers joined.", 5);
}

bool SessionRecorder::onAudioDataCap(const unsigned char* samples, int sampleCount, int channels,
                                     unsigned short) {
    return audioData(RecordUnitHeader::AUDIO_CAPTURED, samples, sampleCount, channels);
}

bool SessionRecorder::onAudioDataSpk(const unsigned char* samples, int sampleCount, int channels,
                                     unsigned short) {
    // Played audio is written the same way as captured audio, but the call always reports false.
    audioData(RecordUnitHeader::AUDIO_PLAYED, samples, sampleCount, channels);
    return false;
}

bool SessionRecorder::audioData(unsigned char type, const unsigned char* samples, int sampleCount,
                                int channels) {
    // Two bytes per sample and channel: 480 samples on 2 channels are 1920 bytes. Computing in 64
    // bits lets an oversized product be refused rather than wrap.
    const int64_t bytes = static_cast<int64_t>(sampleCount) * channels * 2;
    if (!samples || sampleCount < 0 || channels < 0 || bytes > INT_MAX)
        return false;
    std::lock_guard<std::mutex> guard(lock);
    // Started and Resumed pass this check, but writeLocked still refuses them until a picture has
    // made the state Recording.
    if (state == Idle || state == Paused || state == Failed)
        return false;
    return writeLocked(type, samples, static_cast<int>(bytes),
                       static_cast<unsigned short>(channels));
}

void SessionRecorder::clearRecorderCache() {
    std::lock_guard<std::mutex> guard(lock);
    cache.clearCache();
}

bool SessionRecorder::writeData(unsigned char type, const unsigned char* data, int length,
                                unsigned short tag) {
    std::lock_guard<std::mutex> guard(lock);
    return writeLocked(type, data, length, tag);
}

uint64_t SessionRecorder::getTimeStamp() {
    std::lock_guard<std::mutex> guard(lock);
    return timeStampLocked();
}

// A clock reading at or before the time base gives 0. Before any picture the base is 0, so
// getTimeStamp then returns the raw clock reading.
uint64_t SessionRecorder::timeStampLocked() {
    const int64_t now = clock();
    lastTimeStamp =
        now > static_cast<int64_t>(timeBase) ? static_cast<uint64_t>(now) - timeBase : 0;
    return lastTimeStamp;
}

// A 300-byte payload zipped to 120 bytes is written as 120 bytes with COMPRESSED added to its
// type. If zipping gives 310 bytes, the 300 raw bytes are kept. The unit header goes first, then
// the payload.
bool SessionRecorder::writeLocked(unsigned char type, const unsigned char* data, int length,
                                  unsigned short tag) {
    if (state != Recording || length < 0 || (!data && length > 0))
        return false;
    RecordUnitHeader unit;
    unit.timeStamp = timeStampLocked();
    unit.type = type;
    unit.tag = tag;
    const unsigned char* payload = data;
    int size = length;
    if (length >= kCompressFrom && Zip::zipBuffer(data, length, compressionBuffer) &&
        compressionBuffer.count < length) {
        payload = compressionBuffer.items;
        size = compressionBuffer.count;
        unit.type = static_cast<unsigned char>(type + RecordUnitHeader::COMPRESSED);
    }
    unit.length = static_cast<uint64_t>(size);
    unit.composeHeaderData(headerBuffer);
    if (!writeAll(headerBuffer.items, headerBuffer.count) || !writeAll(payload, size)) {
        fail("Can't write to file: %1");
        return false;
    }
    return true;
}

// Zero or negative length counts as written. A short write counts as a failure, which makes the
// recording fail.
bool SessionRecorder::writeAll(const unsigned char* data, int length) {
    if (length <= 0)
        return true;
    return file.write(reinterpret_cast<const char*>(data), length) == length;
}

// Sets Failed before logging and leaves the file open; the caller holds the lock.
void SessionRecorder::fail(const char* pattern) {
    state = Failed;
    logError1(pattern, fileName.toLocal8Bit().constData());
}
