#include "app/startparameters/autojoininfofromcmdline.h"

#include "runtime/log.h"
#include "runtime/sessiontools.h"

bool AutoJoinInfoFromCmdLine::check() {
    const QStringList shownArguments = maskedArguments(arguments);
    logDevel(QStringLiteral("AutoJoinInfoFromCmdLine::check: CommandLine arg idcount: %1")
                 .arg(arguments.size()));
    for (int i = 0; i < shownArguments.size(); ++i)
        logDevel(QStringLiteral("AutoJoinInfoFromCmdLine::check: CommandLine arg id: %1, value: %2")
                     .arg(i)
                     .arg(shownArguments[i]));
    if (arguments.size() < 2)
        return false;
    if (arguments[1].startsWith(QLatin1String("pandello://"))) {
        logDevel(QStringLiteral("AutoJoinInfoFromCmdLine::check: Detected URI Command Line: %1")
                     .arg(maskedAddress(arguments[1])));
        return false;
    }
    const bool base64 = detectObfuscatedMode();
    bool found = false;
    // Every argument is looked at, the values taken by an option included.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString option = base64 ? decodeBase64(arguments[i]) : arguments[i];
        if (option == QLatin1String("-c")) {
            map.insert(QStringLiteral("cr"), QStringLiteral("true"));
        } else if (option == QLatin1String("-u")) {
            map.insert(QStringLiteral("uri"), QStringLiteral("true"));
        } else if ((option == QLatin1String("-s") || option == QLatin1String("-p") ||
                    option == QLatin1String("-n")) &&
                   i + 1 < arguments.size()) {
            QString value = decodeParam(arguments[i + 1]);
            if (base64)
                value = decodeBase64(value);
            if (option == QLatin1String("-s")) {
                // An invalid id is dropped without ending the scan, so a later valid "-s" can
                // still succeed; the last valid one is kept.
                if (SessionTools::isValidSessionKey(value)) {
                    map.insert(QStringLiteral("sid"), value);
                    found = true;
                }
            } else {
                map.insert(option == QLatin1String("-p") ? QStringLiteral("pw") : QStringLiteral("sn"),
                           value);
            }
        }
    }
    // Without a valid id nothing read is kept, so extractAutoJoinInfoToMap returns false at once.
    if (!found)
        map.clear();
    return found;
}

bool AutoJoinInfoFromCmdLine::detectObfuscatedMode() {
    if (arguments.size() < 2)
        return false;
    int i = 1;
    while (i < arguments.size()) {
        // A plain "-s" never counts here. Only a Base64 "-s" counts, when its next argument, read
        // from the hexadecimal form and then Base64, is a valid id. A failed candidate skips its
        // value.
        if (decodeBase64(arguments[i]) == QLatin1String("-s") && i + 1 < arguments.size()) {
            if (SessionTools::isValidSessionKey(decodeBase64(decodeParam(arguments[i + 1]))))
                return true;
            i += 2;
        } else {
            ++i;
        }
    }
    return false;
}
