/*
 * Formats log lines and routes messages to the process-wide LogGroup. A Log object builds each
 * line from an optional level tag, an optional time stamp with the zone offset fixed at
 * construction, the message and a carriage return with line feed, then hands it to writeEvent. The
 * free functions turn C strings with %1 to %3 placeholders, or QStrings, into one QString,
 * optionally prefixed by an object's address, and pass it to logEvent at the family's level; the
 * fatal family logs and then ends the process.
 */
#include "runtime/log.h"

#include "runtime/datetime.h"
#include "runtime/loggroup.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <unistd.h>

const char* const InfoString = "INFO";
const QString fmtDateTime = QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz");

namespace {

// Indexed directly by the level value, so the order must follow the enumeration from
// LOG_LEVEL_FATAL to LOG_LEVEL_DEVEL.
const char* const kLevelTexts[] = {"FATAL", "CRIT", "ERROR", "WARN", "DEBUG", "INFO", "DEVEL"};

// The address in lower-case hexadecimal, the whole pointer, at least 8 digits.
QByteArray addressDigits(const void* object) {
    // Room for every hex digit of a pointer plus the terminator; %08 pads short values, so 0x1a3f
    // gives "00001a3f".
    char digits[2 * sizeof(void*) + 1];
    std::snprintf(digits, sizeof digits, "%08" PRIxPTR, reinterpret_cast<uintptr_t>(object));
    return QByteArray(digits);
}

} // namespace

Log::Log() : Log(true) {}

Log::Log(bool withTimeStamp)
    : timeStamp(withTimeStamp), timeZone(getTimeZoneOffset()), clock(&DateTime::currentTimeMillis) {
}

void Log::log(VeskLogLevel messageLevel, const char* format, ...) {
    // Filtered before formatting so dropped messages cost nothing to build.
    if (!isEnabled() || !passes(messageLevel))
        return;
    String text;
    va_list arguments;
    va_start(arguments, format);
    text.formatArgumentsList(format, arguments);
    va_end(arguments);
    int length = text.length;
    // Drops trailing spaces and control bytes, such as a line feed, since the line ending is added
    // later.
    while (length > 0 && static_cast<unsigned char>(text.data[length - 1]) < 33)
        --length;
    // The formatted bytes are taken as Latin-1, one character per byte.
    log(messageLevel, QString::fromLatin1(text.data, length));
}

void Log::log(VeskLogLevel messageLevel, const QString& message) {
    if (!isEnabled() || !passes(messageLevel))
        return;
    QString line;
    // INFO lines carry no level tag; others start with it, as "WARN> ".
    if (messageLevel != LOG_LEVEL_INFO) {
        line += QLatin1String(LevelToText(messageLevel));
        line += QLatin1String("> ");
    }
    if (timeStamp) {
        int64_t millis = now();
        // Seconds go to DateTime for the fields and the remainder becomes milliseconds: 1234567 ms
        // gives the fields of second 1234 and ".567".
        const DateTime::Fields at = DateTime(static_cast<long>(millis / 1000)).getFields();
        line += QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d.%03d", at.year, at.month, at.day,
                                  at.hour, at.minute, at.second, static_cast<int>(millis % 1000));
        line += timeZone;
        line += QLatin1Char(' ');
    }
    line += message;
    line += QLatin1String("\r\n");
    writeEvent(messageLevel, line);
}

void Log::setLoggingLevel(VeskLogLevel newLevel) {
    // Only values above LOG_LEVEL_DEVEL are clamped; lower ones are stored as given.
    level.store(newLevel > LOG_LEVEL_DEVEL ? LOG_LEVEL_DEVEL : newLevel);
}

const char* Log::LevelToText(VeskLogLevel level) {
    // Out-of-range levels print as INFO.
    if (level < LOG_LEVEL_FATAL || level > LOG_LEVEL_DEVEL)
        return InfoString;
    return kLevelTexts[level];
}

QString Log::getTimeZoneOffset() {
    int hours = DateTime().getTimeZone();
    // Whole hours only; a negative number brings its own minus, and zero or more gets a plus, so
    // -5 gives "-5" and 0 gives "+0".
    if (hours < 0)
        return QString::number(hours);
    return QLatin1Char('+') + QString::number(hours);
}

String ptr2str(const void* object) {
    String text("0x");
    text += addressDigits(object).constData();
    return text;
}

namespace {

// 8-bit text as Latin-1; null counts as empty.
QString latin1(const String& text) {
    return QString::fromLatin1(text.data, text.length);
}

// The pattern with "%1", then "%2", then "%3" replaced, up to `arguments` of them.
QString substituted(const void* object, const char* pattern, int arguments, const char* a1,
                    const char* a2, const char* a3) {
    String text;
    // A non-null object adds a "[0x...] " prefix before the pattern.
    if (object) {
        text += "[";
        text += ptr2str(object);
        text += "] ";
    }
    text += pattern;
    // Placeholders beyond `arguments` stay in the text as written.
    if (arguments >= 1)
        text.replace("%1", a1);
    if (arguments >= 2)
        text.replace("%2", a2);
    if (arguments >= 3)
        text.replace("%3", a3);
    return latin1(text);
}

QString withObject(const void* object, const QString& message) {
    if (!object)
        return message;
    // Unlike the C-string forms, this prefix has no "0x" before the digits.
    return QStringLiteral("[%1] %2").arg(QLatin1String(addressDigits(object)), message);
}

[[noreturn]] void logFatalEvent(const QString& message) {
    logEvent(LOG_LEVEL_FATAL, message);
    // Every sink has finished its line. Leave without running static destructors, which would
    // tear down state that other threads may still be using.
    std::fflush(nullptr);
    ::_exit(255);
}

// Fixes the level at compile time so each family can name a sink that takes only the message.
template <VeskLogLevel level> void logAt(const QString& message) {
    logEvent(level, message);
}

} // namespace

void logEvent(VeskLogLevel level, const QString& message) {
    // Every free logging form ends here, handing the finished message and its level to the
    // LogGroup instance.
    LogGroup::Instance()->log(level, message);
}

bool logPasses(VeskLogLevel level) {
    return LogGroup::Instance()->wants(level);
}

// Defines the forms of one family on top of `sink(const QString&)`.
#define PANDELLO_DEFINE_LOG_FAMILY(name, sink, ...)                                                \
    __VA_ARGS__ void name(const QString& message) {                                                \
        sink(message);                                                                             \
    }                                                                                              \
    __VA_ARGS__ void name(const char* message) {                                                   \
        sink(substituted(nullptr, message, 0, nullptr, nullptr, nullptr));                         \
    }                                                                                              \
    __VA_ARGS__ void name##1(const char* pattern, const char* a1) {                                \
        sink(substituted(nullptr, pattern, 1, a1, nullptr, nullptr));                              \
    }                                                                                              \
    __VA_ARGS__ void name##2(const char* pattern, const char* a1, const char* a2) {                \
        sink(substituted(nullptr, pattern, 2, a1, a2, nullptr));                                   \
    }                                                                                              \
    __VA_ARGS__ void name##3(const char* pattern, const char* a1, const char* a2,                  \
                             const char* a3) {                                                     \
        sink(substituted(nullptr, pattern, 3, a1, a2, a3));                                        \
    }                                                                                              \
    __VA_ARGS__ void name(const void* object, const char* message) {                               \
        sink(substituted(object, message, 0, nullptr, nullptr, nullptr));                          \
    }                                                                                              \
    __VA_ARGS__ void name##1(const void* object, const char* pattern, const char* a1) {            \
        sink(substituted(object, pattern, 1, a1, nullptr, nullptr));                               \
    }                                                                                              \
    __VA_ARGS__ void name##2(const void* object, const char* pattern, const char* a1,              \
                             const char* a2) {                                                     \
        sink(substituted(object, pattern, 2, a1, a2, nullptr));                                    \
    }                                                                                              \
    __VA_ARGS__ void name##3(const void* object, const char* pattern, const char* a1,              \
                             const char* a2, const char* a3) {                                     \
        sink(substituted(object, pattern, 3, a1, a2, a3));                                         \
    }                                                                                              \
    __VA_ARGS__ void name(const void* object, const QString& message) {                            \
        sink(withObject(object, message));                                                         \
    }

// Each family gets ten forms: a QString or C-string message, patterns with one to three arguments,
// the same C-string forms with an object, and an object with a QString. The logFatal forms are
// marked [[noreturn]] and end the process through logFatalEvent; the logEvent family logs at INFO.
PANDELLO_DEFINE_LOG_FAMILY(logFatal, logFatalEvent, [[noreturn]])
PANDELLO_DEFINE_LOG_FAMILY(logCritical, logAt<LOG_LEVEL_CRITICAL>)
PANDELLO_DEFINE_LOG_FAMILY(logError, logAt<LOG_LEVEL_ERROR>)
PANDELLO_DEFINE_LOG_FAMILY(logWarning, logAt<LOG_LEVEL_WARNING>)
PANDELLO_DEFINE_LOG_FAMILY(logDebug, logAt<LOG_LEVEL_DEBUG>)
PANDELLO_DEFINE_LOG_FAMILY(logInfo, logAt<LOG_LEVEL_INFO>)
PANDELLO_DEFINE_LOG_FAMILY(logDevel, logAt<LOG_LEVEL_DEVEL>)
PANDELLO_DEFINE_LOG_FAMILY(logEvent, logAt<LOG_LEVEL_INFO>)

#undef PANDELLO_DEFINE_LOG_FAMILY

void logEvent(VeskLogLevel level, const char* message) {
    // The forms taking an explicit level stop at two arguments.
    logEvent(level, substituted(nullptr, message, 0, nullptr, nullptr, nullptr));
}
void logEvent1(VeskLogLevel level, const char* pattern, const char* a1) {
    logEvent(level, substituted(nullptr, pattern, 1, a1, nullptr, nullptr));
}
void logEvent2(VeskLogLevel level, const char* pattern, const char* a1, const char* a2) {
    logEvent(level, substituted(nullptr, pattern, 2, a1, a2, nullptr));
}
void logEvent(VeskLogLevel level, const void* object, const char* message) {
    logEvent(level, substituted(object, message, 0, nullptr, nullptr, nullptr));
}
void logEvent1(VeskLogLevel level, const void* object, const char* pattern, const char* a1) {
    logEvent(level, substituted(object, pattern, 1, a1, nullptr, nullptr));
}
void logEvent2(VeskLogLevel level, const void* object, const char* pattern, const char* a1,
               const char* a2) {
    logEvent(level, substituted(object, pattern, 2, a1, a2, nullptr));
}
void logEvent(VeskLogLevel level, const void* object, const QString& message) {
    logEvent(level, withObject(object, message));
}
