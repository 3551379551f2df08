#include "app/startparameters/autojoininfofromfilename.h"

#include "runtime/sessiontools.h"

#include <QFileInfo>

bool AutoJoinInfoFromFileName::check() {
    if (path.isEmpty())
        return false;
    // The name up to its first ".".
    parts = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0).split(QLatin1Char('_'));
    // For ".../prog_ABC_Ann_x_c.bin" the parts are prog, ABC, Ann, x and c. A name without "_" has
    // one part and yields nothing.
    if (parts.size() < 2) {
        map.clear();
        return false;
    }
    // The id is read from the hexadecimal form, then from Base64 when a Base64 id announced that
    // mode.
    QString id = decodeParam(parts[1]);
    const bool base64 = detectObfuscatedMode();
    if (id.isEmpty())
        return false;
    if (base64)
        id = decodeBase64(id);
    if (!SessionTools::isValidSessionKey(id))
        return false;
    map.insert(QStringLiteral("sid"), id);
    // Parts past the sixth are ignored. An empty part is skipped, so its tag stays absent rather
    // than empty.
    for (int i = 2; i < parts.size() && i <= 5; ++i) {
        QString value = decodeParam(parts[i]);
        if (value.isEmpty())
            continue;
        if (base64)
            value = decodeBase64(value);
        switch (i) {
        case 2:
            map.insert(QStringLiteral("sn"), value);
            break;
        case 3:
            map.insert(QStringLiteral("pw"), value);
            break;
        case 4:
            // Any value other than "c", in any case, writes "false", which flagSet reads as not
            // set.
            map.insert(QStringLiteral("cr"),
                       value.compare(QLatin1String("c"), Qt::CaseInsensitive) == 0
                           ? QStringLiteral("true")
                           : QStringLiteral("false"));
            break;
        default:
            map.insert(QStringLiteral("uri"),
                       value.compare(QLatin1String("uri"), Qt::CaseInsensitive) == 0
                           ? QStringLiteral("true")
                           : QStringLiteral("false"));
            break;
        }
    }
    return true;
}

bool AutoJoinInfoFromFileName::detectObfuscatedMode() {
    if (parts.size() < 2)
        return false;
    const QString id = decodeParam(parts[1]);
    return !id.isEmpty() && SessionTools::isValidSessionKey(decodeBase64(id));
}
