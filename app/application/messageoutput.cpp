#include "app/application/messageoutput.h"

#include "runtime/log.h"
#include "runtime/loggroup.h"

#include <QString>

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

void qtMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& text) {
    myMessageOutput(type, text.toUtf8().constData());
}
