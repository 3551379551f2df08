#pragma once

#include "app/startparameters/autojoininfo.h"

// Start parameters in a "pandello://" address: a function beginning with "session", "?", then
// tag=value pairs separated by "/". Tags and values are percent-encoded UTF-8, may use the
// hexadecimal form, and are Base64 when the first pair is a Base64 session id.
class AutoJoinInfoFromURI : public AutoJoinInfo {
    Q_OBJECT
public:
    // `arguments` as the program got them, the program path first; the address is the first
    // argument after it, joined again with the later ones where the caller split it at blanks.
    AutoJoinInfoFromURI(const QStringList& arguments, QObject* parent = nullptr)
        : AutoJoinInfo(parent), arguments(arguments) {}

    bool check() override;
    bool detectObfuscatedMode() override;

    // Reads one address into the map; true when some pair held a valid session id.
    bool checkURI(const QString& address);
    // Whether the pair is a session id ("sid" in any letter case) that is valid.
    static bool detectValidSK(const QString& tag, const QString& value);

private:
    // The tag and the value of one element, percent-decoded and from the hexadecimal form; false
    // for an element without both.
    static bool splitElement(const QString& element, QString& tag, QString& value);

    QStringList arguments;
    QStringList elements;
};
