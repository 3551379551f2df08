#pragma once

#include "app/startparameters/autojoininfo.h"

// Start parameters in the program's own file name, its parts split at "_": the program's name,
// the session id, the screen name, the session password, "c" to create and "uri" for a start from
// an address. The parts may be Base64, which a Base64 session id announces.
class AutoJoinInfoFromFileName : public AutoJoinInfo {
    Q_OBJECT
public:
    AutoJoinInfoFromFileName(const QString& path, QObject* parent = nullptr)
        : AutoJoinInfo(parent), path(path) {}

    bool check() override;
    bool detectObfuscatedMode() override;

private:
    QString path;
    QStringList parts;
};
