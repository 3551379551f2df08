/*
 * Maps the service's feature names onto the Feature enum and keeps one granted flag and one data
 * text for each feature. load rebuilds the record from a reply: it first clears everything, then
 * grants each named feature through setItemValue.
 */
#include "config/permissions.h"

#include "config/xmlrecord.h"

namespace {

// Takes exactly length bytes from the text, each read as one Latin-1 character.
QString latin1(const String& text) {
    return QString::fromLatin1(text.c_str(), text.length);
}

} // namespace

// The position of each name must match its Feature value, because setItemValue uses the index
// where a name is found as the feature.
const char* const Permissions::featureNames[FEATURE_COUNT] = {
    "pause",
    "whiteboard",
    "change_presenter",
    "remote_control",
    "chat",
    "status_signs",
    "send_url",
    "application_selection",
    "file_transfer",
    "record",
    "speed_control",
    "pointer",
    "custom_service",
    "allow_company_logo_customization",
    "allow_welcome_screen_customization",
    "allow_waiting_lounge_image",
    "initial_viewing_direction",
    "remote_keyboard_combinations",
    "lock",
    "scheduler",
    "hide_free_version_notification",
    "hide_account_registration_window",
    "hide_share_button",
    "allow_session_login_url_customization",
    "integration_phone_service",
    "integrated_voip_service",
    "premium_support",
    "profile_manager",
    "hide_sessionend_marketing_info",
};

Permissions::Permissions() {
    disableAll();
}

Permissions::Permissions(const std::array<bool, FEATURE_COUNT>& flags) {
    // Clears the data texts first; the loop below then fills only the flags.
    disableAll();
    for (int i = 0; i < FEATURE_COUNT; ++i)
        granted[i] = flags[i];
}

void Permissions::disableAll() {
    for (int i = 0; i < FEATURE_COUNT; ++i) {
        granted[i] = false;
        data[i] = QString();
    }
}

void Permissions::setItemValue(const QString& name, const QString& value) {
    for (int i = 0; i < FEATURE_COUNT; ++i) {
        // The names are searched in order and the first match wins. Each call overwrites the
        // earlier data, so if "chat" comes with "a" and then again with "b", data[CHAT] ends as
        // "b".
        if (name == QLatin1String(featureNames[i])) {
            granted[i] = true;
            data[i] = value;
            return;
        }
    }
}

void Permissions::load(const XMLItem& features) {
    if (!XMLRecord::isNamed(features, "features"))
        return;
    // The record is cleared before the loop, so a feature missing from the new list is withdrawn
    // rather than kept from the previous reply.
    disableAll();
    for (const XMLItem* item : features.subItems) {
        const QString name = latin1(XMLRecord::childValue(*item, "name"));
        if (!name.isEmpty())
            setItemValue(name, latin1(XMLRecord::childValue(*item, "data")));
    }
}
