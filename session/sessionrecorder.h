#pragma once

#include "runtime/array.h"
#include "runtime/string.h"
#include "session/isessionrecorder.h"
#include "session/recordercache.h"
#include "session/recordfileheader.h"

#include <QFile>
#include <QString>
#include <cstdint>
#include <mutex>

// Records a session into a file: the screen stream, pointer positions and shapes, and voice.
//
// The file is written under a temporary name (folder, start time as 14 digits, "-", session key,
// ".$$$") and gets the extension "vk4" at a normal stop. It holds a 32-byte file header, written
// blank at the start and completed at the stop, then units (see RecordFileHeader). A recording
// begins only at a complete picture: until the first screen-information answer arrives the
// recorder asks for one through forceScreenInit.
//
// Packets arrive on the session thread and the presenter's screen thread, voice on the voice
// engine's threads and the controls on the GUI thread: one lock guards the whole state, so units
// never interleave in the file and a stop never cuts one.
class SessionRecorder : public ISessionRecorder {
    Q_OBJECT

public:
    enum State { Idle = 0, Started = 1, Recording = 2, Paused = 3, Resumed = 4, Failed = 9 };

    // Milliseconds on a clock that never jumps; tests drive their own.
    using Clock = int64_t (*)();

    explicit SessionRecorder(QObject* parent = nullptr);
    // Stops as stop(false) does and empties the cache.
    ~SessionRecorder() override;

    // Keeps the key only when it is nine digits once every "-" is removed; any other key is kept
    // empty, so the file name has no key part and the key area stays zero.
    void setSessionKey(const char* key) override;
    // The key kept for the file name and header; empty when none.
    QString getSessionKey();
    // Appends the directory separator when missing and creates the folder with its parents; true
    // when it exists afterwards.
    bool setFolder(const QString& folder) override;
    QString getFolder() override;

    // Creates the file (owner-only) with a blank header and waits for the first picture. True
    // when already started. False, in state Failed, when the file cannot be created.
    bool start() override;
    // Completes the header and closes the file, then deletes it (`deleteFile`) or gives it its
    // final name. Always ends Idle and returns true.
    bool stop(bool deleteFile) override;
    // From Started, Recording or Resumed.
    bool pause() override;
    // From Paused or Started; continues at the next picture.
    bool resume() override;
    bool canStart() override;
    bool canStop() override;
    bool canPause() override;
    bool canResume() override;
    bool isStarted() override;
    bool isPaused() override;

    // Keeps pointer positions and cursor shapes while recording; caches cursor shapes otherwise.
    bool onControlData(const unsigned char* data, int length, unsigned short tag) override;
    // Starts the recording at a screen-information answer, then keeps every screen packet.
    bool onScreenData(const unsigned char* data, int length, unsigned short tag) override;
    // Writes nothing.
    bool onInfoData(const char* text, unsigned short code) override;
    void onViewersCountChanged(int delta) override;
    // 16-bit samples, sampleCount x channels of them; the unit's tag is the channel count.
    bool onAudioDataCap(const unsigned char* samples, int sampleCount, int channels,
                        unsigned short tag) override;
    bool onAudioDataSpk(const unsigned char* samples, int sampleCount, int channels,
                        unsigned short tag) override;
    void clearRecorderCache() override;

    // Writes one unit while recording: payloads of 100 bytes or more are compressed with zlib
    // when that makes them smaller. False when not recording or when the write fails (the
    // recording then fails).
    bool writeData(unsigned char type, const unsigned char* data, int length, unsigned short tag);
    // Milliseconds since the recording's first picture; also kept as the last time stamp.
    uint64_t getTimeStamp();

    int getState();
    // The name of the file being written; empty when none.
    QString getFileName();
    void setClock(Clock clock);

private:
    bool stopLocked(bool deleteFile);
    bool writeLocked(unsigned char type, const unsigned char* data, int length, unsigned short tag);
    bool writeAll(const unsigned char* data, int length);
    uint64_t timeStampLocked();
    bool audioData(unsigned char type, const unsigned char* samples, int sampleCount, int channels);
    void fail(const char* pattern);

    std::mutex lock;
    int state = Idle;
    int viewers = 1;
    uint64_t timeBase = 0;
    uint64_t lastTimeStamp = 0;
    // Whether the current recording has had its first picture (and so its time base).
    bool pictureSeen = false;
    String sessionKey;
    QString folder;
    QFile file;
    QString fileName;
    RecordFileHeader fileHeader;
    ByteArray headerBuffer;
    ByteArray compressionBuffer;
    RecorderCache cache;
    Clock clock;
};
