// The scale factors and the helpers the controller and the views call.
#include "ui/shell/dpitools.h"
#include "ui/shell/tools.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The kept cases put the accepted range at 1.0 to 5.0 with height not above width. One bad factor
// resets both: 2.0x0.9 gives 1.0x1.0.
TEST(DPIToolsTest, FactorsOutsideTheirRangeOrUpsideDownAreReset) {
    const struct {
        double width, height, wantWidth, wantHeight;
    } cases[] = {
        {1.0, 1.0, 1.0, 1.0}, {2.0, 2.0, 2.0, 2.0}, {2.0, 1.5, 2.0, 1.5}, {5.0, 5.0, 5.0, 5.0},
        {1.5, 2.0, 1.0, 1.0},  // height above width
        {0.5, 0.5, 1.0, 1.0}, {6.0, 2.0, 1.0, 1.0}, {2.0, 0.9, 1.0, 1.0},
    };
    for (const auto& c : cases) {
        DPITools::setScaleFactors(c.width, c.height);
        // Width is read through the instance and height through the static getter, so both paths
        // are checked against the same settings.
        EXPECT_EQ(DPITools::Instance()->getWScaleFactorDPI(), c.wantWidth) << c.width << "x" << c.height;
        EXPECT_EQ(DPITools::getHScaleFactorDPI(), c.wantHeight) << c.width << "x" << c.height;
    }
    // With the instance deleted, both static getters are expected to fall back to 1.0.
    DPITools::Delete();
    EXPECT_EQ(DPITools::getWScaleFactorDPI(), 1.0);
    EXPECT_EQ(DPITools::getHScaleFactorDPI(), 1.0);
}

// Only direct children of the root count, so a nested sid gives empty text. The first of several
// matches wins. Empty, unclosed or 70-deep input gives empty text, and entities come back decoded.
TEST(ToolsTest, XMLNodeTextIsTheFirstChildOfTheRootByThatName) {
    const QString deep = QString("<a>").repeated(70) + QString("</a>").repeated(70);
    const struct {
        const char* name;
        QString xml;
        const char* want;
    } cases[] = {
        {"sid", "<session><sid>123456789</sid><pw>x</pw></session>", "123456789"},
        {"pw", "<session><sid>1</sid><pw>first</pw><pw>second</pw></session>", "first"},
        {"sid", "<session><inner><sid>9</sid></inner></session>", ""},
        {"sid", "<session/>", ""},
        {"sid", "", ""},
        {"sid", "<session><sid>1</sid>", ""},
        {"a", deep, ""},
        {"name", "<r><name>Ann &amp; Bob</name></r>", "Ann & Bob"},
    };
    // The failure message shows only the first 60 characters, which keeps the deep case readable.
    for (const auto& c : cases)
        EXPECT_EQ(Tools::getXMLNodeText(QString::fromLatin1(c.name), c.xml), QString::fromUtf8(c.want))
            << c.xml.left(60).toStdString();
}

// ASSERT_TRUE inside a void helper ends only this helper when it fails, and the calling test
// carries on.
void writeFile(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

class RemoveFolderTest : public ::testing::Test {
protected:
    // Passing an empty function stops a hook set by one test from staying in place for the tests
    // after it.
    void TearDown() override { Tools::setRemoveEntry({}); }
    // QTemporaryDir deletes its folder when the fixture is destroyed, which cleans up whatever a
    // test leaves behind.
    QTemporaryDir scratch;
};

// Dot entries at several depths must go too, or the last folder removal would fail on a folder
// that is not empty.
TEST_F(RemoveFolderTest, ANestedTreeWithHiddenEntriesGoesWhole) {
    const QString root = scratch.path() + "/bundle";
    ASSERT_TRUE(QDir().mkpath(root + "/Contents/MacOS/.cache"));
    writeFile(root + "/Contents/Info.plist");
    writeFile(root + "/Contents/MacOS/.hidden");
    writeFile(root + "/Contents/MacOS/.cache/entry");
    writeFile(root + "/.DS_Store");
    EXPECT_TRUE(Tools::removeFolder(root));
    EXPECT_FALSE(QFileInfo::exists(root));
    // Nothing to remove is no failure.
    EXPECT_TRUE(Tools::removeFolder(root));
}

// Only "a/stuck" appears in tried, so removal stopped at the first refusal. The walk reached
// a/stuck before b and z, and both of those files remain.
TEST_F(RemoveFolderTest, AnEntryThatCannotBeRemovedStopsWithFalse) {
    const QString root = scratch.path() + "/bundle";
    ASSERT_TRUE(QDir().mkpath(root + "/a"));
    ASSERT_TRUE(QDir().mkpath(root + "/b"));
    writeFile(root + "/a/stuck");
    writeFile(root + "/b/file");
    writeFile(root + "/z");
    QStringList tried;
    // Tests run as root, who may remove anything: the file access says no instead.
    Tools::setRemoveEntry([&](const QString& path, bool isFolder) {
        tried << QDir(root).relativeFilePath(path);
        if (path.endsWith("/stuck"))
            return false;
        return isFolder ? QDir().rmdir(path) : QFile::remove(path);
    });
    EXPECT_FALSE(Tools::removeFolder(root));
    EXPECT_EQ(tried, QStringList({"a/stuck"}));
    EXPECT_TRUE(QFileInfo::exists(root + "/b/file"));
    EXPECT_TRUE(QFileInfo::exists(root + "/z"));
}

// Links to a folder, to a file and to a missing target are each removed as entries. Nothing is
// followed, so the targets' contents stay.
TEST_F(RemoveFolderTest, LinksGoButWhatTheyPointToStays) {
    const QString target = scratch.path() + "/target";
    ASSERT_TRUE(QDir().mkpath(target + "/inner"));
    writeFile(target + "/inner/keep");
    writeFile(scratch.path() + "/keep.txt");
    const QString root = scratch.path() + "/bundle";
    ASSERT_TRUE(QDir().mkpath(root));
    ASSERT_TRUE(QFile::link(target, root + "/linked-folder"));
    ASSERT_TRUE(QFile::link(scratch.path() + "/keep.txt", root + "/linked-file"));
    ASSERT_TRUE(QFile::link(scratch.path() + "/gone", root + "/dangling"));
    EXPECT_TRUE(Tools::removeFolder(root));
    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_TRUE(QFileInfo::exists(target + "/inner/keep"));
    EXPECT_TRUE(QFileInfo::exists(scratch.path() + "/keep.txt"));

    // The folder given is itself a link: the link goes, the folder it names stays.
    const QString linkRoot = scratch.path() + "/link-to-target";
    ASSERT_TRUE(QFile::link(target, linkRoot));
    EXPECT_TRUE(Tools::removeFolder(linkRoot));
    // isSymLink looks at the link itself, whereas QFileInfo::exists follows the link and would
    // still find the target folder.
    EXPECT_FALSE(QFileInfo(linkRoot).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(target + "/inner/keep"));
}

// Each variable is set while the other is unset, and with neither set the result is empty. The
// saved values are put back afterwards.
TEST(ToolsTest, TheLogonNameComesFromTheEnvironmentAndNoStarterIsUsed) {
    const QByteArray user = qgetenv("USER");
    const QByteArray logname = qgetenv("LOGNAME");
    qputenv("USER", "ann");
    EXPECT_EQ(Tools::getOSLogonName(), QStringLiteral("ann"));
    qunsetenv("USER");
    qputenv("LOGNAME", "bob");
    EXPECT_EQ(Tools::getOSLogonName(), QStringLiteral("bob"));
    qunsetenv("LOGNAME");
    EXPECT_EQ(Tools::getOSLogonName(), QString());
    qputenv("USER", user);
    qputenv("LOGNAME", logname);
    EXPECT_FALSE(Tools::isLocationStarter());
}

// The markup stays literal text because the format is PlainText. Weight 75 is bold, and a null
// label must be accepted without effect.
TEST(ToolsTest, BoldLabelTextShowsMarkupAsWritten) {
    QLabel label;
    label.setText(QStringLiteral("old"));
    Tools::setBoldLabelText(&label, QStringLiteral("<b>Anna</b> & <i>Bo</i>"));
    EXPECT_EQ(label.text(), QStringLiteral("<b>Anna</b> & <i>Bo</i>"));
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.font().weight(), 75);
    Tools::setBoldLabelText(nullptr, QStringLiteral("nothing"));
}

// A group whose rows its form placed for the designer's smaller title, as the profile manager's
// Configuration group: in a language whose first row wraps onto two lines, or in a taller title
// font, the rows start below the title's inside, with the spacing the form gave them, and go back
// up when the title is small again.
TEST(ToolsTest, AGroupsRowsStartBelowItsTitleWhateverItsFontAndGoBackUp) {
    QWidget form;
    form.setFixedSize(250, 160);
    auto* group = new QGroupBox(QStringLiteral("Configuration"), &form);
    group->setGeometry(5, 5, 240, 120);
    // The form's rows were placed for a title whose contents start at y 12.
    const int designTop = 12;
    auto* box = new QCheckBox(group);
    box->setGeometry(10, designTop, 16, 16);
    auto* row = new QLabel(QStringLiteral("Créer un journal de connexion pour chaque session"), group);
    row->setWordWrap(true);
    row->setGeometry(30, designTop, 160, 32);
    auto* next = new QLabel(QStringLiteral("Définir le mot de passe"), group);
    next->setGeometry(30, designTop + 40, 160, 16);
    form.show();
    // shift carries the current offset between calls, so each call moves the rows from where the
    // last call left them rather than adding up offsets.
    int shift = 0;
    struct Case {
        const char* title;
        const char* sheet;
    };
    // Tall, then small, then tall again checks that the rows move down, come back up to the
    // designed place, and go down again without drift.
    for (const Case& c : {Case{"a taller title", "QGroupBox { font-size: 26px; }"},
                          Case{"a small title again", "QGroupBox { font-size: 6px; }"},
                          Case{"taller once more", "QGroupBox { font-size: 20px; }"}}) {
        group->setStyleSheet(QString::fromLatin1(c.sheet));
        Tools::keepRowsBelowTitle(group, designTop, {box, row, next}, shift);
        const int top = Tools::groupContentsTop(group);
        // For example, if the contents start at 30, shift is 18 and the row sits at 30; if they
        // start at 10, shift is 0 and the row sits at 12.
        EXPECT_EQ(shift, std::max(0, top - designTop)) << c.title;
        EXPECT_EQ(row->y(), designTop + shift) << c.title;
        EXPECT_GE(row->y(), top) << c.title;
        EXPECT_EQ(box->y(), row->y()) << c.title;
        // The 40-pixel gap the form gave between rows is kept, and the check box stays level with
        // its label.
        EXPECT_EQ(next->y() - row->y(), 40) << c.title;
    }
    EXPECT_GT(shift, 0);
    // A null group must be accepted without touching the rows or shift.
    Tools::keepRowsBelowTitle(nullptr, designTop, {box}, shift);
}

} // namespace
