/*
 * The parts every start-parameter source shares: turning a source's tag map into an
 * AutoJoinInfoMap, the two value decodings (the hexadecimal form and Base64), and the masking of
 * passwords for log lines. Masking works on positions. passwordRanges finds each non-empty value
 * whose tag names "pw" in any of its forms. applyMask replaces those stretches from the back.
 * maskedArguments runs the ranges of the joined arguments over each argument by its offset.
 */
#include "app/startparameters/autojoininfo.h"

#include "runtime/convert.h"
#include "runtime/log.h"
#include "runtime/sessiontools.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

const QString AutoJoinInfo::PASSWORD_MASK = QStringLiteral("********");

namespace {

// "true", "1", "10", "TRUE"...: a flag value that is set.
bool flagSet(const QString& value) {
    // Only the start of the value counts: "trueish" and "1x" are set, while "yes" and " true" are
    // not.
    return value.startsWith(QLatin1String("true"), Qt::CaseInsensitive) ||
           value.startsWith(QLatin1Char('1'));
}

unsigned char byteOf(const QString& twoCharacters) {
    return Convert::hexString2byte(String(twoCharacters.toLatin1().constData()));
}

bool namesPassword(const QString& tag) {
    return tag.compare(QLatin1String("pw"), Qt::CaseInsensitive) == 0;
}

// A tag of an address as the address source reads it, in each of its forms.
bool tagNamesPassword(const QString& rawTag) {
    // A tag is checked raw, after percent-decoding plus the hexadecimal form, and after Base64 of
    // that. So "pw", "%70w", "-007077" and "cHc=" all name the password.
    const QString plain = AutoJoinInfo::decodeParam(QUrl::fromPercentEncoding(rawTag.toUtf8()));
    return namesPassword(rawTag) || namesPassword(plain) ||
           namesPassword(AutoJoinInfo::decodeBase64(plain));
}

using Range = std::pair<int, int>;

// Where the password values of an address lie in `text`: [begin, end) of each.
std::vector<Range> passwordRanges(const QString& text) {
    std::vector<Range> ranges;
    static const QRegularExpression pair(QStringLiteral("(?:^|[?/])([^/?=]+)=([^/?]*)"));
    QRegularExpressionMatchIterator it = pair.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // An empty value gives no range, so "pw=" is logged unchanged.
        if (tagNamesPassword(match.captured(1)) && match.capturedLength(2) > 0)
            ranges.emplace_back(match.capturedStart(2), match.capturedEnd(2));
    }
    return ranges;
}

// `part` (found at `offset` of the text the ranges were taken from) with each masked stretch
// replaced by one mask.
QString applyMask(const QString& part, int offset, const std::vector<Range>& ranges) {
    QString result = part;
    // From the back, so the earlier positions stay right.
    for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
        // Ranges are clipped to this part. With offset 10 and a part of length 5, the range [8,
        // 13) becomes [0, 3).
        const int begin = std::max(it->first - offset, 0);
        const int end = std::min(it->second - offset, static_cast<int>(part.size()));
        // A range lying wholly outside the part gives begin >= end and is skipped.
        if (begin < end)
            result.replace(begin, end - begin, AutoJoinInfo::PASSWORD_MASK);
    }
    return result;
}

} // namespace

QString AutoJoinInfo::shown(const QString& tag, const QString& value) {
    // Only the plain tag counts here, in any letter case; an encoded tag is shown with its value.
    return namesPassword(tag) ? PASSWORD_MASK : value;
}

QString AutoJoinInfo::maskedAddress(const QString& address) {
    return applyMask(address, 0, passwordRanges(address));
}

QStringList AutoJoinInfo::maskedArguments(const QStringList& arguments) {
    QStringList shownArguments = arguments;
    // An address is read from the first argument on, joined again at blanks.
    if (arguments.size() > 1 && arguments[1].contains(QLatin1String("://"))) {
        // Joined the way AutoJoinInfoFromURI::check joins them, so the ranges match the address
        // that is actually read.
        const QString joined = arguments.mid(1).join(QLatin1Char(' '));
        const std::vector<Range> ranges = passwordRanges(joined);
        int offset = 0;
        for (int i = 1; i < arguments.size(); ++i) {
            shownArguments[i] = applyMask(arguments[i], offset, ranges);
            offset += arguments[i].size() + 1;
        }
    }
    // Runs regardless of the address branch. Every "-p", plain or Base64, masks the argument after
    // it, even when that argument is an option itself; a trailing "-p" masks nothing.
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-p") || decodeBase64(arguments[i]) == QLatin1String("-p"))
            shownArguments[i + 1] = PASSWORD_MASK;
    }
    return shownArguments;
}

bool AutoJoinInfo::extractAutoJoinInfoToMap(AutoJoinInfoMap& record) {
    if (map.isEmpty())
        return false;
    const auto taken = [](const QString& tag, const QString& value) {
        logDebug(QStringLiteral("AutoJoin Elem Name: %1, Value: %2").arg(tag, shown(tag, value)));
    };
    // Both flags are reset to false first, so a missing "cr" or "uri" reads as false. sid, sn and
    // pw keep what the record held when their tag is missing.
    record.cr = false;
    if (map.contains(QStringLiteral("cr"))) {
        record.cr = flagSet(map.value(QStringLiteral("cr")));
        // The log shows the flag as it was read, 0 or 1, not the raw value.
        taken(QStringLiteral("cr"), QString::number(record.cr ? 1 : 0));
    }
    record.uri = false;
    if (map.contains(QStringLiteral("uri"))) {
        record.uri = flagSet(map.value(QStringLiteral("uri")));
        taken(QStringLiteral("uri"), QString::number(record.uri ? 1 : 0));
    }
    bool valid = false;
    // The result rests on "sid" alone. Without it, or with an id that isValidSessionKey refuses,
    // the result is false even though the other fields were copied.
    if (map.contains(QStringLiteral("sid"))) {
        record.sid = map.value(QStringLiteral("sid"));
        valid = SessionTools::isValidSessionKey(record.sid);
        taken(QStringLiteral("sid"), record.sid);
    }
    // Asked once for both sn and pw; only sources that answer true have these turned from the
    // hexadecimal form here.
    const bool decode = valuesNeedDecoding();
    if (map.contains(QStringLiteral("sn"))) {
        const QString value = map.value(QStringLiteral("sn"));
        record.sn = decode ? decodeParam(value) : value;
        taken(QStringLiteral("sn"), record.sn);
    }
    if (map.contains(QStringLiteral("pw"))) {
        const QString value = map.value(QStringLiteral("pw"));
        record.pw = decode ? decodeParam(value) : value;
        taken(QStringLiteral("pw"), record.pw);
    }
    return valid;
}

QString AutoJoinInfo::decodeParam(const QString& text) {
    // Example: "-004142" sets the high byte to 0 from "-00", then reads "41" and "42" as low
    // bytes, giving "AB".
    if (!text.startsWith(QLatin1Char('-')))
        return text;
    // A lone "-" decodes to an empty string.
    if (text.size() < 2)
        return QString();
    QString result;
    unsigned high = 0;
    int position = 0;
    // A single trailing character is ignored; every round moves on by at least two.
    do {
        if (text.at(position) == QLatin1Char('-')) {
            high = byteOf(text.mid(position + 1, 2));
            position += 3;
        }
        const unsigned low = byteOf(text.mid(position, 2));
        position += 2;
        result.append(QChar(static_cast<ushort>(high * 256 + low)));
    } while (position < text.size() - 1);
    return result;
}

QString AutoJoinInfo::decodeBase64(const QString& text) {
    if (text.isEmpty())
        return QString();
    // The text goes to bytes as UTF-8, is Base64-decoded, and the bytes are read back as UTF-8.
    // Input that decodes to no bytes gives an empty string.
    return QString::fromUtf8(QByteArray::fromBase64(text.toUtf8()));
}
