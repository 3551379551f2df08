#pragma once

#include <QObject>
#include <QString>

// What the session hands the recorder: every packet it sends or receives, the voice it captures
// and plays, and the viewer count. The recorder decides itself what to keep.
class ISessionRecorder : public QObject {
    Q_OBJECT

public:
    explicit ISessionRecorder(QObject* parent = nullptr) : QObject(parent) {}
    ~ISessionRecorder() override = default;

    virtual void setSessionKey(const char* key) = 0;
    virtual bool setFolder(const QString& folder) = 0;
    virtual QString getFolder() = 0;
    virtual bool start() = 0;
    virtual bool stop(bool deleteFile) = 0;
    virtual bool pause() = 0;
    virtual bool resume() = 0;
    virtual bool canStart() = 0;
    virtual bool canStop() = 0;
    virtual bool canPause() = 0;
    virtual bool canResume() = 0;
    virtual bool isStarted() = 0;
    virtual bool isPaused() = 0;
    virtual bool onControlData(const unsigned char* data, int length, unsigned short tag) = 0;
    virtual bool onScreenData(const unsigned char* data, int length, unsigned short tag) = 0;
    virtual bool onInfoData(const char* text, unsigned short code) = 0;
    virtual void onViewersCountChanged(int delta) = 0;
    virtual bool onAudioDataCap(const unsigned char* samples, int sampleCount, int channels,
                                unsigned short tag) = 0;
    virtual bool onAudioDataSpk(const unsigned char* samples, int sampleCount, int channels,
                                unsigned short tag) = 0;
    virtual void clearRecorderCache() = 0;

signals:
    // A recording begins only at a complete picture: asks the presenter's or viewer's side for a
    // fresh full screen. Emitted on the thread that delivered the screen packet.
    void forceScreenInit();
};

// The recorder of a session nobody records: accepts everything and keeps nothing.
class NullSessionRecorder : public ISessionRecorder {
    Q_OBJECT

public:
    explicit NullSessionRecorder(QObject* parent = nullptr) : ISessionRecorder(parent) {}

    void setSessionKey(const char*) override {}
    bool setFolder(const QString&) override { return true; }
    QString getFolder() override { return QString(); }
    bool start() override { return true; }
    bool stop(bool) override { return true; }
    bool pause() override { return true; }
    bool resume() override { return true; }
    bool canStart() override { return false; }
    bool canStop() override { return false; }
    bool canPause() override { return false; }
    bool canResume() override { return false; }
    bool isStarted() override { return false; }
    bool isPaused() override { return false; }
    bool onControlData(const unsigned char*, int, unsigned short) override { return true; }
    bool onScreenData(const unsigned char*, int, unsigned short) override { return true; }
    bool onInfoData(const char*, unsigned short) override { return true; }
    void onViewersCountChanged(int) override {}
    bool onAudioDataCap(const unsigned char*, int, int, unsigned short) override { return true; }
    bool onAudioDataSpk(const unsigned char*, int, int, unsigned short) override { return true; }
    void clearRecorderCache() override {}
};
