#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

class QWidget;
class RegistrationData;

// What the start pages and the waiting lounge ask of the controller; installed once by the
// controller. Unset members do nothing (or answer empty, 0). GUI thread.
struct StartPanelsHost {
    // The controller's current screen name (the last join's, at start the stored display name).
    std::function<QString()> screenName;
    // The session password the controller holds for the next join.
    std::function<QString()> sessionPassword;
    // The application state: 0 while no session runs.
    std::function<int()> applicationState;
    std::function<void()> leaveSession;
    // The end of this join is the user's, not a connection failure.
    std::function<void()> clearConnectionFailure;
    // Asks the web service for the waiting lounge's dial-in list (with the lounge's key and retry
    // count).
    std::function<void()> requestTelcoList;
    // Queues a download of that address for the picture kind.
    std::function<void(const QString& url, int kind)> requestDownload;
    // The partner's web host, as "https://host" (no path).
    std::function<QString()> partnerBaseAddress;
    // Centres the widget on the primary screen along the axes asked for and keeps it on top.
    std::function<void(QWidget* widget, bool horizontal, bool vertical)> centerWidget;

    // The controller's account: user name, password (its stored digest form) and display name.
    std::function<QString()> accountUserName;
    std::function<QString()> accountPassword;
    std::function<QString()> accountDisplayName;
    std::function<void(const QString& userName, const QString& password,
                       const QString& displayName)>
        setAccount;
    // Whether sessions and profiles go out under the free account (no account of one's own).
    std::function<bool()> usesFreeAccount;
    // The account's permission "hide_account_registration_window".
    std::function<bool()> registrationHiddenByPermission;
    // The presenter's session settings ask to hide the registration window.
    std::function<bool()> registrationHiddenByPresenter;
    // Sends the filled sign-up request (request 30 of the web-service client).
    std::function<void(RegistrationData& data)> requestRegisterUser;
    // Hides every panel and quits the program.
    std::function<void()> exitProgram;
    // Completes a start's key, password and screen name from the settings and the account.
    std::function<void(QString& key, QString& password, QString& screenName)> sessionArguments;
    // Leaves the session being created and resets the start pages (controller event 93).
    std::function<void()> cancelCreateSession;
    // Whether the scheduler panel exists; only then is the scheduled-session list asked for.
    std::function<bool()> hasScheduler;
    // Asks the web-service client for the scheduled-session list at once.
    std::function<void()> requestSchedulerList;
    // The timed refresh of the scheduled-session list: through the scheduler's list page when it
    // has one, so that its 600-second spacing holds for both, else as requestSchedulerList.
    std::function<void()> requestScheduledSessions;
    // The wall clock of dates ("now" of today's sessions); unset: the machine's.
    std::function<QDateTime()> now;
    // Seconds of a clock that never goes back, for refresh intervals; unset: the machine's.
    std::function<qint64()> monotonicSeconds;

    static void set(StartPanelsHost host);
    static const StartPanelsHost& get();

    // The calls of the pages: each does nothing while its member is unset.
    static QString currentScreenName();
    static QString currentSessionPassword();
    static int currentApplicationState();
    static void leave();
    static void clearFailureOnCancel();
    static void askTelcoList();
    static void download(const QString& url, int kind);
    static QString partnerAddress();
    static void center(QWidget* widget, bool horizontal, bool vertical);
    static QString currentAccountUserName();
    static QString currentAccountPassword();
    static QString currentAccountDisplayName();
    static void storeAccount(const QString& userName, const QString& password,
                             const QString& displayName);
    static bool freeAccount();
    static bool isRegistrationHidden();
    static void registerUser(RegistrationData& data);
    static void exit();
    static void completeSessionArguments(QString& key, QString& password, QString& screenName);
    static void cancelSessionCreation();
    static bool schedulerExists();
    static void askSchedulerList();
    static void askScheduledSessions();
    static QDateTime currentDateTime();
    static qint64 monotonicNow();

    // The stored form of a typed password: the MD5 digest of its UTF-8 bytes in 32 upper-case
    // hexadecimal digits; an empty password stays empty.
    static QString passwordDigest(const QString& password);
};
