/*
 * Checks the dial-in country list: how two-letter codes map to numbers, the built-in table of
 * names and flag pictures those numbers index, and how an XML reply fills the parallel lists of
 * abbreviations, received names, display names, phone numbers and flag paths. It also covers how
 * display names follow the installed translator and how an unusable reply empties every list.
 * Tests that translate create a TestTranslator before filling or rebuilding the list, since names
 * are looked up at those points. The last test checks that Instance hands out one shared object
 * with no parent.
 */
#include "model/telcolist.h"

#include "resources/resources.h"
#include "runtime/xmlitem.h"
#include "tests/model/qtprinters.h"
#include "tests/model/testtranslator.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

namespace {

// A parse failure is only recorded as an expectation failure, so the item is still returned and
// the test goes on to fail on its own checks.
XMLItem readReply(const QByteArray& text) {
    XMLItem reply;
    EXPECT_TRUE(reply.parse(text.constData()));
    return reply;
}

// MODEL_TEST_DIR is joined to the literal as adjacent string literals, so the fixture is found
// under the test sources wherever the test runs.
XMLItem readFixture() {
    QFile file(MODEL_TEST_DIR "/data/dialin-reply.xml");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return readReply(file.readAll());
}

} // namespace

TEST(TelcoListTest, CountryNumbers) {
    // The expected numbers fit the first letter's place counted from 'A' (A is 1) times 100 plus
    // the second letter's place: "DE" gives 4 × 100 + 5 = 405 and "ZZ" gives 2626. Lower case is
    // counted from 'A' too, so 'd' is 36 and "de" gives 3637. A code of any length other than two
    // gives 0.
    const std::pair<const char*, int> cases[] = {
        {"AA", 101},  {"AD", 104},  {"DE", 405}, {"US", 2119}, {"ZW", 2623},
        {"ZZ", 2626}, {"de", 3637}, {"DEU", 0},  {"D", 0},     {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TelcoList::computeCountryID(c.first), c.second) << c.first;
}

TEST(TelcoListTest, TheCountryTableAndItsFlags) {
    Resources::init();
    TelcoList list;
    int known = 0;
    QStringList withoutPicture;
    // Each number from "AA" (101) to "ZZ" (2626) appends exactly one entry, so entry number − 101
    // belongs to that code, which the lookups at the end rely on. Numbers with no table row get an
    // empty flag path and keep the fallback name passed in.
    for (int number = 101; number <= 2626; ++number) {
        list.appendTranslatableCountryNameAndFlag(number, "unknown");
        const QString path = list.flagPaths.last();
        if (path.isEmpty()) {
            EXPECT_EQ(list.countryNames.last(), "unknown");
            continue;
        }
        ++known;
        // The path names the lower-case abbreviation whose number this is.
        const QString file = path.mid(QString(":/images/flags/").size());
        ASSERT_TRUE(path.startsWith(":/images/flags/") && file.endsWith(".png"))
            << qPrintable(path);
        // The picture's file name maps back to the very number it was asked for, so table rows and
        // picture names agree.
        EXPECT_EQ(TelcoList::computeCountryID(file.left(2).toUpper()), number);
        if (!QFile::exists(path))
            withoutPicture << file.left(2);
    }
    EXPECT_EQ(known, 236);
    // The shipped set has no picture for Antarctica, Zaire or the GCC countries.
    EXPECT_EQ(withoutPicture, QStringList({"aq", "gc", "zr"}));
    // rs.png exists as a picture although no number in the table leads to it.
    EXPECT_TRUE(QFile::exists(":/images/flags/rs.png")); // beyond the table
    EXPECT_EQ(list.countryNames.at(TelcoList::computeCountryID("DE") - 101), "Germany");
    EXPECT_EQ(list.countryNames.at(TelcoList::computeCountryID("CI") - 101), "Cote D'Ivoire");
}

TEST(TelcoListTest, ParsesTheDialInReply) {
    TestTranslator german({{"Germany", "Deutschland"}, {"Austria", "Österreich (AT)"}});
    TelcoList list;
    XMLItem reply = readFixture();
    list.extractInfoFromXML(reply);

    EXPECT_TRUE(list.available);
    EXPECT_EQ(list.abbreviations,
              QList<QString>({"DE", "XX", "CH", "de", "DEU", "AT", "DE", "AQ"}));
    EXPECT_EQ(list.receivedCountryNames,
              QList<QString>({"Germany", "Atlantis", "Switzerland", "Lower", "Three", "Osterreich",
                              "Germany", "Antarctica"}));
    EXPECT_EQ(list.countryNames,
              QList<QString>({"Deutschland", "Atlantis", "Switzerland", "Lower", "Three",
                              QString::fromUtf8("Österreich (AT)"), "Deutschland", "Antarctica"}));
    EXPECT_EQ(list.phoneNumbers, QList<QString>({"+49 30 1234567", "+999 1", "+41 44 000 00 00",
                                                 "1", "2", "+43 1", "+49 89 7654321", "+672 1"}));
    EXPECT_EQ(list.flagPaths, QList<QString>({":/images/flags/de.png", "", ":/images/flags/ch.png",
                                              "", "", ":/images/flags/at.png",
                                              ":/images/flags/de.png", ":/images/flags/aq.png"}));
}

TEST(TelcoListTest, RebuildsNamesForANewLanguage) {
    TelcoList list;
    XMLItem reply =
        readReply("<xml><entry><abb>DE</abb><name>Germany</name><num>1</num></entry>"
                  "<entry><abb>XX</abb><name>Atlantis</name><num>2</num></entry></xml>");
    {
        TestTranslator german({{"Germany", "Deutschland"}, {"Atlantis", "never used"}});
        list.extractInfoFromXML(reply);
        EXPECT_EQ(list.countryNames, QList<QString>({"Deutschland", "Atlantis"}));
    }
    TestTranslator french({{"Germany", "Allemagne"}});
    list.rebuildCountryListDueToTranslations();
    EXPECT_EQ(list.countryNames, QList<QString>({"Allemagne", "Atlantis"}));
    EXPECT_EQ(list.flagPaths, QList<QString>({":/images/flags/de.png", ""}));
    EXPECT_EQ(list.phoneNumbers, QList<QString>({"1", "2"}));
    EXPECT_EQ(list.receivedCountryNames, QList<QString>({"Germany", "Atlantis"}));
    EXPECT_TRUE(list.available);
}

TEST(TelcoListTest, RepliesWithoutUsableEntriesLeaveItEmpty) {
    TelcoList list;
    XMLItem good = readReply("<xml><entry abb=\"DE\" name=\"Germany\" num=\"1\"/></xml>");
    list.extractInfoFromXML(good);
    ASSERT_TRUE(list.available);

    const char* replies[] = {
        "<xml><reason>Success</reason></xml>",
        "<xml><entry><abb>DE</abb><name>Germany</name></entry></xml>",
        "<xml><entry><abb>DE</abb><name>Germany</name><num></num></entry></xml>",
        // Names match exactly.
        "<xml><entry><ABB>DE</ABB><name>Germany</name><num>1</num></entry></xml>",
    };
    for (const char* text : replies) {
        list.extractInfoFromXML(good);
        XMLItem reply = readReply(text);
        list.extractInfoFromXML(reply);
        EXPECT_FALSE(list.available) << text;
        EXPECT_TRUE(list.abbreviations.isEmpty() && list.countryNames.isEmpty() &&
                    list.phoneNumbers.isEmpty() && list.flagPaths.isEmpty() &&
                    list.receivedCountryNames.isEmpty())
            << text;
    }

    list.extractInfoFromXML(good);
    list.clearTelcoLists();
    EXPECT_FALSE(list.available);
    EXPECT_TRUE(list.phoneNumbers.isEmpty());
}

TEST(TelcoListTest, OneInstanceForTheProgram) {
    QSharedPointer<TelcoList> first = TelcoList::Instance();
    EXPECT_EQ(TelcoList::Instance(), first);
    EXPECT_EQ(TelcoList::singleton, first);
    EXPECT_EQ(first->parent(), nullptr);
}
