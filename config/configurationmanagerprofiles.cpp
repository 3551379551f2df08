// The account's profile list: the profiles and features of the last list reply, the stored
// selected and default profile, the requests to the web service and the handling of its replies.
#include "config/configurationmanager.h"

#include "runtime/convert.h"
#include "runtime/log.h"
#include "runtime/xmlitem.h"

#include <algorithm>

using PM = ConfigurationManager::ProfileManagerSettings;

namespace {

// The result code of every profile reply; a missing one reads 0, a failure.
constexpr int kSuccess = -1;
// The account-information panel of the main window.
constexpr int kAccountInformationPanel = 2;

// onCommThreadResponse dispatches replies by these codes and ignores any other.
enum RequestCode { LOAD_PROFILES = 10, SAVE_PROFILE = 11, DELETE_PROFILE = 12 };

// Only an err_code that converts to exactly kSuccess counts; any other number fails.
bool succeeded(const XMLItem& reply) {
    return Convert::str2int(reply.getSubItem("err_code").value) == kSuccess;
}

} // namespace

// Readers take a copy through profileCallbacks, so a replacement reaches only hooks fetched after
// it, and hooks run without memberMutex held.
void ConfigurationManager::setProfileListCallbacks(const ProfileListCallbacks& callbacks) {
    std::lock_guard<std::mutex> hold(memberMutex);
    profileListHooks = callbacks;
}

ConfigurationManager::ProfileListCallbacks ConfigurationManager::profileCallbacks() {
    std::lock_guard<std::mutex> hold(memberMutex);
    return profileListHooks;
}

// A missing entry reads 0. A stored Profile::getStandardID() marker is replaced by the id of the
// standard profile in the current list, or -1 when there is none, so the selection follows the
// standard profile once the service has numbered it.
int ConfigurationManager::getSelectedProfileID() {
    const int id = readSetting(sectionPath(PM::GROUP_PROFILES, PM::SELECTED_PROFILE_ID), 0).toInt();
    return id == Profile::getStandardID() ? findStandardProfileID() : id;
}

// Written as given, marker included; the mapping happens only on reading.
void ConfigurationManager::setSelectedProfile(int id) {
    writeSetting(sectionPath(PM::GROUP_PROFILES, PM::SELECTED_PROFILE_ID), id);
}

// Null when no listed profile has the id, as before the first list reply or for -1.
QSharedPointer<Profile> ConfigurationManager::getSelectedProfile() {
    return findProfile(getSelectedProfileID());
}

// Unlike the selected id, a stored marker here is not mapped to the standard profile.
int ConfigurationManager::getDefaultProfileID() {
    return readSetting(sectionPath(PM::GROUP_PROFILES, PM::DEFAULT_PROFILE_ID), 0).toInt();
}

void ConfigurationManager::setDefaultProfile(int id) {
    writeSetting(sectionPath(PM::GROUP_PROFILES, PM::DEFAULT_PROFILE_ID), id);
}

QSharedPointer<Profile> ConfigurationManager::getDefaultProfile() {
    return findProfile(getDefaultProfileID());
}

// The list is copied under profilesMutex, but its shared pointers reach the same Profile objects:
// edits through them change the listed profiles, while later inserts and removals leave the copy
// as it was.
QList<QSharedPointer<Profile>> ConfigurationManager::getProfileList() const {
    std::lock_guard<std::mutex> hold(profilesMutex);
    return profileList;
}

// With id 0 this finds the first profile the service has not yet numbered, such as one from
// createNewProfileFromCurrent.
QSharedPointer<Profile> ConfigurationManager::findProfile(int id) const {
    for (const QSharedPointer<Profile>& profile : getProfileList())
        if (profile->getID() == id)
            return profile;
    return {};
}

QSharedPointer<Profile> ConfigurationManager::findStandardProfile() const {
    for (const QSharedPointer<Profile>& profile : getProfileList())
        if (profile->isStandard())
            return profile;
    return {};
}

int ConfigurationManager::findStandardProfileID() const {
    const QSharedPointer<Profile> standard = findStandardProfile();
    return standard ? standard->getID() : -1;
}

QSharedPointer<Profile> ConfigurationManager::findProfileByNameAndId(const QString& name,
                                                                     int id) const {
    for (const QSharedPointer<Profile>& profile : getProfileList())
        if (profile->getID() == id && profile->getName() == name)
            return profile;
    return {};
}

void ConfigurationManager::insertProfile(const Profile& profile) {
    std::lock_guard<std::mutex> hold(profilesMutex);
    profileList.append(QSharedPointer<Profile>::create(profile));
}

// A standard profile goes to the front and any other to the back; the returned pointer is the
// listed object itself.
QSharedPointer<Profile> ConfigurationManager::createNewProfile(const QString& name, bool standard) {
    auto profile = QSharedPointer<Profile>::create();
    profile->setName(name);
    profile->setIsStandard(standard);
    std::lock_guard<std::mutex> hold(profilesMutex);
    if (standard)
        profileList.prepend(profile);
    else
        profileList.append(profile);
    return profile;
}

// Copies the profile with the given id, or starts blank when none has it. Id 0 marks it as unknown
// to the service until onUpdateResponse writes in the id from the save reply, and it is never
// standard, even as a copy of the standard profile.
QSharedPointer<Profile> ConfigurationManager::createNewProfileFromCurrent(const QString& name,
                                                                          int id) {
    const QSharedPointer<Profile> current = findProfile(id);
    auto profile =
        current ? QSharedPointer<Profile>::create(*current) : QSharedPointer<Profile>::create();
    profile->setID(0);
    profile->setName(name);
    profile->setIsStandard(false);
    std::lock_guard<std::mutex> hold(profilesMutex);
    profileList.append(profile);
    return profile;
}

// Removes every listed profile with this id, locally only; onDeleteResponse calls it once the
// service confirms.
void ConfigurationManager::deleteProfileSettings(int id) {
    std::lock_guard<std::mutex> hold(profilesMutex);
    profileList.erase(std::remove_if(profileList.begin(), profileList.end(),
                                     [id](const QSharedPointer<Profile>& profile) {
                                         return profile->getID() == id;
                                     }),
                      profileList.end());
}

// The three requests only hand over to the hooks and do nothing when one is unset; the replies
// come back through onCommThreadResponse.
void ConfigurationManager::loadProfiles() {
    if (auto request = profileCallbacks().requestLoadProfiles)
        request();
}

void ConfigurationManager::saveProfile(int id) {
    if (auto request = profileCallbacks().requestSaveProfile)
        request(id);
}

void ConfigurationManager::deleteProfile(int id) {
    if (auto request = profileCallbacks().requestDeleteProfile)
        request(id);
}

void ConfigurationManager::onCommThreadResponse(int code, XMLItem& reply, int id) {
    switch (code) {
    case LOAD_PROFILES:
        onLoadResponse(reply);
        break;
    case SAVE_PROFILE:
        onUpdateResponse(reply, id);
        break;
    case DELETE_PROFILE:
        onDeleteResponse(reply, id);
        break;
    default:
        break;
    }
}

// Only logs and hides all panels; the list, profileLoaded and the pending callback panels stay as
// they were.
void ConfigurationManager::onCommThreadError(int code, XMLItem&, int error) {
    logDebug(QStringLiteral("ConfigurationManager::onCommThreadError: code %1, err:%2")
                 .arg(code)
                 .arg(error));
    if (auto hideAll = profileCallbacks().hideAllPanels)
        hideAll();
}

void ConfigurationManager::notifyProfileListChanged() {
    if (auto notify = profileCallbacks().notifyPanelsProfileListChanged)
        notify();
}

// Without a prompt hook this returns false, so failed saves and deletes are then never retried.
bool ConfigurationManager::prompt(const QString& text, MessageIcon icon, bool offerRetry) {
    auto ask = profileCallbacks().prompt;
    return ask && ask(text, icon, offerRetry);
}

void ConfigurationManager::onLoadResponse(const XMLItem& reply) {
    // Copied once, so the whole reply is handled with one set of hooks.
    const ProfileListCallbacks hooks = profileCallbacks();
    {
        std::lock_guard<std::mutex> hold(profilesMutex);
        // The list is emptied first and rebuilt below from the reply; profileLoaded stays false
        // until the end.
        profileList.clear();
    }
    profileLoaded.store(false);

    const bool success = succeeded(reply);
    logDebug(QStringLiteral("ConfigurationManager::onLoadResponse: errCode: %1")
                 .arg(Convert::str2int(reply.getSubItem("err_code").value)));
    // A failed reply still loads features and profiles below; here it first notifies the panels
    // and shows a panel waiting for an error, once.
    if (!success) {
        notifyProfileListChanged();
        emit updateActionButtons();
        if (errorCallbackPanel) {
            // Only for the account-information panel are all panels hidden and the sign-in marked
            // failed before it is shown.
            if (hooks.panelId && hooks.panelId(errorCallbackPanel) == kAccountInformationPanel) {
                if (hooks.hideAllPanels)
                    hooks.hideAllPanels();
                if (hooks.setSignInFailed)
                    hooks.setSignInFailed(errorCallbackPanel);
            }
            if (hooks.showPanel)
                hooks.showPanel(errorCallbackPanel);
            errorCallbackPanel.clear();
        }
    }

    // A reply without features withdraws them all; one spelt in other letter case is refused by
    // the permissions themselves and leaves the previous ones.
    const int featuresIndex = reply.getSubItemIndex("features");
    const XMLItem features =
        featuresIndex < 0 ? XMLItem("features") : *reply.subItems[featuresIndex];
    logDebug("LOADED FEATURES LIST ");
    logDebug(features.generate(0, true).c_str());
    logDebug("END OF LOADED FEATURES LIST");
    permissions.load(features);

    // lastStandardID keeps the marker unless the reply lists a standard profile, then ends as the
    // id of the last one read, which is also the one at the front.
    bool standardListed = false;
    int lastStandardID = Profile::getStandardID();
    const XMLItem& listed = reply.getSubItem("profiles_list");
    for (const XMLItem* item : listed.subItems) {
        auto profile = QSharedPointer<Profile>::create();
        profile->load(*item);
        if (profile->isStandard()) {
            // A standard profile always takes Profile::getStandardName(), whatever name the reply
            // gives it.
            profile->setName(Profile::getStandardName());
            std::lock_guard<std::mutex> hold(profilesMutex);
            profileList.prepend(profile);
            standardListed = true;
            lastStandardID = profile->getID();
        } else {
            std::lock_guard<std::mutex> hold(profilesMutex);
            profileList.append(profile);
        }
    }
    logDevel("ConfigurationManager::onLoadResponse: finished loading profiles!");

    if (!standardListed) {
        // The missing standard profile is made locally at the front; it is sent to the service
        // only for a new account whose list is empty, and only after a successful reply.
        createNewProfile(Profile::getStandardName(), true);
        // A new account: the service keeps the standard profile once it is saved, and its reply
        // gives the profile its id.
        if (listed.subItems.isEmpty()) {
            setSelectedProfile(Profile::getStandardID());
            if (success)
                saveProfile(Profile::getStandardID());
        }
    }

    // The stored default wins when it is listed, otherwise the last standard id is selected: a
    // reply listing standard profile 5 and profile 9 selects 9 with a default of 9, and 5 with a
    // default of 3.
    const QSharedPointer<Profile> defaultProfile = findProfile(getDefaultProfileID());
    if (defaultProfile) {
        setSelectedProfile(defaultProfile->getID());
        logDevel(QStringLiteral("ConfigurationManager::onLoadResponse: setSelectedProfile "
                                "defaultProfileID:%1")
                     .arg(defaultProfile->getID()));
    } else {
        setSelectedProfile(lastStandardID);
        logDevel(
            QStringLiteral("ConfigurationManager::onLoadResponse: setSelectedProfile standardID:%1")
                .arg(lastStandardID));
    }

    // profileLoaded becomes true only for a successful reply.
    profileLoaded.store(success);
    emit updateActionButtons();
    notifyProfileListChanged();
    if (hooks.onXMLRead)
        hooks.onXMLRead();

    // The waiting panel is shown only if not already visible, a missing visibility hook counting
    // as not visible; both pending panels are cleared either way.
    if (callbackPanel && !(hooks.isPanelVisible && hooks.isPanelVisible(callbackPanel)) &&
        hooks.showPanel)
        hooks.showPanel(callbackPanel);
    callbackPanel.clear();
    errorCallbackPanel.clear();
}

void ConfigurationManager::onUpdateResponse(const XMLItem& reply, int id) {
    if (!succeeded(reply)) {
        // Answering the prompt with retry sends the same save again, whose reply returns here.
        if (prompt(tr("Unable to save the profile."), MessageIcon::Warning, true)) {
            saveProfile(id);
            return;
        }
        // The profile stays as the user left it: the service may still hold it, and the next
        // list reply brings back whatever the service keeps.
        if (auto rebuild = profileCallbacks().updateProfileManagerList)
            rebuild();
        return;
    }

    int selected = id;
    // The first profile still at id 0 takes the id from the reply's profile/id item; if none is
    // left, the selection and panels are untouched. The standard profile gets no success message.
    if (id == 0) {
        // The service did not know the profile yet; its reply carries the new id.
        selected = Convert::str2int(reply.getSubItem("profile").getSubItem("id").value);
        const QSharedPointer<Profile> saved = findProfile(0);
        if (!saved)
            return;
        saved->setID(selected);
        if (!saved->isStandard())
            prompt(tr("Profile has been saved successfully."), MessageIcon::None, false);
    } else {
        prompt(tr("Profile has been saved successfully."), MessageIcon::None, false);
    }
    setSelectedProfile(selected);
    notifyProfileListChanged();
}

void ConfigurationManager::onDeleteResponse(const XMLItem& reply, int id) {
    if (!succeeded(reply)) {
        // Without a retry the profile stays in the list.
        if (prompt(tr("Profile could not be deleted from the server."), MessageIcon::Warning, true))
            deleteProfile(id);
        return;
    }
    deleteProfileSettings(id);
    if (auto rebuild = profileCallbacks().updateProfileManagerList)
        rebuild();
    prompt(tr("Profile deleted successfully."), MessageIcon::Information, false);
    notifyProfileListChanged();
}
