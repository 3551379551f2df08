/*
 * Tests ConfigurationManager as a settings store, each inside a fresh TempHome. They cover where
 * its folders and settings file lie and with which modes, and what it does when a folder or the
 * file cannot be created, read or written. They also cover typed reads and writes with optional
 * subgroups, concurrent access, the proxy-changed flag and initialize. Disk state is checked
 * through fileText and modeOf, log lines through LogCapture, and user notices through
 * ControllerProbe. Tests that need a user without superuser rights run their body through
 * asPlainUser, which forks and drops privileges when the tests run as the superuser.
 */
#include "configtestsupport.h"

#include "runtime/filesystem.h"

#include <QDir>
#include <QDirIterator>
#include <QMetaMethod>
#include <QSettings>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <random>
#include <thread>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using AP = ConfigurationManager::ApplicationSettings;

namespace {

// Sets the file-creation mask for the length of a scope.
class Umask {
public:
    // ::umask installs the new mask and returns the one it replaces; the destructor puts that one
    // back so later tests create files under the usual mask.
    explicit Umask(mode_t mask) : previous(::umask(mask)) {}
    ~Umask() { ::umask(previous); }

private:
    mode_t previous;
};

} // namespace

// The config, connections and bin folders are one and the same path, and every folder the store
// reports already exists once the constructor returns.
TEST(ConfigurationStore, FoldersLieUnderTheUsersDataAndDocumentsLocations) {
    TempHome home;
    ConfigurationManager store;
    const QString config = home.configDir();
    const QString documents = home.documentsDir();
    EXPECT_EQ(store.getUserConfigDir(), config);
    EXPECT_EQ(store.getConnectionsDir(), config);
    EXPECT_EQ(store.getBinDir(), config);
    EXPECT_EQ(store.getAudioDir(), config + "/Audio");
    EXPECT_EQ(store.getServiceDir(), config + "/Service");
    EXPECT_EQ(store.getLogDir(), config + "/Logs");
    EXPECT_EQ(store.getUserDocumentsDir(), documents);
    EXPECT_EQ(store.getRecorderFolder(), documents + "/Records");
    EXPECT_EQ(store.getUserFilesDir(), documents + "/Files");
    EXPECT_EQ(store.getSettingsFilePath(), config + "/config.ini");
    for (const QString& folder :
         {store.getUserConfigDir(), store.getAudioDir(), store.getServiceDir(), store.getLogDir(),
          store.getRecorderFolder(), store.getUserFilesDir()})
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
}

// Removing the last occurrence of the application name from "/h/X/data" leaves "/h//data", and the
// third argument plus "/API" is then appended with no separator. That is why the expected paths
// run together wherever the name was not the final component.
TEST(ConfigurationStore, ApplicationNameIsRemovedOnceFromTheEndAndTheProductAppended) {
    struct Case {
        const char* location;
        const char* application;
        const char* expected;
    } cases[] = {
        {"/h/.local/share/Dovix AG/Pandello+", "Pandello+",
         "/h/.local/share/Dovix AG/Pandello+/API"},
        // Only the last occurrence goes.
        {"/h/Pandello+/Dovix AG/Pandello+", "Pandello+", "/h/Pandello+/Dovix AG/Pandello+/API"},
        {"/h/Pandello+/data", "Pandello+", "/h//dataPandello+/API"},
        // Absent (the search is case-sensitive): nothing removed, no separator added.
        {"/h/.local/share/Dovix AG/pandello+", "Pandello+",
         "/h/.local/share/Dovix AG/pandello+Pandello+/API"},
        {"/h/.local/share", "Pandello+", "/h/.local/sharePandello+/API"},
    };
    // Each case's location is streamed into the failure message so a mismatch names its input.
    for (const Case& c : cases)
        EXPECT_EQ(ConfigurationManager::composeUserConfigDir(c.location, c.application,
                                                             QStringLiteral("Pandello+")),
                  QString(c.expected))
            << c.location;
}

// The constructor alone creates every folder and the settings file; the test checks they come out
// private and that a later write keeps the file's mode.
TEST(ConfigurationStore, FirstStartCreatesPrivateFoldersAndSettingsFileWhoseModeLasts) {
    TempHome home;
    // A mask that would take the owner's write and search bits shows the modes are set exactly.
    Umask mask(0277);
    ConfigurationManager store;

    // Walks every folder under the temporary home, hidden ones included, so the count below covers
    // the whole tree the constructor made.
    QDirIterator created(home.path(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    int folders = 0;
    while (created.hasNext()) {
        const QString folder = created.next();
        EXPECT_EQ(modeOf(folder), 0700) << folder.toStdString();
        ++folders;
    }
    // .local, share, Dovix AG, Pandello+, API, Audio, Service, Logs, Documents, Pandello+,
    // Records, Files.
    EXPECT_EQ(folders, 12);

    // A newly created settings file holds only the section header, with no trailing line end,
    // until a setting is written.
    EXPECT_EQ(fileText(home.settingsFile()), QByteArray("[APPLICATION_SETTINGS]"));
    EXPECT_EQ(modeOf(home.settingsFile()), 0600);

    // Writing rewrites the file; its mode must still be 0600 afterwards, and the key lands under
    // the existing header.
    store.setAppSetting(AP::ITEM_LANGUAGE, QStringLiteral("de"), QString());
    EXPECT_EQ(modeOf(home.settingsFile()), 0600);
    EXPECT_EQ(fileText(home.settingsFile()), QByteArray("[APPLICATION_SETTINGS]\nLANGUAGE=de\n"));
}

TEST(ConfigurationStore, FoldersThatExistKeepTheirModeAndAnExistingFileIsNeverOverwritten) {
    TempHome home;
    // The folder and an empty settings file are made beforehand with group-readable modes, which
    // the store must leave as they are.
    ASSERT_TRUE(QDir().mkpath(home.configDir()));
    ASSERT_EQ(::chmod(QFile::encodeName(home.configDir()).constData(), 0750), 0);
    putFileText(home.settingsFile(), QByteArray());
    ASSERT_EQ(::chmod(QFile::encodeName(home.settingsFile()).constData(), 0640), 0);

    ConfigurationManager store;
    EXPECT_EQ(modeOf(home.configDir()), 0750);
    EXPECT_EQ(modeOf(home.settingsFile()), 0640);
    // The empty file stays empty: the constructor writes no header into a file that already
    // exists.
    EXPECT_EQ(fileText(home.settingsFile()), QByteArray());
    // Folders still missing are made for the owner alone.
    EXPECT_EQ(modeOf(store.getLogDir()), 0700);
}

TEST(ConfigurationStore, FoldersAndFileThatCannotBeCreatedAreLoggedAndReadsGiveDefaults) {
    TempHome home;
    // A plain file where the data folder should be stops every folder below it.
    putFileText(home.path() + "/.local", QByteArray("in the way"));
    LogCapture log;
    ConfigurationManager store;

    // Checked as at least one because the same folder may be reported more than once while the
    // folders below it are attempted.
    EXPECT_GE(log.count("Unable to create folder: " + home.path() + "/.local/share"), 1);
    // The file cannot be made because its folder does not exist; that failure is logged exactly
    // once.
    EXPECT_EQ(log.count("Unable to create user config file: " + home.settingsFile() + " !"), 1);
    // The documents side was not in the way.
    EXPECT_TRUE(QFileInfo(store.getRecorderFolder()).isDir());

    // With no file, a read gives the caller's default. The write is lost, so the read after it
    // still gives 100, and the lost write is logged with its section and key.
    EXPECT_EQ(store.getAppSettingInt(AP::PRESENTER_SCALE, 100, QString()), 100);
    store.setAppSetting(AP::PRESENTER_SCALE, 50, QString());
    EXPECT_EQ(store.getAppSettingInt(AP::PRESENTER_SCALE, 100, QString()), 100);
    EXPECT_EQ(log.count("Unable to store setting APPLICATION_SETTINGS/PRESENTER_SCALE"), 1);
}

// Bytes that look like nothing QSettings could read: the same ones every run.
QByteArray noise(int size, unsigned seed) {
    // std::mt19937 yields the same sequence for a given seed everywhere, so each case's bytes, and
    // what QSettings makes of them, stay the same between runs.
    std::mt19937 generator(seed);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}

// The copies of the settings file set aside beside it.
QStringList setAside(const TempHome& home) {
    QStringList copies;
    // Copies are recognised by their name prefix alone, so every copy beside the file is counted,
    // however many there are.
    for (const QString& name : QDir(home.configDir()).entryList(QDir::Files))
        if (name.startsWith(QLatin1String("config.ini.unreadable-")))
            copies << QDir(home.configDir()).filePath(name);
    return copies;
}

// Noise with one double quote in its middle and no other, nor any backslash or semicolon (which
// would escape it or make a comment of it): QSettings reads from that quote across every line
// end to the end of the file.
QByteArray noiseWithOneQuote(int size, unsigned seed) {
    QByteArray bytes = noise(size, seed);
    for (char& byte : bytes)
        if (byte == '"' || byte == '\\' || byte == ';')
            byte = 'x';
    // The quote goes at index size / 2, which is 150 for the 300 bytes used below, with noise on
    // both sides of it.
    bytes[size / 2] = '"';
    return bytes;
}

// A settings file that cannot be read whole is copied aside unchanged before anything rewrites
// it, the user hears of it once, the log names the copy, and every line that could be read
// stays, before and after the damage; an empty file reads whole.
TEST(ConfigurationStore, AFileThatCannotBeReadWholeIsSetAsideAndToldOnce) {
    // Begins with a line end so its section header starts on a line of its own, whatever byte the
    // noise ended with.
    const QByteArray intactAfter =
        "\n[APPLICATION_SETTINGS]\nLANGUAGE=it\nCREATE_CONN_LOG=true\nPAUSE_TEXT=\"Back, soon\"\n";
    const QByteArray intactBefore = "[General]\nAddressOfWebDb=http://127.0.0.1:8080/service\n"
                                    "[ACCOUNT_INFORMATION]\nDISPLAY_NAME=Anna\n";
    using Kept = std::vector<std::pair<const char*, const char*>>;
    // Keys of the General section are listed without a section prefix, as QSettings reads them.
    const Kept everyIntactKey = {{"AddressOfWebDb", "http://127.0.0.1:8080/service"},
                                 {"ACCOUNT_INFORMATION/DISPLAY_NAME", "Anna"},
                                 {"APPLICATION_SETTINGS/LANGUAGE", "it"},
                                 {"APPLICATION_SETTINGS/CREATE_CONN_LOG", "true"},
                                 {"APPLICATION_SETTINGS/PAUSE_TEXT", "Back, soon"}};
    struct Case {
        const char* name;
        QByteArray bytes;
        // The values that read from the file as given (section/key, value; the General
        // section's keys without it).
        Kept kept;
        // Whether QSettings alone reads them all.
        bool qtReadsThem;
        bool setAside;
    };
    // Only the one-quote case has qtReadsThem false: QSettings alone loses the keys after the
    // quote, yet the store is still expected to keep all of them, so the store must keep lines
    // that QSettings by itself would drop. Random bytes keep nothing, and an empty file is not set
    // aside.
    const Case cases[] = {
        {"random bytes", noise(2048, 11), {}, true, true},
        {"a corrupt middle", intactBefore + noise(300, 7) + intactAfter, everyIntactKey, true,
         true},
        {"a corrupt middle with one quote", intactBefore + noiseWithOneQuote(300, 7) + intactAfter,
         everyIntactKey, false, true},
        {"an empty file", QByteArray(), {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // What QSettings alone makes of them.
        {
            // A probe in a separate temporary folder confirms what QSettings alone reads before
            // the store touches anything, so a change in QSettings parsing fails here as a broken
            // premise rather than as a store failure.
            QTemporaryDir elsewhere;
            const QString probe = elsewhere.filePath(QStringLiteral("probe.ini"));
            putFileText(probe, c.bytes);
            QSettings reading(probe, QSettings::IniFormat);
            bool all = true;
            for (const auto& [key, value] : c.kept)
                all = all && reading.value(QLatin1String(key)).toString() == QLatin1String(value);
            ASSERT_EQ(all, c.qtReadsThem);
        }
        TempHome home;
        QDir().mkpath(home.configDir());
        putFileText(home.settingsFile(), c.bytes);
        ControllerProbe probe;
        LogCapture log;
        ConfigurationManager store;
        // Callbacks are set before the first read so the notice about the unreadable file reaches
        // the probe.
        store.setControllerCallbacks(probe.callbacks());
        // Reads first, then writes, as the program does at start.
        store.getAppSettingString(AP::ITEM_LANGUAGE, QString(), QString());
        // Two writes in a row show that the file is set aside and reported only once, not on every
        // rewrite.
        store.setAppSetting(AP::PRESENTER_SCALE, 50, QString());
        store.setAppSetting(AP::PRESENTER_SCALE, 60, QString());
        EXPECT_EQ(store.getAppSettingInt(AP::PRESENTER_SCALE, 100, QString()), 60);

        const QStringList copies = setAside(home);
        if (!c.setAside) {
            EXPECT_TRUE(copies.isEmpty());
            EXPECT_TRUE(probe.told.isEmpty()) << probe.told.join('\n').toStdString();
            EXPECT_TRUE(store.takeEarlyReports().isEmpty());
            continue;
        }
        // Exactly one copy, byte for byte the original, readable only by its owner, and named in
        // the single notice the user gets.
        ASSERT_EQ(copies.size(), 1);
        EXPECT_EQ(fileText(copies.first()), c.bytes);
        EXPECT_EQ(modeOf(copies.first()), 0600);
        ASSERT_EQ(probe.told.size(), 1);
        EXPECT_TRUE(probe.told.first().contains(copies.first())) << probe.told.first().toStdString();
        // Kept after the writes, in the file and read through the store.
        QSettings after(home.settingsFile(), QSettings::IniFormat);
        // Each kept key is checked twice: in the rewritten file through a fresh QSettings, and,
        // for the application section, through the store itself.
        for (const auto& [key, value] : c.kept) {
            EXPECT_EQ(after.value(QLatin1String(key)).toString(), QLatin1String(value)) << key;
            const QString path = QLatin1String(key);
            if (path.startsWith(QLatin1String("APPLICATION_SETTINGS/"))) {
                // section('/', 1) takes the part after the first slash, so
                // "APPLICATION_SETTINGS/LANGUAGE" becomes "LANGUAGE", the key name the store
                // expects.
                EXPECT_EQ(store.getAppSettingString(path.section('/', 1), QString(), QString()),
                          QLatin1String(value))
                    << key;
            }
        }
        const QString copyLine =
            QStringLiteral("User config file %1 could not be read whole; copied aside unchanged "
                           "as %2")
                .arg(home.settingsFile(), copies.first());
        EXPECT_EQ(log.count(copyLine), 1);
        // The connection log, opened after the first reads, begins with that line and the notice.
        EXPECT_EQ(store.takeEarlyReports(), (QStringList{copyLine, probe.told.first()}));
    }
}

// A settings file the program cannot open is neither copied nor rewritten; the user hears of it
// once and the settings read as their defaults.
TEST(ConfigurationStore, AFileThatCannotBeOpenedIsLeftAsItIsAndToldOnce) {
    TempHome home;
    QDir().mkpath(home.configDir());
    // A folder where the file should be cannot be opened by anyone, its owner included.
    ASSERT_TRUE(QDir().mkpath(home.settingsFile()));
    putFileText(home.settingsFile() + QStringLiteral("/inside"), "kept");
    ControllerProbe probe;
    ConfigurationManager store;
    store.setControllerCallbacks(probe.callbacks());
    // Reads give the caller's default both before and after the writes, since a folder can be
    // neither read as settings nor written over.
    EXPECT_EQ(store.getAppSettingInt(AP::PRESENTER_SCALE, 100, QString()), 100);
    store.setAppSetting(AP::PRESENTER_SCALE, 50, QString());
    store.setAppSetting(AP::PRESENTER_SCALE, 60, QString());
    EXPECT_EQ(store.getAppSettingInt(AP::PRESENTER_SCALE, 100, QString()), 100);
    EXPECT_TRUE(QFileInfo(home.settingsFile()).isDir());
    EXPECT_EQ(fileText(home.settingsFile() + QStringLiteral("/inside")), "kept");
    // Nothing is copied aside, because there was no file content to keep.
    EXPECT_TRUE(setAside(home).isEmpty());
    // Two lost writes still give only one notice, and that notice names the path.
    ASSERT_EQ(probe.told.size(), 1) << probe.told.join('\n').toStdString();
    EXPECT_TRUE(probe.told.first().contains(home.settingsFile()));
}

// What `body` returns, run by a user without the superuser's rights, who cannot write into
// folders that are not open to them: as the superuser, the body runs in a child process as
// "nobody", and the paths it uses must be open to that user. One line for each text returned.
QStringList asPlainUser(const std::function<QStringList()>& body) {
    // Without superuser rights the caller already runs as a plain user, so the body is called
    // directly in this process.
    if (::geteuid() != 0)
        return body();
    // lines[0] is the read end the parent keeps; lines[1] is the write end the child keeps.
    int lines[2];
    if (::pipe(lines) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(lines[0]);
        const gid_t nogroup = 65534;
        // Supplementary groups are dropped first, then the group, then the user, because after
        // setuid the process may no longer change its groups. Any failure ends the child with
        // status 2.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nogroup) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        // The child's whole result crosses the pipe as one UTF-8 text with one line per entry.
        // Status 3 means it could not be written in full, and _exit skips the exit handlers the
        // child inherited through fork.
        const QByteArray out = body().join('\n').toUtf8();
        ::_exit(FileSystem::writeAll(lines[1], out.constData(), size_t(out.size())) ? 0 : 3);
    }
    ::close(lines[1]);
    QByteArray out;
    char buffer[4096];
    ssize_t got;
    // Reads until end of file, retrying a read cut short by a signal; end of file arrives once the
    // child exits and its write end closes.
    while ((got = ::read(lines[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
        if (got > 0)
            out.append(buffer, int(got));
    ::close(lines[0]);
    int status = 0;
    // Waits for the child, retrying on EINTR, so its exit status is known and no zombie process
    // remains.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    // No output at all gives an empty list rather than a list holding one empty line.
    return out.isEmpty() ? QStringList() : QString::fromUtf8(out).split('\n');
}

// Settings that cannot be kept, because the folder cannot be made or written: told once, with
// the folder, however many writes are lost, and never as a file that could not be read; what the
// file holds still reads. The notice found before the controller listens is told when it does.
TEST(ConfigurationStore, AFolderThatCannotBeWrittenIsToldOnce) {
    struct Case {
        const char* name;
        std::function<void(const TempHome&)> prepare;
        // The language the file gives, read after the lost writes.
        const char* language;
    };
    // The language is empty where no settings file can exist, and "it" where the file was written
    // before its folder lost write permission, showing that a readable file still reads.
    const Case cases[] = {
        {"a file in the way of the folder",
         [](const TempHome& home) { putFileText(home.path() + "/.local", "in the way"); }, ""},
        {"a folder without write permission",
         [](const TempHome& home) {
             QDir().mkpath(home.configDir());
             putFileText(home.settingsFile(), "[APPLICATION_SETTINGS]\nLANGUAGE=it\n");
             ::chmod(QFile::encodeName(home.configDir()).constData(), 0555);
         },
         "it"},
        {"a file named as the settings folder",
         [](const TempHome& home) {
             QDir().mkpath(QFileInfo(home.configDir()).path());
             putFileText(home.configDir(), "in the way");
         },
         ""},
        {"a data folder the settings folder cannot be made in",
         [](const TempHome& home) {
             const QString data = QFileInfo(home.configDir()).path();
             QDir().mkpath(data);
             ::chmod(QFile::encodeName(data).constData(), 0555);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempHome home;
        c.prepare(home);
        ::chmod(QFile::encodeName(home.path()).constData(), 0755); // open to the plain user
        // The lambda captures nothing and builds its store and probe inside, since under the
        // superuser it runs in the forked child and only its returned texts come back.
        const QStringList seen = asPlainUser([] {
            ControllerProbe probe;
            ConfigurationManager store;
            store.setControllerCallbacks(probe.callbacks());
            // Three lost writes check that the notice is given once, however many writes fail.
            for (int value : {50, 60, 70})
                store.setAppSetting(AP::PRESENTER_SCALE, value, QString());
            // The first text is the language read after the writes; the rest are what the
            // controller was told.
            return QStringList{store.getAppSettingString(AP::ITEM_LANGUAGE, QString(), QString())} +
                   probe.told;
        });
        ::chmod(QFile::encodeName(home.configDir()).constData(), 0700);
        ::chmod(QFile::encodeName(QFileInfo(home.configDir()).path()).constData(), 0700);
        ASSERT_FALSE(seen.isEmpty());
        EXPECT_EQ(seen.first(), QLatin1String(c.language));
        const QStringList told = seen.mid(1);
        ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
        // The notice names the settings folder rather than the file, and nothing is set aside,
        // since the file was never found unreadable.
        EXPECT_TRUE(told.first().contains(home.configDir())) << told.first().toStdString();
        EXPECT_TRUE(setAside(home).isEmpty());
    }
}

TEST(ConfigurationStore, LogFolderIsCreatedWholeForItsOwner) {
    TempHome home;
    ConfigurationManager store;
    const QString nested = home.path() + "/elsewhere/logs/today";
    // Every missing folder on the path is made, each with mode 0700, and a second call on a path
    // that exists also succeeds.
    EXPECT_TRUE(store.createLogFileDir(nested));
    EXPECT_EQ(modeOf(home.path() + "/elsewhere"), 0700);
    EXPECT_EQ(modeOf(nested), 0700);
    EXPECT_TRUE(store.createLogFileDir(nested));

    // A plain file where a parent folder should be makes the call return false and log a single
    // line.
    putFileText(home.path() + "/blocked", QByteArray("x"));
    LogCapture log;
    EXPECT_FALSE(store.createLogFileDir(home.path() + "/blocked/logs"));
    EXPECT_EQ(log.count("Unable to create folder"), 1);
}

TEST(ConfigurationStore, AbsentKeysReadAsTheCallersDefault) {
    TempHome home;
    ConfigurationManager store;
    // Every check runs both without a subgroup and with one.
    for (const QString& subgroup : {QString(), AP::GROUP_LAST_CONFIG_SETTINGS}) {
        EXPECT_EQ(store.getAppSettingString(AP::ITEM_LANGUAGE, "en", subgroup), "en");
        EXPECT_EQ(store.getAppSettingString(AP::ITEM_LANGUAGE, QString(), subgroup), QString());
        EXPECT_EQ(store.getAppSettingInt(AP::PRESENTER_SCALE, 100, subgroup), 100);
        EXPECT_EQ(store.getAppSettingInt(AP::PRESENTER_SCALE, -1, subgroup), -1);
        EXPECT_TRUE(store.getAppSettingBool(AP::ITEM_PANELALWAYSONTOP, true, subgroup));
        EXPECT_FALSE(store.getAppSettingBool(AP::ITEM_PANELALWAYSONTOP, false, subgroup));
        EXPECT_FALSE(store.containsAppSetting(AP::ITEM_LANGUAGE, subgroup));
    }
    // Reading creates nothing.
    EXPECT_EQ(fileText(home.settingsFile()), QByteArray("[APPLICATION_SETTINGS]"));
}

TEST(ConfigurationStore, TypedValuesRoundTripAndAreStoredInTheirTextForms) {
    TempHome home;
    ConfigurationManager store;
    store.setAppSetting(AP::ITEM_CREATECONNLOG, true, QString());
    store.setAppSetting(AP::ITEM_PANELALWAYSONTOP, false, QString());
    store.setAppSetting(AP::PRESENTER_SCALE, 75, QString());
    store.setAppSetting(AP::TTS_WELCOME_SCREEN, -12, QString());
    store.setAppSetting(AP::ITEM_LANGUAGE, QStringLiteral("fr"), QString());
    store.setAppSetting(AP::ITEM_AUDIO_QUALITY_LEVEL, 5, AP::GROUP_AUDIO_CONFIG_SETTINGS);

    EXPECT_TRUE(store.getAppSettingBool(AP::ITEM_CREATECONNLOG, false, QString()));
    EXPECT_FALSE(store.getAppSettingBool(AP::ITEM_PANELALWAYSONTOP, true, QString()));
    EXPECT_EQ(store.getAppSettingInt(AP::PRESENTER_SCALE, 100, QString()), 75);
    EXPECT_EQ(store.getAppSettingInt(AP::TTS_WELCOME_SCREEN, 0, QString()), -12);
    EXPECT_EQ(store.getAppSettingString(AP::ITEM_LANGUAGE, QString(), QString()), "fr");
    EXPECT_EQ(
        store.getAppSettingInt(AP::ITEM_AUDIO_QUALITY_LEVEL, 8, AP::GROUP_AUDIO_CONFIG_SETTINGS),
        5);
    EXPECT_TRUE(store.containsAppSetting(AP::ITEM_LANGUAGE, QString()));

    const QByteArray text = fileText(home.settingsFile());
    // Booleans are stored as true or false, and integers in decimal with their sign. A subgrouped
    // key is stored as subgroup, backslash, key under the application section.
    for (const char* line :
         {"[APPLICATION_SETTINGS]\n", "\nCREATE_CONN_LOG=true\n", "\nPANEL_ALWAYS_ONTOP=false\n",
          "\nPRESENTER_SCALE=75\n", "\nWELCOME_SCREEN_TIME_TO_SHOW=-12\n", "\nLANGUAGE=fr\n",
          "\nAUDIO_CONFIG_SETTINGS\\AUDIO_QUALITY_LEVEL=5\n"})
        EXPECT_TRUE(text.contains(line)) << line << " in\n" << text.toStdString();
}

TEST(ConfigurationStore, TextsComeBackExactly) {
    TempHome home;
    ConfigurationManager store;
    // Texts that INI syntax or QSettings could treat specially, such as separators, quotes, a
    // leading @Variant, numbers and booleans, must come back as the very same string. The empty
    // one must read back empty, not as the default.
    const QString texts[] = {
        QString(),
        QStringLiteral("plain"),
        QStringLiteral("  blanks around  "),
        QStringLiteral("a, b, c"),
        QStringLiteral("semi;colon = equals # hash"),
        QStringLiteral("\"quoted\" and \\back\\slashes\\"),
        QStringLiteral("@Variant(looks special)"),
        QStringLiteral("two\nlines\tand a tab"),
        QStringLiteral("true"),
        QStringLiteral("8080"),
        QString::fromUtf8("Grüße, 東京 — ✓"),
        QStringLiteral("/home/user/My Records/2024"),
    };
    for (const QString& text : texts) {
        store.setAppSetting(AP::ITEM_SAVEDRECLOCATION, text, QString());
        EXPECT_EQ(store.getAppSettingString(AP::ITEM_SAVEDRECLOCATION, "default", QString()), text)
            << text.toStdString();
    }
}

TEST(ConfigurationStore, SubgroupsAreSeparateEntriesAndAnEmptySubgroupIsNone) {
    TempHome home;
    ConfigurationManager store;
    store.setAppSetting(AP::ITEM_WEB_PROXY_HOST, QStringLiteral("proxy.lan"),
                        AP::GROUP_LAST_CONFIG_SETTINGS);
    EXPECT_EQ(store.getAppSettingString(AP::ITEM_WEB_PROXY_HOST, QString(),
                                        AP::GROUP_LAST_CONFIG_SETTINGS),
              "proxy.lan");
    EXPECT_EQ(store.getAppSettingString(AP::ITEM_WEB_PROXY_HOST, "none", QString()), "none");
    EXPECT_FALSE(store.containsAppSetting(AP::ITEM_WEB_PROXY_HOST, QString()));
    EXPECT_TRUE(fileText(home.settingsFile())
                    .contains("\nLAST_CONFIG_SETTINGS\\WEB_PROXY_HOST=proxy.lan\n"));

    // An empty but non-null subgroup behaves as no subgroup, so this write reaches the plain key
    // and leaves the subgrouped one alone.
    store.setAppSetting(AP::ITEM_WEB_PROXY_HOST, QStringLiteral("direct.lan"), QString(""));
    EXPECT_EQ(store.getAppSettingString(AP::ITEM_WEB_PROXY_HOST, QString(), QString()),
              "direct.lan");
    EXPECT_EQ(store.getAppSettingString(AP::ITEM_WEB_PROXY_HOST, QString(),
                                        AP::GROUP_LAST_CONFIG_SETTINGS),
              "proxy.lan");

    // The four auto-session items are shared by both subgroups, each keeping its own value.
    store.setAppSetting(AP::ITEM_AUTO_TIME, 30, AP::GROUP_AUTO_CREATE_SETTINGS);
    store.setAppSetting(AP::ITEM_AUTO_TIME, 60, AP::GROUP_AUTO_JOIN_SETTINGS);
    EXPECT_EQ(store.getAppSettingInt(AP::ITEM_AUTO_TIME, 0, AP::GROUP_AUTO_CREATE_SETTINGS), 30);
    EXPECT_EQ(store.getAppSettingInt(AP::ITEM_AUTO_TIME, 0, AP::GROUP_AUTO_JOIN_SETTINGS), 60);
}

TEST(ConfigurationStore, StoredTextsConvertAsQtConvertsThem) {
    TempHome home;
    ConfigurationManager store;
    // The file is written after the store was built, so these reads also show the store takes the
    // file as it is at read time.
    putFileText(home.settingsFile(), "[APPLICATION_SETTINGS]\n"
                                     "LAST_CONFIG_SETTINGS\\WEB_PROXY_PORT=8080\n"
                                     "PRESENTER_SCALE=big\n"
                                     "SHOW_PARTICIPANTS=false\n"
                                     "USE_SESSION_PASSWORD=1\n"
                                     "CREATE_CONN_LOG=0\n");
    const QString& proxy = AP::GROUP_LAST_CONFIG_SETTINGS;
    EXPECT_EQ(store.getAppSettingInt(AP::ITEM_WEB_PROXY_PORT, 0, proxy), 8080);
    EXPECT_EQ(store.getAppSettingString(AP::ITEM_WEB_PROXY_PORT, QString(), proxy), "8080");
    // Present but not a number: Qt's 0, not the default.
    EXPECT_EQ(store.getAppSettingInt(AP::PRESENTER_SCALE, 100, QString()), 0);
    EXPECT_FALSE(store.getAppSettingBool(AP::ITEM_SHOW_PARTICIPANTS, true, QString()));
    // "1" reads as true and "0" as false, as QVariant converts them.
    EXPECT_TRUE(store.getAppSettingBool(AP::ITEM_USE_SESSION_PASSWORD, false, QString()));
    EXPECT_FALSE(store.getAppSettingBool(AP::ITEM_CREATECONNLOG, true, QString()));

    // An integer written by one reader is the text another reader expects.
    store.setAppSetting(AP::ITEM_AUDIO_VAD_LEVEL, -30, AP::GROUP_AUDIO_CONFIG_SETTINGS);
    // The integer -30 is written as the text "-30", which a string read returns instead of its own
    // default.
    EXPECT_EQ(store.getAppSettingString(AP::ITEM_AUDIO_VAD_LEVEL, "-20.0",
                                        AP::GROUP_AUDIO_CONFIG_SETTINGS),
              "-30");
}

TEST(ConfigurationStore, EveryAccessSeesTheFileAsItIsNow) {
    TempHome home;
    ConfigurationManager store;
    store.setAppSetting(AP::ITEM_LANGUAGE, QStringLiteral("de"), QString());
    // The store keeps no cached copy: a file rewritten behind its back gives the new value on the
    // next read.
    putFileText(home.settingsFile(), "[APPLICATION_SETTINGS]\nLANGUAGE=it\n");
    EXPECT_EQ(store.getAppSettingString(AP::ITEM_LANGUAGE, QString(), QString()), "it");

    // A second store on the same file, as another part of the program would be, sees its writes.
    ConfigurationManager other;
    other.setAppSetting(AP::ITEM_LANGUAGE, QStringLiteral("es"), QString());
    EXPECT_EQ(store.getAppSettingString(AP::ITEM_LANGUAGE, QString(), QString()), "es");
}

TEST(ConfigurationStore, ThreadsReadingAndWritingAtOnceLoseNoWrite) {
    TempHome home;
    ConfigurationManager store;
    constexpr int kThreads = 4;
    constexpr int kWrites = 40;
    std::atomic<int> misread{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Each thread writes only its own subgroup, so every read must return that thread's latest
        // write, and the final check can demand all 4 × 40 values plus each LAST at 39.
        threads.emplace_back([&store, &misread, t] {
            const QString subgroup = QStringLiteral("THREAD_%1").arg(t);
            for (int i = 0; i < kWrites; ++i) {
                const QString key = QStringLiteral("KEY_%1").arg(i);
                store.setAppSetting(key, i * 10 + t, subgroup);
                // Counted in an atomic because the four threads increment it at once.
                if (store.getAppSettingInt(key, -1, subgroup) != i * 10 + t)
                    ++misread;
                store.setAppSetting(QStringLiteral("LAST"), i, subgroup);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(misread.load(), 0);
    for (int t = 0; t < kThreads; ++t) {
        const QString subgroup = QStringLiteral("THREAD_%1").arg(t);
        for (int i = 0; i < kWrites; ++i)
            EXPECT_EQ(store.getAppSettingInt(QStringLiteral("KEY_%1").arg(i), -1, subgroup),
                      i * 10 + t);
        EXPECT_EQ(store.getAppSettingInt(QStringLiteral("LAST"), -1, subgroup), kWrites - 1);
    }
}

TEST(ConfigurationStore, WritingAProxyKeyRaisesTheFlagAndTellsTheController) {
    const QString proxyKeys[] = {AP::ITEM_WEB_PROXY_TYPE,     AP::ITEM_WEB_PROXY_SOURCE,
                                 AP::ITEM_WEB_PROXY_HOST,     AP::ITEM_WEB_PROXY_PORT,
                                 AP::ITEM_WEB_PROXY_USERNAME, AP::ITEM_WEB_PROXY_PASSWORD,
                                 AP::ITEM_WEB_PROXY_DOMAIN,   AP::ITEM_WEB_PROXY_SCRIPT};
    TempHome home;
    ConfigurationManager store;
    ControllerProbe controller;
    store.setControllerCallbacks(controller.callbacks());
    EXPECT_FALSE(store.isFlagIsProxySettingsChanged());

    // Each key gets four writes below, and the controller's forgotten count must rise once for
    // each write, whether or not the value changed.
    int expectedForgotten = 0;
    for (const QString& key : proxyKeys) {
        // Every form of write counts, the subgroup plays no part, and an unchanged value too.
        store.setAppSetting(key, 1, AP::GROUP_LAST_CONFIG_SETTINGS);
        EXPECT_TRUE(store.isFlagIsProxySettingsChanged()) << key.toStdString();
        store.onClearFlagIsProxySettingsChanged();
        store.setAppSetting(key, 1, AP::GROUP_LAST_CONFIG_SETTINGS);
        EXPECT_TRUE(store.isFlagIsProxySettingsChanged()) << key.toStdString();
        store.onClearFlagIsProxySettingsChanged();
        store.setAppSetting(key, QStringLiteral("x"), AP::GROUP_AUTO_JOIN_SETTINGS);
        store.setAppSetting(key, true, QString());
        EXPECT_TRUE(store.isFlagIsProxySettingsChanged()) << key.toStdString();
        store.onClearFlagIsProxySettingsChanged();
        expectedForgotten += 4;
    }
    EXPECT_EQ(controller.forgotten, expectedForgotten);

    store.setAppSetting(AP::ITEM_LANGUAGE, QStringLiteral("de"), QString());
    // The check compares keys exactly: the proxy key in lower case, a group name and any other key
    // all leave the flag down and tell the controller nothing.
    store.setAppSetting(AP::ITEM_WEB_PROXY_HOST.toLower(), QStringLiteral("h"),
                        AP::GROUP_LAST_CONFIG_SETTINGS);
    store.setAppSetting(AP::GROUP_LAST_CONFIG_SETTINGS, 1, QString());
    EXPECT_FALSE(store.isFlagIsProxySettingsChanged());
    EXPECT_EQ(controller.forgotten, expectedForgotten);

    // The check alone, without a write, behaves the same.
    store.checkIsKeyProxySetting(AP::ITEM_WEB_PROXY_SCRIPT);
    EXPECT_TRUE(store.isFlagIsProxySettingsChanged());
}

TEST(ConfigurationStore, TheClearingSlotRunsInTheEmittersThreadThroughADirectConnection) {
    TempHome home;
    ConfigurationManager store;
    const QMetaObject* meta = store.metaObject();
    EXPECT_STREQ(meta->className(), "ConfigurationManager");
    const int offset = meta->methodOffset();
    // ConfigurationManager declares exactly one signal and one slot of its own, in this order.
    ASSERT_EQ(meta->methodCount() - offset, 2);
    EXPECT_EQ(meta->method(offset).methodSignature(), QByteArray("updateActionButtons()"));
    EXPECT_EQ(meta->method(offset).methodType(), QMetaMethod::Signal);
    EXPECT_EQ(meta->method(offset + 1).methodSignature(),
              QByteArray("onClearFlagIsProxySettingsChanged()"));
    EXPECT_EQ(meta->method(offset + 1).methodType(), QMetaMethod::Slot);

    store.checkIsKeyProxySetting(AP::ITEM_WEB_PROXY_PORT);
    // The proxy manager's connection check runs on a worker thread and clears the flag there.
    std::thread check([&store] {
        // DirectConnection runs the slot at once in the calling worker thread, so the flag is
        // already clear when join returns.
        ASSERT_TRUE(QMetaObject::invokeMethod(&store, "onClearFlagIsProxySettingsChanged",
                                              Qt::DirectConnection));
    });
    check.join();
    EXPECT_FALSE(store.isFlagIsProxySettingsChanged());
}

TEST(ConfigurationStore, InitializeGivesTheControllerTheDisplayNameAndSettlesTheRecordings) {
    struct Case {
        const char* stored; // nullptr: no SAVED_REC_LOCATION entry
        bool isDefault;
    } cases[] = {{nullptr, true}, {"", true}, {"/srv/recordings", false}};
    for (const Case& c : cases) {
        TempHome home;
        ConfigurationManager store;
        ControllerProbe controller;
        store.setControllerCallbacks(controller.callbacks());
        if (c.stored)
            store.setAppSetting(AP::ITEM_SAVEDRECLOCATION, QString(c.stored), QString());
        // Appends an account section after whatever the store has written so far, with its key
        // spelled in lower case, which initialize must still find.
        putFileText(
            home.settingsFile(),
            fileText(home.settingsFile()) +
                "\n[ACCOUNT_INFORMATION]\ndisplay_name=Alexandra Konstantinopoulou-Smith\n");
        store.initialize();
        EXPECT_EQ(store.getRecorderFolder(),
                  c.isDefault ? home.documentsDir() + "/Records" : QString(c.stored));
        // The controller is given the display name exactly once, cut to its first 25 characters.
        EXPECT_EQ(controller.screenNames, QStringList{"Alexandra Konstantinopoul"});
    }
}

TEST(ConfigurationStore, RecorderFolderIsReplacedInMemoryOnly) {
    TempHome home;
    ConfigurationManager store;
    // The folder changes only in memory: the following line sees it, and no SAVED_REC_LOCATION
    // entry is written.
    store.setRecorderFolder(QStringLiteral("/tmp/elsewhere"));
    EXPECT_EQ(store.getRecorderFolder(), "/tmp/elsewhere");
    EXPECT_FALSE(store.containsAppSetting(AP::ITEM_SAVEDRECLOCATION, QString()));
    // Without a controller's callbacks the store still works.
    store.initialize();
}
