/*
 * Checks the text templates and the invitation mail file. This covers the call-information block
 * built from the program's one dial-in list, the joining steps and invitation texts with their
 * placeholders, and the flag reporting whether a translation was found. It also covers language
 * codes turned into names and URL parameters, the registry text for the address scheme, and the
 * .eml file that createEml writes. Mail tests run in MailTest, which points XDG_RUNTIME_DIR at a
 * fresh temporary folder for each test, and one test reads the files back with a Python script
 * acting as a second reader. Translations come from TestTranslator objects that act only while
 * they are in scope.
 */
#include "model/telcolist.h"
#include "model/texttemplates.h"

#include "runtime/xmlitem.h"
#include "tests/model/qtprinters.h"
#include "tests/model/testtranslator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCodec>

namespace {

// The dial-in rows the templates list, loaded into the program's one list.
void loadDialIn(const char* reply) {
    XMLItem item;
    ASSERT_TRUE(item.parse(reply));
    // Fills TelcoList::Instance(), the list the templates read, rather than a local list; a test
    // that loads it must clear it again afterwards.
    TelcoList::Instance()->extractInfoFromXML(item);
}

int occurrences(const QString& text, const QString& what) {
    return text.count(what);
}

// Mail files go to a runtime folder of the test's own.
class MailTest : public ::testing::Test {
protected:
    // Owned by the fixture, so the folder and every mail file written into it are removed after
    // each test.
    QTemporaryDir runtime;
    TextTemplates templates;
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        // This is set before any createEml call, and the mail file is expected to land in this
        // folder; TearDown unsets it so later tests do not see a stale folder.
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    }
    void TearDown() override { qunsetenv("XDG_RUNTIME_DIR"); }
};

} // namespace

TEST(TextTemplatesTest, CallInfoWithAndWithoutNumbers) {
    TextTemplates templates;
    // The list is shared by the whole program, so it is emptied first. With no numbers, passing
    // true adds one extra line break between the two paragraphs.
    TelcoList::Instance()->clearTelcoLists();
    const QString lead = "To join the conference call, dial one of the phone numbers below and "
                         "enter the following access code when prompted:\n<session_key>";
    const QString more = "Additional dial-in numbers and more information about the audio "
                         "conferencing service can be found at \n<url_telco>";
    EXPECT_EQ(templates.getCallInfo(true, false), lead + "\n\n\n" + more);
    EXPECT_EQ(templates.getCallInfo(false, false), lead + "\n\n" + more);

    loadDialIn("<xml><entry abb=\"DE\" name=\"Germany\" num=\"+49 30 1\"/>"
               "<entry abb=\"XX\" name=\"Atlantis\" num=\"+999 2\"/></xml>");
    // rebuildCountryListDueToTranslations reads the names again through the translator installed
    // at that moment.
    TestTranslator german({{"Germany", "Deutschland"}});
    TelcoList::Instance()->rebuildCountryListDueToTranslations();
    EXPECT_EQ(templates.getCallInfo(true, false),
              lead + "\n\nDeutschland +49 30 1\nAtlantis +999 2\n\n" + more);
    // A true second argument picks the received, untranslated names ("Germany"). A false first
    // argument drops the number rows entirely, whatever the second argument is.
    EXPECT_EQ(templates.getCallInfo(true, true),
              lead + "\n\nGermany +49 30 1\nAtlantis +999 2\n\n" + more);
    EXPECT_EQ(templates.getCallInfo(false, true), lead + "\n\n" + more);
    // Leaves the shared list empty for the tests that follow.
    TelcoList::Instance()->clearTelcoLists();
}

TEST(TextTemplatesTest, JoiningStepsAndTheirPlaceholders) {
    TextTemplates templates;
    bool untranslated = false;
    // untranslated is an output argument; it comes back true when the lead sentence has no
    // translation.
    const QString steps = templates.getInvitationEmailJoiningSteps(true, untranslated);
    EXPECT_TRUE(untranslated);
    bool other = false;
    EXPECT_EQ(templates.getInvitationEmailJoiningSteps(false, other), steps);
    EXPECT_EQ(steps,
              "Please click on the link below to join my <app_name> session\n"
              "<url_join_session>\n\n"
              "If the above link does not work, you can follow these steps instead to join a "
              "session:\n"
              "1. Go to <url_session_login>\n"
              "2. Enter the Session ID: <session_key>\n"
              "3. Enter your name\n"
              "4. Click \"Join Session\"\n"
              "<pwd_line_beg>5. Enter the Session Password: <session_password>\n"
              "6. Click \"Join Session\"<pwd_line_end>\n"
              "<call_info>\n\n");
    // Removing the bracketed stretch leaves no trace of the password steps.
    EXPECT_EQ(occurrences(steps, "<pwd_line_beg>"), 1);
    EXPECT_EQ(occurrences(steps, "<pwd_line_end>"), 1);
    // Cutting from the first character of <pwd_line_beg> to just after <pwd_line_end> keeps step
    // 4's line break and the one after the end marker. So exactly one blank line then separates
    // the steps from <call_info>.
    const int begin = steps.indexOf("<pwd_line_beg>");
    const int end = steps.indexOf("<pwd_line_end>") + QString("<pwd_line_end>").size();
    QString withoutPassword = steps;
    withoutPassword.remove(begin, end - begin);
    EXPECT_TRUE(withoutPassword.contains("4. Click \"Join Session\"\n\n<call_info>"));

    // A translated lead sentence counts as translated, whatever the later steps are.
    TestTranslator translation({{"Please click on the link below to join my <app_name> session",
                                 "Klicken Sie auf den Link, um an meiner <app_name>-Sitzung "
                                 "teilzunehmen"}});
    // Only the lead sentence has a translation here, so the result mixes German and English, yet
    // the flag still reports the text as translated.
    const QString german = templates.getInvitationEmailJoiningSteps(true, untranslated);
    EXPECT_FALSE(untranslated);
    EXPECT_TRUE(german.startsWith("Klicken Sie"));
    EXPECT_TRUE(german.contains("3. Enter your name"));
}

TEST(TextTemplatesTest, InvitationAndPartnerInvitation) {
    TextTemplates templates;
    bool untranslated = false;
    // The invitation must start with the header lines followed by the joining steps exactly as
    // returned with a false first argument, so the two texts have to stay in step.
    const QString invitation = templates.getInvitationTemplate(untranslated);
    EXPECT_TRUE(untranslated);
    bool ignored;
    EXPECT_TRUE(invitation.startsWith("You have been invited to a <app_name> session.\n\n"
                                      "Topic: <topic>\n"
                                      "Date & Time: <year>-<month>-<day> at <hour>:<minute>\n"
                                      "Duration: <duration>\n\n" +
                                      templates.getInvitationEmailJoiningSteps(false, ignored)));
    EXPECT_TRUE(invitation.endsWith(
        "<call_info>\n\nClick on the following link to download a quick reference guide for "
        "participants:\n<url_dowload_guide>\n\nFind out more about <app_name> at <url_product> ."));
    // Each placeholder is checked separately, so a failure names the one that is missing.
    for (const char* placeholder :
         {"<app_name>", "<topic>", "<year>", "<month>", "<day>", "<hour>", "<minute>", "<duration>",
          "<url_dowload_guide>", "<url_product>", "<url_join_session>", "<url_session_login>",
          "<session_key>", "<pwd_line_beg>", "<pwd_line_end>", "<session_password>", "<call_info>"})
        EXPECT_TRUE(invitation.contains(placeholder)) << placeholder;

    // The partner invitation is a short fixed text. Its flag follows its one translatable
    // sentence, as the translator installed below shows.
    const QString partner = templates.getHalvinaInvitationEmail(untranslated);
    EXPECT_TRUE(untranslated);
    EXPECT_EQ(partner, "Hi,\n\nPlease join my <app_name> session by following the link below.\n"
                       "<url_join_session>");
    TestTranslator translation(
        {{"Please join my <app_name> session by following the link below.", "Bitte ..."}});
    templates.getHalvinaInvitationEmail(untranslated);
    EXPECT_FALSE(untranslated);
}

TEST(TextTemplatesTest, LanguageNames) {
    TextTemplates templates;
    // The cases fit a search for each table code inside the given string, in table order. So "ptp"
    // finds portuguese, and codes with no match, such as "nn" or the empty string, fall back to
    // english.
    const std::pair<const char*, const char*> cases[] = {
        {"de", "german"},
        {"ptp", "portuguese"},
        {"pt", "portuguese"},
        {"tw", "chinese"},
        {"zh", "chinese"},
        {"fa", "persian"},
        {"ar", "arabic"},
        {"vi", "vietnamese"},
        {"sw", "swahili"},
        {"en", "english"},
        {"nn", "english"},
        {"", "english"},
        // The first code of the table's order wins over a later one.
        {"dear", "arabic"},
    };
    for (const auto& c : cases) {
        // One object is reused, with only the language changed between rounds. With true the
        // answer is "english" for every code tried here.
        templates.setCurrentLanguage(c.first);
        EXPECT_EQ(templates.getFullNameOfLanguage(false), c.second) << c.first;
        EXPECT_EQ(templates.getFullNameOfLanguage(true), "english") << c.first;
    }
}

TEST(TextTemplatesTest, AddressesCarryTheLanguage) {
    TextTemplates templates;
    // With no language set, the parameter is still appended with an empty value. A URL that
    // already has a query gets "&" instead of "?".
    EXPECT_EQ(templates.appendUilangToURL("https://example.org/jump/telco"),
              "https://example.org/jump/telco?uilang=");
    templates.setCurrentLanguage("de");
    EXPECT_EQ(templates.currentLanguage, "de");
    EXPECT_EQ(templates.appendUilangToURL("https://example.org/jump/telco"),
              "https://example.org/jump/telco?uilang=de");
    EXPECT_EQ(templates.appendUilangToURL("https://example.org/help?page=3"),
              "https://example.org/help?page=3&uilang=de");
}

TEST(TextTemplatesTest, OneInstanceForTheProgram) {
    // Instance returns the pointer held in singleton, so every call yields the same object.
    QSharedPointer<TextTemplates> first = TextTemplates::Instance();
    EXPECT_EQ(TextTemplates::Instance(), first);
    EXPECT_EQ(TextTemplates::singleton, first);
    // The program's instance starts with no language set.
    EXPECT_TRUE(first->currentLanguage.isEmpty());
}

TEST(TextTemplatesTest, RegistryTextForTheAddressScheme) {
    TextTemplates templates;
    // The arguments are the scheme, the display name, the icon file and the program file.
    // Backslashes in the paths are doubled, ",1" and " %1" are appended, and every line ends in
    // CRLF.
    const QString text = templates.getUriHandlerTemplate(
        "pandello", "Pandello", "C:\\Program Files\\Pandello\\pandello.exe",
        "C:\\Program Files\\Pandello\\pandello.exe");
    EXPECT_EQ(text, "Windows Registry Editor Version 5.00\r\n"
                    "\r\n"
                    "[pandello]\r\n"
                    "@=\"URL:Pandello Protocol\"\r\n"
                    "\"URL Protocol\"=\"\"\r\n"
                    "\r\n"
                    "[pandello\\DefaultIcon]\r\n"
                    "@=\"C:\\\\Program Files\\\\Pandello\\\\pandello.exe,1\"\r\n"
                    "\r\n"
                    "[pandello\\shell]\r\n"
                    "\r\n"
                    "[pandello\\shell\\open]\r\n"
                    "\r\n"
                    "[pandello\\shell\\open\\command]\r\n"
                    "@=\"C:\\\\Program Files\\\\Pandello\\\\pandello.exe %1\"\r\n"
                    "\r\n");
    EXPECT_TRUE(text.endsWith("%1\"\r\n\r\n"));

    // Values cannot close their quotes or start lines of their own.
    const QString hostile = templates.getUriHandlerTemplate("evil]\r\n[HKEY_LOCAL_MACHINE\\x",
                                                            "A\" \r\n@=\"B", "x\"y", "c:\\a\"b");
    // Brackets, backslashes and line ends vanish from the key name. In values, quotes and
    // backslashes gain a backslash and CR/LF are dropped, so the text keeps as many lines as the
    // normal one.
    EXPECT_TRUE(hostile.contains("[evilHKEY_LOCAL_MACHINEx]\r\n"));
    EXPECT_TRUE(hostile.contains("@=\"URL:A\\\" @=\\\"B Protocol\"\r\n"));
    EXPECT_TRUE(hostile.contains("@=\"x\\\"y,1\"\r\n"));
    EXPECT_TRUE(hostile.contains("@=\"c:\\\\a\\\"b %1\"\r\n"));
    EXPECT_EQ(hostile.count("\r\n"), text.count("\r\n"));
}

TEST_F(MailTest, ChoosesTheMailCharsetFromTheLanguage) {
    // Thai expects ISO-8859-11 only when the codec lookup finds that codec, and UTF-8 otherwise.
    const bool thaiCodec = QTextCodec::codecForName("ISO-8859-11") != nullptr;
    const std::pair<const char*, const char*> cases[] = {
        {"", "ISO-8859-1"},
        {"de", "ISO-8859-1"},
        {"ptp", "ISO-8859-1"},
        {"cs", "ISO-8859-2"},
        {"tr", "ISO-8859-3"},
        {"lv", "ISO-8859-4"},
        {"ru", "ISO-8859-5"},
        {"ar", "ISO-8859-6"},
        {"el", "ISO-8859-7"},
        {"he", "ISO-8859-8"},
        {"ro", "ISO-8859-16"},
        {"ja", "EUC-JP"},
        {"ko", "EUC-KR"},
        {"fa", "GB18030"},
        {"tw", "GB18030"},
        {"zh", "GB18030"},
        {"vi", "UTF-8"},
        {"th", thaiCodec ? "ISO-8859-11" : "UTF-8"},
        // A later row overrides an earlier one.
        {"trzh", "GB18030"},
    };
    for (const auto& c : cases) {
        templates.setCurrentLanguage(c.first);
        // Each language gets its own file. The charset name must appear both in the Content-type
        // parameter and in the Q-encoded subject word.
        const QString path = templates.createEml("Hello", "Body");
        ASSERT_FALSE(path.isEmpty()) << c.first;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        EXPECT_TRUE(content.contains("charset=\"" + QByteArray(c.second) + "\"\r\n"))
            << c.first << ": " << content.constData();
        EXPECT_TRUE(content.startsWith("Subject: =?" + QByteArray(c.second) + "?Q?Hello?=\r\n"))
            << c.first;
    }
}

TEST_F(MailTest, MailFileLayout) {
    templates.setCurrentLanguage("de");
    const QString path =
        templates.createEml("Team meeting", "Hello\nJoin: http://example.org/j?sid=1 now");
    ASSERT_FALSE(path.isEmpty());
    const QFileInfo info(path);
    // The file goes straight into XDG_RUNTIME_DIR, named InvitationEmail….eml, and carries no read
    // or write rights for group or others.
    EXPECT_EQ(info.absolutePath(), QDir(runtime.path()).absolutePath());
    EXPECT_TRUE(info.fileName().startsWith("InvitationEmail") && info.suffix() == "eml");
    EXPECT_EQ(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                    QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // The body becomes HTML: each line break is written as " <br/>" and each URL is wrapped in an
    // anchor. Quoted-printable then escapes spaces and punctuation such as : / ? = < > " while
    // keeping letters, digits and '.', and a long line ends in a soft-break "=" before CRLF.
    EXPECT_EQ(content,
              "Subject: =?ISO-8859-1?Q?Team=20meeting?=\r\n"
              "X-Unsent: 1\r\n"
              "MIME-Version: 1.0\r\n"
              "Content-Transfer-Encoding: quoted-printable\r\n"
              "Content-type: text/html; charset=\"ISO-8859-1\"\r\n"
              "\r\n"
              "=3Chtml=3E=3Cbody=3EHello=20=3Cbr=2F=3EJoin=3A=20=3Ca=20href=3D=22http=3A=\r\n"
              "=2F=2Fexample.org=2Fj=3Fsid=3D1=22=3Ehttp=3A=2F=2Fexample.org=2Fj=3Fsid=3D1=\r\n"
              "=3C=2Fa=3E=20now=3C=2Fbody=3E=3C=2Fhtml=3E\r\n");

    // The next call replaces the file.
    const QString next = templates.createEml("Again", "Text");
    // A second createEml deletes the previous file and writes a new one under a different name.
    EXPECT_NE(next, path);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QFile::exists(next));
}

TEST_F(MailTest, MailFileLinesStayWithinTheirLimits) {
    templates.setCurrentLanguage("zh");
    // Chinese text mixed with "_", "=" and "ü" forces the subject into several GB18030 encoded
    // words and the body into many soft-broken lines.
    const QString subject =
        QString::fromUtf8("季度会议 quarterly_review 季度会议 季度会议 季度会议 季度会议 季度会议");
    QString body;
    for (int i = 0; i < 40; ++i)
        body += QString::fromUtf8("第%1行 line with = and _ and ü\n").arg(i);
    const QString path = templates.createEml(subject, body);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    ASSERT_TRUE(content.endsWith("\r\n"));
    QList<QByteArray> lines = content.split('\n');
    // split leaves an empty piece after the final "\n", and that piece is not a line.
    lines.removeLast(); // after the last line end
    bool inHeader = true;
    for (const QByteArray& withEnd : lines) {
        ASSERT_TRUE(withEnd.endsWith('\r')) << withEnd.constData();
        const QByteArray line = withEnd.left(withEnd.size() - 1);
        // 76 characters before CRLF is the quoted-printable line limit, checked here for header
        // and body alike.
        EXPECT_LE(line.size(), 76) << line.constData();
        if (line.isEmpty()) {
            inHeader = false;
            continue;
        }
        // Subject continuation lines begin with a space, and the first empty line ends the header.
        if (inHeader && (line.startsWith("Subject: ") || line.startsWith(" "))) {
            // Each encoded word keeps to 75 characters and writes "_" escaped.
            const int start = line.indexOf("=?");
            const QByteArray word = line.mid(start);
            EXPECT_LE(word.size(), 75);
            EXPECT_TRUE(word.startsWith("=?GB18030?Q?") && word.endsWith("?="));
            // In Q encoding a bare "_" stands for a space, so no "_" may appear in any word;
            // literal underscores must be escaped.
            EXPECT_FALSE(word.contains('_'));
        }
        if (!inHeader) {
            // A soft break never splits an "=XX".
            const int lastEquals = line.lastIndexOf('=');
            // The last '=' in a line either ends it as a soft break or is followed by both
            // characters of its escape.
            EXPECT_TRUE(lastEquals < 0 || lastEquals == line.size() - 1 ||
                        lastEquals + 2 < line.size())
                << line.constData();
        }
    }
}

namespace {

struct ReadBack {
    QString subject;
    QString charset;
    QString body;
    QStringList links;
};

// Python's own e-mail parser reads the file, as an independent mail reader.
ReadBack readWithPython(const QString& path) {
    QProcess python;
    // The script is found under MODEL_TEST_DIR. The test needs python3 on the PATH and waits up to
    // 30 s for it to finish.
    python.start("python3", {MODEL_TEST_DIR "/reademail.py", path});
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();
    // The script prints one JSON object, and a missing field reads as an empty string.
    const QJsonObject json = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    EXPECT_EQ(json.value("unsent").toString(), "1");
    EXPECT_EQ(json.value("type").toString(), "text/html");
    ReadBack result{json.value("subject").toString(),
                    json.value("charset").toString(),
                    json.value("body").toString(),
                    {}};
    // Links keep their order and any duplicates, as the link case below expects.
    for (const QJsonValue& link : json.value("links").toArray())
        result.links << link.toString();
    return result;
}

} // namespace

TEST_F(MailTest, MailReadsBackUnchangedInAnIndependentReader) {
    const bool thaiCodec = QTextCodec::codecForName("ISO-8859-11") != nullptr;
    struct Case {
        const char* language;
        const char* subject;
        const char* body;
        const char* charset;
    };
    const Case cases[] = {
        {"de", "Einladung: Größe & Maße_2 = ok?",
         "Hallo Jürgen,\nbitte klicken: https://example.org/join?sp=a%20b&sid=123456789\n"
         "<b>nicht fett</b> \"zitiert\" 'einfach'\nEnde: http://example.org/x",
         "iso-8859-1"},
        {"ru", "Приглашение на сессию _ тест",
         "Здравствуйте!\nСсылка: http://example.org/j?x=1\nСпасибо", "iso-8859-5"},
        {"th", "เชิญเข้าร่วมการประชุม", "สวัสดีครับ\nhttp://example.org/th\nขอบคุณ",
         thaiCodec ? "iso-8859-11" : "utf-8"},
        {"vi", "Lời mời tham gia phiên họp", "Xin chào\nhttp://example.org/vi ngay bây giờ",
         "utf-8"},
        // A subject the default charset cannot hold.
        {"", "सत्र में आमंत्रण", "Hello\nhttp://example.org/hi", "utf-8"},
        {"ja", "会議へのご招待 テスト_1", "こんにちは\nhttp://example.org/ja\nよろしく", "euc-jp"},
    };
    // Each round trip must give back exactly the subject and body passed in, plus the charset that
    // Python reports in lower case. So escaping, soft breaks and the HTML wrapping must all undo
    // without loss.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        templates.setCurrentLanguage(c.language);
        const QString subject = QString::fromUtf8(c.subject);
        const QString body = QString::fromUtf8(c.body);
        const QString path = templates.createEml(subject, body);
        ASSERT_FALSE(path.isEmpty());
        const ReadBack back = readWithPython(path);
        EXPECT_EQ(back.charset, c.charset);
        EXPECT_EQ(back.subject, subject);
        EXPECT_EQ(back.body, body);
    }

    templates.setCurrentLanguage("de");
    const ReadBack links = readWithPython(templates.createEml(
        "Links", "a http://one.example/x b http://two.example/y\nhttp://one.example/x"));
    EXPECT_EQ(links.links, QStringList({"http://one.example/x", "http://two.example/y",
                                        "http://one.example/x"}));
}

TEST(TextTemplatesTest, MailFileInAPrivateFolderWhenTheRuntimeFolderIsMissing) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The runtime folder named here does not exist. The file must still be written somewhere under
    // the temporary folder, in a folder that group and others can neither list nor enter.
    qputenv("XDG_RUNTIME_DIR", (home.path() + "/missing").toUtf8());
    TextTemplates templates;
    const QString path = templates.createEml("Subject", "Body");
    ASSERT_FALSE(path.isEmpty());
    const QFileInfo folder(QFileInfo(path).absolutePath());
    EXPECT_TRUE(folder.absoluteFilePath().startsWith(home.path()));
    EXPECT_EQ(folder.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                      QFileDevice::ExeGroup | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    // Unset so later tests do not see the removed folder.
    qunsetenv("XDG_RUNTIME_DIR");
}
