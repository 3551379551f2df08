/*
 * Converts session keys between dashed and plain form and checks their shape.
 */
#include "runtime/sessiontools.h"

QString SessionTools::getGUIKey(const QString& key) {
    QString grouped = getSysKey(key);
    // The later position goes first so the earlier insert does not shift it: "123456789" becomes
    // "123456-789", then "123-456-789".
    grouped.insert(6, QLatin1Char('-'));
    grouped.insert(3, QLatin1Char('-'));
    return grouped;
}

QString SessionTools::getSysKey(const QString& key) {
    QString digits = key;
    digits.remove(QLatin1Char('-'));
    return digits;
}

bool SessionTools::isValidSessionKey(QString key) {
    key.remove(QLatin1Char('-'));
    if (key.size() != 9)
        return false;
    for (QChar c : key)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}
