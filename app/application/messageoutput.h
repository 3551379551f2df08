#pragma once

#include <QtGlobal>

// Qt's messages into the program's log: debug, warning, critical and fatal at their levels (a
// fatal message ends the process with status 255), anything else at INFO. Dropped while the log
// group does not exist.
void myMessageOutput(QtMsgType type, const char* text);
// The handler installed with qInstallMessageHandler; passes the text on as UTF-8. A fatal message
// is also printed on stderr, after Qt's last warnings (its category first, as Qt prints it).
void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text);
