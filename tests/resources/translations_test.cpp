// The translation files against the program's sources and against each other: every text the
// sources look up is in every general file under the context it is looked up in, every translation
// keeps the marks the program replaces or renders (place holders, [bracket] marks, tags), and every
// language the menu offers translates every text.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// QStringLiteral needs a string literal, so the macro must expand to one.
const QString kSourceDir = QStringLiteral(PANDELLO_SOURCE_DIR);
const QString kLanguageDir = kSourceDir + QStringLiteral("/resources/languages");

// One <message> of a .ts file, with the context it was read under.
struct Message {
    QString context;
    QString source;
    QString comment;
    QStringList translations;  // one text, or one per plural form
    // True only when the translation has no type attribute and each of its texts is non-empty.
    bool finished = false;

    // The NUL separators keep fields from running together. For example, context "a" with source
    // "bc" and context "ab" with source "c" get different keys. The comment is part of the key, so
    // one source under two comments counts as two texts.
    QString key() const { return context + QChar(0) + source + QChar(0) + comment; }
    // A short label for failure messages, with the source cut to 60 characters.
    QString where() const { return context + QStringLiteral(" / \"") + source.left(60) + '"'; }
};

// Streams the XML and remembers the last <name> text as the context for the messages that follow,
// so a context's name must come before its messages. Each <translation> completes a message, which
// is appended. error is set on an open failure or an XML error but never cleared, and on an XML
// error the messages read so far are still returned.
QVector<Message> readTs(const QString& path, QString* error) {
    QVector<Message> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return out;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Resetting keeps a previous message's source, comment and translations from leaking
            // into this one.
            message = Message{};
            message.context = context;
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // Any type attribute at all, such as Qt Linguist's unfinished, makes the message not
            // finished.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.finished = type.isEmpty();
            // A numerus translation holds one <numerusform> per plural form.
            QString text;
            // Reads up to </translation>. readElementText consumes each numerusform's text, so
            // only the text outside numerusforms collects in text.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.translations << xml.readElementText();
                else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
            }
            // A plain translation becomes a one-element list, even when empty, so that an empty
            // text clears finished below.
            if (message.translations.isEmpty())
                message.translations << text;
            // For example, with no type and forms {"%n Datei", ""}, finished ends false.
            for (const QString& t : message.translations)
                message.finished = message.finished && !t.isEmpty();
            out << message;
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return out;
}

// The codes the language menu offers: every element of either list (the commented-out ones are
// comments, not elements), in list order.
QStringList offeredLanguages() {
    // The tag name of each child of the root is a language code, so
    // <Languages><de/><fr/></Languages> gives de, fr. A list that cannot be opened is skipped, and
    // a code already seen is not added again.
    QStringList codes;
    for (const char* list : {"Languages.xml", "CustomLanguages.xml"}) {
        QFile file(kLanguageDir + '/' + QLatin1String(list));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        int depth = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            // depth counts every open element, so deeper children are passed over and only the
            // root's direct children are recorded.
            if (xml.isStartElement() && ++depth == 2 && !codes.contains(xml.name().toString()))
                codes << xml.name().toString();
            else if (xml.isEndElement())
                --depth;
        }
    }
    return codes;
}

// Bare file names in kLanguageDir, sorted by name.
QStringList filesMatching(const QString& pattern) {
    return QDir(kLanguageDir).entryList({pattern}, QDir::Files, QDir::Name);
}

// A multiset of the matched texts, with whitespace simplified and order ignored. For example,
// "[newline] x [newline]" gives {"[newline]": 2}.
QMap<QString, int> count(const QRegularExpression& re, const QString& text) {
    QMap<QString, int> found;
    auto it = re.globalMatch(text);
    while (it.hasNext())
        ++found[it.next().captured(0).simplified()];
    return found;
}

// What a translation must keep of its source, or "" when it keeps everything: place holders
// (%1, %L1, %n), the [bracket] marks the program replaces ([newline], [app_name], [url]...), and
// tags, HTML and the <angle> marks of the invitation templates alike.
QString markProblem(const QString& source, const QString& translation) {
    // Matches %1, %L1, %n and also %Ln. In "%2%" only "%2" is matched.
    static const QRegularExpression placeholder(QStringLiteral("%L?(?:\\d+|n)"));
    static const QRegularExpression bracket(QStringLiteral("\\[[A-Za-z_0-9]+\\]"));
    // Any text in angle brackets is a tag, so "<url_session_login>" counts as a tag, and so does
    // "<a href=\"x\">" with its attribute included.
    static const QRegularExpression tag(QStringLiteral("<[^<>]+>"));
    const struct {
        const char* what;
        const QRegularExpression& re;
    } kinds[] = {{"place holders", placeholder}, {"[bracket] marks", bracket}, {"tags", tag}};
    for (const auto& kind : kinds) {
        const auto want = count(kind.re, source);
        const auto got = count(kind.re, translation);
        // Comparing the maps compares both the texts and their counts. Reordering passes, while a
        // lost, doubled or altered mark fails. The message lists keys only, so
        // "[newline][newline]" against "[newline]" shows "[newline]" on both sides.
        if (want != got) {
            return QStringLiteral("%1 differ: source has %2, translation %3")
                .arg(QLatin1String(kind.what), QStringList(want.keys()).join(' '),
                     QStringList(got.keys()).join(' '));
        }
    }
    return {};
}

} // namespace

TEST(Translations, TheMarkCheckCatchesEveryLostOrChangedMark) {
    const struct {
        const char* source;
        const char* translation;
        bool keeps;
    } cases[] = {
        {"Receiving file: %1 %2%", "Datei wird empfangen: %2% %1", true},
        {"Receiving file: %1 %2%", "Datei wird empfangen: %2%", false},
        {"%n files", "%n Dateien", true},
        {"%n files", "Dateien", false},
        {"%1 left", "%L1 übrig", false},
        {"Hello.[newline][newline]More", "Hallo.[newline][newline]Mehr", true},
        {"Hello.[newline][newline]More", "Hallo.[newline]Mehr", false},
        {"[app_name] can", "[App_Name] kann", false},
        {"<b>Bold</b> text", "<b>Fett</b>er Text", true},
        {"<b>Bold</b> text", "Fetter Text", false},
        {"<a href=\"x\">here</a>", "<a href=\"y\">hier</a>", false},
        {"1. Go to <url_session_login>", "1. Gehen Sie zu <url_session_login>", true},
        {"1. Go to <url_session_login>", "1. Gehen Sie zu <url_sitzung>", false},
        {"Plain", "Schlicht", true},
    };
    // An empty result means the translation keeps every mark, which must match keeps for each
    // case.
    for (const auto& c : cases) {
        const QString problem =
            markProblem(QString::fromUtf8(c.source), QString::fromUtf8(c.translation));
        EXPECT_EQ(problem.isEmpty(), c.keeps) << c.source << " -> " << c.translation << ": "
                                              << problem.toStdString();
    }
}

// lupdate over the sources into a scratch file, exactly as scripts/update-translations collects
// them, against every general file; the custom files may hold only texts the sources still have.
TEST(Translations, EveryFileHoldsTheTextsTheSourcesLookUp) {
    QTemporaryDir scratchDir;
    ASSERT_TRUE(scratchDir.isValid());
    const QString scratch = scratchDir.filePath(QStringLiteral("scratch.ts"));
    QProcess lupdate;
    // Merged channels put the script's error output into the failure message below as well.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(kSourceDir + QStringLiteral("/scripts/update-translations"),
                  {QStringLiteral("--scratch"), scratch});
    // The script gets 120 seconds.
    ASSERT_TRUE(lupdate.waitForFinished(120000)) << lupdate.errorString().toStdString();
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
    QString error;
    const QVector<Message> sources = readTs(scratch, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // A scratch file with only a few texts would make the checks below pass trivially, so at least
    // 501 texts are required.
    ASSERT_GT(sources.size(), 500);
    QHash<QString, QString> wanted;
    for (const Message& m : sources)
        wanted.insert(m.key(), m.where());

    const QStringList general = filesMatching(QStringLiteral("vesk_*.ts"));
    // EXPECT rather than ASSERT, so a wrong file count still lets every file be checked.
    EXPECT_EQ(general.size(), 46);
    for (const QString& name : general) {
        // error is shared across files and readTs never clears it, so the check must stop at the
        // first failure.
        const QVector<Message> messages = readTs(kLanguageDir + '/' + name, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        QSet<QString> have;
        for (const Message& m : messages) {
            have.insert(m.key());
            EXPECT_TRUE(wanted.contains(m.key()))
                << name.toStdString() << " holds a text the sources no longer look up: "
                << m.where().toStdString() << " (run scripts/update-translations)";
        }
        // Both directions are checked: no stale text in the file, and no text of the sources
        // missing from it.
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
            EXPECT_TRUE(have.contains(it.key()))
                << name.toStdString() << " lacks " << it.value().toStdString()
                << " (run scripts/update-translations)";
        }
    }
    // Custom files are checked in one direction only; they may hold any subset of the texts.
    for (const QString& name : filesMatching(QStringLiteral("custom_*.ts"))) {
        for (const Message& m : readTs(kLanguageDir + '/' + name, &error)) {
            EXPECT_TRUE(wanted.contains(m.key()))
                << name.toStdString() << " rewords a text the sources no longer look up: "
                << m.where().toStdString();
        }
        // error is checked after the loop. An error from an earlier custom file stays set and
        // fails each later file too.
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
}

// Every translation already made, in any file, keeps its source's marks; the custom files hold
// only finished translations; the English general file translates nothing, its texts being
// English already.
TEST(Translations, EveryTranslationMadeKeepsItsMarks) {
    QString error;
    const QStringList files = filesMatching(QStringLiteral("*.ts"));
    ASSERT_EQ(files.size(), 92);
    for (const QString& name : files) {
        // Custom files must finish every message they hold, while the general files may leave
        // texts unfinished.
        const bool custom = name.startsWith(QLatin1String("custom_"));
        for (const Message& m : readTs(kLanguageDir + '/' + name, &error)) {
            if (custom) {
                EXPECT_TRUE(m.finished) << name.toStdString() << ": " << m.where().toStdString()
                                        << " is not translated";
            }
            if (name == QLatin1String("vesk_en.ts")) {
                EXPECT_FALSE(m.finished) << "vesk_en.ts translates " << m.where().toStdString();
            }
            // Unfinished messages are skipped. Each plural form is checked against the one source,
            // so every form must keep %n.
            if (!m.finished)
                continue;
            for (const QString& t : m.translations) {
                const QString problem = markProblem(m.source, t);
                EXPECT_TRUE(problem.isEmpty()) << name.toStdString() << ": "
                                               << m.where().toStdString() << ": "
                                               << problem.toStdString();
            }
        }
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
}

// Every language the menu offers, but English, translates every text of its general file.
TEST(Translations, EveryOfferedLanguageTranslatesEveryText) {
    const QStringList languages = offeredLanguages();
    ASSERT_EQ(languages.size(), 35);
    for (const QString& code : languages) {
        // English is skipped, since its general file is checked above to translate nothing.
        if (code == QLatin1String("en"))
            continue;
        QString error;
        int missing = 0;
        QString first;
        // A missing file makes readTs set error and return nothing, so missing stays 0 and the
        // error check fails instead.
        for (const Message& m : readTs(kLanguageDir + "/vesk_" + code + ".ts", &error)) {
            // The post-increment records where only for the first unfinished message and counts
            // all of them.
            if (!m.finished && missing++ == 0)
                first = m.where();
        }
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(missing, 0) << "vesk_" << code.toStdString() << ".ts leaves " << missing
                              << " texts untranslated, the first " << first.toStdString();
    }
}
