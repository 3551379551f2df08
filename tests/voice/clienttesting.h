#pragma once

// The voice client's tests: the client on the test's main thread, which serves events as the GUI
// thread does; a receiver that plays the controller (18 queued connections, 2 direct); the
// stand-in library's own test hooks; and the loopback voice server.

#include "tests/support/voiceserver.h"
#include "tests/voice/voicetesting.h"
#include "voice/audioclient.h"

#include <QObject>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <mutex>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}
QT_END_NAMESPACE

namespace clienttesting {

// A listener on 127.0.0.1 that takes connections into its backlog and never says a word.
class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    uint16_t port() const { return port_; }

private:
    int fd = -1;
    uint16_t port_ = 0;
};

using tools::ts3sdk::AUDIOClient;
using tools::ts3sdk::AUDIOPlugin;

// The stand-in's test hooks, resolved in the library the loader holds; never loads it itself.
class StandIn {
public:
    StandIn();
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    bool valid() const { return handle != nullptr; }
    QStringList calls();
    void clearCalls();
    void failNext(const char* function, unsigned int code);
    void* symbol(const char* name);

private:
    void* handle = nullptr;
};

// Every signal of the client as one text, "name arg|arg|...", in the order received.
class Recorder : public QObject {
public:
    explicit Recorder(AUDIOClient* client);
    QStringList events() const;
    int count(const QString& event) const { return events().count(event); }
    // The five status events only, in order.
    QStringList statuses() const;
    // Events that start with `prefix`.
    QStringList startingWith(const QString& prefix) const;
    void clear();

    // The thread each status signal was emitted on (seen by an extra direct receiver).
    QList<QThread*> statusThreads() const;
    // What the two voice receivers saw, on the emitting thread.
    struct Voice {
        QSharedPointer<QByteArray> buffer;
        QThread* thread = nullptr;
        int samples = 0;
        int channels = 0;
    };
    QList<Voice> captured() const;
    QList<Voice> played() const;

private:
    void add(const QString& event);
    mutable std::mutex mutex;
    QStringList list;
    QList<QThread*> threads;
    QList<Voice> capturedList;
    QList<Voice> playedList;
};

class ClientTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString audioFolder() const { return folder.path() + QStringLiteral("/audio"); }
    // Initialise as the controller does: with `identity` (empty: a fresh one).
    QString initialise(const QString& identity, bool& ok);
    // Initialised and connected to `server` as `nickname`, waited until established.
    bool connectTo(LoopbackVoiceServer& server, const QString& nickname = QStringLiteral("alice"),
                   const QString& password = QString());
    // The own client's id on the server.
    uint16_t ownId(LoopbackVoiceServer& server, const QString& nickname = QStringLiteral("alice"));

    QTemporaryDir folder;
    AUDIOClient* client = nullptr;
    std::unique_ptr<Recorder> recorder;
};

} // namespace clienttesting
