#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// What start parameters ask for: create or join which session, under which screen name and with
// which session password, and whether the program was started from an address.
struct AutoJoinInfoMap {
    AutoJoinInfoMap() = default;
    void reset() { *this = AutoJoinInfoMap(); }

    bool cr = false;
    QString sid;
    QString sn;
    QString pw;
    bool uri = false;
};

// One source of start parameters (the parameters file, an address, the command line, the
// program's file name). A source reads its input into a tag-to-value map; the base turns the map
// into a record. Construct, call check(), and only when it holds call extractAutoJoinInfoToMap.
class AutoJoinInfo : public QObject {
    Q_OBJECT
public:
    // What a log line shows in place of a password.
    static const QString PASSWORD_MASK;

    explicit AutoJoinInfo(QObject* parent = nullptr) : QObject(parent) {}

    // Reads the source into the map; true when it holds a usable session id.
    virtual bool check() = 0;
    // Whether the source's values are Base64.
    virtual bool detectObfuscatedMode() = 0;

    // Copies the map into `record`; true when the record's session id is valid. An empty map
    // leaves the record as it was.
    bool extractAutoJoinInfoToMap(AutoJoinInfoMap& record);

    // A value beginning with "-" is UTF-16 text written as hexadecimal bytes: "-" and two digits
    // set the high byte, every further pair of digits is a low byte. Anything else is returned
    // unchanged.
    static QString decodeParam(const QString& text);
    // Base64 of UTF-8 text; characters outside the Base64 alphabet are skipped.
    static QString decodeBase64(const QString& text);

    // What the source read, tag to value.
    const QMap<QString, QString>& values() const { return map; }

    // For log lines: the arguments with every password replaced by the mask: the argument after
    // "-p" (also in its Base64 form) and the "pw" values of an address given as the first
    // argument after the program path, even when the address was split at blanks.
    static QStringList maskedArguments(const QStringList& arguments);
    // For log lines: an address with the value of every "pw" pair replaced by the mask, whatever
    // form (percent escapes, hexadecimal, Base64) its tag is written in.
    static QString maskedAddress(const QString& address);
    // For log lines: the value, or the mask when the tag names the password.
    static QString shown(const QString& tag, const QString& value);

protected:
    // Whether extraction decodes the screen name and password (the sources that hand over
    // values decoded already say no, so a value that decodes to a text beginning with "-" is not
    // decoded a second time).
    virtual bool valuesNeedDecoding() const { return false; }

    QMap<QString, QString> map;
};
