// The telephone tools against a dial-in list read from a reply: the country rows and their
// preselection, the number and the access code, each role's feature keys and height, the role
// update, ending through the confirmation, and a language change.
#include "model/telcolist.h"
#include "runtime/xmlitem.h"
#include "ui/shell/balloontooltip.h"
#include "tests/voice/ui/voiceviewtesting.h"
#include "voice/ui/endtelcodialog.h"
#include "voice/ui/telcosessiontoolswidget.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

namespace {

// Three countries, the Swiss one not first, and Ecuador, whose flag ends in "c.png".
const char* const kDialIn =
    "<xml><reason>Success</reason>"
    "<entry><abb>DE</abb><name>Germany</name><num>+49 30 1234</num></entry>"
    "<entry><abb>CH</abb><name>Switzerland</name><num>+41 44 5678</num></entry>"
    "<entry><abb>EC</abb><name>Ecuador</name><num>+593 2 9999</num></entry></xml>";

// A stored country is the flag resource path of its row, here Switzerland's.
const QString kSwiss = QStringLiteral(":/images/flags/ch.png");

// The fixture builds the telephone tools over the shared dial-in list, using a session key and a
// default locale that each test can change.
class TelcoToolsTest : public VoiceViewTest {
protected:
    void SetUp() override {
        VoiceViewTest::SetUp();
        VoiceServices services = VoiceServices::installed();
        // The installed sessionKey reads the fixture's member each time it is called, so a test
        // changes the access code by assigning sessionKey before a build or a role update.
        services.sessionKey = [this] { return sessionKey; };
        VoiceServices::install(services);
        savedLocale = QLocale();
        // The "C" locale names no country, so no row is preselected unless a test sets a locale.
        // The previous default is put back in TearDown.
        QLocale::setDefault(QLocale(QStringLiteral("C")));
        fill(kDialIn);
    }
    void TearDown() override {
        // The widget is destroyed first, before the locale, the shared list and the base fixture
        // are reset.
        tools.reset();
        QLocale::setDefault(savedLocale);
        // TelcoList is a single shared instance, so without this its rows would carry into the
        // next test.
        TelcoList::Instance()->clearTelcoLists();
        VoiceViewTest::TearDown();
    }
    // ASSERT_TRUE returns from this helper on a failed parse and leaves the list as it was.
    static void fill(const char* text) {
        XMLItem reply;
        ASSERT_TRUE(reply.parse(text));
        TelcoList::Instance()->extractInfoFromXML(reply);
    }
    // The previous widget is destroyed before the next one is built. With starter true, the widget
    // gets the role with the end button and the full key set.
    void build(bool starter) {
        tools.reset();
        tools = std::make_unique<TelcoSessionToolsWidget>(nullptr, starter, nullptr);
    }
    template <typename T> T* child(const char* name) {
        auto* found = tools->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QComboBox* combo() { return child<QComboBox>("m_countryDropdown"); }
    QString number() { return child<QLabel>("m_numberField")->text(); }
    // The key caps shown, as "text@x,y", in the group's order.
    QStringList shownKeys() {
        QStringList keys;
        // All nine caps are visited in group order; hidden ones are skipped, and positions are
        // relative to each cap's parent.
        for (const char* name : {"PhoneButton11", "PhoneButton12", "PhoneButton13",
                                 "PhoneButton21", "PhoneButton22", "PhoneButton23",
                                 "PhoneButton31", "PhoneButton32", "PhoneButton33"}) {
            QPushButton* cap = child<QPushButton>(name);
            if (!cap->isHidden())
                keys << QStringLiteral("%1@%2,%3").arg(cap->text()).arg(cap->x()).arg(cap->y());
        }
        return keys;
    }

    QLocale savedLocale;
    QString sessionKey = QStringLiteral("123-456-789");
    std::unique_ptr<TelcoSessionToolsWidget> tools;
};

// With no rows, only the prompt row is offered, indented by eight spaces, and neither a number nor
// a country is stored.
TEST_F(TelcoToolsTest, AnEmptyListOffersOnlyThePromptRowAndStoresNothing) {
    TelcoList::Instance()->clearTelcoLists();
    build(true);
    ASSERT_EQ(combo()->count(), 1);
    EXPECT_EQ(combo()->itemText(0), QStringLiteral("        Choose your country"));
    EXPECT_EQ(combo()->currentIndex(), 0);
    EXPECT_TRUE(number().isEmpty());
    EXPECT_EQ(stored(Keys::ITEM_TELCO_COUNTRY), QStringLiteral("<absent>"));
}

// Row numbers count the prompt row as 0, so Germany is row 1 and Switzerland row 2. A stored
// country that is offered wins and stays stored. Otherwise a locale naming an offered country
// picks that country and stores its flag path. With neither, row 0 stays selected and the stored
// text is left as it was, whether empty or the French path.
TEST_F(TelcoToolsTest, TheStoredCountryWinsElseTheLocalesCountryIsChosenAndStored) {
    struct Case {
        const char* storedPath;
        const char* locale;
        int row;
        const char* afterwards;
    };
    const Case cases[] = {
        {":/images/flags/de.png", "de_CH", 1, ":/images/flags/de.png"},
        {nullptr, "de_CH", 2, ":/images/flags/ch.png"},
        // A stored country no longer offered: the locale decides.
        {":/images/flags/fr.png", "de_CH", 2, ":/images/flags/ch.png"},
        // No country in the locale's name: nothing, and in particular not "ec.png".
        {nullptr, "C", 0, ""},
        {":/images/flags/fr.png", "C", 0, ":/images/flags/fr.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.storedPath ? c.storedPath : "-") << " " << c.locale);
        storeText(Keys::ITEM_TELCO_COUNTRY, QLatin1String(c.storedPath ? c.storedPath : ""));
        QLocale::setDefault(QLocale(QLatin1String(c.locale)));
        build(false);
        EXPECT_EQ(combo()->currentIndex(), c.row);
        EXPECT_EQ(stored(Keys::ITEM_TELCO_COUNTRY), QLatin1String(c.afterwards));
        // The prompt row's text is emptied once a country is chosen and kept otherwise.
        EXPECT_EQ(combo()->itemText(0).isEmpty(), c.row != 0);
    }
}

// The four rows are the prompt and the three countries, each country indented by three spaces and
// shown with a flag icon.
TEST_F(TelcoToolsTest, ChoosingACountryShowsItsNumberAndStoresItButThePromptRowStoresNothing) {
    build(true);
    ASSERT_EQ(combo()->count(), 4);
    EXPECT_EQ(combo()->itemText(2), QStringLiteral("   Switzerland"));
    EXPECT_FALSE(combo()->itemIcon(2).isNull());
    combo()->setCurrentIndex(2);
    // Events are processed so that any handling of the index change queued by the widget has run
    // before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(number(), QStringLiteral("+41 44 5678"));
    EXPECT_EQ(stored(Keys::ITEM_TELCO_COUNTRY), kSwiss);
    EXPECT_TRUE(combo()->itemText(0).isEmpty());
    // Choosing the prompt row clears the number but keeps the stored country.
    tools->onComboCountryItemClicked(0);
    EXPECT_TRUE(number().isEmpty());
    EXPECT_EQ(stored(Keys::ITEM_TELCO_COUNTRY), kSwiss);
    // Rows that are not there change nothing.
    tools->onComboCountryItemClicked(7);
    tools->onComboCountryItemClicked(-1);
    EXPECT_EQ(combo()->currentIndex(), 0);
}

// The key's digits are shown in groups of three separated by spaces, with its dashes dropped.
// Shorter keys are padded: "12" becomes "12" plus six spaces, and the empty key becomes eight
// spaces.
TEST_F(TelcoToolsTest, TheAccessCodeIsTheKeyInGroupsOfThree) {
    const std::pair<const char*, const char*> keys[] = {
        {"123-456-789", "123 456 789"}, {"123456789", "123 456 789"}, {"", "        "},
        {"12", "12      "}};
    for (const auto& [key, shown] : keys) {
        SCOPED_TRACE(key);
        EXPECT_EQ(TelcoSessionToolsWidget::accessCodeText(QLatin1String(key)), QLatin1String(shown));
    }
    // A key containing markup shows that both fields display their text literally.
    sessionKey = QStringLiteral("<b>1</b>-2");
    build(true);
    auto* field = child<QLabel>("m_accessCodeField");
    EXPECT_EQ(field->textFormat(), Qt::PlainText);
    EXPECT_EQ(child<QLabel>("m_numberField")->textFormat(), Qt::PlainText);
}

// The starter sees six keys in three rows 40 pixels apart at x 167 and 197, a plain "*" access
// key, the end button and a height of 330. Everyone else sees one row, a bold "#" access key, no
// end button and no mute label. Their self-mute label sits 40 pixels higher at 27, and their
// height is 100 smaller at 230.
TEST_F(TelcoToolsTest, TheStarterHasThreeKeysAndTheEndButtonOthersOneKey) {
    build(true);
    // The rows start below the group's title in its bold font, 12 pixels below their design.
    EXPECT_EQ(shownKeys(), (QStringList{"*@167,32", "5@197,32", "*@167,72", "6@197,72",
                                        "*@167,112", "7@197,112"}));
    auto* access = child<QPushButton>("PhoneButtonAccessCode");
    EXPECT_EQ(access->text(), QStringLiteral("*"));
    EXPECT_FALSE(access->font().bold());
    EXPECT_EQ(child<QPushButton>("PhoneButton12")->width(), 28);
    EXPECT_FALSE(child<QPushButton>("m_btnTelcoSessionEnd")->isHidden());
    EXPECT_EQ(child<QLabel>("m_accessCodeField")->text(), QStringLiteral("123 456 789"));
    EXPECT_EQ(tools->height(), 330);
    EXPECT_EQ(tools->getOriginalHeight(), 330);
    EXPECT_EQ(child<QLabel>("m_selfmuteLabel")->y(), 67);
    // The balloon text depends on the role and comes back as its untranslated source text.
    EXPECT_EQ(tools->getTranslatedText(),
              QLatin1String(TelcoSessionToolsWidget::BALLOON_TEXT_TELCO_SESSION_TELCOMASTER));

    build(false);
    EXPECT_EQ(shownKeys(), (QStringList{"*@167,32", "6@197,32"}));
    access = child<QPushButton>("PhoneButtonAccessCode");
    EXPECT_EQ(access->text(), QStringLiteral("#"));
    EXPECT_TRUE(access->font().bold());
    EXPECT_TRUE(child<QPushButton>("m_btnTelcoSessionEnd")->isHidden());
    EXPECT_TRUE(child<QLabel>("m_muteLabel")->isHidden());
    EXPECT_EQ(child<QLabel>("m_selfmuteLabel")->y(), 27);
    EXPECT_EQ(child<QGroupBox>("m_keysGroup")->height(), 63);
    EXPECT_EQ(tools->height(), 230);
    EXPECT_EQ(tools->getTranslatedText(),
              QLatin1String(TelcoSessionToolsWidget::BALLOON_TEXT_TELCO_SESSION_NORMAL_USER));
    EXPECT_TRUE(child<QLabel>("m_instructionsLabel")->isHidden());
}

// Germany is row 1 of the first list. After the refill it is row 2 of three, chosen again from the
// stored country and shown with its new number. An update with the same role keeps the balloon
// object and the layout but rebuilds the list and the access code. An update to starter replaces
// the balloon and switches to the starter's height and keys.
TEST_F(TelcoToolsTest, ARoleUpdateRebuildsTheListAndCodeAndChangesTheRestOnlyForANewRole) {
    build(false);
    BalloonTooltip* balloon = tools->getBalloon();
    combo()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    sessionKey = QStringLiteral("987654321");
    // The list changed meanwhile; the stored country is chosen again from it.
    fill("<xml><entry><abb>CH</abb><name>Switzerland</name><num>+41 1</num></entry>"
         "<entry><abb>DE</abb><name>Germany</name><num>+49 1</num></entry></xml>");
    tools->onUpdateTelcoWidgetDisplay(false);
    EXPECT_EQ(tools->getBalloon(), balloon);
    EXPECT_EQ(tools->height(), 230);
    EXPECT_EQ(shownKeys().size(), 2);
    EXPECT_EQ(combo()->count(), 3);
    EXPECT_EQ(combo()->currentIndex(), 2);
    EXPECT_EQ(number(), QStringLiteral("+49 1"));
    EXPECT_EQ(child<QLabel>("m_accessCodeField")->text(), QStringLiteral("987 654 321"));

    tools->onUpdateTelcoWidgetDisplay(true);
    EXPECT_NE(tools->getBalloon(), balloon);
    EXPECT_EQ(tools->height(), 330);
    EXPECT_EQ(shownKeys().size(), 6);
    EXPECT_EQ(child<QPushButton>("PhoneButtonAccessCode")->text(), QStringLiteral("*"));
}

// The end button must be disabled while the confirmation is up and enabled again afterwards,
// whatever the answer. Cancel and closing emit nothing; only Yes emits telcoSessionEnd, once.
TEST_F(TelcoToolsTest, OnlyYesEndsAndTheButtonComesBackEitherWay) {
    build(true);
    QSignalSpy ended(tools.get(), &TelcoSessionToolsWidget::telcoSessionEnd);
    auto* end = child<QPushButton>("m_btnTelcoSessionEnd");
    const auto endWith = [&](std::function<void(QDialog&)> answer) {
        bool disabledMeanwhile = false;
        MessagePrompt::setDialogHook([&](QDialog& dialog) {
            disabledMeanwhile = !end->isEnabled();
            EXPECT_NE(qobject_cast<EndTelcoDialog*>(&dialog), nullptr);
            answer(dialog);
        });
        end->click();
        QCoreApplication::processEvents();
        // The hook captures this lambda's locals by reference, so it is cleared before they go out
        // of scope.
        MessagePrompt::setDialogHook({});
        EXPECT_TRUE(disabledMeanwhile);
        EXPECT_TRUE(end->isEnabled());
    };
    endWith([](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("m_btnCancel"))->click();
    });
    endWith([](QDialog& dialog) { dialog.close(); });
    EXPECT_EQ(ended.count(), 0);
    endWith([](QDialog& dialog) {
        EXPECT_TRUE(dialog.windowTitle().contains(QLatin1String("Voice Conference")));
        EXPECT_FALSE(dialog.windowTitle().contains(QLatin1String("Trelio")));
        dialog.findChild<QPushButton*>(QStringLiteral("m_btnYes"))->click();
    });
    EXPECT_EQ(ended.count(), 1);
}

// Translates a few texts of any context.
class FewTexts : public QTranslator {
public:
    // Returning false here makes the application consult this translator.
    bool isEmpty() const override { return false; }
    // The context is ignored, so the texts are translated for any class. Any other text gets an
    // empty QString, which Qt treats as no translation, so it keeps its source wording.
    QString translate(const char*, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        if (text == QLatin1String("Switzerland"))
            return QStringLiteral("Schweiz");
        if (text == QLatin1String("Feature Keys"))
            return QStringLiteral("Funktionstasten");
        if (text == QLatin1String(TelcoSessionToolsWidget::BALLOON_TEXT_TELCO_SESSION_TELCOMASTER))
            return QStringLiteral("Wählen Sie die Nummer.");
        return QString();
    }
};

// A LanguageChange event sent straight to the widget retranslates it. The chosen row keeps its
// indent under the new name, the selection and number stay, the keys group title and the balloon
// text change, and the six starter keys remain.
TEST_F(TelcoToolsTest, ALanguageChangeRetranslatesRowsAndBalloonAndKeepsTheCountry) {
    build(true);
    combo()->setCurrentIndex(2);
    QCoreApplication::processEvents();
    FewTexts german;
    QCoreApplication::installTranslator(&german);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(tools.get(), &change);
    EXPECT_EQ(combo()->itemText(2), QStringLiteral("   Schweiz"));
    EXPECT_EQ(combo()->currentIndex(), 2);
    EXPECT_EQ(number(), QStringLiteral("+41 44 5678"));
    EXPECT_EQ(child<QGroupBox>("m_keysGroup")->title(), QStringLiteral("Funktionstasten"));
    EXPECT_EQ(tools->getTranslatedText(), QStringLiteral("Wählen Sie die Nummer."));
    EXPECT_EQ(shownKeys().size(), 6);
    // The translator is removed before it goes out of scope. A failed EXPECT does not return, so
    // this line still runs.
    QCoreApplication::removeTranslator(&german);
}

} // namespace
