#pragma once

#include <QString>

// The five values of the account sign-up form, carried from the sign-up dialog to the web-service
// client for one sign-up request. The dialog puts the names, the e-mail address and the password
// in the Text wire form and the language as the locale's language part ("en"); the client copies
// them into the request unchanged.
class RegistrationData {
public:
    RegistrationData() = default;
    virtual ~RegistrationData() = default;

    QString firstName;
    QString lastName;
    QString email;
    QString password;
    QString language;
};
