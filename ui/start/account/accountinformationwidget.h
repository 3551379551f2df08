#pragma once

#include "ui/shell/ipanelwidget.h"

#include <QSharedPointer>

class Panel;
class QCheckBox;
class QCustomLineEdit;
class QLabel;
class QPushButton;

// The account panel's form: the account's user name, password and display name, whether the
// settings file keeps them, and links to the partner's sign-up and password pages. A save
// clears the scheduled lists and reloads the profiles 300 ms later; credentials the service
// refuses bring the panel back with the failure line and the previous account restored.
class AccountInformationWidget : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 250;
    static constexpr int FORM_HEIGHT = 314;
    static constexpr int DISPLAY_NAME_MAX_LENGTH = 25;
    static const char* const BALLOON_TEXT_ACCOUNT_INFO;
    // What the password field shows for a stored password.
    static const QString STORED_PASSWORD_PLACEHOLDER;

    AccountInformationWidget(QSharedPointer<Panel> panel, QWidget* parent);
    ~AccountInformationWidget() override;

    // The panel shown again after a successful save.
    void setCallbackPanel(QSharedPointer<Panel> panel) { callbackPanel = std::move(panel); }
    // The failed-sign-in state: set when the account's profiles could not be loaded with the
    // credentials just saved, so that the next layout update shows the failure line and puts the
    // stored account back.
    void setShowErrorMessage(bool show) { showError = show; }
    bool isShowErrorMessage() const { return showError; }
    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    QString getBalloonConfigItem() override;
    QString getTranslatedText() override;

    void retranslate();
    void retranslateBalloon();
    void updatePanelHeight();
    // Fills the fields from the controller's account (a stored password as a placeholder).
    void getAccountsParameters();
    // Fills the fields from the settings, storing a display name found from the logon.
    void getParametersFromConfigFile();
    // Puts the account from before the last save back into the settings (when they keep it) and
    // forgets the password.
    void resetConfigIniAccountFields();
    // The display name when none is stored: the argument two after "-service", else the logon
    // name (also when fewer than two arguments follow it).
    static QString displayNameFromArguments(const QStringList& arguments);

signals:
    void clearScheduledSessionsList();
    void clearSchedulerTelcoList();

public slots:
    void close();
    void saveAndClose();
    void showCreateAccountWebPage(const QString& url);
    void showRetrievePasswordWebPage(const QString& url);
    void onCheckBoxSaveClicked();
    void onPasswordChanged();
    void onUsernameChanged();
    void onTimerLoadProfiles();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupObjectsWithScaleFactorDPI();
    void fillFields(const QString& user, const QString& password, const QString& displayName);

    QSharedPointer<Panel> ownPanel;
    QSharedPointer<Panel> callbackPanel;
    bool passwordChanged = false;
    bool showError = false;
    QString previousUserName;
    QString previousPassword;
    QString previousDisplayName;

    PanelTitle* m_frTitle;
    QLabel* m_lblUsername;
    QCustomLineEdit* m_Username;
    QLabel* m_lblCreateAccount;
    QLabel* m_lblPassword;
    QCustomLineEdit* m_Password;
    QLabel* m_lblForgotPassword;
    QLabel* m_lblYourName;
    QCustomLineEdit* m_DisplayName;
    QCheckBox* m_SaveUsernameAndPassword;
    QLabel* label;
    QPushButton* m_OK;
    QLabel* m_lblErrorMessage;
};
