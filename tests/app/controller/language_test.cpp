// The interface languages: the tables from the lists among the resources, the language chosen
// from the settings or the system, and the two translators, in a home of the test's own.
#include "app/controller/vesk.h"
#include "app/controller/applicationstate.h"
#include "tests/app/quietcurtainlistener.h"
#include "model/texttemplates.h"
#include "resources/resources.h"
#include "tests/app/dialoguser.h"
#include "tests/config/configtestsupport.h"
#include "ui/settings/insessionsettingspanels.h"
#include "ui/settings/settingspanel.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/qcustomcombobox.h"
#include "ui/shell/traymanager.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using dialoguser::serveUntil;

// The settings item under which the chosen language code is kept; `stored` and `storeCode` both go
// through it, so reads and writes always meet on the same key.
const QString& languageKey() {
    return ConfigurationManager::ApplicationSettings::ITEM_LANGUAGE;
}

// The installed translators' text for "Exit" in the "QObject" context. The tests use it as a
// marker: "Exit" means nothing translating it is installed, "Beenden" means German is and
// "Quitter" means French is.
QString exitText() {
    return QCoreApplication::translate("QObject", "Exit");
}

// The texts of a menu's entries and of its submenus' entries, by the entries' object names (or,
// for a submenu, its own), separators left out.
QMap<QString, QString> menuTexts(const QMenu* menu) {
    // Keys join the menu's object name and the entry's, e.g. "m_trayMenu/m_actionTrayExit". A null
    // menu gives an empty map, which ends the recursion for plain entries.
    QMap<QString, QString> texts;
    if (!menu)
        return texts;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QString name =
            action->menu() ? action->menu()->objectName() : action->objectName();
        // QMap::insert replaces an existing key, so entries sharing an object name keep only the
        // last text.
        texts.insert(menu->objectName() + '/' + name, action->text());
        // A submenu's own entries are keyed under the submenu's object name. The entry for the
        // submenu itself was inserted just above.
        for (auto [key, text] : menuTexts(action->menu()).toStdMap())
            texts.insert(key, text);
    }
    return texts;
}

// Every text a page shows: labels, buttons, check boxes, group titles and tab titles, by the
// widgets' object names.
QMap<QString, QString> pageTexts(const QWidget* page) {
    // findChildren searches all descendants. Widgets sharing an object name, including empty ones,
    // overwrite each other, so only the last one found is compared.
    QMap<QString, QString> texts;
    // Labels and buttons with empty text are left out, so image-only widgets don't count as
    // untranslated.
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts.insert(label->objectName(), label->text());
    for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
        if (!button->text().isEmpty())
            texts.insert(button->objectName(), button->text());
    // Group titles are taken even when empty.
    for (const QGroupBox* group : page->findChildren<QGroupBox*>())
        texts.insert(group->objectName(), group->title());
    for (const QTabWidget* tabs : page->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            texts.insert(tabs->objectName() + QString::number(i), tabs->tabText(i));
    return texts;
}

// The keys whose text is still the English one.
QStringList stillEnglish(const QMap<QString, QString>& english, const QMap<QString, QString>& now) {
    QStringList same;
    // A key missing from `now` reads as an empty string, so it counts as still English only if its
    // English text was empty too.
    for (auto it = english.cbegin(); it != english.cend(); ++it)
        if (now.value(it.key()) == it.value())
            same << it.key() + QStringLiteral(" \"") + it.value() + '"';
    return same;
}

// Counts the curtain's item texts as they are set again.
class ItemTextCounter : public QuietCurtainListener {
public:
    // Counts every call whatever its arguments, so the tests can tell how many item texts were set
    // again.
    void onItemChanged(int, const QString&, const QString&, const QIcon&) override { ++changed; }
    int changed = 0;
};

class LanguageTest : public ::testing::Test {
protected:
    // Order matters here. Resources come first so the language lists and .qm files are reachable.
    // The templates' language is cleared so nothing carries over. The system locale is fixed to
    // German, so a first run picks "de" at index 11.
    void SetUp() override {
        Resources::init();
        TextTemplates::Instance()->setCurrentLanguage(QString());
        controller = Vesk::Instance();
        useSystem(QLocale::German);
        // The list the controller's start-up builds, so a new language shows in its texts.
        controller->getCurtainManager().initialize();
        controller->getCurtainManager().addEventListener(&itemTexts);
    }
    void TearDown() override {
        // The counter is unregistered before the controller is deleted. The manager then holds no
        // pointer to this fixture's member.
        controller->getCurtainManager().removeEventListener(&itemTexts);
        // The fixture's shared pointer is released before the singleton is deleted.
        controller.clear();
        Vesk::Delete();
        MainWindow::Delete();
        // The hooks are reset so a later test's window doesn't reach this fixture's store.
        MainWindow::setHooks({});
        TextTemplates::Instance()->setCurrentLanguage(QString());
    }
    void useSystem(QLocale::Language language) {
        // The lambda captures the language by value and replaces any earlier one. The controller
        // then sees this language instead of the machine's.
        controller->setSystemLocaleForTests([language] { return QLocale(language); });
    }
    ConfigurationManager& store() { return controller->getConfigurationManager(); }
    // The default is empty, so an unset item reads as "" and the tests treat that as a first run.
    QString stored() { return store().getAppSettingString(languageKey(), QString(), QString()); }
    // `storeCode(QString())` returns the setting to that first-run state.
    void storeCode(const QString& code) { store().setAppSetting(languageKey(), code, QString()); }
    QString templatesLanguage() { return TextTemplates::Instance()->currentLanguage; }

    // Declared first, so it is destroyed last, after the counter and the controller.
    TempHome home;
    QSharedPointer<Vesk> controller;
    ItemTextCounter itemTexts;
};

TEST_F(LanguageTest, TheTableOffersTheListedLanguagesInOrder) {
    // The 35 entries in the order the table must hold them. The indexes used elsewhere come from
    // here: 0 ar, 3 zh, 8 en, 10 fr, 11 de, 16 ja, 23 pt, 24 ptp, 34 vi.
    const char* const offered[][2] = {
        {"ar", "العربية (Arabic)"}, {"bs", "Bosanski (Bosnian)"}, {"bg", "Български (Bulgarian)"},
        {"zh", "简体中文 (Chinese Simplified)"}, {"tw", "繁體中文 (Chinese Traditional)"},
        {"cs", "Česky (Czech)"}, {"da", "Dansk (Danish)"}, {"nl", "Nederlands (Dutch)"},
        {"en", "English (English)"}, {"et", "Eesti keel (Estonian)"}, {"fr", "Français (French)"},
        {"de", "Deutsch (German)"}, {"el", "Ελληνικά (Greek)"}, {"hu", "Magyar (Hungarian)"},
        {"id", "Bahasa Indonesia (Indonesian)"}, {"it", "Italiano (Italian)"},
        {"ja", "日本語 (Japanese)"}, {"ko", "한국의 (Korean)"}, {"lv", "Latviešu (Latvian)"},
        {"ms", "Bahasa Melayu (Malay)"}, {"mt", "Malti (Maltese)"}, {"no", "Norsk (Norwegian)"},
        {"pl", "Polski (Polish)"}, {"pt", "Português-Brasil (Portuguese)"},
        {"ptp", "Português-Portugal (Portuguese)"}, {"ro", "Română (Romanian)"},
        {"ru", "Русский (Russian)"}, {"sr", "Srpski (Serbian)"}, {"sk", "Slovenčina (Slovak)"},
        {"es", "Español (Spanish)"}, {"sv", "Svenska (Swedish)"}, {"th", "ไทย (Thai)"},
        {"tr", "Türkçe (Turkish)"}, {"uk", "Українська (Ukrainian)"},
        {"vi", "Tiếng Việt (Vietnamese)"},
    };
    controller->initializeTranslationData();
    const auto& table = controller->getTranslations();
    const auto& custom = controller->getCustomTranslations();
    ASSERT_EQ(table.getCount(), 35);
    ASSERT_EQ(custom.getCount(), 35);
    for (int i = 0; i < 35; ++i) {
        const QString code = QString::fromUtf8(offered[i][0]);
        EXPECT_EQ(table[i].code, code) << i;
        EXPECT_EQ(table[i].displayName, QString::fromUtf8(offered[i][1])) << i;
        // Each file path is built from the code. For "de", the general file is
        // ":/languages/vesk_de.qm" and the custom file is ":/languages/custom_de.qm".
        EXPECT_EQ(table[i].qmFile, ":/languages/vesk_" + code + ".qm");
        EXPECT_EQ(custom[i].code, code);
        EXPECT_EQ(custom[i].displayName, table[i].displayName);
        EXPECT_EQ(custom[i].qmFile, ":/languages/custom_" + code + ".qm");
    }
}

// The resources hold 46 files of each kind against 35 offered languages, which leaves 11 codes not
// in the table. The loop checks those 11 plus "ptp", whose code is longer than two letters. Each
// list must hold exactly 11 XML comments.
TEST(LanguageResources, TheBuildHoldsBothListsAndTwoFilesForEachOfTheFortySixCodes) {
    Resources::init();
    const QDir folder(QStringLiteral(":/languages"));
    EXPECT_EQ(folder.entryList({QStringLiteral("vesk_*.qm")}).size(), 46);
    EXPECT_EQ(folder.entryList({QStringLiteral("custom_*.qm")}).size(), 46);
    for (const char* code : {"af", "ca", "fa", "fi", "gu", "he", "hi", "hr", "nn", "sw", "ur", "ptp"}) {
        EXPECT_TRUE(folder.exists(QStringLiteral("vesk_%1.qm").arg(code))) << code;
        EXPECT_TRUE(folder.exists(QStringLiteral("custom_%1.qm").arg(code))) << code;
    }
    for (const char* list : {"Languages.xml", "CustomLanguages.xml"}) {
        QFile file(folder.filePath(QString::fromLatin1(list)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << list;
        const QByteArray text = file.readAll();
        EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << list;
        EXPECT_EQ(text.count("<!--"), 11) << list;
    }
}

TEST_F(LanguageTest, FirstRunOnGermanStoresAppliesAndTellsTheTemplates) {
    // Nothing is stored yet, so the German system language decides.
    controller->initializeLanguages();
    // Applied when the event loop runs, not before.
    EXPECT_EQ(exitText(), QStringLiteral("Exit"));
    // `serveUntil` runs the event loop until the condition holds; German arrives only then.
    ASSERT_TRUE(serveUntil([&] { return exitText() == QStringLiteral("Beenden"); }));
    EXPECT_EQ(stored(), QStringLiteral("de"));
    EXPECT_EQ(controller->getCurrentLanguageIndex(), 11);
    // The first run also stores the code and hands it to the templates.
    EXPECT_EQ(templatesLanguage(), QStringLiteral("de"));
    EXPECT_EQ(controller->getCurrentLanguageIndex(), 11);
}

TEST_F(LanguageTest, TheSystemLanguageOrEnglish) {
    struct Case {
        QLocale::Language system;
        int index;
        const char* code;
    };
    // Swahili has files but isn't offered, and the C locale names no language; both fall back to
    // English at index 8. Portuguese maps to "pt" at index 23, not "ptp".
    const Case cases[] = {
        {QLocale::Swahili, 8, "en"},    {QLocale::Portuguese, 23, "pt"},
        {QLocale::Chinese, 3, "zh"},    {QLocale::French, 10, "fr"},
        {QLocale::C, 8, "en"},          {QLocale::Vietnamese, 34, "vi"},
    };
    controller->initializeTranslationData();
    for (const Case& c : cases) {
        useSystem(c.system);
        // Each case clears the stored code first, so only the system language decides.
        storeCode(QString());
        // Both lookups must agree. Each must also store the code found and hand it to the
        // templates.
        EXPECT_EQ(controller->getLanguageIndex(), c.index) << c.code;
        EXPECT_EQ(controller->getLanguageIndexFromConfig(), c.index) << c.code;
        EXPECT_EQ(stored(), QString::fromLatin1(c.code));
        EXPECT_EQ(templatesLanguage(), QString::fromLatin1(c.code));
    }
}

TEST_F(LanguageTest, AStoredCodeMatchesExactlyOrIsReplacedByTheSystemLanguage) {
    controller->initializeTranslationData();
    useSystem(QLocale::French);
    // The match is case-sensitive: "DE" isn't "de", so the French system language replaces it
    // (index 10) and "fr" is stored.
    storeCode(QStringLiteral("DE"));
    EXPECT_EQ(controller->getLanguageIndexFromConfig(), 10);
    EXPECT_EQ(stored(), QStringLiteral("fr"));
    // A code the lists comment out is replaced the same way.
    storeCode(QStringLiteral("sw"));
    EXPECT_EQ(controller->getLanguageIndexFromConfig(), 10);
    EXPECT_EQ(stored(), QStringLiteral("fr"));

    storeCode(QStringLiteral("ptp"));
    // The templates' language is cleared here so the check below can see that an exact match
    // doesn't touch it.
    TextTemplates::Instance()->setCurrentLanguage(QString());
    EXPECT_EQ(controller->getLanguageIndexFromConfig(), 24);
    EXPECT_EQ(stored(), QStringLiteral("ptp"));
    // An exact match changes nothing else.
    EXPECT_EQ(templatesLanguage(), QString());
    const auto& table = controller->getTranslations();
    EXPECT_EQ(table[24].displayName, QStringLiteral("Português-Portugal (Portuguese)"));
    EXPECT_EQ(table[24].qmFile, QStringLiteral(":/languages/vesk_ptp.qm"));
    EXPECT_EQ(controller->getCustomTranslations()[24].qmFile,
              QStringLiteral(":/languages/custom_ptp.qm"));
    // The table's path must name a file that really is among the resources.
    EXPECT_TRUE(QFile::exists(table[24].qmFile));
}

TEST_F(LanguageTest, AnIndexOutsideTheTableChangesNothing) {
    controller->initializeTranslationData();
    // Unlike `initializeLanguages`, `setLanguage` installs the translation at once, without the
    // event loop.
    controller->setLanguage(11);
    ASSERT_EQ(exitText(), QStringLiteral("Beenden"));
    // The curtain named its five items again.
    const int retranslations = itemTexts.changed;
    EXPECT_EQ(retranslations, 5);
    // 35 is one past the last index; -1 and 1000 lie further out. None may change the index, the
    // translation or the item count.
    for (int index : {35, -1, 1000}) {
        controller->setLanguage(index);
        EXPECT_EQ(controller->getCurrentLanguageIndex(), 11) << index;
        EXPECT_EQ(exitText(), QStringLiteral("Beenden")) << index;
    }
    EXPECT_EQ(itemTexts.changed, retranslations);
}

TEST_F(LanguageTest, ALanguagePickedInASessionLastsUntilTheStoredOneIsAppliedAgain) {
    storeCode(QStringLiteral("de"));
    controller->initializeLanguages();
    ASSERT_TRUE(serveUntil([&] { return controller->getCurrentLanguageIndex() == 11 &&
                                        exitText() == QStringLiteral("Beenden"); }));
    // The in-session settings only apply.
    controller->setLanguage(10);
    EXPECT_EQ(controller->getCurrentLanguageIndex(), 10);
    EXPECT_EQ(exitText(), QStringLiteral("Quitter"));
    EXPECT_EQ(stored(), QStringLiteral("de"));
    // The session ends.
    emit controller->setDefaultLanguage();
    // The signal's work is queued: right after the emit, French is still current, and German
    // returns only once events are served.
    EXPECT_EQ(controller->getCurrentLanguageIndex(), 10);
    ASSERT_TRUE(serveUntil([&] { return controller->getCurrentLanguageIndex() == 11; }));
    EXPECT_EQ(exitText(), QStringLiteral("Beenden"));
    EXPECT_EQ(stored(), QStringLiteral("de"));
    EXPECT_EQ(templatesLanguage(), QStringLiteral("de"));
}

TEST_F(LanguageTest, TheCurrentIndexBeforeAnyLanguageIsLookedUpButNothingInstalled) {
    storeCode(QStringLiteral("ptp"));
    // Only the table is built, and the current index is looked up from the stored "ptp" (24).
    // Nothing is installed and no item is retranslated.
    controller->initializeTranslationData();
    const int retranslations = itemTexts.changed;
    EXPECT_EQ(controller->getCurrentLanguageIndex(), 24);
    EXPECT_EQ(itemTexts.changed, retranslations);
    EXPECT_EQ(exitText(), QStringLiteral("Exit"));
    // A first run stores the system language on the way.
    storeCode(QString());
    // With nothing stored, the German system language gives index 11 and "de" is stored on the
    // way, still without installing anything.
    controller->initializeTranslationData();
    EXPECT_EQ(controller->getCurrentLanguageIndex(), 11);
    EXPECT_EQ(stored(), QStringLiteral("de"));
    EXPECT_EQ(exitText(), QStringLiteral("Exit"));
}

TEST_F(LanguageTest, TheCustomTranslationWinsWhereBothTranslate) {
    // The test root holds one language, so index 0 is the only one.
    controller->setLanguageRootForTests(QStringLiteral(PANDELLO_TEST_LANGUAGES));
    controller->initializeTranslationData();
    ASSERT_EQ(controller->getTranslations().getCount(), 1);
    controller->setLanguage(0);
    // "Both" is translated by both files, and the custom file's text is the one returned. "General
    // only" still comes from the general file.
    EXPECT_EQ(QCoreApplication::translate("LanguageTest", "Both"), QStringLiteral("Eigene Worte"));
    EXPECT_EQ(QCoreApplication::translate("LanguageTest", "General only"),
              QStringLiteral("Nur allgemein"));
}

TEST_F(LanguageTest, TheRealEnglishCustomFileRewordsWhereTheGeneralOneTranslatesNothing) {
    // Index 8 is English. The general English file leaves "Exit" as it is, while the custom file
    // rewords the updates button.
    controller->initializeTranslationData();
    controller->setLanguage(8);
    EXPECT_EQ(QCoreApplication::translate("SettingsWidget", "Check for updates"),
              QStringLiteral("Look for a newer version"));
    EXPECT_EQ(exitText(), QStringLiteral("Exit"));
}

TEST_F(LanguageTest, ArabicLaysTheWindowsOutRightToLeftAndAnyOtherLanguageLeftToRight) {
    controller->initializeTranslationData();
    // Index 0 must be Arabic for the direction checks below.
    ASSERT_EQ(controller->getTranslations()[0].code, QStringLiteral("ar"));
    controller->setLanguage(0);
    EXPECT_TRUE(serveUntil([] { return QGuiApplication::layoutDirection() == Qt::RightToLeft; }));
    controller->setLanguage(11);
    EXPECT_TRUE(serveUntil([] { return QGuiApplication::layoutDirection() == Qt::LeftToRight; }));
    // Arabic and then English are applied without serving events in between. The direction must
    // end left to right, so the last language applied decides.
    controller->setLanguage(0);
    controller->setLanguage(8);
    EXPECT_TRUE(serveUntil([] { return QGuiApplication::layoutDirection() == Qt::LeftToRight; }));
}

// The lists written into a folder of the test's own.
class LanguageListTest : public LanguageTest {
protected:
    // A failed open records a fatal failure and returns from this helper only, not from the test.
    void write(const char* name, const QByteArray& text) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // The lists are read by `initializeTranslationData`, so `useFolder` must follow the `write`
    // calls it should see.
    void useFolder() {
        controller->setLanguageRootForTests(folder.path() + QLatin1Char('/'));
        controller->initializeTranslationData();
    }
    // The folder and its lists are removed when the fixture is destroyed.
    QTemporaryDir folder;
};

TEST_F(LanguageListTest, ACustomListWithAnotherRootFallsBackToTheGeneralList) {
    // The root element isn't "languages", so the whole custom list is set aside.
    write("CustomLanguages.xml",
          "<sprachen><xx><localName>X</localName><englishName>Ex</englishName></xx></sprachen>");
    // Commented-out af and the stray "text" are skipped. de has two localName elements and the
    // last wins. en has no localName and fr is empty.
    write("Languages.xml",
          "<languages><!-- <af><localName>A</localName></af> -->"
          "<de><localName>Deutsch</localName><englishName>German</englishName>"
          "<localName>Deutsch!</localName></de><en><englishName>English</englishName></en>"
          "text<fr/></languages>");
    useFolder();
    const auto& table = controller->getTranslations();
    ASSERT_EQ(table.getCount(), 3);
    EXPECT_EQ(table[0].code, QStringLiteral("de"));
    // The display name is the local name, a space, then the English name in parentheses:
    // "Deutsch!" and "German" give "Deutsch! (German)". A missing name leaves its place empty,
    // giving " (English)" and " ()".
    EXPECT_EQ(table[0].displayName, QStringLiteral("Deutsch! (German)"));
    EXPECT_EQ(table[1].displayName, QStringLiteral(" (English)"));
    EXPECT_EQ(table[2].displayName, QStringLiteral(" ()"));
    // A custom list that does not parse falls back too.
    write("CustomLanguages.xml", "<languages><de>");
    useFolder();
    EXPECT_EQ(controller->getTranslations().getCount(), 3);
}

TEST_F(LanguageListTest, WithoutListsTheTableIsEmptyAndNothingIsApplied) {
    // A custom list alone, with no general list, yields no table at all; a usable custom list
    // doesn't make one.
    write("CustomLanguages.xml",
          "<languages><de><localName>Deutsch</localName><englishName>German</englishName></de>"
          "</languages>");
    useFolder();
    EXPECT_TRUE(controller->getTranslations().isEmpty());
    EXPECT_TRUE(controller->getCustomTranslations().isEmpty());
    // With an empty table, every index lookup answers -1.
    EXPECT_EQ(controller->getLanguageIndex(), -1);
    EXPECT_EQ(controller->getLanguageIndexFromConfig(), -1);
    EXPECT_EQ(controller->getCurrentLanguageIndex(), -1);
    controller->setLanguage(-1);
    controller->setLanguage(0);
    controller->initializeLanguages();
    // The condition never holds, so events are served for the whole wait, giving any queued
    // application its chance before the checks.
    serveUntil([] { return false; }, 200);
    EXPECT_EQ(stored(), QString());
    EXPECT_EQ(templatesLanguage(), QString());
    EXPECT_EQ(exitText(), QStringLiteral("Exit"));
    EXPECT_EQ(itemTexts.changed, 0);
}

TEST_F(LanguageTest, WidgetsAreToldAndTheSettingsPageSpeaksGerman) {
    controller->initializeTranslationData();
    // The pages keep their choices in the controller's store, as the program's main window gives it.
    MainWindow::Hooks hooks;
    // The settings pages read and write through this hook, so it must be set before the window is
    // made.
    hooks.settingsStore = [this] { return &store(); };
    MainWindow::setHooks(hooks);
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    auto panel = QSharedPointer<SettingsPanel>::create();
    window->registerPanel(panel);
    panel->createWidget(window->centralWidget());
    auto* button = window->findChild<QPushButton*>(QStringLiteral("m_btnCheckForUpdates"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), QStringLiteral("Check for updates"));

    // A plain widget that nobody tells anything directly. It counts the LanguageChange events the
    // toolkit sends to every widget when a translator is installed.
    struct Listener : QWidget {
        int changes = 0;
        void changeEvent(QEvent* event) override {
            changes += event->type() == QEvent::LanguageChange;
            QWidget::changeEvent(event);
        }
    } listener;
    controller->setLanguage(11);
    ASSERT_TRUE(serveUntil([&] { return listener.changes > 0; }));
    ASSERT_TRUE(serveUntil([&] { return button->text() == QStringLiteral("Nach Updates suchen"); }));
    // The window title must stay as it is in German.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pandello+"));

    // The page's list holds the controller's table with the current language marked.
    auto* page = qobject_cast<SettingsWidget*>(panel->getWidget());
    ASSERT_TRUE(page);
    auto* list = page->findChild<QCustomComboBox*>(QStringLiteral("m_comboLanguage"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->count(), 35);
    for (int i = 0; i < 35; ++i)
        EXPECT_EQ(list->itemText(i), controller->getTranslations()[i].displayName) << i;
    // The page marks the current language only when told its index.
    page->updateLanguageIndex(controller->getCurrentLanguageIndex());
    EXPECT_EQ(list->currentIndex(), 11);
    EXPECT_EQ(list->currentText(), QStringLiteral("Deutsch (German)"));
    // The page maps index 24 to "ptp" and back again.
    EXPECT_EQ(page->findLanguageName(24), QStringLiteral("ptp"));
    EXPECT_EQ(page->findLanguageIndex(QStringLiteral("ptp")), 24);

    // A row clicked: applied, stored and handed to the templates.
    emit list->listWidget()->itemClicked(list->listWidget()->item(10));
    EXPECT_EQ(list->currentText(), QStringLiteral("Français (French)"));
    EXPECT_EQ(controller->getCurrentLanguageIndex(), 10);
    EXPECT_EQ(stored(), QStringLiteral("fr"));
    EXPECT_EQ(templatesLanguage(), QStringLiteral("fr"));
    // The panel is released here, before the window it was made on.
    panel.clear();
}

// The tray is no widget: its menu is built anew in each language applied, at start as well as
// later; the toolkit's own buttons of the standard boxes speak the language too, right to left
// and in Chinese and Japanese alike.
TEST_F(LanguageTest, TheTrayMenuAndTheStandardBoxesSpeakTheLanguageApplied) {
    controller->initializeTranslationData();
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->registerPanel(QSharedPointer<SettingsPanel>::create());
    TrayManager& tray = controller->getTrayManager();
    controller->installTrayHooks();
    // The menu is built in English first; this snapshot is what every language must replace.
    tray.createTrayManager();
    const QMap<QString, QString> english = menuTexts(tray.currentMenu());
    ASSERT_TRUE(english.contains(QStringLiteral("m_trayMenu/m_actionJoinSession")));
    ASSERT_TRUE(english.contains(QStringLiteral("m_trayMenu/m_actionTrayExit")));

    struct Box {
        QString text;
        QMap<QMessageBox::StandardButton, QString> buttons;
    };
    Box shown;
    // The answerer replaces showing a box. It records the box's text and the texts of its standard
    // buttons, then answers Ok.
    MessagePrompt::setAnswerer([&shown](QMessageBox& box) {
        shown = {box.text(), {}};
        for (QAbstractButton* button : box.buttons())
            shown.buttons.insert(box.standardButton(button), button->text());
        return QMessageBox::Ok;
    });
    const struct {
        int index;
        const char* ok;
        const char* yes;
        const char* no;
    } languages[] = {
        {0, "موافق", "&نعم", "&لا"},          // Arabic, right to left
        {3, "确定", "是(&Y)", "否(&N)"},       // Chinese (simplified)
        {16, "OK", "はい(&Y)", "いいえ(&N)"},  // Japanese: the program's files keep "OK"
    };
    for (const auto& language : languages) {
        // The code only labels failure messages.
        const std::string code = controller->getTranslations()[language.index].code.toStdString();
        // The first language applied is the one a start applies, once the menu exists.
        if (language.index == 0) {
            // Arabic comes first and goes through the start path: stored code, then
            // `initializeLanguages`, whose work runs with the event loop.
            storeCode(QStringLiteral("ar"));
            controller->initializeLanguages();
            ASSERT_TRUE(serveUntil([] { return exitText() != QStringLiteral("Exit"); }));
        } else {
            controller->setLanguage(language.index);
        }
        const QMap<QString, QString> now = menuTexts(tray.currentMenu());
        // The same entries must exist in every language; only their texts may change.
        EXPECT_EQ(now.keys(), english.keys()) << code;
        // Joined into one string so a failure prints every text that stayed English.
        EXPECT_EQ(stillEnglish(english, now).join(", ").toStdString(), "") << code;

        SessionIdLineEdit sessionId;
        // Five digits fail validation, which shows the box the answerer catches.
        sessionId.setSessionId(QStringLiteral("12345"));
        bool ok = true;
        sessionId.validate(nullptr, ok);
        EXPECT_FALSE(ok);
        // The message itself must be translated, as well as the Ok button's text.
        EXPECT_NE(shown.text.toStdString(), "Please enter a 9-digit session ID.") << code;
        EXPECT_EQ(shown.buttons.value(QMessageBox::Ok).toStdString(), language.ok) << code;
        // A question with Yes and No buttons, so their translated texts are recorded too.
        MessagePrompt::ask(nullptr, QStringLiteral("Pandello+"), QStringLiteral("?"),
                           QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(shown.buttons.value(QMessageBox::Yes).toStdString(), language.yes) << code;
        EXPECT_EQ(shown.buttons.value(QMessageBox::No).toStdString(), language.no) << code;
    }
    // The answerer is cleared so later tests show real boxes.
    MessagePrompt::setAnswerer({});
}

// A language picked on a session's settings page, by the presenter and by a viewer: the page and
// the tray's session menu leave English whole, and the session's end brings the stored language
// back to both.
TEST_F(LanguageTest, ALanguagePickedInASessionLeavesNoEnglishOnThePageOrInTheTray) {
    controller->initializeTranslationData();
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    TrayManager& tray = controller->getTrayManager();
    controller->installTrayHooks();
    tray.createTrayManager();
    const struct {
        const char* role;
        ApplicationState::State state;
        QSharedPointer<Panel> panel;
    } roles[] = {
        {"presenter", ApplicationState::Presenting, QSharedPointer<SessionSettingsPanel>::create()},
        {"viewer", ApplicationState::Viewing, QSharedPointer<SettingsPanelViewer>::create()},
    };
    // Both panels are registered before either page is made.
    for (const auto& role : roles)
        window->registerPanel(role.panel);
    for (const auto& role : roles) {
        // Each round starts again from English (index 8), so the second role's page and tray begin
        // in English too.
        controller->setLanguage(8);
        // The state is set before the page is made, so the page belongs to this role.
        ApplicationState::Instance()->setState(role.state);
        QWidget* page = role.panel->createWidget(window->centralWidget());
        ASSERT_TRUE(page) << role.role;
        // The page's texts change through events, so the round waits until the log label reads
        // English before taking its snapshot.
        ASSERT_TRUE(serveUntil([&] { return pageTexts(page).value(QStringLiteral("m_lblCreateConnLog")) ==
                                            QStringLiteral("Create connection log"); }));
        // Builds the session's tray menu, which must hold more than two entries for the comparison
        // to mean anything.
        tray.customizeMenu();
        const QMap<QString, QString> englishPage = pageTexts(page);
        const QMap<QString, QString> englishTray = menuTexts(tray.currentMenu());
        ASSERT_GT(englishTray.size(), 2) << role.role;

        auto* list = page->findChild<QCustomComboBox*>(QStringLiteral("m_comboLanguage"));
        ASSERT_TRUE(list) << role.role;
        // Row 11 is German, applied the same way as a user's click.
        emit list->listWidget()->itemClicked(list->listWidget()->item(11));
        ASSERT_EQ(controller->getCurrentLanguageIndex(), 11);
        // The message after the check is only built when the check fails.
        EXPECT_TRUE(serveUntil([&] { return stillEnglish(englishPage, pageTexts(page)).isEmpty(); }))
            << role.role << ": " << stillEnglish(englishPage, pageTexts(page)).join(", ").toStdString();
        // The tray is compared at once, without serving events, so it must already be retranslated
        // by then.
        EXPECT_EQ(stillEnglish(englishTray, menuTexts(tray.currentMenu())).join(", ").toStdString(), "")
            << role.role;
    }
    // The state is reset so later tests don't start inside a session.
    ApplicationState::Instance()->setState(ApplicationState::NoSession);
}

} // namespace
