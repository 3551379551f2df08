// The four sources of start parameters, each over a table of inputs: what check() says, what the
// extracted record holds, and that no password reaches the log.
#include "app/startparameters/autojoininfofromcmdline.h"
#include "app/startparameters/autojoininfofromfilename.h"
#include "app/startparameters/autojoininfofromuri.h"
#include "app/startparameters/autojoininfofromxmlfile.h"
#include "tests/support/logcapture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Put first in every argument list, where a real command line carries the program, so the sources
// read their arguments after it; an empty row leaves only this path.
const QString kProgram = QStringLiteral("/opt/pandello/bin/pandello");

// What a source gave: check(), extraction, and the record.
struct Outcome {
    bool checked = false;
    bool extracted = false;
    AutoJoinInfoMap record;
};

// Tries the extraction only after a passing check(), so a row with checked false must also expect
// extracted false, and a refused source leaves a default record.
Outcome run(AutoJoinInfo& source) {
    Outcome outcome;
    outcome.checked = source.check();
    if (outcome.checked)
        outcome.extracted = source.extractAutoJoinInfoToMap(outcome.record);
    return outcome;
}

// One row: the expected check and extraction, and the record when extracted.
struct Expected {
    bool checked;
    bool extracted;
    // The fields follow the record's order cr, sid, sn, pw, uri, and all after extracted have
    // defaults: {true, true, false, "123456789"} expects a joining record with that id and empty
    // name, password and address flag.
    bool cr = false;
    QString sid{};
    QString sn{};
    QString pw{};
    bool uri = false;
};

void expectOutcome(const Outcome& got, const Expected& want) {
    EXPECT_EQ(got.checked, want.checked);
    EXPECT_EQ(got.extracted, want.extracted);
    // A failed extraction promises nothing about the record, so a row such as {true, false} checks
    // the two flags alone.
    if (!want.extracted)
        return;
    EXPECT_EQ(got.record.cr, want.cr);
    EXPECT_EQ(got.record.sid, want.sid);
    EXPECT_EQ(got.record.sn, want.sn);
    EXPECT_EQ(got.record.pw, want.pw);
    EXPECT_EQ(got.record.uri, want.uri);
}

// Text beginning with "-" is read as hexadecimal UTF-16: the two digits after each "-" set a high
// byte, and every following pair is a low byte joined to it, so "-0061-0416" gives 'a' then
// U+0416. Text without the leading dash comes back unchanged, and an empty text or a lone "-"
// gives an empty string.
TEST(AutoJoinDecoding, HexadecimalFormOfUtf16) {
    const struct {
        const char* text;
        QString decoded;
    } rows[] = {
        {"abc", QStringLiteral("abc")},
        {"", QString()},
        {"-", QString()},
        {"-00616263", QStringLiteral("abc")},
        // Every pair after the high byte is a low byte, zeros included.
        {"-006100620063", QStringLiteral("a") + QChar(0) + QStringLiteral("b") + QChar(0) + QStringLiteral("c")},
        // A new "-" changes the high byte.
        {"-0061-0416", QStringLiteral("a") + QChar(0x0416)},
        {"-0041", QStringLiteral("A")},
        // An odd last digit is dropped.
        {"-00410", QStringLiteral("A")},
        {"-004142", QStringLiteral("AB")},
        // Upper and lower case digits.
        {"-00e9-00E9", QString(QChar(0xE9)) + QChar(0xE9)},
        // A decoded text beginning with "-" is what it is.
        {"-002D30303431", QStringLiteral("-0041")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(AutoJoinInfo::decodeParam(QString::fromLatin1(row.text)), row.decoded);
    }
}

// decodeBase64 takes input with or without its "=" padding, skips a line break inside it, and
// reads the decoded bytes as UTF-8.
TEST(AutoJoinDecoding, Base64WithOrWithoutPaddingAndStrayCharacters) {
    EXPECT_EQ(AutoJoinInfo::decodeBase64(QString()), QString());
    EXPECT_EQ(AutoJoinInfo::decodeBase64(QStringLiteral("QW5uYQ==")), QStringLiteral("Anna"));
    EXPECT_EQ(AutoJoinInfo::decodeBase64(QStringLiteral("QW5uYQ")), QStringLiteral("Anna"));
    EXPECT_EQ(AutoJoinInfo::decodeBase64(QStringLiteral("QW5u\nYQ==")), QStringLiteral("Anna"));
    // UTF-8 text.
    EXPECT_EQ(AutoJoinInfo::decodeBase64(QStringLiteral("SsO8cmdlbg==")),
              QStringLiteral("J\u00fcrgen"));
}

// The parameters file, in a folder of the test's own.
class XmlFileSource : public ::testing::Test {
protected:
    // Writes content under name in the test's own folder and runs a new XML-file source over it;
    // rewriting parameters.xml in WriteOnly mode truncates the previous row's content, while files
    // under other names stay for the rest of the test.
    Outcome read(const QByteArray& content, const QString& name = QStringLiteral("parameters.xml")) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        AutoJoinInfoFromXMLFile source(folder.path(), nullptr);
        return run(source);
    }
    QTemporaryDir folder;
};

// check() judges the structure and extraction the id: the root must be parameters with ver exactly
// 1.0, a lone session needs cr, and a broken or empty file fails check(), while an empty,
// eight-digit, ten-digit or blank-padded sid passes check() and fails extraction. A session with
// an empty sid is passed over, a cr child takes precedence over the attribute, and "TRUE1" creates
// while "yes" joins.
TEST_F(XmlFileSource, EdgeCasesOfTheFormat) {
    const struct {
        const char* name;
        QByteArray content;
        Expected want;
    } rows[] = {
        {"joined, grouped id",
         "<parameters ver=\"1.0\"><session cr=\"0\"><sid>123-456-789</sid><sn>Anna_Smith</sn>"
         "<pw>secret</pw></session></parameters>",
         {true, true, false, "123-456-789", "Anna_Smith", "secret"}},
        {"created, plain id, address flag",
         "<parameters ver=\"1.0\"><session cr=\"true\" uri=\"1\"><sid>123456789</sid></session>"
         "</parameters>",
         {true, true, true, "123456789", QString(), QString(), true}},
        {"cr=yes joins", "<parameters ver=\"1.0\"><session cr=\"yes\"><sid>123456789</sid></session></parameters>",
         {true, true, false, "123456789"}},
        {"cr=TRUE1 creates", "<parameters ver=\"1.0\"><session cr=\"TRUE1\"><sid>123456789</sid></session></parameters>",
         {true, true, true, "123456789"}},
        {"version 1.1", "<parameters ver=\"1.1\"><session cr=\"1\"><sid>123456789</sid></session></parameters>",
         {false, false}},
        {"no version", "<parameters><session cr=\"1\"><sid>123456789</sid></session></parameters>",
         {false, false}},
        {"root params", "<params ver=\"1.0\"><session cr=\"1\"><sid>123456789</sid></session></params>",
         {false, false}},
        {"session without cr", "<parameters ver=\"1.0\"><session><sid>123456789</sid></session></parameters>",
         {false, false}},
        {"first sid empty, second taken",
         "<parameters ver=\"1.0\"><session cr=\"1\"><sid></sid><sn>First</sn></session>"
         "<session cr=\"0\"><sid>987654321</sid><sn>Second</sn></session></parameters>",
         {true, true, false, "987654321", "Second"}},
        {"only an empty sid", "<parameters ver=\"1.0\"><session cr=\"1\"><sid></sid></session></parameters>",
         {true, false}},
        {"eight digits", "<parameters ver=\"1.0\"><session cr=\"1\"><sid>12345678</sid></session></parameters>",
         {true, false}},
        {"ten digits", "<parameters ver=\"1.0\"><session cr=\"1\"><sid>1234567890</sid></session></parameters>",
         {true, false}},
        {"blanks around the id",
         "<parameters ver=\"1.0\"><session cr=\"1\"><sid> 123456789 </sid></session></parameters>",
         {true, false}},
        {"child cr replaces the attribute",
         "<parameters ver=\"1.0\"><session cr=\"0\"><cr>1</cr><sid>123456789</sid></session></parameters>",
         {true, true, true, "123456789"}},
        {"hexadecimal name and password",
         "<parameters ver=\"1.0\"><session cr=\"0\"><sid>123456789</sid><sn>-004142</sn>"
         "<pw>-0078</pw></session></parameters>",
         {true, true, false, "123456789", "AB", "x"}},
        // Decoded once: the second decoding would make "A" of it.
        {"name decoding to a dash text",
         "<parameters ver=\"1.0\"><session cr=\"0\"><sid>123456789</sid>"
         "<sn>-002D30303431</sn></session></parameters>",
         {true, true, false, "123456789", "-0041"}},
        {"a later session without cr after a valid one is not reached",
         "<parameters ver=\"1.0\"><session cr=\"0\"><sid>123456789</sid></session><session>"
         "<sid>987654321</sid></session></parameters>",
         {true, true, false, "123456789"}},
        {"not well-formed", "<parameters ver=\"1.0\"><session cr=\"1\"><sid>123456789</sid>",
         {false, false}},
        {"empty file", "", {false, false}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        expectOutcome(read(row.content), row.want);
    }
}

// Two hundred nested elements inside a session that would otherwise pass make check() refuse the
// whole file.
TEST_F(XmlFileSource, NestingBeyondTheLimitIsRefused) {
    QByteArray deep = "<parameters ver=\"1.0\"><session cr=\"1\"><sid>123456789</sid>";
    for (int i = 0; i < 200; ++i)
        deep += "<x>";
    for (int i = 0; i < 200; ++i)
        deep += "</x>";
    deep += "</session></parameters>";
    expectOutcome(read(deep), {false, false});
}

// Only a file named exactly parameters.xml is taken: an empty folder gives an empty path from the
// lookup, parameters.old.xml and Parameters.xml are refused, and the last call finds
// parameters.xml beside both.
TEST_F(XmlFileSource, LocatesOnlyTheFileNamedParameters) {
    AutoJoinInfoFromXMLFile empty(folder.path(), nullptr);
    EXPECT_FALSE(empty.check());
    EXPECT_TRUE(empty.checkAutoJoinInfoFromXML().filePath().isEmpty());
    const QByteArray valid =
        "<parameters ver=\"1.0\"><session cr=\"1\"><sid>123456789</sid></session></parameters>";
    expectOutcome(read(valid, QStringLiteral("parameters.old.xml")), {false, false});
    expectOutcome(read(valid, QStringLiteral("Parameters.xml")), {false, false});
    expectOutcome(read(valid), {true, true, true, "123456789"});
}

// Options are lowercase -s id, -n name, -p password, -c create and -u address flag. The id must be
// nine digits or three groups of three, an option without its value fails the whole line, a later
// -s replaces an earlier one only when valid, and an address is left to the address source. With
// Base64-encoded options the values are read as Base64 too, so a plain id fails.
TEST(CommandLineSource, Options) {
    const QString base64S = QStringLiteral("LXM=");          // "-s"
    const QString base64N = QStringLiteral("LW4=");          // "-n"
    const QString base64C = QStringLiteral("LWM=");          // "-c"
    const QString base64Id = QStringLiteral("MTIzNDU2Nzg5"); // "123456789"
    const struct {
        const char* name;
        QStringList arguments;
        Expected want;
    } rows[] = {
        {"create with a name",
         {"-s", "123456789", "-n", "Anna_Smith", "-c"},
         {true, true, true, "123456789", "Anna_Smith"}},
        {"grouped id, password, address flag",
         {"-u", "-s", "123-456-789", "-p", "pw1"},
         {true, true, false, "123-456-789", QString(), "pw1", true}},
        {"five digits", {"-s", "12345", "-n", "Anna"}, {false, false}},
        {"eight digits", {"-s", "12345678"}, {false, false}},
        {"ten digits", {"-s", "1234567890"}, {false, false}},
        {"capital S ignored", {"-S", "123456789"}, {false, false}},
        {"option without its value", {"-n", "Anna", "-s"}, {false, false}},
        {"an address is left to the address source", {"pandello://session?sid=123456789"}, {false, false}},
        {"nothing after the program", {}, {false, false}},
        {"a repeated option replaces", {"-s", "111111111", "-s", "123456789"},
         {true, true, false, "123456789"}},
        {"an invalid later id keeps the valid one", {"-s", "123456789", "-s", "12"},
         {true, true, false, "123456789"}},
        {"hexadecimal name", {"-s", "123456789", "-n", "-004142"}, {true, true, false, "123456789", "AB"}},
        // Decoded once by the source, not again by the extraction.
        {"name decoding to a dash text", {"-s", "123456789", "-n", "-002D30303431"},
         {true, true, false, "123456789", "-0041"}},
        {"Base64", {base64S, base64Id, base64N, "QW5uYQ==", base64C},
         {true, true, true, "123456789", "Anna"}},
        // A plain id with Base64 options does not switch the mode on.
        {"Base64 options with a plain id", {base64S, "123456789"}, {false, false}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AutoJoinInfoFromCmdLine source(QStringList{kProgram} + row.arguments);
        expectOutcome(run(source), row.want);
    }
}

// Parameters follow the first underscore of the file name, split at underscores, with everything
// from the first point cut off: id, name, password, then flags where "c" creates and "uri" sets
// the address flag, in any case. "__pw_c" leaves the name empty, and in "every part" Smith becomes
// the password; a first part such as "plus" fails.
TEST(FileNameSource, PartsOfTheName) {
    const struct {
        const char* name;
        QString path;
        Expected want;
    } rows[] = {
        {"id only", "/opt/x/Pandello_123456789", {true, true, false, "123456789"}},
        {"extension cut at the first point", "/opt/x/Pandello_123456789.v2.bin", {true, true, false, "123456789"}},
        {"hexadecimal AB", "/opt/x/Pandello_123456789_-004142", {true, true, false, "123456789", "AB"}},
        {"empty name part", "/opt/x/Pandello_123456789__pw_c", {true, true, true, "123456789", QString(), "pw"}},
        {"every part", "/opt/x/Pandello_123-456-789_Anna_Smith_x_URI",
         {true, true, false, "123-456-789", "Anna", "Smith", true}},
        {"create and address", "/opt/x/Pandello_123456789_Anna_pw_C_uri_more",
         {true, true, true, "123456789", "Anna", "pw", true}},
        {"program name with an underscore", "/opt/x/Pandello_plus_123456789", {false, false}},
        {"no id part", "/opt/x/pandello", {false, false}},
        {"empty id part", "/opt/x/pandello__Anna", {false, false}},
        {"eight digits", "/opt/x/pandello_12345678", {false, false}},
        {"empty path", QString(), {false, false}},
        {"Base64", "/opt/x/Pandello_MTIzNDU2Nzg5_QW5uYQ", {true, true, false, "123456789", "Anna"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AutoJoinInfoFromFileName source(row.path);
        expectOutcome(run(source), row.want);
    }
}

// The address must be the first argument after the program, with the lowercase scheme pandello and
// the function session or session/, then "?" and "/"-separated pairs in any order. A value may
// hold "=", percent escapes are decoded, later arguments join it after a blank, and in Base64 form
// the id pair must come first.
TEST(AddressSource, AddressesAsArguments) {
    const struct {
        const char* name;
        QStringList arguments;
        Expected want;
    } rows[] = {
        {"create with a name",
         {"pandello://session?sid=123-456-789/sn=Anna_Smith/cr=1"},
         {true, true, true, "123-456-789", "Anna_Smith"}},
        {"function session/", {"pandello://session/?sid=123456789"}, {true, true, false, "123456789"}},
        {"function with blanks", {"pandello:// session ?sid=123456789"}, {false, false}},
        {"function meeting", {"pandello://meeting?sid=123456789"}, {false, false}},
        {"slash in place of ?", {"pandello://session/sid=123456789"}, {false, false}},
        {"name before id", {"pandello://session?sn=Anna/sid=123456789"}, {true, true, false, "123456789", "Anna"}},
        // Passes the check, which ignores the case, but the record looks for "sid".
        {"SID in capitals", {"pandello://session?SID=123456789/cr=1"}, {true, false}},
        {"name holding =", {"pandello://session?sid=123456789/sn=a=b"}, {true, true, false, "123456789", "a=b"}},
        {"password and address flag", {"pandello://session?sid=123456789/pw=s3cret/uri=true"},
         {true, true, false, "123456789", QString(), "s3cret", true}},
        {"percent escapes", {"pandello://session?sid=123456789/sn=J%C3%BCrgen%20M"},
         {true, true, false, "123456789", QStringLiteral("J\u00fcrgen M")}},
        {"split at blanks", {"pandello://session?sid=123456789/sn=Anna", "Smith"},
         {true, true, false, "123456789", "Anna Smith"}},
        {"hexadecimal name with an odd digit", {"pandello://session?sid=123456789/sn=-00410"},
         {true, true, false, "123456789", "A"}},
        {"name decoding to a dash text", {"pandello://session?sid=123456789/sn=-002D30303431"},
         {true, true, false, "123456789", "-0041"}},
        {"Base64, id first", {"pandello://session?c2lk=MTIzNDU2Nzg5/c24=QW5uYQ==/Y3I=MQ=="},
         {true, true, true, "123456789", "Anna"}},
        {"Base64, id not first", {"pandello://session?c24=QW5uYQ==/c2lk=MTIzNDU2Nzg5"}, {false, false}},
        {"eight digits", {"pandello://session?sid=12345678"}, {false, false}},
        {"blanks around the id", {"pandello://session?sid=%20123456789%20"}, {false, false}},
        {"no parameters", {"pandello://session?"}, {false, false}},
        {"only separators", {"pandello://session?//"}, {false, false}},
        {"another scheme", {"other://session?sid=123456789"}, {false, false}},
        {"scheme in capitals", {"PANDELLO://session?sid=123456789"}, {false, false}},
        {"not the first argument", {"-s", "pandello://session?sid=123456789"}, {false, false}},
        {"nothing", {}, {false, false}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AutoJoinInfoFromURI source(QStringList{kProgram} + row.arguments);
        expectOutcome(run(source), row.want);
    }
}

// What Qt's tolerant parsing and rendering give for the examples: the host's case is lowered,
// escapes of characters that need none are decoded.
TEST(AddressSource, TolerantParsingOfTheAddress) {
    // checkURI keeps the address it accepted: the record below holds the id of the last one
    // checked, whose %2D escapes come back as the dashes of a grouped id.
    AutoJoinInfoFromURI source(QStringList{kProgram});
    EXPECT_TRUE(source.checkURI(QStringLiteral("pandello://SESSION?sid=123456789")));
    // Lowering the host's case still leaves meeting, which is not accepted.
    EXPECT_FALSE(source.checkURI(QStringLiteral("pandello://Meeting?sid=123456789")));
    EXPECT_TRUE(source.checkURI(QStringLiteral("pandello://session?sid=123%2D456%2D789")));
    AutoJoinInfoMap record;
    EXPECT_TRUE(source.extractAutoJoinInfoToMap(record));
    EXPECT_EQ(record.sid, QStringLiteral("123-456-789"));
}

// The key is matched regardless of case; the pair holds only when the key is sid and the value a
// valid plain or grouped id.
TEST(AddressSource, ValidSessionIdPairs) {
    EXPECT_TRUE(AutoJoinInfoFromURI::detectValidSK(QStringLiteral("sid"), QStringLiteral("123456789")));
    EXPECT_TRUE(AutoJoinInfoFromURI::detectValidSK(QStringLiteral("SiD"), QStringLiteral("123-456-789")));
    EXPECT_FALSE(AutoJoinInfoFromURI::detectValidSK(QString(), QStringLiteral("123456789")));
    EXPECT_FALSE(AutoJoinInfoFromURI::detectValidSK(QStringLiteral("sn"), QStringLiteral("123456789")));
    EXPECT_FALSE(AutoJoinInfoFromURI::detectValidSK(QStringLiteral("sid"), QStringLiteral("12345678")));
}

// A source whose check() failed returns false from extraction and leaves the caller's record
// untouched, so the old values stay until reset() empties the id and clears the create flag.
TEST(AutoJoinExtraction, EmptyMapLeavesTheRecordAndFlagsReadTheirPrefix) {
    AutoJoinInfoFromCmdLine nothing(QStringList{kProgram});
    EXPECT_FALSE(nothing.check());
    AutoJoinInfoMap record;
    record.sid = QStringLiteral("kept");
    record.cr = true;
    EXPECT_FALSE(nothing.extractAutoJoinInfoToMap(record));
    EXPECT_EQ(record.sid, QStringLiteral("kept"));
    EXPECT_TRUE(record.cr);
    record.reset();
    EXPECT_TRUE(record.sid.isEmpty());
    EXPECT_FALSE(record.cr);

    // A cr value creates when it starts with 1 or with true in any case, so "10" and "True-ish"
    // create while "01", "yes" and "false" join.
    for (const char* value : {"1", "10", "true", "TRUE", "True-ish"}) {
        SCOPED_TRACE(value);
        AutoJoinInfoFromURI source(
            {kProgram, QStringLiteral("pandello://session?sid=123456789/cr=%1").arg(value)});
        Outcome got = run(source);
        EXPECT_TRUE(got.extracted);
        EXPECT_TRUE(got.record.cr);
    }
    for (const char* value : {"0", "yes", "false", "01"}) {
        SCOPED_TRACE(value);
        AutoJoinInfoFromURI source(
            {kProgram, QStringLiteral("pandello://session?sid=123456789/cr=%1").arg(value)});
        EXPECT_FALSE(run(source).record.cr);
    }
}

// Every source runs once with a password under the capture; afterwards something must be logged,
// no message may hold a plain password or the start of a Base64 one, and the pw line must show the
// mask.
TEST(AutoJoinLogging, NoPasswordReachesTheLog) {
    LogCapture log;
    {
        AutoJoinInfoFromCmdLine source({kProgram, "-s", "123456789", "-p", "hunter2cmd"});
        EXPECT_TRUE(run(source).extracted);
    }
    {
        AutoJoinInfoFromCmdLine source({kProgram, "LXM=", "MTIzNDU2Nzg5", "LXA=", "aHVudGVyMmI2NA=="});
        EXPECT_EQ(run(source).record.pw, QStringLiteral("hunter2b64"));
    }
    {
        // The next argument joins the address after a blank, so the password reads "hunter2 uri"
        // and "/sn=Anna" begins a new pair.
        AutoJoinInfoFromURI source(
            {kProgram, "pandello://session?sid=123456789/pw=hunter2", "uri/sn=Anna"});
        EXPECT_EQ(run(source).record.pw, QStringLiteral("hunter2 uri"));
    }
    {
        AutoJoinInfoFromURI source({kProgram, "pandello://session?c2lk=MTIzNDU2Nzg5/cHc=aHVudGVyMmJ1"});
        EXPECT_EQ(run(source).record.pw, QStringLiteral("hunter2bu"));
    }
    {
        // Even an argument list the source refuses must not bring its password into the log.
        AutoJoinInfoFromCmdLine source({kProgram, "pandello://session?sid=123456789/pw=hunter2cl"});
        EXPECT_FALSE(source.check());
    }
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("parameters.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<parameters ver=\"1.0\"><session cr=\"0\"><sid>123456789</sid><pw>hunter2xml</pw>"
               "</session></parameters>");
    file.close();
    AutoJoinInfoFromXMLFile xml(folder.path(), nullptr);
    EXPECT_EQ(run(xml).record.pw, QStringLiteral("hunter2xml"));

    // Otherwise a capture that recorded nothing would pass the scan below.
    EXPECT_FALSE(log.messages().isEmpty());
    for (const QString& message : log.messages()) {
        EXPECT_FALSE(message.contains(QLatin1String("hunter2"))) << message.toStdString();
        // Both Base64 passwords above begin with aHVudGVy, so this catches one logged before
        // decoding.
        EXPECT_FALSE(message.contains(QLatin1String("aHVudGVy"))) << message.toStdString();
    }
    EXPECT_TRUE(log.contains(QStringLiteral("AutoJoin Elem Name: pw, Value: ") +
                             AutoJoinInfo::PASSWORD_MASK));
}

// maskedArguments replaces the value after -p, and in an address masks the pw value to its
// argument's end plus the next argument up to its first "/", as the source joins them.
// maskedAddress masks each pair keyed pw, the escaped key p%77 included, leaves "pw=" inside
// another value alone, and leaves an empty password as it is.
TEST(AutoJoinLogging, MaskedArgumentsAndAddresses) {
    const QString mask = AutoJoinInfo::PASSWORD_MASK;
    EXPECT_EQ(AutoJoinInfo::maskedArguments({kProgram, "-p", "secret", "-n", "Anna"}),
              QStringList({kProgram, "-p", mask, "-n", "Anna"}));
    EXPECT_EQ(AutoJoinInfo::maskedArguments(
                  {kProgram, "pandello://session?sid=1/pw=sec", "ret/sn=x"}),
              QStringList({kProgram, "pandello://session?sid=1/pw=" + mask, mask + "/sn=x"}));
    EXPECT_EQ(AutoJoinInfo::maskedAddress("pandello://session?pw=a/sid=1/p%77=b/sn=pw=c"),
              "pandello://session?pw=" + mask + "/sid=1/p%77=" + mask + "/sn=pw=c");
    EXPECT_EQ(AutoJoinInfo::maskedAddress("pandello://session?sid=1/pw="),
              QStringLiteral("pandello://session?sid=1/pw="));
}

} // namespace
