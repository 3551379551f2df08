#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>

// The invitation and conference-call texts, built from translatable sentences with placeholders
// in angle brackets ("<session_key>", "<url_join_session>" and their siblings) that the asking
// view fills in. Also keeps the interface language's code for the product's web addresses, and
// writes a finished invitation as an e-mail file for the mail program.
//
// Declares no meta-object of its own, so its sentences translate in the context "QObject". Used
// on the GUI thread only.
class TextTemplates : public QObject {
public:
    // The interface language's code, such as "de", "tw" or "ptp"; empty until set.
    QString currentLanguage;

    static QSharedPointer<TextTemplates> singleton;

    // The one instance, created on the first call.
    static QSharedPointer<TextTemplates> Instance();

    TextTemplates();
    ~TextTemplates() override;

    // The access-code sentence, with `includeNumbers` one line per dial-in row (named as
    // received with `useReceivedNames`), and the information page's address.
    QString getCallInfo(bool includeNumbers, bool useReceivedNames);
    // The join link and the numbered steps; `untranslated` tells whether the lead sentence is
    // still the English one. The first argument does not change the text.
    QString getInvitationEmailJoiningSteps(bool forSession, bool& untranslated);
    // The invitation to a scheduled session, with the joining steps inside.
    QString getInvitationTemplate(bool& untranslated);
    // The partner edition's short invitation.
    QString getHalvinaInvitationEmail(bool& untranslated);
    // The interface language in English, lower case ("german"); "english" when forced or
    // unknown.
    QString getFullNameOfLanguage(bool forceEnglish);
    // `url` with the interface language as the query value "uilang".
    QString appendUilangToURL(QString url);
    // The address over HTTPS, without a closing "/": invitations carry the session password in
    // their join address, and the service's pages are not to be read or changed on the way.
    static QString secureAddress(QString address);
    void setCurrentLanguage(QString code);

    // Writes the invitation as an unsent HTML e-mail in a file of its own and returns the file's
    // path, empty when it could not be written. The file of the previous call is removed.
    QString createEml(QString subject, QString body);
    // The folder only this user can read (0700) where the program leaves files for other
    // programs that may hold secrets: the runtime folder, else the cache folder made private;
    // empty when neither can be had.
    static QString privateFolder();
    // The registry text that registers the address scheme `scheme` with an icon and the command
    // that opens its addresses.
    QString getUriHandlerTemplate(QString scheme, QString protocolName, QString iconPath,
                                  QString commandPath);

private:
    // The file written by the last createEml.
    QString lastEmailPath;
};
