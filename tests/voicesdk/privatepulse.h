#pragma once

// A private PulseAudio server for one test: its own runtime folder and native socket, a null sink
// and a sine source (440 Hz unless asked for another), no idle exit. PULSE_SERVER points at it while it lives, so nothing the
// test does reaches a sound server of the machine. It runs as root too, as CI does.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class PrivatePulse {
public:
    static constexpr const char* kSink = "pvsdk_sink";
    static constexpr const char* kSinkDescription = "Pandello test sink";
    static constexpr const char* kSine = "pvsdk_sine";

    explicit PrivatePulse(int toneHz = 440);
    ~PrivatePulse();
    PrivatePulse(const PrivatePulse&) = delete;
    PrivatePulse& operator=(const PrivatePulse&) = delete;

    // Empty when the server answers; otherwise why it could not be started.
    QString failure() const { return failure_; }
    QString server() const;  // the PULSE_SERVER value
    // Runs a client tool (pactl, parec) against the server; its exit code, -1 when it did not end.
    int run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) const;
    // Starts a client tool without waiting for it.
    void start(QProcess& process, const QString& program, const QStringList& arguments) const;
    // Stops the server's process, as a starved one on a busy machine: it keeps its socket and
    // accepts, but answers nothing until it goes on.
    void pause();
    void goOn();

private:
    QTemporaryDir dir_;
    QProcess daemon_;
    QString failure_;
    QByteArray previousServer_;
    bool hadServer_ = false;
};
