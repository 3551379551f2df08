// Shows the runtime's dates, XML trees, session keys and log lines.
#include "runtime/convert.h"
#include "runtime/datetime.h"
#include "runtime/logfile.h"
#include "runtime/loggroup.h"
#include "runtime/sessiontools.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "tools/driver/driverstep.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

void show(const char* label, const char* value) {
    std::printf("  %-22s %s\n", label, value);
}

void showDates() {
    DateTime now;
    show("now", now.getString().c_str());
    show("now in UTC", now.getGMTString().c_str());
    show("14-digit stamp", Convert::time2str(now.seconds).c_str());
    show("for people", Convert::time2UserStr(now.seconds).c_str());
    // The DateTime starts from 0 rather than the current time, so only what parse() reads ends up
    // in it.
    DateTime parsed(0L);
    parsed.parse("May 22, 2015 10:20:30 GMT+02");
    // The parsed text carries a +02 offset and is printed in GMT, so the output shows the offset
    // being applied.
    show("parsed", parsed.getGMTString().c_str());
}

void showXml() {
    XMLItem message("msg");
    message.subItems.append(new XMLItem("session_key", "123456789"));
    // The "<" in the reason must be escaped by generate() and restored by parse(), which the
    // read-back below shows.
    message.subItems.append(new XMLItem("reason", "a<b"));
    XMLItem* features = new XMLItem("features");
    features->subItems.append(new XMLItem("can_chat", Convert::bool2str(true).c_str()));
    message.subItems.append(features);
    show("compact XML", message.generate(-1, true).c_str());
    std::printf("  indented XML:\n%s", message.generate(1, true).c_str());

    XMLItem back;
    back.parse(message.generate(-1, true).c_str());
    // The name is given in capitals while the element is "reason", so the result shows whether
    // getSubItem ignores case.
    show("read back: reason", back.getSubItem("REASON").value.c_str());
}

void showKeysAndWireText() {
    QString key = QStringLiteral("123456789");
    show("session key", SessionTools::getGUIKey(key).toUtf8().constData());
    // The dashed form that getGUIKey prints is checked here, not the nine plain digits.
    show("valid", SessionTools::isValidSessionKey(QStringLiteral("123-456-789")) ? "yes" : "no");
    // The name has an accented letter and a character outside the basic plane, which a QString
    // holds as two UTF-16 units, so the encode/decode round trip tests both.
    QString name = QString::fromUtf8("Zoë \U0001F600");
    show("wire text", Text::encode(name).toUtf8().constData());
    show("decoded", Text::decode(Text::encode(name)).toUtf8().constData());
}

void showLogLine() {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Pandello+.log"));
    // Logging is switched on only around the one logDebug1 call and off again before the file is
    // read.
    g_logFile->setFileName(path, true);
    g_logFile->setEnabled(true);
    logDebug1("Connected to %1", "127.0.0.1:443");
    g_logFile->setEnabled(false);
    // Every file in the folder is printed, not just the one at path, so the output shows whatever
    // file name the log actually got.
    for (const QString& file : QDir(dir.path()).entryList(QDir::Files)) {
        QFile log(dir.filePath(file));
        log.open(QIODevice::ReadOnly);
        show(("log " + file.toStdString()).c_str(), log.readAll().trimmed().constData());
    }
}

void run() {
    showDates();
    showXml();
    showKeysAndWireText();
    showLogLine();
}

DriverStep step("11-runtime-texts", run);

} // namespace
