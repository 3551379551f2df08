// The e-mail file and the address-scheme registration text of TextTemplates.
#include "model/texttemplates.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextCodec>

namespace {

// RFC 2047 limits an encoded word to 75 characters and its header line to 76.
constexpr int ENCODED_WORD_LIMIT = 75;
constexpr int HEADER_LINE_LIMIT = 76;
// A quoted-printable line with its soft break "=".
constexpr int BODY_LINE_LIMIT = 76;

const char SUBJECT_FIELD[] = "Subject: ";

// The charset of the interface language's mail; a later matching row overrides an earlier one.
QByteArray charsetFor(const QString& language) {
    static const struct {
        const char* codes[7];
        const char* charset;
    } ROWS[] = {
        {{"bs", "cs", "hu", "pl", "hr", "sr", "sk"}, "ISO-8859-2"},
        {{"mt", "tr"}, "ISO-8859-3"},
        {{"et", "lv"}, "ISO-8859-4"},
        {{"ru", "uk", "bg"}, "ISO-8859-5"},
        {{"ar", "ur"}, "ISO-8859-6"},
        {{"el"}, "ISO-8859-7"},
        {{"he"}, "ISO-8859-8"},
        {{"th"}, "ISO-8859-11"},
        {{"ro"}, "ISO-8859-16"},
        {{"ja"}, "EUC-JP"},
        {{"ko"}, "EUC-KR"},
        {{"fa", "tw", "zh"}, "GB18030"},
        // No 8-bit charset holds Vietnamese; the mail falls back to UTF-8 below.
        {{"vi"}, ""},
    };
    QByteArray charset = "ISO-8859-1";
    for (const auto& row : ROWS) {
        for (const char* code : row.codes) {
            if (code && language.contains(QLatin1String(code)))
                charset = row.charset;
        }
    }
    return charset;
}

bool keptAsIs(char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '~';
}

// Every byte but the letters, digits, "-", "." and "~" (and "_" where `keepUnderscore`) as
// "=XX". In an encoded word "_" stands for a blank, so the subject writes it escaped too.
QByteArray escapeBytes(const QByteArray& bytes, bool keepUnderscore) {
    static const char HEX[] = "0123456789ABCDEF";
    QByteArray out;
    out.reserve(bytes.size() * 3);
    for (char byte : bytes) {
        if (keptAsIs(byte) || (keepUnderscore && byte == '_')) {
            out += byte;
        } else {
            const auto value = static_cast<unsigned char>(byte);
            out += '=';
            out += HEX[value >> 4];
            out += HEX[value & 15];
        }
    }
    return out;
}

// The subject's header line: encoded words that split only between whole characters, folded
// onto continuation lines that start with a blank.
QByteArray encodeSubject(const QString& subject, QTextCodec* codec, const QByteArray& charset) {
    const QByteArray head = "=?" + charset + "?Q?";
    const QByteArray tail = "?=";
    QByteArray header = SUBJECT_FIELD;
    QByteArray word;
    int lineStart = 0; // where the current header line begins inside `header`
    auto wordLimit = [&]() {
        const int room = HEADER_LINE_LIMIT - (header.size() - lineStart);
        return qMin(ENCODED_WORD_LIMIT, room);
    };
    for (int i = 0; i < subject.size();) {
        const int units = subject.at(i).isHighSurrogate() && i + 1 < subject.size() ? 2 : 1;
        const QByteArray piece = escapeBytes(codec->fromUnicode(subject.mid(i, units)), false);
        i += units;
        if (!word.isEmpty() &&
            head.size() + word.size() + piece.size() + tail.size() > wordLimit()) {
            header += head + word + tail + "\r\n ";
            lineStart = header.size() - 1;
            word.clear();
        }
        word += piece;
    }
    header += head + word + tail;
    return header;
}

// Quoted-printable lines of at most 76 characters; a soft break never splits an "=XX".
QByteArray foldBody(const QByteArray& encoded) {
    QByteArray out;
    int lineLength = 0;
    for (int i = 0; i < encoded.size();) {
        const int token = encoded.at(i) == '=' ? 3 : 1;
        if (lineLength + token > BODY_LINE_LIMIT - 1) {
            out += "=\r\n";
            lineLength = 0;
        }
        out += encoded.mid(i, token);
        lineLength += token;
        i += token;
    }
    return out;
}

// The body as an HTML page: the text escaped, line breaks as <br/>, and every address that starts
// with "http" made a link that ends at a blank or the next tag.
QString htmlBody(const QString& body) {
    QString html = "<html><body>" + body.toHtmlEscaped() + "</body></html>";
    html.replace("\n", " <br/>");
    int start = html.indexOf("http");
    while (start >= 0) {
        int end = start;
        while (end < html.size() && !html.at(end).isSpace() && html.at(end) != '<')
            ++end;
        // The escaped text holds no double quote, so the address is safe inside the attribute.
        const QString address = html.mid(start, end - start);
        const QString link = "<a href=\"" + address + "\">" + address + "</a>";
        html.replace(start, end - start, link);
        start = html.indexOf("http", start + link.size());
    }
    return html;
}

// Inside a quoted value of a registry file: backslashes and double quotes escaped, line breaks
// dropped so that no value can start a line of its own.
QString registryValue(QString value) {
    value.remove('\r');
    value.remove('\n');
    value.replace("\\", "\\\\");
    value.replace("\"", "\\\"");
    return value;
}

// A key name has no escapes: what would end the key or start another line is dropped.
QString registryKeyName(QString name) {
    for (const char* ch : {"\r", "\n", "[", "]", "\\"})
        name.remove(QLatin1String(ch));
    return name;
}

} // namespace

QString TextTemplates::privateFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!folder.isEmpty() && QDir(folder).exists())
        return folder;
    folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

QString TextTemplates::createEml(QString subject, QString body) {
    if (!lastEmailPath.isEmpty()) {
        QFile::remove(lastEmailPath);
        lastEmailPath.clear();
    }

    QByteArray charset = charsetFor(currentLanguage);
    QTextCodec* codec = charset.isEmpty() ? nullptr : QTextCodec::codecForName(charset);
    // No character may be lost: a charset that is missing here or cannot hold the text gives way
    // to UTF-8.
    if (!codec || !codec->canEncode(subject) || !codec->canEncode(body)) {
        charset = "UTF-8";
        codec = QTextCodec::codecForName(charset);
    }

    QByteArray content = encodeSubject(subject, codec, charset) + "\r\n";
    content += "X-Unsent: 1\r\n";
    content += "MIME-Version: 1.0\r\n";
    content += "Content-Transfer-Encoding: quoted-printable\r\n";
    content += "Content-type: text/html; charset=\"" + charset + "\"\r\n";
    content += "\r\n";
    content += foldBody(escapeBytes(codec->fromUnicode(htmlBody(body)), true)) + "\r\n";

    const QString folder = privateFolder();
    if (folder.isEmpty())
        return {};
    QTemporaryFile file(folder + "/InvitationEmail-XXXXXX.eml");
    if (!file.open())
        return {};
    // The mail program opens the file after this call returns.
    file.setAutoRemove(false);
    const QString path = file.fileName();
    if (file.write(content) != content.size() || !file.flush()) {
        file.close();
        QFile::remove(path);
        return {};
    }
    file.close();
    lastEmailPath = path;
    return path;
}

QString TextTemplates::getUriHandlerTemplate(QString scheme, QString protocolName, QString iconPath,
                                             QString commandPath) {
    const QString key = registryKeyName(scheme);
    QString text = "Windows Registry Editor Version 5.00\r\n";
    text += "\r\n";
    text += QString("[%1]\r\n").arg(key);
    text += QString("@=\"URL:%1 Protocol\"\r\n").arg(registryValue(protocolName));
    text += "\"URL Protocol\"=\"\"\r\n";
    text += "\r\n";
    text += QString("[%1\\DefaultIcon]\r\n").arg(key);
    text += QString("@=\"%1,1\"\r\n").arg(registryValue(iconPath));
    text += "\r\n";
    text += QString("[%1\\shell]\r\n").arg(key);
    text += "\r\n";
    text += QString("[%1\\shell\\open]\r\n").arg(key);
    text += "\r\n";
    text += QString("[%1\\shell\\open\\command]\r\n").arg(key);
    text += QString("@=\"%1").arg(registryValue(commandPath));
    // The registry's own place marker for the opened address.
    text += " %1\"\r\n";
    text += "\r\n";
    return text;
}
