// The profile manager in a main window: its list, selection, default row, create, edit, save,
// delete and make-default; the two faces' heights; the feature-locked box; the editor tabs under
// the account's permissions; a new profile saved beside a local standard profile.
#include "config/permissions.h"
#include "runtime/xmlitem.h"
#include "tests/ui/start/account/accountfixture.h"
#include "ui/shell/inputwidgets.h"
#include "ui/start/account/profilemanagerwidget.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <iterator>
#include <vector>

namespace {

// Grants only the listed features; every other feature keeps what a default-built Permissions
// holds.
Permissions grantedOnly(std::initializer_list<Permissions::Feature> features) {
    Permissions permissions;
    for (Permissions::Feature feature : features)
        permissions.granted[feature] = true;
    return permissions;
}

// Grants every feature through the constructor taking a full array of FEATURE_COUNT flags.
Permissions grantedAll() {
    std::array<bool, Permissions::FEATURE_COUNT> all;
    all.fill(true);
    return Permissions(all);
}

} // namespace

// A main window's profile panel opened over three profiles: 10 standard, 20 "beta" and 30 "Alpha",
// with 30 as the default.
class ProfileManager : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        // All permissions are set before the panel opens, so editor groups stay whole unless a
        // test narrows them.
        store->setPermissionsForTests(grantedAll());
        // As the store holds a list reply: the standard profile first, the others as listed.
        loadProfiles({{"*Standard", 10}, {"beta", 20}, {"Alpha", 30}});
        store->setDefaultProfile(30);
        // showPanel starts an opening. The wait serves events for up to 3000 ms until the manager
        // exists and is visible and the panel has stopped processing. The assertion ends the test
        // if the manager never appears.
        profiles->showPanel();
        // Until the panel has finished sliding open.
        serveEventsUntil(
            [this] { return manager() && manager()->isVisible() && !profiles->isProcessing(); },
            3000);
        ASSERT_NE(manager(), nullptr);
    }
    ProfileManagerWidget* manager() { return profiles->managerWidget(); }
    QListWidget* list() { return manager()->profileList(); }
    // Controls default to QToolButton, the type of the list's buttons; other widgets name their
    // type.
    template <typename T = QToolButton> T* control(const char* name) {
        return child<T>(manager(), name);
    }
    QStringList rows() {
        QStringList names;
        for (int row = 0; row < list()->count(); ++row)
            names << list()->item(row)->text();
        return names;
    }
    // Clicks the centre of the row's rectangle in the viewport, so the selection goes through the
    // mouse path. The tests show a keyboard move does not store it.
    void clickRow(int row) {
        QListWidgetItem* item = list()->item(row);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(item).center());
    }
    int selectedStored() { return stored("profiles/selected_profile_Id").toInt(); }
    // Answers a save as code 11 with err_code -1 and the new id. An assertion failing inside this
    // void helper leaves only the helper, so the reply is then never delivered.
    void answerSave(int newId) {
        XMLItem reply;
        ASSERT_TRUE(reply.parse(QStringLiteral("<xml><err_code>-1</err_code><profile><id>%1</id>"
                                               "</profile></xml>")
                                    .arg(newId)
                                    .toLatin1()
                                    .constData()));
        store->onCommThreadResponse(11, reply, 0);
    }
};

// The standard profile comes first under its display name, then Alpha before beta, reversing their
// loaded order. Only the default row, 30, is tinted 245,220,210.
TEST_F(ProfileManager, ListsTheStandardProfileFirstAndMarksTheDefault) {
    EXPECT_EQ(rows(), QStringList({"Standard Profile", "Alpha", "beta"}));
    EXPECT_EQ(list()->item(0)->data(Qt::UserRole).toInt(), 10);
    EXPECT_TRUE(list()->item(0)->data(ProfileManagerWidget::StandardRole).toBool());
    EXPECT_FALSE(list()->item(1)->data(ProfileManagerWidget::StandardRole).toBool());
    EXPECT_EQ(list()->item(1)->background().color(), QColor(245, 220, 210));
    EXPECT_EQ(list()->item(0)->background().color(), QColor(Qt::white));
    EXPECT_EQ(list()->item(2)->background().color(), QColor(Qt::white));
    EXPECT_EQ(manager()->getDefaultProfileName(), "Alpha");
    EXPECT_EQ(profiles->getStyleName(), "profile_manager");
    EXPECT_EQ(profiles->getToolbarTooltip(), "Profile Manager");
}

// Only the standard row is translated; names users gave pass through untouched.
TEST_F(ProfileManager, ALanguageChangeNamesTheStandardProfileInItAndKeepsTheOthers) {
    {
        MarkingTranslator language("QObject");
        QCoreApplication::processEvents();
        EXPECT_EQ(rows(), QStringList({"~Standard Profile", "Alpha", "beta"}));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(rows(), QStringList({"Standard Profile", "Alpha", "beta"}));
}

// The click on row 0 stores 10. The Down key moves to row 1 and enables Delete, yet 10 stays
// stored.
TEST_F(ProfileManager, AClickStoresTheSelectionAKeyboardMoveDoesNot) {
    store->setSelectedProfile(20);
    clickRow(0);
    EXPECT_EQ(selectedStored(), 10);
    EXPECT_FALSE(control("m_Delete")->isEnabled());
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(list()->currentRow(), 1);
    EXPECT_TRUE(control("m_Delete")->isEnabled());
    EXPECT_EQ(selectedStored(), 10);
}

// The standard profile cannot be renamed or deleted but can be saved. Cancel returns to the list
// face and height without sending anything.
TEST_F(ProfileManager, EditingTheStandardProfileKeepsItsNameAndDelete) {
    clickRow(0);
    control("m_Edit")->click();
    EXPECT_FALSE(manager()->isListMode());
    auto* name = control<QCustomLineEdit>("m_lineEditProfileName");
    EXPECT_EQ(name->text(), "Standard Profile");
    EXPECT_TRUE(name->isReadOnly());
    EXPECT_FALSE(control("m_Delete")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("m_Save")->isEnabled());
    EXPECT_EQ(manager()->height(), manager()->editModeHeight());
    control<QPushButton>("m_Cancel")->click();
    EXPECT_TRUE(manager()->isListMode());
    EXPECT_EQ(manager()->height(), manager()->listModeHeight());
    EXPECT_TRUE(saves.isEmpty());
}

// New clears both the selection and the name. Save follows whether the name holds text, checked
// after typing one character and after erasing it.
TEST_F(ProfileManager, NewKeepsSaveDisabledUntilACharacter) {
    control("m_New")->click();
    auto* name = control<QCustomLineEdit>("m_lineEditProfileName");
    auto* save = control<QPushButton>("m_Save");
    EXPECT_EQ(name->text(), "");
    EXPECT_FALSE(name->isReadOnly());
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(list()->currentItem(), nullptr);
    QTest::keyClick(name, Qt::Key_T);
    EXPECT_TRUE(save->isEnabled());
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_FALSE(save->isEnabled());
}

// The click answered No sends nothing. The click answered Yes sends id 20, but the row stays until
// the code 12 reply for 20 comes back with err_code -1.
TEST_F(ProfileManager, DeleteAsksAndTheRowStaysUntilTheReply) {
    clickRow(2);
    answer = QMessageBox::No;
    control("m_Delete")->click();
    EXPECT_EQ(boxes, QStringList({"Are you sure you want to delete the profile: beta"}));
    EXPECT_TRUE(deletes.isEmpty());
    answer = QMessageBox::Yes;
    control("m_Delete")->click();
    EXPECT_EQ(deletes, QList<int>({20}));
    EXPECT_EQ(rows(), QStringList({"Standard Profile", "Alpha", "beta"}));
    XMLItem reply;
    ASSERT_TRUE(reply.parse("<xml><err_code>-1</err_code></xml>"));
    store->onCommThreadResponse(12, reply, 20);
    EXPECT_EQ(rows(), QStringList({"Standard Profile", "Alpha"}));
}

// Make default writes the default and the selected id, both 20, to the settings and moves the tint
// from row 1 to row 2, with no save or delete request.
TEST_F(ProfileManager, MakeDefaultChangesTheSettingsAndColoursOnly) {
    clickRow(2);
    control("m_makeDefault")->click();
    EXPECT_EQ(stored("profiles/default_profile_Id").toInt(), 20);
    EXPECT_EQ(selectedStored(), 20);
    EXPECT_EQ(list()->item(2)->background().color(), QColor(245, 220, 210));
    EXPECT_EQ(list()->item(1)->background().color(), QColor(Qt::white));
    EXPECT_TRUE(saves.isEmpty());
    EXPECT_TRUE(deletes.isEmpty());
}

// While the panel is processing, setEditMode records the edit height as the original height but
// leaves the size as it was. With the panel hidden, it records the edit height as both original
// and current height.
TEST_F(ProfileManager, FaceHeightsAreOnlyStoredWhileHiddenOrBusy) {
    const int list = manager()->height();
    profiles->setProcessing(true);
    manager()->setEditMode();
    EXPECT_EQ(manager()->height(), list);
    EXPECT_EQ(manager()->getOriginalHeight(), manager()->editModeHeight());
    profiles->setProcessing(false);
    manager()->setListMode();
    profiles->hidePanel();
    manager()->setEditMode();
    EXPECT_EQ(manager()->getOriginalHeight(), manager()->editModeHeight());
    EXPECT_EQ(manager()->getCurrentHeight(), manager()->editModeHeight());
}

TEST_F(ProfileManager, TheFeatureLockedBoxCoversTheList) {
    auto* box = control<QFrame>("m_frameMFMessageBox");
    // The locked box stays enabled over a disabled list; its label links to the pricing page with
    // the UI language.
    manager()->disableAllExceptMFMessageBox(true);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_FALSE(control<QFrame>("m_frameProfileList")->isEnabled());
    EXPECT_TRUE(child<QLabel>(box, "m_MFMessageBox")
                    ->text()
                    .contains("<a href=\"https://127.0.0.1:9/jump/pricing?uilang="));
    manager()->disableAllExceptMFMessageBox(false);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(control<QFrame>("m_frameProfileList")->isEnabled());
}

// The standard profile is remade locally as id 0, then "Team" is saved as a new profile, also id
// 0. Reply id 77 goes to Team only, and the standard profile keeps id 0 and its name.
TEST_F(ProfileManager, ANewProfileBesideALocalStandardProfileKeepsItsOwnId) {
    store->deleteProfileSettings(10);
    store->createNewProfile(QStringLiteral("Standard Profile"), true);
    manager()->updateProfileList();
    control("m_New")->click();
    QTest::keyClicks(control<QCustomLineEdit>("m_lineEditProfileName"), "Team");
    control<QPushButton>("m_Save")->click();
    EXPECT_EQ(saves, QStringList({"Team:0"}));
    EXPECT_EQ(store->findStandardProfile()->getName(), "Standard Profile");
    answerSave(77);
    EXPECT_EQ(store->findProfile(77)->getName(), "Team");
    EXPECT_EQ(store->findStandardProfile()->getID(), 0);
    // The panel rebuilds its list on the notice: the saved profile's row is there.
    EXPECT_TRUE(rows().contains("Team"));
    EXPECT_EQ(selectedStored(), 77);
}

// ---- The editor tabs ----

class ProfileEditor : public ProfileManager {
protected:
    // beta is id 20, shown in the third row.
    QSharedPointer<Profile> beta() { return store->findProfile(20); }
    // Selects by click, then opens the editor, so the editor fills from that row's profile.
    void edit(int row) {
        clickRow(row);
        control("m_Edit")->click();
    }
    QGroupBox* group(const char* name) {
        return manager()->findChild<QGroupBox*>(QLatin1String(name));
    }
    // A group that was not built gives an empty list instead of a crash; texts come in child
    // order.
    QStringList boxesOf(QGroupBox* box) {
        QStringList texts;
        if (box)
            for (QCheckBox* check : box->findChildren<QCheckBox*>())
                texts << check->text();
        return texts;
    }
};

// With only speed control granted, the application group hides and the configuration group takes
// its place. Saving still writes the application values the profile held: desktop off, the rest
// on.
TEST_F(ProfileEditor, WithoutApplicationSelectionTheGroupHidesAndValuesAreStillWritten) {
    store->setPermissionsForTests(grantedOnly({Permissions::SPEED_CONTROL}));
    beta()->getApplicationSelectionPreferences()->setDesktopIsVisible(false);
    edit(2);
    auto* apps = control<QGroupBox>("m_grpApplication");
    auto* config = control<QGroupBox>("m_grpConfiguration");
    EXPECT_TRUE(apps->isHidden());
    EXPECT_EQ(config->pos(), apps->pos());
    control<QPushButton>("m_Save")->click();
    const ApplicationSelectionPreferences* written = beta()->getApplicationSelectionPreferences();
    EXPECT_TRUE(written->showNewApps());
    EXPECT_FALSE(written->isDesktopVisible());
    EXPECT_TRUE(written->areTaskbarAndSystemVisible());
    EXPECT_TRUE(written->isWallpaperVisible());
    EXPECT_TRUE(written->isCorvantaVisible());
    EXPECT_EQ(saves, QStringList({"beta:20"}));

    // Granting all and reopening shows the group again with configuration below it, so each fill
    // redoes the layout.
    store->setPermissionsForTests(grantedAll());
    edit(2);
    EXPECT_FALSE(apps->isHidden());
    EXPECT_GT(config->y(), apps->y());
}

// Without speed control the quality group is greyed, yet it shows and saves back the profile's
// value 1.
TEST_F(ProfileEditor, WithoutSpeedControlTheQualityIsGreyedAndWrittenBack) {
    store->setPermissionsForTests(grantedOnly({Permissions::APPLICATION_SELECTION}));
    beta()->setPictureQuality(1);
    edit(2);
    EXPECT_FALSE(control<QGroupBox>("m_grpQuality")->isEnabled());
    EXPECT_EQ(control<PictureQualitySlider>("m_sliderQuality")->value(), 1);
    control<QPushButton>("m_Save")->click();
    EXPECT_EQ(beta()->getPictureQuality(), 1);
}

// With only the pointer granted, the presenter and direction groups are not built and the viewer
// group keeps three boxes. Saving clears every presenter feature and viewer file transfer and
// recording, but keeps participant list and pointer.
TEST_F(ProfileEditor, OnlyThePointerLeavesAViewerGroupOfThree) {
    store->setPermissionsForTests(grantedOnly({Permissions::POINTER}));
    edit(2);
    EXPECT_EQ(group("m_grpPresenter"), nullptr);
    EXPECT_EQ(group("m_grpDirection"), nullptr);
    EXPECT_EQ(boxesOf(group("m_grpViewer")),
              QStringList({"Participant List", "Notifications", "Pointer"}));
    control<QPushButton>("m_Save")->click();
    const PresenterFeatures* presenter = beta()->getPresenterFeatures();
    EXPECT_FALSE(presenter->isFileTransferAllowed() || presenter->isWhiteboardAllowed() ||
                 presenter->isRecordingAllowed() || presenter->areNotificationsAllowed() ||
                 presenter->isChatAllowed());
    const ViewerFeatures* viewer = beta()->getViewerFeatures();
    EXPECT_FALSE(viewer->isFileTransferAllowed());
    EXPECT_FALSE(viewer->isRecordingAllowed());
    EXPECT_TRUE(viewer->isParticipantListAllowed());
    EXPECT_TRUE(viewer->isPointerAllowed());
}

// A new profile starts at quality 3 with every application choice on and the three configuration
// choices off. Every presenter and viewer box starts on, and the first of four directions is
// selected.
TEST_F(ProfileEditor, ANewProfileStartsFromTheDefaults) {
    control("m_New")->click();
    EXPECT_EQ(control<PictureQualitySlider>("m_sliderQuality")->value(), 3);
    for (const char* name :
         {"m_chkNewApps", "m_chkDesktop", "m_chkTaskbar", "m_chkWallpaper", "m_chkVESK"})
        EXPECT_TRUE(control<QCheckBox>(name)->isChecked()) << name;
    for (const char* name : {"m_chkInsScrBuildup", "m_chkSetSesPass", "m_chkAutoStartRec"})
        EXPECT_FALSE(control<QCheckBox>(name)->isChecked()) << name;
    for (QGroupBox* box : {group("m_grpPresenter"), group("m_grpViewer")}) {
        ASSERT_NE(box, nullptr);
        for (QCheckBox* check : box->findChildren<QCheckBox*>())
            EXPECT_TRUE(check->isChecked()) << check->text().toStdString();
    }
    QList<QRadioButton*> radios = group("m_grpDirection")->findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 4);
    EXPECT_TRUE(radios[0]->isChecked());
}

// Direction 3 selects radio index 3, the fourth. The third label shows a single ampersand, and
// saving keeps 3.
TEST_F(ProfileEditor, DirectionThreeIsKeptAndTheThirdLabelHasOneAmpersand) {
    beta()->setInitialViewingDirection(3);
    edit(2);
    QGroupBox* direction = group("m_grpDirection");
    ASSERT_NE(direction, nullptr);
    QStringList labels;
    for (QLabel* label : direction->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_EQ(labels, QStringList({"Show", "View", "View & Control", "Set at Session Start"}));
    EXPECT_TRUE(direction->findChildren<QRadioButton*>().at(3)->isChecked());
    control<QPushButton>("m_Save")->click();
    EXPECT_EQ(beta()->getInitialViewingDirection(), 3);
}

// The marking translator covers only this widget's context. Every box and label in the three
// groups must then carry the tilde, and an empty group would pass unchecked, hence the assertion
// below.
TEST_F(ProfileEditor, ALanguageChangeReachesEveryFeatureBoxAndDirection) {
    edit(2);
    MarkingTranslator language("ProfileManagerWidget");
    QCoreApplication::processEvents();
    for (const char* name : {"m_grpPresenter", "m_grpViewer", "m_grpDirection"}) {
        QGroupBox* box = group(name);
        ASSERT_NE(box, nullptr) << name;
        QStringList texts = boxesOf(box);
        for (QLabel* label : box->findChildren<QLabel*>())
            texts << label->text();
        ASSERT_FALSE(texts.isEmpty()) << name;
        for (const QString& text : texts)
            EXPECT_TRUE(text.startsWith(QLatin1Char('~'))) << name << ": " << text.toStdString();
    }
}

// A language whose application choices need more room than English gives them: a choice too
// wide for its row goes over more lines, and each one below moves down by what those above it
// grew, with their group and the configuration group under it.
TEST_F(ProfileEditor, ChoicesGrownByALanguageMoveWhatStandsBelowThem) {
    // The English geometry of each choice, the group's height and the configuration top are taken
    // before any translation.
    edit(2);
    const char* const column[] = {"m_chkNewApps", "m_chkDesktop", "m_chkTaskbar", "m_chkWallpaper",
                                  "m_chkVESK"};
    std::vector<QRect> english;
    for (const char* name : column)
        english.push_back(control<QCheckBox>(name)->geometry());
    auto* apps = control<QGroupBox>("m_grpApplication");
    auto* config = control<QGroupBox>("m_grpConfiguration");
    const int appsHeight = apps->height();
    const int configTop = config->y();
    // The translator lengthens only "Desktop" and "Taskbar && System" in this widget's context. An
    // empty return leaves other texts untouched, and isEmpty reports content.
    class Wordy : public QTranslator {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*,
                          int) const override {
            if (qstrcmp(context, "ProfileManagerWidget") != 0)
                return {};
            if (qstrcmp(source, "Desktop") == 0 || qstrcmp(source, "Taskbar && System") == 0)
                return QString::fromUtf8(source) +
                       QStringLiteral(" with every window shown on it, the clock among them");
            return {};
        }
    } wordy;
    QCoreApplication::installTranslator(&wordy);
    QCoreApplication::processEvents();
    int grown = 0;
    // A running sum walks down the column, and each choice must start lower by all the growth
    // above it. If Desktop grew 15 px, Taskbar starts 15 lower; if Taskbar grew 15 more, Wallpaper
    // starts 30 lower.
    for (size_t i = 0; i < std::size(column); ++i) {
        const QRect placed = control<QCheckBox>(column[i])->geometry();
        EXPECT_EQ(placed.top(), english[i].top() + grown) << column[i];
        grown += placed.height() - english[i].height();
    }
    // At least one choice must have grown, or the checks above prove nothing.
    EXPECT_GT(grown, 0);
    EXPECT_EQ(apps->height(), appsHeight + grown);
    EXPECT_EQ(config->y(), configTop + grown);
    // The translator is removed and events served so the English texts return before it leaves
    // scope.
    QCoreApplication::removeTranslator(&wordy);
    QCoreApplication::processEvents();
}

// With all granted, the presenter group lists five boxes. With only whiteboard and chat, the same
// group object keeps three (notifications stays) and shrinks by two 20 px rows, and the viewer and
// direction groups are removed. Granting all again restores the height, but the returning boxes
// come after the kept ones.
TEST_F(ProfileEditor, GroupsFollowThePermissionsBetweenTwoFills) {
    edit(2);
    QGroupBox* presenter = group("m_grpPresenter");
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(boxesOf(presenter),
              QStringList({"File Transfer", "Whiteboard", "Recording", "Notifications", "Chat"}));
    const int fullHeight = presenter->height();
    control<QPushButton>("m_Cancel")->click();

    store->setPermissionsForTests(grantedOnly({Permissions::WHITEBOARD, Permissions::CHAT}));
    edit(2);
    EXPECT_EQ(group("m_grpPresenter"), presenter);
    EXPECT_EQ(boxesOf(presenter), QStringList({"Whiteboard", "Notifications", "Chat"}));
    EXPECT_EQ(presenter->height(), fullHeight - 2 * 20);
    EXPECT_EQ(group("m_grpViewer"), nullptr);
    EXPECT_EQ(group("m_grpDirection"), nullptr);
    control<QPushButton>("m_Cancel")->click();

    store->setPermissionsForTests(grantedAll());
    edit(2);
    EXPECT_EQ(boxesOf(group("m_grpPresenter")),
              QStringList({"Whiteboard", "Notifications", "Chat", "File Transfer", "Recording"}));
    EXPECT_EQ(group("m_grpPresenter")->height(), fullHeight);
    ASSERT_NE(group("m_grpViewer"), nullptr);
    ASSERT_NE(group("m_grpDirection"), nullptr);
    // The tab's order: Presenter, Viewer, direction, then the spacer.
    QLayout* tab = group("m_grpPresenter")->parentWidget()->layout();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->indexOf(group("m_grpPresenter")), 0);
    EXPECT_EQ(tab->indexOf(group("m_grpViewer")), 1);
    EXPECT_EQ(tab->indexOf(group("m_grpDirection")), 2);
    // Four items: the three groups and the spacer.
    EXPECT_EQ(tab->count(), 4);
}

// updateProfile(20) writes every editor field into the profile itself, including direction index
// 2, without sending a save request.
TEST_F(ProfileEditor, UpdateProfileWritesEveryField) {
    edit(2);
    control<QCustomLineEdit>("m_lineEditProfileName")->setText("Renamed");
    control<PictureQualitySlider>("m_sliderQuality")->setValue(4);
    for (const char* name :
         {"m_chkNewApps", "m_chkDesktop", "m_chkTaskbar", "m_chkWallpaper", "m_chkVESK"})
        control<QCheckBox>(name)->setChecked(false);
    for (const char* name : {"m_chkInsScrBuildup", "m_chkSetSesPass", "m_chkAutoStartRec"})
        control<QCheckBox>(name)->setChecked(true);
    for (QCheckBox* check : group("m_grpPresenter")->findChildren<QCheckBox*>())
        check->setChecked(false);
    for (QCheckBox* check : group("m_grpViewer")->findChildren<QCheckBox*>())
        check->setChecked(false);
    group("m_grpDirection")->findChildren<QRadioButton*>().at(2)->setChecked(true);
    manager()->updateProfile(20);
    const Profile& p = *beta();
    EXPECT_EQ(p.getName(), "Renamed");
    EXPECT_EQ(p.getPictureQuality(), 4);
    const ApplicationSelectionPreferences* apps = p.getApplicationSelectionPreferences();
    EXPECT_FALSE(apps->showNewApps() || apps->isDesktopVisible() ||
                 apps->areTaskbarAndSystemVisible() || apps->isWallpaperVisible() ||
                 apps->isCorvantaVisible());
    const ProfileConfigurationPreferences* config = p.getProfileConfigurationPreferences();
    EXPECT_TRUE(config->isInstantScreenBuildupEnabled() && config->isSessionPasswordEnabled() &&
                config->isAutomaticallyStartRecordingEnabled());
    EXPECT_FALSE(p.getPresenterFeatures()->isChatAllowed() ||
                 p.getPresenterFeatures()->areNotificationsAllowed());
    EXPECT_FALSE(p.getViewerFeatures()->isPointerAllowed() ||
                 p.getViewerFeatures()->isParticipantListAllowed());
    EXPECT_EQ(p.getInitialViewingDirection(), 2);
    EXPECT_TRUE(saves.isEmpty());
}
