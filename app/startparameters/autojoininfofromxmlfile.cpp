/*
 * Reads start parameters from a parameters file. check looks for a file named "parameters" with an
 * ".xml" suffix, either in the folder or beside the program when no folder is set. checkXML reads
 * at most MAX_FILE_BYTES plus one byte of it. checkXMLContent parses the content and fills the map
 * from one "session" element. Content that is too large or too deeply nested is refused before the
 * DOM parser sees it.
 */
#include "app/startparameters/autojoininfofromxmlfile.h"

#include "runtime/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QXmlStreamReader>

namespace {

// Whether the elements of the text nest deeper than `limit` (a text that is not well-formed is
// left to the DOM parser to refuse).
bool nestsDeeperThan(const QByteArray& content, int limit) {
    // A streaming pass counts depth without building a tree. On a parse error atEnd turns true and
    // the loop ends with false.
    QXmlStreamReader reader(content);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // Example: with limit 2, "<a><b><c/></b></a>" returns true at "c", the third level.
            if (++depth > limit)
                return true;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return false;
}

} // namespace

QFileInfo AutoJoinInfoFromXMLFile::checkAutoJoinInfoFromXML() {
    QDir where(folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder);
    logDebug(QStringLiteral(
                 "AutoJoinInfoFromXMLFile::checkAutoJoinInfoFromXML: Application Dir Path: %1")
                 .arg(where.path()));
    // There is no application bundle on this platform: the file lies beside the program.
    const QFileInfoList files =
        where.entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Unsorted);
    // completeBaseName drops only the last suffix, so "parameters.xml" matches while
    // "parameters.old.xml" (base name "parameters.old") does not.
    for (const QFileInfo& file : files)
        if (file.completeBaseName() == QLatin1String("parameters"))
            return file;
    return QFileInfo();
}

bool AutoJoinInfoFromXMLFile::check() {
    const QFileInfo file = checkAutoJoinInfoFromXML();
    // An empty path means no matching file was found.
    if (file.filePath().isEmpty() || !file.exists())
        return false;
    return checkXML(file);
}

bool AutoJoinInfoFromXMLFile::checkXML(QFileInfo file) {
    logDebug(QStringLiteral("AutoJoinInfoFromXMLFile::checkXML: Detected AutoJoin XML file: %1")
                 .arg(file.completeBaseName()));
    QFile input(file.absoluteFilePath());
    if (!file.isReadable() || !input.open(QIODevice::ReadOnly))
        return false;
    // The size is checked on the open file. Reading MAX_FILE_BYTES plus one byte still catches a
    // file that grew after the check, and checkXMLContent then refuses it.
    if (input.size() > MAX_FILE_BYTES) {
        logWarning(QStringLiteral("AutoJoinInfoFromXMLFile::checkXML: file larger than %1 bytes "
                                  "ignored")
                       .arg(MAX_FILE_BYTES));
        return false;
    }
    const QByteArray content = input.read(MAX_FILE_BYTES + 1);
    input.close();
    return checkXMLContent(content);
}

bool AutoJoinInfoFromXMLFile::checkXMLContent(const QByteArray& content) {
    // Cleared first, so refused content leaves no values from an earlier call.
    map.clear();
    if (content.size() > MAX_FILE_BYTES || nestsDeeperThan(content, MAX_DEPTH)) {
        logWarning("AutoJoinInfoFromXMLFile::checkXML: file too large or nested too deeply");
        return false;
    }
    QDomDocument document;
    QString error;
    if (!document.setContent(content, &error)) {
        logDebug(QStringLiteral("AutoJoinInfoFromXMLFile::checkXML: Unable to load Xml file "
                                "content, error message: %1")
                     .arg(error));
        return false;
    }
    const QDomElement root = document.documentElement();
    logDebug(QStringLiteral("AutoJoin Root Node: %1").arg(root.tagName()));
    // The root must be "parameters" with "ver" exactly "1.0"; any other version is refused.
    if (root.tagName() != QLatin1String("parameters") || !root.hasAttributes() ||
        !root.hasAttribute(QStringLiteral("ver")) ||
        root.attribute(QStringLiteral("ver")) != QLatin1String("1.0"))
        return false;

    bool found = false;
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // The map is cleared for every child node, so the values of different sessions never mix.
        // The loop stops at the first session that gave a non-empty "sid".
        map.clear();
        const QDomElement session = node.toElement();
        if (node.nodeName() != QLatin1String("session") || session.isNull() ||
            !session.hasAttribute(QStringLiteral("cr")))
            continue;
        map.insert(QStringLiteral("cr"), session.attribute(QStringLiteral("cr")));
        // found rests only on a "cr" attribute; the session id is not validated here.
        found = true;
        if (session.hasAttribute(QStringLiteral("uri")))
            map.insert(QStringLiteral("uri"), session.attribute(QStringLiteral("uri")));
        QString lastSid;
        for (QDomElement child = session.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            const QString text = child.text();
            // Every child element is stored under its own tag name, and a repeated tag keeps its
            // last text. text() joins the text of nested elements.
            map.insert(child.tagName(), text);
            logDebug(QStringLiteral("AutoJoin Elem Name: %1, Value: %2")
                         .arg(child.tagName(), shown(child.tagName(), text)));
            if (child.tagName() == QLatin1String("sid"))
                lastSid = text;
        }
        // lastSid is the text of the last "sid" child. An empty one lets the loop move on to the
        // next session.
        if (!lastSid.isEmpty())
            break;
    }
    return found;
}
