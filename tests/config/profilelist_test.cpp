/*
 * Tests the configuration manager's profile list through the controller fixture. Replies built
 * here go in with listReply, the save, load and delete requests they cause are collected with
 * takeRequests and answered with answer, and the test then checks the list, selection,
 * permissions, stored settings, panels and message boxes. The anonymous-namespace helpers write
 * the XML of a list reply and turn profiles and permissions into string lists, so an expectation
 * reads as "id:name*" entries. The ProfileList fixture adds readers of the stored selection and
 * default, a canned three-profile load, and a PromptRecorder that records each box shown and
 * supplies queued button answers.
 */
#include "controllerfixture.h"
#include "runtime/text.h"
#include "ui/start/account/accountinformationpanel.h"
#include "ui/start/account/accountinformationwidget.h"

#include <QListWidget>
#include <QSettings>

#include <atomic>
#include <thread>

using PM = ConfigurationManager::ProfileManagerSettings;

namespace {

// The options of a listed profile, escaped as the service sends them inside "options".
QByteArray escapedOptions(const char* options) {
    // XMLItem::encode escapes the options XML, so it travels as text inside the <options> element
    // of a listed profile rather than as nested elements.
    return QByteArray(XMLItem::encode(String(options)).c_str());
}

// One profile of a "profiles_list", as the web service lists it.
QByteArray listed(int id, const char* name, bool standard,
                  const char* options = "<options><picture_quality>2</picture_quality></options>") {
    // The name goes through Text::encode and toLatin1, so it must come out as Latin-1, and
    // standard becomes "yes" or "no". The default options give picture quality 2, which tests read
    // back through getPictureQuality.
    return "<profile><id>" + QByteArray::number(id) + "</id><name>" +
           Text::encode(QString::fromUtf8(name)).toLatin1() + "</name><standard>" +
           (standard ? "yes" : "no") + "</standard><options>" + escapedOptions(options) +
           "</options></profile>";
}

// A null errCode leaves out <err_code> entirely, which gives a reply without a result code. A null
// profiles leaves out <profiles_list>, while an empty but non-null one still writes it:
// listReplyText("-1", QByteArray(), QByteArray("")) gives
// "<xml><err_code>-1</err_code><profiles_list></profiles_list></xml>". Features are inserted
// verbatim.
QByteArray listReplyText(const QByteArray& errCode, const QByteArray& features,
                         const QByteArray& profiles) {
    QByteArray reply = "<xml>";
    if (!errCode.isNull())
        reply += "<err_code>" + errCode + "</err_code>";
    reply += features;
    if (!profiles.isNull())
        reply += "<profiles_list>" + profiles + "</profiles_list>";
    return reply + "</xml>";
}

// Keeps list order and marks standard profiles with "*", so one comparison checks order, ids,
// names and flags. For example, standard profile 17 renamed by the store gives "17:Standard
// Profile*".
QStringList entriesOf(const QList<QSharedPointer<Profile>>& profiles) {
    QStringList names;
    for (const auto& profile : profiles)
        names.append(QStringLiteral("%1:%2%3")
                         .arg(profile->getID())
                         .arg(profile->getName())
                         .arg(profile->isStandard() ? "*" : ""));
    return names;
}

// Walks the features in featureNames order and lists only granted ones as "name=data". A granted
// feature without data gives "lock=", and an empty result means nothing is granted.
QStringList grantedIn(const Permissions& permissions) {
    QStringList granted;
    for (int i = 0; i < Permissions::FEATURE_COUNT; ++i)
        if (permissions.granted[i])
            granted.append(QString::fromLatin1(Permissions::featureNames[i]) + "=" +
                           permissions.data[i]);
    return granted;
}

// Grants only the chat feature, with data "c", which grantedIn shows as "chat=c".
const QByteArray kChatFeature = "<features><item><name>chat</name><data>c</data></item></features>";

} // namespace

class ProfileList : public ControllerTest {
protected:
    // Reads the selection straight from the INI settings file under the profiles group. The
    // fallback -100 marks a key that was never written, distinct from the ids -1 and 0 that the
    // tests expect.
    int storedSelection() {
        QSettings settings(home.settingsFile(), QSettings::IniFormat);
        return settings.value(PM::GROUP_PROFILES + "/" + PM::SELECTED_PROFILE_ID, -100).toInt();
    }
    void setStoredDefault(int id) { store().setDefaultProfile(id); }

    // A list reply naming a standard profile 10, "Beta" 20 and "Alpha" 30, answered and taken.
    void loadThreeProfiles() {
        // The standard profile is listed between the other two, so tests can see it moved to the
        // front. takeRequests then drops any requests the reply queued, so later checks start
        // empty.
        listReply(listReplyText("-1", kChatFeature,
                                listed(20, "Beta", false) + listed(10, "Std", true) +
                                    listed(30, "Alpha", false)));
        takeRequests();
    }

    // Answers must be queued before the reply that prompts; boxes keeps each shown box in order.
    PromptRecorder prompts;
};

// Before any reply the store reports nothing loaded, an empty list, selection -1, default id 0 and
// null pointers for both.
TEST_F(ProfileList, NothingBeforeTheFirstReply) {
    EXPECT_FALSE(store().isProfileLoaded());
    EXPECT_TRUE(store().getProfileList().isEmpty());
    EXPECT_EQ(store().getSelectedProfileID(), -1);
    EXPECT_TRUE(store().getSelectedProfile().isNull());
    EXPECT_EQ(store().getDefaultProfileID(), 0);
    EXPECT_TRUE(store().getDefaultProfile().isNull());
}

// A load is request kind 10 with its flag set. The body's uid is the username "ab" in the encoded
// form the request uses.
TEST_F(ProfileList, LoadRequestCarriesTheCommandAndTheAccount) {
    store().setAccountUsername(QStringLiteral("ab"));
    store().loadProfiles();
    const auto requests = takeRequests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0]->kind, 10);
    EXPECT_TRUE(requests[0]->flag);
    EXPECT_EQ(std::string(bodyItem(requests[0]).generate(-1, true).c_str()),
              "<xml cmd=\"PROFILES\" pcmd=\"load\" uid=\"00610062\"/>");
}

// An accepted reply with an empty list creates a local standard profile with id 0, selects and
// stores it, and sends it in a save request of kind 11. It shows no prompt and leaves the error
// panel hidden.
TEST_F(ProfileList, EmptyListCreatesSavesAndSelectsTheStandardProfile) {
    auto join = addPanel(Panel::PanelID::JoinSession);
    store().setErrorCallbackPanel(join);
    // QByteArray("") is non-null, so the reply holds an empty <profiles_list> rather than none.
    listReply(listReplyText("-1", QByteArray(), QByteArray("")));

    EXPECT_EQ(entriesOf(store().getProfileList()), QStringList({"0:Standard Profile*"}));
    EXPECT_TRUE(grantedIn(store().getPermissions()).isEmpty());
    EXPECT_EQ(storedSelection(), 0);
    EXPECT_TRUE(store().isProfileLoaded());
    EXPECT_FALSE(join->isVisible());
    EXPECT_TRUE(prompts.boxes.isEmpty());
    // Told once, with the complete list.
    EXPECT_EQ(join->profileListChanges, 1);

    const auto requests = takeRequests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0]->kind, 11);
    const XMLItem body = bodyItem(requests[0]);
    QStringList items;
    for (const XMLItem* item : body.subItems)
        items.append(QString::fromLatin1(item->name.c_str()));
    // The profile's fields come first, then the command fields, and id "0" marks a profile the
    // service has not numbered yet.
    EXPECT_EQ(items, QStringList({"name", "standard", "options", "cmd", "pcmd", "uid", "id"}));
    EXPECT_EQ(std::string(body.getSubItem("standard").value.c_str()), "yes");
    EXPECT_EQ(std::string(body.getSubItem("pcmd").value.c_str()), "save");
    EXPECT_EQ(std::string(body.getSubItem("id").value.c_str()), "0");

    // The service answers with the id it gave the profile: no box, and it is the selection.
    answer(requests[0], "<xml><err_code>-1</err_code><profile><id>57</id></profile></xml>");
    EXPECT_EQ(entriesOf(store().getProfileList()), QStringList({"57:Standard Profile*"}));
    EXPECT_TRUE(prompts.boxes.isEmpty());
    EXPECT_EQ(storedSelection(), 57);
    EXPECT_EQ(store().getSelectedProfileID(), 57);
    EXPECT_EQ(join->profileListChanges, 2);
}

// The listed standard profile is renamed "Standard Profile" whatever its listed name and moved to
// the front, and the selection follows it. No save request is sent, because the service already
// holds a standard profile.
TEST_F(ProfileList, ListedStandardProfileGoesFirstUnderTheStandardName) {
    listReply(listReplyText("-1", kChatFeature,
                            listed(20, "Beta", false) + listed(17, "Mein Profil", true)));
    EXPECT_EQ(entriesOf(store().getProfileList()), QStringList({"17:Standard Profile*", "20:Beta"}));
    EXPECT_EQ(storedSelection(), 17);
    EXPECT_EQ(store().getSelectedProfileID(), 17);
    EXPECT_EQ(store().getSelectedProfile()->getID(), 17);
    EXPECT_EQ(store().findStandardProfileID(), 17);
    // Index 1 is Beta, which was listed with the default options from listed, so quality 2 shows
    // the escaped options were parsed.
    EXPECT_EQ(store().getProfileList()[1]->getPictureQuality(), 2);
    EXPECT_EQ(grantedIn(store().getPermissions()), QStringList({"chat=c"}));
    EXPECT_TRUE(takeRequests().isEmpty());
}

// A stored default that is in the list, here 30, is selected instead of the standard profile.
TEST_F(ProfileList, StoredDefaultWinsWhenTheListHasIt) {
    setStoredDefault(30);
    loadThreeProfiles();
    EXPECT_EQ(storedSelection(), 30);
    EXPECT_EQ(store().getDefaultProfile()->getName(), "Alpha");

    // A default naming no listed profile is ignored.
    setStoredDefault(99);
    loadThreeProfiles();
    EXPECT_EQ(storedSelection(), 10);
    EXPECT_EQ(store().getDefaultProfileID(), 99);
    EXPECT_TRUE(store().getDefaultProfile().isNull());
}

// Each standard profile read goes in front of those already placed, so 1 then 3 gives order 3, 1.
// findStandardProfile returns the first, 3, which is also the selection.
TEST_F(ProfileList, TwoStandardProfilesBothGoFirstTheLastReadInFront) {
    listReply(listReplyText("-1", QByteArray(),
                            listed(1, "One", true) + listed(2, "Plain", false) +
                                listed(3, "Three", true)));
    EXPECT_EQ(entriesOf(store().getProfileList()),
              QStringList({"3:Standard Profile*", "1:Standard Profile*", "2:Plain"}));
    EXPECT_EQ(store().findStandardProfile()->getID(), 3);
    EXPECT_EQ(storedSelection(), 3);
}

// With no standard profile listed, a local one with id 0 is put first and selected.
TEST_F(ProfileList, ProfilesWithoutAStandardOneGetALocalStandardProfile) {
    listReply(listReplyText("-1", QByteArray(), listed(5, "Five", false)));
    EXPECT_EQ(entriesOf(store().getProfileList()), QStringList({"0:Standard Profile*", "5:Five"}));
    EXPECT_EQ(store().getSelectedProfileID(), 0);
    // Only an account without any profile sends its new standard profile.
    EXPECT_TRUE(takeRequests().isEmpty());
}

// A reply without err_code counts as a failure, so the list is not marked loaded. It still
// rebuilds from profiles_list, adding the local standard profile, and permissions end empty
// although the earlier reply granted chat.
TEST_F(ProfileList, ReplyWithoutResultCodeIsAFailureThatStillRebuildsTheList) {
    loadThreeProfiles();
    listReply(listReplyText(QByteArray(), QByteArray(), listed(7, "Seven", false)));
    EXPECT_FALSE(store().isProfileLoaded());
    EXPECT_EQ(entriesOf(store().getProfileList()), QStringList({"0:Standard Profile*", "7:Seven"}));
    EXPECT_TRUE(grantedIn(store().getPermissions()).isEmpty());
    EXPECT_TRUE(takeRequests().isEmpty());

    // The same with nothing listed at all: the standard profile is made but not sent.
    listReply(listReplyText("3", QByteArray(), QByteArray()));
    EXPECT_FALSE(store().isProfileLoaded());
    EXPECT_EQ(entriesOf(store().getProfileList()), QStringList({"0:Standard Profile*"}));
    EXPECT_EQ(storedSelection(), 0);
    EXPECT_TRUE(takeRequests().isEmpty());
}

// Element names are matched case-sensitively, so <Features> is ignored and chat stays granted.
// <features> replaces the permissions with lock alone, with empty data because its item has no
// <data>. The item element here is named <i>.
TEST_F(ProfileList, FeaturesSpeltInOtherCaseLeaveThePreviousPermissions) {
    loadThreeProfiles();
    listReply(listReplyText("-1", "<Features><i><name>lock</name></i></Features>",
                            listed(10, "Std", true)));
    EXPECT_EQ(grantedIn(store().getPermissions()), QStringList({"chat=c"}));
    listReply(listReplyText("-1", "<features><i><name>lock</name></i></features>",
                            listed(10, "Std", true)));
    EXPECT_EQ(grantedIn(store().getPermissions()), QStringList({"lock="}));
}

// A failed reply ("0") with the account panel as error panel sets the widget's error flag, shows
// that panel and hides the others. Permissions are still taken from the reply's features.
TEST_F(ProfileList, FailedReplyBringsTheAccountPanelBackInItsFailedSignInState) {
    auto account = addPanel<AccountInformationPanel>();
    auto join = addPanel(Panel::PanelID::JoinSession);
    auto chat = addPanel(Panel::PanelID::Chat);
    // The widget is created before the reply so its error flag can be read afterwards.
    account->createWidget(nullptr);
    join->showPanel();
    chat->showPanel();
    store().setErrorCallbackPanel(account);
    store().setCallbackPanel(join);

    listReply(listReplyText("0", kChatFeature, listed(10, "Std", true)));
    auto* widget = qobject_cast<AccountInformationWidget*>(account->getWidget());
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isShowErrorMessage());
    EXPECT_TRUE(account->isVisible());
    EXPECT_FALSE(chat->isVisible());
    // Hidden with the others; the callback panel shows again once the reply has been handled.
    EXPECT_TRUE(join->isVisible());
    EXPECT_FALSE(store().isProfileLoaded());
    // Told twice: at the failure, and with the rebuilt list.
    EXPECT_EQ(chat->profileListChanges, 2);
    EXPECT_EQ(grantedIn(store().getPermissions()), QStringList({"chat=c"}));

    // Both hooks are gone: the next failure shows nothing.
    account->hidePanel();
    widget->setShowErrorMessage(false);
    listReply(listReplyText("0", QByteArray(), QByteArray()));
    EXPECT_FALSE(account->isVisible());
    EXPECT_FALSE(widget->isShowErrorMessage());
}

// Any error panel other than the account panel is shown on failure without hiding the panels
// already visible.
TEST_F(ProfileList, FailedReplyShowsAnotherErrorPanelWithoutHidingTheRest) {
    auto join = addPanel(Panel::PanelID::JoinSession);
    auto chat = addPanel(Panel::PanelID::Chat);
    chat->showPanel();
    store().setErrorCallbackPanel(join);
    listReply(listReplyText("2", QByteArray(), QByteArray()));
    EXPECT_TRUE(join->isVisible());
    EXPECT_TRUE(chat->isVisible());

    // A successful reply leaves the error panel alone and forgets it.
    join->hidePanel();
    store().setErrorCallbackPanel(join);
    loadThreeProfiles();
    EXPECT_FALSE(join->isVisible());
    listReply(listReplyText("2", QByteArray(), QByteArray()));
    EXPECT_FALSE(join->isVisible());
}

// The callback panel is shown once after a successful reply and then dropped, so a second reply
// does not show it again.
TEST_F(ProfileList, CallbackPanelIsShownAfterTheReply) {
    auto join = addPanel(Panel::PanelID::JoinSession);
    store().setCallbackPanel(join);
    loadThreeProfiles();
    EXPECT_TRUE(join->isVisible());
    EXPECT_EQ(join->profileListChanges, 1);
    join->hidePanel();
    loadThreeProfiles();
    EXPECT_FALSE(join->isVisible());
}

// A save request carries the encoded name and the id 20. The reply carries no <profile>, so only a
// confirmation box follows and 20 becomes the stored selection.
TEST_F(ProfileList, SavingAKnownProfileConfirmsAndSelectsIt) {
    loadThreeProfiles();
    store().findProfile(20)->setName(QStringLiteral("Gamma"));
    store().saveProfile(20);
    const auto requests = takeRequests();
    ASSERT_EQ(requests.size(), 1);
    const XMLItem body = bodyItem(requests[0]);
    EXPECT_EQ(Text::decode(body.getSubItem("name").value), "Gamma");
    EXPECT_EQ(std::string(body.getSubItem("id").value.c_str()), "20");

    answer(requests[0], "<xml><err_code>-1</err_code></xml>");
    ASSERT_EQ(prompts.boxes.size(), 1);
    const PromptRecorder::Box& box = prompts.boxes[0];
    EXPECT_EQ(box.text, "Profile has been saved successfully.");
    EXPECT_EQ(box.title, "Pandello+");
    EXPECT_EQ(box.parent, window.data());
    // A dialog with a title bar and no buttons of its own (the system menu is Qt's addition): as a
    // dialog it stays above a main window kept on top.
    EXPECT_EQ(box.flags & Qt::WindowType_Mask, Qt::Dialog);
    // Masking out the window type and the system menu leaves only the title hint, so the box adds
    // no close, minimise or maximise hints.
    EXPECT_EQ(box.flags & ~(Qt::WindowType_Mask | Qt::WindowSystemMenuHint), Qt::WindowTitleHint);
    EXPECT_EQ(box.modality, Qt::ApplicationModal);
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_EQ(storedSelection(), 20);
}

// createNewProfileFromCurrent copies the options of profile 30 into a new non-standard profile
// with id 0. The reply's id 31 renumbers that same object, becomes the selection and notifies the
// panels once.
TEST_F(ProfileList, SavingANewProfileTakesTheIdTheServiceGives) {
    loadThreeProfiles();
    auto panel = addPanel(Panel::PanelID::JoinSession);
    QSharedPointer<Profile> copy =
        store().createNewProfileFromCurrent(QStringLiteral("Copy of Alpha"), 30);
    EXPECT_EQ(copy->getID(), 0);
    EXPECT_FALSE(copy->isStandard());
    EXPECT_EQ(copy->getPictureQuality(), 2);
    store().saveProfile(0);
    const auto requests = takeRequests();
    ASSERT_EQ(requests.size(), 1);
    answer(requests[0], "<xml><err_code>-1</err_code><profile><id>31</id></profile></xml>");
    EXPECT_EQ(copy->getID(), 31);
    EXPECT_EQ(prompts.texts(), QStringList({"Profile has been saved successfully."}));
    EXPECT_EQ(storedSelection(), 31);
    EXPECT_EQ(panel->profileListChanges, 1);

    // A reply for a new profile the list no longer holds changes nothing.
    store().createNewProfile(QStringLiteral("Gone"), false);
    store().saveProfile(0);
    const auto again = takeRequests();
    ASSERT_EQ(again.size(), 1);
    store().deleteProfileSettings(0);
    answer(again[0], "<xml><err_code>-1</err_code><profile><id>32</id></profile></xml>");
    EXPECT_EQ(prompts.boxes.size(), 1);
    EXPECT_EQ(storedSelection(), 31);
    EXPECT_EQ(panel->profileListChanges, 1);
}

// Two profiles share id 0 here, so the save passes the pointer. The reply's 44 must land on the
// profile that was sent, leaving the standard profile at id 0 with its name.
TEST_F(ProfileList, ANewProfileBesideTheLocalStandardProfileIsSentAndNumberedItself) {
    // A refused list leaves the standard profile made here, with id 0 and unsaved.
    listReply(listReplyText("3", kChatFeature, QByteArray()));
    const QSharedPointer<Profile> standard = store().findStandardProfile();
    ASSERT_TRUE(standard);
    EXPECT_EQ(standard->getID(), 0);
    const QSharedPointer<Profile> team = store().createNewProfile(QStringLiteral("Team"), false);
    store().saveProfile(team);
    const auto requests = takeRequests();
    ASSERT_EQ(requests.size(), 1);
    const XMLItem body = bodyItem(requests[0]);
    EXPECT_EQ(Text::decode(body.getSubItem("name").value), "Team");
    EXPECT_EQ(std::string(body.getSubItem("standard").value.c_str()), "no");
    answer(requests[0], "<xml><err_code>-1</err_code><profile><id>44</id></profile></xml>");
    EXPECT_EQ(team->getID(), 44);
    EXPECT_EQ(standard->getID(), 0);
    EXPECT_EQ(standard->getName(), "Standard Profile");
    EXPECT_EQ(storedSelection(), 44);
}

// An id with no profile in the list sends nothing.
TEST_F(ProfileList, SavingAnUnknownIdSendsNothing) {
    loadThreeProfiles();
    store().saveProfile(99);
    EXPECT_TRUE(takeRequests().isEmpty());
}

// Error code 4 on a save brings up a warning with Retry and Cancel. Answering Retry sends the same
// save again, kind 11 with id 20.
TEST_F(ProfileList, FailedSaveRetriedSendsAgainAndCancelledKeepsTheProfile) {
    loadThreeProfiles();
    auto editor = addPanel<ProfileManagerTestPanel>();
    editor->createWidget(window->centralWidget());
    auto* list = qobject_cast<ProfileManagerWidget*>(editor->getWidget())->profileList();
    store().findProfile(20)->setName(QStringLiteral("Edited"));

    store().saveProfile(20);
    auto requests = takeRequests();
    ASSERT_EQ(requests.size(), 1);
    // Only one answer is queued, so the box after the retried save ends cancelled.
    prompts.answers = {QMessageBox::Retry};
    answer(requests[0], "<xml><err_code>4</err_code></xml>");
    ASSERT_EQ(prompts.boxes.size(), 1);
    EXPECT_EQ(prompts.boxes[0].text, "Unable to save the profile.");
    EXPECT_EQ(prompts.boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(prompts.boxes[0].buttons, QMessageBox::Retry | QMessageBox::Cancel);
    requests = takeRequests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0]->kind, 11);
    EXPECT_EQ(std::string(bodyItem(requests[0]).getSubItem("id").value.c_str()), "20");
    // Not rebuilt while the save is retried: the editor still shows the list it was built with.
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), "Beta");

    // Cancelled: the profile stays with the user's change, and the editor shows the list anew.
    answer(requests[0], "<xml></xml>");
    EXPECT_EQ(prompts.boxes.size(), 2);
    EXPECT_EQ(store().findProfile(20)->getName(), "Edited");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "Standard Profile");
    EXPECT_EQ(list->item(1)->text(), "Alpha");
    EXPECT_EQ(list->item(2)->text(), "Edited");
    // The editor row keeps the profile id in Qt::UserRole, so the row stays tied to profile 20
    // after the rename.
    EXPECT_EQ(list->item(2)->data(Qt::UserRole).toInt(), 20);
    EXPECT_TRUE(takeRequests().isEmpty());

    // The next list reply brings back what the service keeps.
    loadThreeProfiles();
    EXPECT_EQ(store().findProfile(20)->getName(), "Beta");
}

// No username is set here, so the delete request's uid is empty. Success removes profile 30
// locally, shows an information box, rebuilds the editor list and notifies once more.
TEST_F(ProfileList, DeletingRemovesTheProfileAndRebuildsTheEditor) {
    loadThreeProfiles();
    auto editor = addPanel<ProfileManagerTestPanel>();
    editor->createWidget(window->centralWidget());
    auto* list = qobject_cast<ProfileManagerWidget*>(editor->getWidget())->profileList();
    // The editor's construction tells the panels once.
    const int changesBefore = editor->profileListChanges;

    store().deleteProfile(30);
    const auto requests = takeRequests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(std::string(bodyItem(requests[0]).generate(-1, true).c_str()),
              "<xml cmd=\"PROFILES\" pcmd=\"delete\" uid=\"\" id=\"30\"/>");
    answer(requests[0], "<xml><err_code>-1</err_code></xml>");
    EXPECT_EQ(entriesOf(store().getProfileList()), QStringList({"10:Standard Profile*", "20:Beta"}));
    ASSERT_EQ(prompts.boxes.size(), 1);
    EXPECT_EQ(prompts.boxes[0].text, "Profile deleted successfully.");
    EXPECT_EQ(prompts.boxes[0].icon, QMessageBox::Information);
    EXPECT_EQ(prompts.boxes[0].buttons, QMessageBox::Ok);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), "Beta");
    EXPECT_EQ(editor->profileListChanges, changesBefore + 1);
}

// Error code 1 on a delete prompts Retry and Cancel, and Retry resends a kind 12 request. The
// second failure, with no answer queued, changes nothing and sends nothing.
TEST_F(ProfileList, FailedDeleteRetriedSendsAgainAndCancelledChangesNothing) {
    loadThreeProfiles();
    store().deleteProfile(20);
    auto requests = takeRequests();
    prompts.answers = {QMessageBox::Retry};
    answer(requests[0], "<xml><err_code>1</err_code></xml>");
    EXPECT_EQ(prompts.texts(), QStringList({"Profile could not be deleted from the server."}));
    EXPECT_EQ(prompts.boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(prompts.boxes[0].buttons, QMessageBox::Retry | QMessageBox::Cancel);
    requests = takeRequests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0]->kind, 12);

    answer(requests[0], "<xml><err_code>1</err_code></xml>");
    EXPECT_EQ(prompts.boxes.size(), 2);
    EXPECT_EQ(store().getProfileList().size(), 3);
    EXPECT_TRUE(takeRequests().isEmpty());
}

// Each request kind gets its own transport error. For kind 11 the answer passes NO_CONNECTION + 1
// and the log must show "code 11, err:2" once. Every failure hides the panels and keeps the list,
// loaded flag and permissions, with no prompt.
TEST_F(ProfileList, TransportFailureHidesThePanelsAndKeepsEverything) {
    loadThreeProfiles();
    auto join = addPanel(Panel::PanelID::JoinSession);
    auto chat = addPanel(Panel::PanelID::Chat);
    join->showPanel();
    chat->showPanel();
    store().setCallbackPanel(chat);
    LogCapture log;
    for (int code : {10, 11, 12}) {
        if (code == 10)
            store().loadProfiles();
        else if (code == 11)
            store().saveProfile(20);
        else
            store().deleteProfile(20);
        const auto requests = takeRequests();
        ASSERT_EQ(requests.size(), 1);
        answer(requests[0], "", CommThread::NO_CONNECTION + (code - 10));
        EXPECT_EQ(
            log.count(QStringLiteral("ConfigurationManager::onCommThreadError: code %1, err:%2")
                          .arg(code)
                          .arg(code - 9)),
            1);
        EXPECT_FALSE(join->isVisible());
        EXPECT_FALSE(chat->isVisible());
        // join is shown again so the next kind checks hiding afresh.
        join->showPanel();
    }
    EXPECT_EQ(store().getProfileList().size(), 3);
    EXPECT_TRUE(store().isProfileLoaded());
    EXPECT_EQ(grantedIn(store().getPermissions()), QStringList({"chat=c"}));
    EXPECT_TRUE(prompts.boxes.isEmpty());
    // The callback panel still waits for the next reply.
    chat->hidePanel();
    loadThreeProfiles();
    EXPECT_TRUE(chat->isVisible());
}

// Every list reply, failed or not, logs onXMLRead and the features line, so each count is 2. The
// errCode 0 line appears only once, for the failed second reply.
TEST_F(ProfileList, TheControllerHearsOfEveryListReply) {
    LogCapture log;
    loadThreeProfiles();
    listReply(listReplyText("0", QByteArray(), QByteArray()));
    EXPECT_EQ(log.count(QStringLiteral("Vesk::onXMLRead")), 2);
    EXPECT_EQ(log.count(QStringLiteral("ConfigurationManager::onLoadResponse: errCode: 0")), 1);
    EXPECT_EQ(log.count(QStringLiteral("LOADED FEATURES LIST ")), 2);
}

// A profile created as standard goes in front, so B precedes A.
TEST_F(ProfileList, ListOperationsInMemory) {
    QSharedPointer<Profile> a = store().createNewProfile(QStringLiteral("A"), false);
    QSharedPointer<Profile> b = store().createNewProfile(QStringLiteral("B"), true);
    EXPECT_EQ(entriesOf(store().getProfileList()), QStringList({"0:B*", "0:A"}));
    a->setID(5);
    Profile five;
    five.setID(5);
    five.setName(QStringLiteral("Five"));
    store().insertProfile(five);
    // findProfileByNameAndId needs both the name and the id to match, and the name comparison is
    // case-sensitive.
    EXPECT_EQ(store().findProfileByNameAndId(QStringLiteral("Five"), 5)->getName(), "Five");
    EXPECT_TRUE(store().findProfileByNameAndId(QStringLiteral("five"), 5).isNull());
    EXPECT_TRUE(store().findProfileByNameAndId(QStringLiteral("B"), 5).isNull());
    // With two profiles sharing id 5, findProfile returns a, the one ahead in the list.
    EXPECT_EQ(store().findProfile(5), a);
    // Both profiles with id 5 are removed, leaving only B.
    store().deleteProfileSettings(5);
    EXPECT_EQ(entriesOf(store().getProfileList()), QStringList({"0:B*"}));
    EXPECT_EQ(store().findStandardProfile(), b);

    // A copy of an unknown profile is a default profile.
    QSharedPointer<Profile> fresh = store().createNewProfileFromCurrent(QStringLiteral("N"), 77);
    EXPECT_EQ(fresh->getPictureQuality(), 3);
    EXPECT_EQ(entriesOf(store().getProfileList()), QStringList({"0:B*", "0:N"}));
    // None of these in-memory operations queues a request.
    EXPECT_TRUE(takeRequests().isEmpty());
}

// A join on the session worker reads the selected profile while a reply on the GUI thread
// rebuilds the list: every read finds the standard profile or, between clearing and refilling,
// nothing, and never a list in the middle of its change.
TEST_F(ProfileList, ProfilesAreReadOnAnotherThreadWhileRepliesRebuildTheList) {
    loadThreeProfiles();
    std::atomic<bool> done{false};
    std::atomic<int> reads{0};
    std::atomic<int> strange{0};
    // The reader counts a found profile whose id is not 10, or a standard id other than 10 or -1
    // (nothing found), as strange.
    std::thread reader([&] {
        while (!done.load()) {
            const QSharedPointer<Profile> selected = store().findProfile(10);
            const int standard = store().findStandardProfileID();
            if ((selected && selected->getID() != 10) || (standard != 10 && standard != -1))
                ++strange;
            ++reads;
        }
    });
    // Each of the 200 replies clears and refills the list while the reader runs.
    for (int i = 0; i < 200; ++i)
        listReply(listReplyText("-1", kChatFeature,
                                listed(20, "Beta", false) + listed(10, "Std", true) +
                                    listed(30, "Alpha", false)));
    done = true;
    reader.join();
    // reads above zero shows the reader ran its loop at least once.
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(strange.load(), 0);
    EXPECT_EQ(entriesOf(store().getProfileList()),
              QStringList({"10:Standard Profile*", "20:Beta", "30:Alpha"}));
}
