#pragma once

#include "runtime/xmlitem.h"

#include <QString>
#include <array>

// The features the web service grants the account in use, replaced by every profile-list reply.
// A feature the list names is granted, every other one is not; a granted feature may carry a text
// (its data), for some features an address the program uses. The controller narrows the session
// settings by these flags, and the views read them to decide what they offer; they are read
// directly, by feature.
class Permissions {
public:
    // The features in the order of the service's list of names.
    enum Feature {
        PAUSE,
        WHITEBOARD,
        CHANGE_PRESENTER,
        REMOTE_CONTROL,
        CHAT,
        STATUS_SIGNS,
        SEND_URL,
        APPLICATION_SELECTION,
        FILE_TRANSFER,
        RECORD,
        SPEED_CONTROL,
        POINTER,
        CUSTOM_SERVICE,
        // Data: the address of the company logo picture.
        ALLOW_COMPANY_LOGO_CUSTOMIZATION,
        // Data: the address of the welcome-screen picture, its showing time after the last ":"
        // of the query.
        ALLOW_WELCOME_SCREEN_CUSTOMIZATION,
        // Data: the address of the waiting-lounge picture.
        ALLOW_WAITING_LOUNGE_IMAGE,
        INITIAL_VIEWING_DIRECTION,
        REMOTE_KEYBOARD_COMBINATIONS,
        LOCK,
        SCHEDULER,
        HIDE_FREE_VERSION_NOTIFICATION,
        HIDE_ACCOUNT_REGISTRATION_WINDOW,
        HIDE_SHARE_BUTTON,
        // Data: the session login page for the join links of invitations; empty for the built-in.
        ALLOW_SESSION_LOGIN_URL_CUSTOMIZATION,
        INTEGRATION_PHONE_SERVICE,
        INTEGRATED_VOIP_SERVICE,
        PREMIUM_SUPPORT,
        PROFILE_MANAGER,
        HIDE_SESSIONEND_MARKETING_INFO,
        FEATURE_COUNT
    };

    // The service's name of each feature, compared exactly.
    static const char* const featureNames[FEATURE_COUNT];

    // Nothing granted.
    Permissions();
    // The flags in feature order; every data empty.
    explicit Permissions(const std::array<bool, FEATURE_COUNT>& flags);

    // Withdraws every feature and empties every data.
    void disableAll();
    // Grants the feature of that name (compared exactly, letter case included) with the data,
    // replacing earlier data; an unknown name changes nothing.
    void setItemValue(const QString& name, const QString& value);
    // Replaces the whole record from an element "features" whose children each hold a leaf
    // "name" and a leaf "data" (both Latin-1); items with an empty name are skipped. An element
    // of another name leaves the record as it was.
    void load(const XMLItem& features);

    bool granted[FEATURE_COUNT];
    QString data[FEATURE_COUNT];
};
