/*
 * Builds the invitation and conference-call texts from translatable sentences joined by newlines,
 * and leaves the angle-bracket placeholders for the caller to fill. It also keeps the interface
 * language code that getFullNameOfLanguage and appendUilangToURL read. getCallInfo takes its
 * dial-in rows from the TelcoList instance and walks its parallel lists by index.
 * getInvitationTemplate embeds getInvitationEmailJoiningSteps and passes its `untranslated` result
 * back unchanged. setCurrentLanguage has to run before the language-dependent calls: until then
 * the code is empty, the full name falls back to "english" and "uilang" gets an empty value.
 */
#include "model/texttemplates.h"

#include "model/telcolist.h"

#include <QStringList>

QSharedPointer<TextTemplates> TextTemplates::singleton;

// Created on the first call and then shared; nothing here resets `singleton`, so every later call
// returns the same object.
QSharedPointer<TextTemplates> TextTemplates::Instance() {
    if (!singleton)
        singleton = QSharedPointer<TextTemplates>(new TextTemplates());
    return singleton;
}

TextTemplates::TextTemplates() = default;

TextTemplates::~TextTemplates() = default;

QString TextTemplates::getCallInfo(bool includeNumbers, bool useReceivedNames) {
    QString text = QObject::tr("To join the conference call, dial one of the phone numbers below and "
                      "enter the following access code when prompted:\n<session_key>");
    text += "\n";
    text += "\n";
    if (includeNumbers) {
        const QSharedPointer<TelcoList> telco = TelcoList::Instance();
        // The flag chooses the names list, but the loop runs over the phone numbers. A names list
        // shorter than `numbers` gives an empty name through value(i) instead of reading out of
        // range. Name N with number 123 gives the line "N 123".
        const QList<QString> names =
            useReceivedNames ? telco->receivedCountryNames : telco->countryNames;
        const QList<QString> numbers = telco->phoneNumbers;
        for (int i = 0; i < numbers.size(); ++i)
            text += names.value(i) + " " + numbers.at(i) + "\n";
        text += "\n";
    }
    text += QObject::tr("Additional dial-in numbers and more information about the audio conferencing "
               "service can be found at ");
    text += "\n<url_telco>";
    return text;
}

QString TextTemplates::getInvitationEmailJoiningSteps(bool forSession, bool& untranslated) {
    Q_UNUSED(forSession);
    const QString lead = QObject::tr("Please click on the link below to join my <app_name> session");
    QString text = lead;
    text += "\n";
    text += "<url_join_session>";
    text += "\n";
    text += "\n";
    text += QObject::tr("If the above link does not work, you can follow these steps instead to join a "
               "session:");
    text += "\n";
    text += QObject::tr("1. Go to <url_session_login>");
    text += "\n";
    text += QObject::tr("2. Enter the Session ID: <session_key>");
    text += "\n";
    text += QObject::tr("3. Enter your name");
    text += "\n";
    text += QObject::tr("4. Click \"Join Session\"");
    text += "\n";
    text += QObject::tr("<pwd_line_beg>5. Enter the Session Password: <session_password>");
    text += "\n";
    text += QObject::tr("6. Click \"Join Session\"<pwd_line_end>");
    text += "\n";
    text += "<call_info>";
    text += "\n";
    text += "\n";
    // The test is whether the English lead sentence is still in the text, which happens when tr()
    // found no translation. Only the lead is tested, so a translated lead followed by untranslated
    // steps still counts as translated.
    untranslated = text.contains("Please click on the link below to join my <app_name> session");
    return text;
}

QString TextTemplates::getInvitationTemplate(bool& untranslated) {
    QString text = QObject::tr("You have been invited to a <app_name> session.");
    text += "\n";
    text += "\n";
    text += QObject::tr("Topic: <topic>");
    text += "\n";
    text += QObject::tr("Date & Time: <year>-<month>-<day> at <hour>:<minute>");
    text += "\n";
    text += QObject::tr("Duration: <duration>");
    text += "\n";
    text += "\n";
    // The joining steps set `untranslated` here; this template's own sentences are not checked.
    text += getInvitationEmailJoiningSteps(false, untranslated);
    text += QObject::tr("Click on the following link to download a quick reference guide for "
               "participants:");
    text += "\n";
    text += "<url_dowload_guide>";
    text += "\n";
    text += "\n";
    text += QObject::tr("Find out more about <app_name> at <url_product> .");
    return text;
}

QString TextTemplates::getHalvinaInvitationEmail(bool& untranslated) {
    QString text = QObject::tr("Hi,");
    text += "\n";
    text += "\n";
    text += QObject::tr("Please join my <app_name> session by following the link below.");
    text += "\n";
    text += "<url_join_session>";
    // The same test as in the joining steps, on this invitation's second sentence only.
    untranslated = text.contains("Please join my <app_name> session by following the link below.");
    return text;
}

QString TextTemplates::getFullNameOfLanguage(bool forceEnglish) {
    if (forceEnglish)
        return "english";
    // Tried in this order; the first code found anywhere in the language's code wins, so the
    // Brazilian "ptp" reads as Portuguese.
    static const char* const LANGUAGES[][2] = {
        {"ar", "arabic"},    {"af", "afrikaans"},  {"bg", "bulgarian"}, {"bs", "bosnian"},
        {"cs", "czech"},     {"da", "danish"},     {"de", "german"},    {"el", "greek"},
        {"es", "spanish"},   {"et", "estonian"},   {"fa", "persian"},   {"fi", "finnish"},
        {"fr", "french"},    {"he", "hebrew"},     {"hi", "hindi"},     {"hr", "croatian"},
        {"hu", "hungarian"}, {"id", "indonesian"}, {"it", "italian"},   {"ja", "japanese"},
        {"ko", "korean"},    {"lv", "latvian"},    {"ms", "malay"},     {"mt", "maltese"},
        {"nl", "dutch"},     {"no", "norwegian"},  {"pl", "polish"},    {"pt", "portuguese"},
        {"ro", "romanian"},  {"ru", "russian"},    {"sk", "slovak"},    {"sr", "serbian"},
        {"sv", "swedish"},   {"sw", "swahili"},    {"th", "thai"},      {"tr", "turkish"},
        {"tw", "chinese"},   {"uk", "ukrainian"},  {"ur", "urdu"},      {"vi", "vietnamese"},
        {"zh", "chinese"},
    };
    // Substring test in table order, where the first hit wins. "tw" reaches its own row and gives
    // "chinese". A code that contains none of the listed codes ends in "english" below.
    for (const auto& language : LANGUAGES) {
        if (currentLanguage.contains(QLatin1String(language[0])))
            return language[1];
    }
    return "english";
}

QString TextTemplates::secureAddress(QString address) {
    if (address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
        address.replace(0, 7, QStringLiteral("https://"));
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

QString TextTemplates::appendUilangToURL(QString url) {
    // An address that already has a query takes the language as one more value.
    return url + (url.contains('?') ? "&uilang=" : "?uilang=") + currentLanguage;
}

// Stored as given and read by getFullNameOfLanguage, appendUilangToURL and the mail charset choice
// in createEml.
void TextTemplates::setCurrentLanguage(QString code) {
    currentLanguage = code;
}
