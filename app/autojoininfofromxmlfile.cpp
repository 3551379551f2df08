#include "app/autojoininfofromxmlfile.h"

#include "runtime/log.h"

#include <QCoreApplication>
#include <QDir>

QFileInfo AutoJoinInfoFromXMLFile::checkAutoJoinInfoFromXML() {
    QDir folder(QCoreApplication::applicationDirPath());
    logDebug(QStringLiteral(
                 "AutoJoinInfoFromXMLFile::checkAutoJoinInfoFromXML: Application Dir Path: %1")
                 .arg(folder.path()));
    // There is no application bundle on this platform: the file lies beside the program.
    const QFileInfoList files =
        folder.entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Unsorted);
    for (const QFileInfo& file : files)
        if (file.completeBaseName() == QLatin1String("parameters"))
            return file;
    return QFileInfo();
}
