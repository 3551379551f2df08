#pragma once

#include "runtime/string.h"

#include <QString>
#include <atomic>
#include <cstdint>

// Severity of a log message; a lower value is more severe. A log lets a message through when
// its level is at most the log's logging level. Levels come from settings and peers as plain
// numbers, so every int is a value of the type (a level outside 0..6 reads as INFO).
enum VeskLogLevel : int {
    LOG_LEVEL_FATAL = 0,
    LOG_LEVEL_CRITICAL = 1,
    LOG_LEVEL_ERROR = 2,
    LOG_LEVEL_WARNING = 3,
    LOG_LEVEL_DEBUG = 4,
    LOG_LEVEL_INFO = 5,
    LOG_LEVEL_DEVEL = 6,
};

// The text of every level outside 0..6.
extern const char* const InfoString;
// Pattern of the time stamp of a log line.
extern const QString fmtDateTime;

// Base of every log: filters by level, builds the line and hands it to its sink.
//
// A line is the level text with "> " (left out for INFO), then, with the time stamp on, the local
// time "yyyy-MM-ddThh:mm:ss.zzz", the zone offset in whole hours ("+2", "+0", "-5") and one
// blank, then the message and CR LF.
class Log {
public:
    // Source of the current time in milliseconds since the epoch; tests replace it to cross a
    // day boundary.
    using Clock = int64_t (*)();

    Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    virtual ~Log() = default;

    // printf form: formats with String's engine, strips trailing bytes below 33 and logs the
    // result read as Latin-1.
    virtual void log(VeskLogLevel level, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    // If enabled and the level passes: builds the line and calls writeEvent.
    virtual void log(VeskLogLevel level, const QString& message);
    // Writes one finished line to the sink.
    virtual void writeEvent(VeskLogLevel level, const QString& line) = 0;

    // Above 6 is stored as 6; lower values, negative ones included, as given.
    void setLoggingLevel(VeskLogLevel level);
    VeskLogLevel loggingLevel() const { return static_cast<VeskLogLevel>(level.load()); }
    void setEnabled(bool on) { enabled.store(on); }
    bool isEnabled() const { return enabled.load(); }
    bool withTimeStamp() const { return timeStamp; }

    void setClock(Clock source) { clock.store(source); }

    static const char* LevelToText(VeskLogLevel level);
    // The local offset from UTC in whole hours, truncated toward zero: "+2", "+0", "-5".
    static QString getTimeZoneOffset();

protected:
    explicit Log(bool withTimeStamp);
    int64_t now() const { return clock.load()(); }
    bool passes(VeskLogLevel messageLevel) const { return messageLevel <= level.load(); }

private:
    const bool timeStamp;
    std::atomic<bool> enabled{false};
    std::atomic<int> level{LOG_LEVEL_DEVEL};
    // Worked out once: a later change of offset shows only in logs made after it.
    const QString timeZone;
    std::atomic<Clock> clock;
};

// "0x" and the address in lower-case hexadecimal, at least 8 digits.
String ptr2str(const void* object);

// Adds the console, file and socket logs to the group, in that order, switched off.
void initializeLog();

// Whether a message of this level would be logged: lets a hot path skip composing one.
bool logPasses(VeskLogLevel level);

// The free logging functions: one family per level, each with the same forms.
//   name(message)                         a QString, or 8-bit text read as Latin-1
//   name1/2/3(pattern, a1[, a2[, a3]])    every "%1" replaced by a1, then "%2" by a2, "%3" by a3
//   name(object, ...), name1/2/3(object, ...)
//                                         "[0x<address>] " in front of the pattern when the object
//                                         is not null; the QString form writes "[<address>] "
// Every form ends in logEvent(level, message). logFatal then ends the process with status 255.
#define PANDELLO_LOG_FAMILY(name, ...)                                                             \
    __VA_ARGS__ void name(const QString& message);                                                 \
    __VA_ARGS__ void name(const char* message);                                                    \
    __VA_ARGS__ void name##1(const char* pattern, const char* a1);                                 \
    __VA_ARGS__ void name##2(const char* pattern, const char* a1, const char* a2);                 \
    __VA_ARGS__ void name##3(const char* pattern, const char* a1, const char* a2, const char* a3); \
    __VA_ARGS__ void name(const void* object, const char* message);                                \
    __VA_ARGS__ void name##1(const void* object, const char* pattern, const char* a1);             \
    __VA_ARGS__ void name##2(const void* object, const char* pattern, const char* a1,              \
                             const char* a2);                                                      \
    __VA_ARGS__ void name##3(const void* object, const char* pattern, const char* a1,              \
                             const char* a2, const char* a3);                                      \
    __VA_ARGS__ void name(const void* object, const QString& message);

PANDELLO_LOG_FAMILY(logFatal, [[noreturn]])
PANDELLO_LOG_FAMILY(logCritical)
PANDELLO_LOG_FAMILY(logError)
PANDELLO_LOG_FAMILY(logWarning)
PANDELLO_LOG_FAMILY(logDebug)
PANDELLO_LOG_FAMILY(logInfo)
PANDELLO_LOG_FAMILY(logDevel)
// logEvent without a level logs at INFO.
PANDELLO_LOG_FAMILY(logEvent)

// logEvent with a leading level.
void logEvent(VeskLogLevel level, const QString& message);
void logEvent(VeskLogLevel level, const char* message);
void logEvent1(VeskLogLevel level, const char* pattern, const char* a1);
void logEvent2(VeskLogLevel level, const char* pattern, const char* a1, const char* a2);
void logEvent(VeskLogLevel level, const void* object, const char* message);
void logEvent1(VeskLogLevel level, const void* object, const char* pattern, const char* a1);
void logEvent2(VeskLogLevel level, const void* object, const char* pattern, const char* a1,
               const char* a2);
void logEvent(VeskLogLevel level, const void* object, const QString& message);

#undef PANDELLO_LOG_FAMILY
