// Every picture the program names in its sources is in its compiled resources: the literal paths,
// and the paths built from a name through the list of names each builder keeps. A picture that
// is missing fails here instead of leaving a blank icon on a user's screen.
#include "resources/resources.h"
#include "ui/session/panels/sessiontoolbarpanel.h"
#include "ui/shell/traymanager.h"
#include "viewer/fullscreenheader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

const QString kSourceRoot = QStringLiteral(PANDELLO_SOURCE_ROOT);

// The program's folders that name pictures.
const char* const kFolders[] = {"app", "ui", "viewer", "presenter", "voice"};

// A path built from a name, with the names its builder may give it.
struct BuiltPath {
    const char* pattern;
    QStringList names;
};

std::vector<BuiltPath> builtPaths() {
    return {{":/images/tray/%1.png", TrayManager::pictureNames()},
            {":/images/fullscreen_header/%1.png", FullScreenHeader::pictureNames()},
            {":/images/session_toolbar/%1.png", SessionToolbarPanel::pictureNames()}};
}

// Every ":/images/..." text in the sources of the folders, with the file that names it.
std::map<QString, QString> namedPaths() {
    std::map<QString, QString> paths;
    // Up to the closing quote, or to the backslash of an escaped one inside a text (rich text).
    const QRegularExpression literal(QStringLiteral("\"(:/images/[^\"\\\\]+)"));
    for (const char* folder : kFolders) {
        QDirIterator files(kSourceRoot + QLatin1String(folder),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = literal.globalMatch(text); match.hasNext();)
                paths.emplace(match.next().captured(1), file.fileName().mid(kSourceRoot.size()));
        }
    }
    return paths;
}

TEST(PicturePaths, EveryPictureTheProgramNamesIsInItsResources) {
    Resources::init();
    const std::map<QString, QString> paths = namedPaths();
    // The scan itself works: it finds the tray's and the main window's pictures.
    ASSERT_EQ(paths.count(QStringLiteral(":/images/tray/%1.png")), 1u);
    ASSERT_EQ(paths.count(QStringLiteral(":/images/icon_48x48.png")), 1u);

    const std::vector<BuiltPath> built = builtPaths();
    for (const auto& [path, source] : paths) {
        SCOPED_TRACE(source.toStdString());
        QStringList resolved;
        if (path.contains(QLatin1String("%1"))) {
            // A structured binding cannot be captured before C++20.
            const QString& pattern = path;
            const auto builder = std::find_if(built.begin(), built.end(), [&](const BuiltPath& b) {
                return pattern == QLatin1String(b.pattern);
            });
            ASSERT_NE(builder, built.end())
                << path.toStdString() << " is built from a name no list of names covers";
            ASSERT_FALSE(builder->names.isEmpty());
            for (const QString& name : builder->names)
                resolved << path.arg(name);
        } else {
            resolved << path;
        }
        for (const QString& picture : resolved) {
            EXPECT_TRUE(QFile::exists(picture)) << picture.toStdString() << " is missing";
            EXPECT_FALSE(QImage(picture).isNull()) << picture.toStdString() << " is no picture";
        }
    }
}

TEST(PicturePaths, TrayPicturesShareTheIconsSizeAndTheBlankOneIsEmpty) {
    Resources::init();
    const QImage icon(QStringLiteral(":/images/tray/vesk_icon.png"));
    ASSERT_FALSE(icon.isNull());
    for (const QString& name : TrayManager::pictureNames()) {
        SCOPED_TRACE(name.toStdString());
        const QImage picture(QStringLiteral(":/images/tray/%1.png").arg(name));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), icon.size());
        bool anyVisible = false;
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                anyVisible |= qAlpha(argb.pixel(x, y)) != 0;
        EXPECT_EQ(anyVisible, name != QLatin1String("ti_blank"));
    }
}

} // namespace
