#include "app/startparameters/autojoininfofromuri.h"

#include "runtime/log.h"
#include "runtime/sessiontools.h"

#include <QUrl>

namespace {

const QString kScheme = QStringLiteral("pandello://");

QString percentDecoded(const QString& text) {
    return QUrl::fromPercentEncoding(text.toUtf8());
}

} // namespace

bool AutoJoinInfoFromURI::check() {
    const QStringList shownArguments = maskedArguments(arguments);
    logDevel(QStringLiteral("AutoJoinInfoFromURI::check: CommandLine arg idcount: %1")
                 .arg(arguments.size()));
    for (int i = 0; i < shownArguments.size(); ++i)
        logDevel(QStringLiteral("AutoJoinInfoFromURI::check: CommandLine arg id: %1, value: %2")
                     .arg(i)
                     .arg(shownArguments[i]));
    if (arguments.size() < 2 || !arguments[1].startsWith(kScheme))
        return false;
    // An address the caller split at blanks is joined again.
    const QString address = arguments.mid(1).join(QLatin1Char(' '));
    logDevel(QStringLiteral("AutoJoinInfoFromURI::check: Detected URI Command Line: %1")
                 .arg(maskedAddress(address)));
    return checkURI(address);
}

bool AutoJoinInfoFromURI::splitElement(const QString& element, QString& tag, QString& value) {
    // SkipEmptyParts drops empty pieces, so "=x" and "x=" give one piece and are refused, while
    // "a==b" gives two.
    const QStringList pieces = element.split(QLatin1Char('='), Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return false;
    // The value is the rest after the tag and one character, so it may hold "=" itself.
    const QString rawTag = pieces.first();
    // Example: for "a==b" the tag is "a" and the value "=b".
    const QString rawValue = element.mid(element.indexOf(rawTag) + rawTag.size() + 1);
    tag = decodeParam(percentDecoded(rawTag));
    value = decodeParam(percentDecoded(rawValue));
    return true;
}

bool AutoJoinInfoFromURI::checkURI(const QString& address) {
    // The address is read back from QUrl's string form, so the scheme check and the splitting
    // below work on that form rather than on the raw text.
    const QString text = QUrl(address, QUrl::TolerantMode).toString();
    if (!text.startsWith(kScheme))
        return false;
    logDevel(QStringLiteral("AutoJoinInfoFromURI::checkURI: Detected URI Line: %1")
                 .arg(maskedAddress(text)));
    const QStringList pieces = text.mid(kScheme.size()).split(QLatin1Char('?'), Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return false;
    const QString function = pieces[0].trimmed();
    logDevel(QStringLiteral("AutoJoinInfoFromURI::checkURI: Detected AutoJoin URI function: %1")
                 .arg(function));
    // A prefix test, so "sessions" passes as well.
    if (!function.startsWith(QLatin1String("session")))
        return false;
    logDevel(QStringLiteral(
        "AutoJoinInfoFromURI::checkURI: Detected Supported AutoJoin URI function: session"));
    logDevel(QStringLiteral("AutoJoinInfoFromURI::checkURI: URI Function supported! Detected "
                            "AutoJoin URI parameters: %1")
                 .arg(maskedAddress(QLatin1Char('?') + pieces[1]).mid(1)));
    elements = pieces[1].split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const bool base64 = detectObfuscatedMode();
    if (elements.isEmpty()) {
        map.clear();
        return false;
    }
    bool valid = false;
    for (const QString& element : elements) {
        QString tag;
        QString value;
        if (!splitElement(element, tag, value))
            continue;
        // In Base64 mode, percent-decoding and the hexadecimal form are applied first and Base64
        // last.
        if (base64) {
            tag = decodeBase64(tag);
            value = decodeBase64(value);
        }
        logDebug(QStringLiteral("AutoJoinInfoFromURI::checkURI: Decoded AutoJoin URI parameter "
                                "tag: %1 and value: %2")
                     .arg(tag, shown(tag, value)));
        // Any one valid "sid" element makes the address valid. Every decoded pair is stored,
        // including tags that extraction never reads.
        if (detectValidSK(tag, value))
            valid = true;
        map.insert(tag, value);
    }
    if (!valid)
        map.clear();
    return valid;
}

bool AutoJoinInfoFromURI::detectValidSK(const QString& tag, const QString& value) {
    // The tag is compared without regard to case, and an empty tag is refused before the key
    // check.
    if (tag.isEmpty())
        return false;
    return tag.compare(QLatin1String("sid"), Qt::CaseInsensitive) == 0 &&
           SessionTools::isValidSessionKey(value);
}

bool AutoJoinInfoFromURI::detectObfuscatedMode() {
    // Only the first complete pair is looked at: in Base64 mode the session id comes first.
    for (const QString& element : elements) {
        QString tag;
        QString value;
        if (splitElement(element, tag, value))
            return detectValidSK(decodeBase64(tag), decodeBase64(value));
    }
    return false;
}
