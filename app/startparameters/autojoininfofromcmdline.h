#pragma once

#include "app/startparameters/autojoininfo.h"

// Start parameters from the command line: "-c" create, "-u" started from an address, "-s" the
// session id, "-p" the session password and "-n" the screen name, each of the last three with
// the next argument as its value. The whole line may be Base64, which a Base64 "-s" followed by
// a valid Base64 id announces.
class AutoJoinInfoFromCmdLine : public AutoJoinInfo {
    Q_OBJECT
public:
    // `arguments` as the program got them, the program path first.
    AutoJoinInfoFromCmdLine(const QStringList& arguments, QObject* parent = nullptr)
        : AutoJoinInfo(parent), arguments(arguments) {}

    bool check() override;
    bool detectObfuscatedMode() override;

private:
    QStringList arguments;
};
