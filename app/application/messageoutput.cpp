#include "app/application/messageoutput.h"

#include "runtime/log.h"
#include "runtime/loggroup.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>

namespace {

// Qt's last warnings, as its default handler would print them: a fatal message often ends the
// program before its log has a file (a start without a display), and the warnings before it say
// why ("could not connect to display"); whoever started the program reads them on stderr.
constexpr size_t kWarningsKept = 8;

std::mutex& warningsMutex() {
    static std::mutex mutex;
    return mutex;
}

std::deque<QByteArray>& recentWarnings() {
    static std::deque<QByteArray> warnings;
    return warnings;
}

QByteArray printed(const QMessageLogContext& context, const QString& text) {
    QByteArray line;
    if (context.category && std::strcmp(context.category, "default") != 0)
        line = QByteArray(context.category) + ": ";
    return line + text.toUtf8() + '\n';
}

} // namespace

void myMessageOutput(QtMsgType type, const char* text) {
    if (!LogGroup::exists())
        return;
    const QString message = QString::fromUtf8(text);
    switch (type) {
    case QtDebugMsg:
        logDebug(message);
        break;
    case QtWarningMsg:
        logWarning(message);
        break;
    case QtCriticalMsg:
        logCritical(message);
        break;
    case QtFatalMsg:
        logFatal(message);
    default:
        logInfo(message);
        break;
    }
}

void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        std::lock_guard<std::mutex> hold(warningsMutex());
        recentWarnings().push_back(printed(context, text));
        if (recentWarnings().size() > kWarningsKept)
            recentWarnings().pop_front();
    } else if (type == QtFatalMsg) {
        QByteArray lines;
        {
            std::lock_guard<std::mutex> hold(warningsMutex());
            for (const QByteArray& line : recentWarnings())
                lines += line;
        }
        lines += printed(context, text);
        std::fwrite(lines.constData(), 1, static_cast<size_t>(lines.size()), stderr);
        std::fflush(stderr);
    }
    myMessageOutput(type, text.toUtf8().constData());
}
