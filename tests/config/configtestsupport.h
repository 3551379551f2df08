#pragma once

#include "config/configurationmanager.h"
#include "tests/support/logcapture.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

// A home folder of the test's own: HOME and the XDG folders point into a temporary folder for
// the test's length, with the program's organisation and application names, so the store puts
// its folders and "config.ini" there.
class TempHome {
public:
    TempHome() {
        EXPECT_TRUE(dir.isValid());
        for (const char* name : kVariables)
            saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        qputenv("HOME", QFile::encodeName(dir.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + QStringLiteral("/.local/share")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/.config")));
        savedOrganisation = QCoreApplication::organizationName();
        savedApplication = QCoreApplication::applicationName();
        QCoreApplication::setOrganizationName(QStringLiteral("Dovix AG"));
        QCoreApplication::setApplicationName(QStringLiteral("Pandello+"));
    }
    ~TempHome() {
        for (const Saved& variable : saved) {
            if (variable.wasSet)
                qputenv(variable.name, variable.value);
            else
                qunsetenv(variable.name);
        }
        QCoreApplication::setOrganizationName(savedOrganisation);
        QCoreApplication::setApplicationName(savedApplication);
    }

    QString path() const { return dir.path(); }
    QString configDir() const {
        return dir.path() + QStringLiteral("/.local/share/Dovix AG/Pandello+/API");
    }
    QString documentsDir() const { return dir.path() + QStringLiteral("/Documents/Pandello+"); }
    QString settingsFile() const { return configDir() + QStringLiteral("/config.ini"); }

private:
    static constexpr const char* kVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
    struct Saved {
        const char* name;
        bool wasSet;
        QByteArray value;
    };
    QTemporaryDir dir;
    QList<Saved> saved;
    QString savedOrganisation;
    QString savedApplication;
};

inline QByteArray fileText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// Replaces the file's content, as a user editing it by hand would.
// Stands for an edit made outside the program. Qt's settings cache notices a changed file by its
// size and modification time, and a same-size edit within one clock tick would pass unseen, which
// no real edit does: each edit therefore gets a modification time of its own.
inline void putFileText(const QString& path, const QByteArray& text) {
    static int edits = 0;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(text), text.size());
    ASSERT_TRUE(file.flush());
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(10 + 2 * ++edits),
                                 QFileDevice::FileModificationTime));
}

// The permission bits of a path, or -1 when it cannot be examined.
inline int modeOf(const QString& path) {
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return static_cast<int>(status.st_mode & 07777);
}

// The controller's side of the store: what the callbacks received.
struct ControllerProbe {
    QStringList screenNames;
    int forgotten = 0;
    QStringList told;

    ConfigurationManager::ControllerCallbacks callbacks() {
        ConfigurationManager::ControllerCallbacks hooks;
        hooks.setScreenName = [this](const QString& name) { screenNames.append(name); };
        hooks.forgetWorkingConnection = [this] { ++forgotten; };
        hooks.tellUser = [this](const QString& notice) { told.append(notice); };
        return hooks;
    }
};
