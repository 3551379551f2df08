/*
 * Writes and reads the payloads of small participant messages. Texts are built with utf16Text and
 * read back with readUtf16Text, then split by the parsers. parseStatus and withoutChangeFlag never
 * fail and fall back to defaults, while parseRename, readStatus and readRemoteStatus return false
 * on text they cannot read. The colour, number and logo payloads start with 32-bit big-endian
 * integers, and each of their readers checks the length before reading any byte.
 */
#include "app/sessionevents/participantmessages.h"

#include <QStringList>
#include <QtEndian>

#include <cstring>

namespace ParticipantMessages {

QByteArray utf16Text(const QString& text) {
    QByteArray bytes;
    // Two bytes per UTF-16 unit plus two for the zero unit, so "ab" takes 6 bytes: 61 00 62 00 00
    // 00.
    bytes.reserve((text.size() + 1) * 2);
    for (const QChar unit : text) {
        const ushort value = unit.unicode();
        bytes.append(char(value & 0xFF));
        bytes.append(char(value >> 8));
    }
    bytes.append('\0');
    bytes.append('\0');
    return bytes;
}

QString readUtf16Text(const unsigned char* data, int length) {
    QString text;
    if (!data || length < 2)
        return text;
    // A length of 5 gives 2 units, and the fifth byte is never read; lengths below 2 have already
    // returned an empty text.
    const int units = length / 2;
    text.reserve(units);
    for (int i = 0; i < units; ++i) {
        const ushort value = ushort(data[2 * i] | (data[2 * i + 1] << 8));
        // Stops at the first zero unit, so anything after an embedded terminator is ignored.
        if (value == 0)
            break;
        text.append(QChar(value));
    }
    return text;
}

QByteArray statusText(int id, int status, bool change) {
    return utf16Text(QStringLiteral("%1;%2;%3").arg(id).arg(status).arg(change ? 1 : 0));
}

QByteArray renameText(int id, bool change, const QString& name) {
    return utf16Text(QStringLiteral("%1,%2,").arg(id).arg(change ? 1 : 0) + name);
}

QByteArray remoteStatusText(int id, bool start) {
    return utf16Text(QStringLiteral("%1;%2;%3")
                         .arg(id)
                         .arg(start ? QStringLiteral("start") : QStringLiteral("stop"))
                         .arg(QLatin1String(PLATFORM)));
}

void parseStatus(const QString& text, int& id, int& status) {
    const int cut = text.indexOf(QLatin1Char(';'));
    // Not a number reads as 0, as the old readers did.
    id = (cut < 0 ? text : text.left(cut)).toInt();
    // "7;3;1" gives id 7 and status 3, since only the field between the first and second ';' is
    // read; "7" gives id 7 and status 0.
    status = cut < 0 ? 0 : text.mid(cut + 1).section(QLatin1Char(';'), 0, 0).toInt();
}

QString withoutChangeFlag(const QString& text, bool& change) {
    change = false;
    // Fewer than two semicolons means no flag field: "7;3" comes back whole with change false,
    // while "7;3;1" returns "7;3" with change true.
    if (text.count(QLatin1Char(';')) < 2)
        return text;
    const int cut = text.lastIndexOf(QLatin1Char(';'));
    change = text.mid(cut + 1) == QLatin1String("1");
    return text.left(cut);
}

bool parseRename(const QString& text, int& id, bool& change, QString& name) {
    const int first = text.indexOf(QLatin1Char(','));
    const int second = first < 0 ? -1 : text.indexOf(QLatin1Char(','), first + 1);
    if (second < 0)
        return false;
    bool isNumber = false;
    id = text.left(first).toInt(&isNumber);
    if (!isNumber)
        return false;
    // The flag is true only for exactly "1". The name is everything after the second comma, so it
    // may hold commas itself: "4,0,Smith, J" gives "Smith, J".
    change = text.mid(first + 1, second - first - 1) == QLatin1String("1");
    name = text.mid(second + 1);
    return true;
}

bool readStatus(const QString& text, int& id, int& status) {
    const QStringList fields = text.split(QLatin1Char(';'));
    // Only two or three fields are accepted: "5;2" and "5;2;0" pass, while "5;2;0;9" fails. The
    // third field's content is never checked.
    if (fields.size() < 2 || fields.size() > 3)
        return false;
    bool idIsNumber = false;
    bool statusIsNumber = false;
    id = fields[0].toInt(&idIsNumber);
    status = fields[1].toInt(&statusIsNumber);
    return idIsNumber && statusIsNumber;
}

bool readRemoteStatus(const QString& text, int& id, bool& start, QString& platform) {
    const QStringList fields = text.split(QLatin1Char(';'));
    if (fields.size() < 2)
        return false;
    bool isNumber = false;
    id = fields[0].toInt(&isNumber);
    // The match is exact and case-sensitive; fields beyond the third are ignored.
    if (!isNumber || (fields[1] != QLatin1String("start") && fields[1] != QLatin1String("stop")))
        return false;
    start = fields[1] == QLatin1String("start");
    platform = fields.size() > 2 ? fields[2] : QString();
    return true;
}

QByteArray colorPayload(int id, const QColor& color) {
    // Bytes 0 to 3 hold the id and bytes 4 to 6 the channels. Alpha is not sent, and readColor
    // sets it to 255.
    QByteArray bytes(COLOR_PAYLOAD_LENGTH, '\0');
    qToBigEndian<qint32>(id, bytes.data());
    bytes[4] = char(color.red());
    bytes[5] = char(color.green());
    bytes[6] = char(color.blue());
    return bytes;
}

bool readColor(const unsigned char* data, int length, int& id, QColor& color) {
    if (!data || length < COLOR_PAYLOAD_LENGTH)
        return false;
    // Only the first seven bytes are read, so a longer payload is still accepted.
    id = qFromBigEndian<qint32>(data);
    color = QColor(data[4], data[5], data[6], 255);
    return true;
}

bool readNumber(const unsigned char* data, int length, qint32& number) {
    if (!data || length < NUMBER_PAYLOAD_LENGTH)
        return false;
    number = qFromBigEndian<qint32>(data);
    return true;
}

QByteArray numberPayload(qint32 number) {
    QByteArray bytes(NUMBER_PAYLOAD_LENGTH, '\0');
    qToBigEndian<qint32>(number, bytes.data());
    return bytes;
}

QByteArray logoPayload(const QImage& source) {
    // After conversion every row is exactly width × 4 bytes, which the buffer size below relies
    // on; a 2×3 image gives 8 + 24 = 32 bytes.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int rowBytes = image.width() * 4;
    QByteArray bytes(8 + rowBytes * image.height(), '\0');
    qToBigEndian<qint32>(image.width(), bytes.data());
    qToBigEndian<qint32>(image.height(), bytes.data() + 4);
    // Rows one after another, without the image's own line padding (none for 32-bit pixels).
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(bytes.data() + 8 + y * rowBytes, image.constScanLine(y), size_t(rowBytes));
    return bytes;
}

bool readLogo(const unsigned char* data, int length, QImage& image) {
    if (!data || length < 8)
        return false;
    const qint32 width = qFromBigEndian<qint32>(data);
    const qint32 height = qFromBigEndian<qint32>(data + 4);
    if (width < 1 || width > MAX_LOGO_SIDE || height < 1 || height > MAX_LOGO_SIDE)
        return false;
    // Computed in 64 bits so the product cannot overflow before the comparison. The length must
    // match exactly, so a 2×2 logo needs exactly 24 bytes, and one byte more or less is refused.
    const qint64 pixelBytes = qint64(width) * height * 4;
    if (qint64(length) != 8 + pixelBytes)
        return false;
    QImage read(width, height, QImage::Format_ARGB32);
    // A failed allocation gives a null image, which is reported as failure instead of being
    // written into.
    if (read.isNull())
        return false;
    const int rowBytes = width * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(read.scanLine(y), data + 8 + qint64(y) * rowBytes, size_t(rowBytes));
    // image is assigned only here, so on any false return the caller's image stays as it was.
    image = read;
    return true;
}

} // namespace ParticipantMessages
