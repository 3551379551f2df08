#pragma once

#include "ui/shell/ipanelwidget.h"

#include <QNetworkReply>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QWeakPointer>
#include <functional>

class ConfigurationManager;
class ConfigurationPreferences;
class Panel;
class SessionSettings;
class XMLItem;
class PanelTitle;
class QCheckBox;
class QCustomComboBox;
class QCustomLineEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QNetworkAccessManager;
class QPushButton;
class QTabWidget;
class QTcpSocket;
class QTimer;

// What the settings page needs of the controller; the controller installs it once and empties it
// when it goes. A service left out does nothing (or answers its neutral value). GUI thread.
struct SettingsServices {
    // Clears the update-check-done flag, asks for the answer to be reported and starts the check.
    std::function<void()> checkForUpdates;
    // The offered languages' shown names and their codes, in table order.
    std::function<QStringList()> languageNames;
    std::function<QStringList()> languageCodes;
    std::function<int()> currentLanguageIndex;
    // Applies the language at that index.
    std::function<void(int)> setLanguage;
    // Starts or stops the file log at once.
    std::function<void(bool)> createConnectionLog;
    // The text viewers see while the presenter pauses.
    std::function<void(const QString&)> setPauseText;
    std::function<QString()> buildVersion;
    // 0 no session, 1 presenting, 2 viewing.
    std::function<int()> applicationState;
    std::function<bool(const QString&)> isPlausibleIPv4;
    // Whether desktop effects can be switched here.
    std::function<bool()> isAeroAvailable;

    // The in-session pages. This participant created the session / joined it.
    std::function<bool()> isSessionCreator;
    std::function<bool()> isJoined;
    // Whether the presenter's page should reload its tabs; the answer clears the want.
    std::function<bool()> takeSessionSettingsReload;
    // The picture quality the presenter's frame filter applies.
    std::function<int()> pictureQuality;
    std::function<void(int)> setPictureQuality;
    // The session communicator's own participant id and organizer flag.
    std::function<int()> ownParticipantId;
    std::function<bool()> isOrganizer;
    // The presenter communicator's switches.
    std::function<void(bool)> setUseBuildupScreen;
    std::function<void(int)> setZoomPercent;
    std::function<void(bool)> setViewerPointers;
    std::function<void(unsigned char, int, const XMLItem&)> sendModuleMessage;
    std::function<void(bool)> setIsDisabledAeroEffect;
    std::function<void()> updateRecordingState;
    // The controller's preferences for the running program.
    std::function<ConfigurationPreferences*()> preferences;
    // Runs the step on the controller's session settings under their lock, which the session
    // thread holds while it loads received settings.
    std::function<void(const std::function<void(SessionSettings&)>&)> withSessionSettings;
};

// The application settings page: language, window and help behaviour, the connection log, the
// pause text, the recordings folder, the proxy with its reachability test and the version. Every
// control writes its setting at once (a text field when it loses the focus); nothing is held
// back. Built in code at the form's fixed positions, scaled once.
class SettingsWidget : public IPanelWidget {
    Q_OBJECT
public:
    // The form's size before scaling.
    static constexpr int FORM_WIDTH = 250;
    static constexpr int FORM_HEIGHT = 688;
    // Rows of the proxy source list and the sources they stand for.
    static constexpr int SOURCE_AUTOMATIC = 0;
    static constexpr int SOURCE_SCRIPT = 1;
    static constexpr int SOURCE_MANUAL = 3;
    // How long a manual proxy test waits for an answer before it counts as failed.
    static constexpr int MANUAL_TEST_TIMEOUT_MS = 5000;

    SettingsWidget(QSharedPointer<Panel> panel, QWidget* parent);
    ~SettingsWidget() override;

    static void setServices(SettingsServices services);
    static const SettingsServices& services();
    // Test seam: a shorter wait for the manual proxy test.
    static void setManualTestTimeoutForTests(int ms);

    PanelTitle* getWidgetTitle() override;

    void updateGuiSettings();
    void loadPreferencesTabSettings();
    void retranslate();
    // Enables the (hidden) check-for-updates button again once the check has answered.
    void enableCheckForUpdates();
    void resizeGUIHeight(int height);
    void setupObjectsWithScaleFactorDPI();

    // The language list.
    void initLanguage();
    void createLanguageMenu();
    void updateLanguageIndex(int index);
    // The code of the language at that index ("en" outside the table).
    QString findLanguageName(int index);
    // The index of the language with that code (0 when none has it).
    int findLanguageIndex(const QString& code);
    int languageIndex() const { return rememberedLanguage; }

    // The presenter scale list.
    void initZoomPercent();
    void loadZoomPercentFromConfig();
    // The row a stored percent selects; anything but 10, 20, ..., 100 counts as 100.
    int findZoomPercent(int percent);
    int zoomIndex() const { return rememberedZoomIndex; }
    int zoomPercent() const { return rememberedZoomPercent; }

    // The platform drawers: this build takes the Mac layout.
    void customiseOSDrawer();
    void prepareMacDrawer();
    void prepareWindowsDrawer() {}
    void prepareLinuxDrawer() {}

    // The proxy group.
    void redrawProxyInformationGroup();
    // Places the port's and the kind's row and what stands under it for the current layout and
    // language.
    void placeProxyRows();
    void saveProxyType();
    void saveProxySource();
    void saveProxyAddress();
    void saveProxyPort();
    void saveProxyScript();
    void checkAccessProxyManual();
    void checkAccessProxyScript();
    // The test under way, for tests: its socket, null when none.
    QTcpSocket* manualTestSocket() const { return manualSocket.data(); }

public slots:
    void onBtnClose();
    void onBtnSave() {}
    void onBtnBrowse();
    void onBtnCheckForUpdates();
    void onBtnShowBuildFlags();
    void onChkDisableAeroEffect(bool checked);
    void setPanelAlwaysOnTop(bool isOnTop);
    void setAutoStart(bool checked);
    void onChkShowBalloonsClicked(bool checked);
    void createConnectionLog(bool doLog);
    void onMenuLanguage(int index);
    void onComboLanguageItemClicked(QListWidgetItem* item);
    void onComboZoomPercentItemClicked(QListWidgetItem* item);
    void onComboProxyTypeItemClicked(QListWidgetItem* item);
    void onComboProxySourceItemClicked(QListWidgetItem* item);
    void onAccessProxyScriptReadyRead();
    void onAccessProxyScriptError(QNetworkReply::NetworkError error);
    void onAccessProxyManualConnected();
    void onAccessProxyManualError();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    void fillProxySourceRows();
    void connectControls();
    void rememberProxyPositions();
    void endManualTest();
    void endScriptTest();
    void showManualNotice(bool show);
    int selectedProxySource() const;
    void savePauseText();
    void saveRecLocation();
    ConfigurationManager* store() const;

    QWeakPointer<Panel> panel;

    // The form.
    PanelTitle* m_frTitle;
    QTabWidget* m_tabWidget;
    QWidget* tabPreferences;
    QGroupBox* m_grpLanguage;
    QCustomComboBox* m_comboLanguage;
    QGroupBox* m_grpConfiguration;
    QCheckBox* m_chkDisableAero;
    QLabel* m_lblDisableAero;
    QCheckBox* m_chkPanelAlwaysOnTop;
    QLabel* m_lblPanelAlwaysOnTop;
    QCheckBox* m_chkAutoStart;
    QLabel* m_lblAutoStart;
    QCheckBox* m_chkShowBalloons;
    QLabel* m_lblShowBalloons;
    QCheckBox* m_chkCreateConnLog;
    QLabel* m_lblCreateConnLog;
    QGroupBox* m_grpZoomPercent;
    QCustomComboBox* m_comboZoomPercent;
    QGroupBox* m_grpPauseText;
    QCustomLineEdit* m_editPauseText;
    QGroupBox* m_grpRecLocation;
    QCustomLineEdit* m_editRecLocation;
    QPushButton* m_btnBrowseRecLocation;
    QGroupBox* m_grpProxyInf;
    QCustomComboBox* m_comboProxySource;
    QLabel* m_lblProxyScript;
    QCustomLineEdit* m_editProxyScript;
    QLabel* m_lblProxyAddr;
    QCustomLineEdit* m_editProxyAddr;
    QLabel* m_lblProxyPort;
    QCustomLineEdit* m_editProxyPort;
    QLabel* m_lblProxyType;
    QCustomComboBox* m_comboProxyType;
    QLabel* m_lblErrPAC;
    QLabel* m_lblErrManual;
    QPushButton* m_btnCheckForUpdates;
    QPushButton* m_btnBuildFlags;
    QFrame* m_line;
    QLabel* m_lblVersion;

    int rememberedLanguage = 0;
    int rememberedZoomIndex = 9;
    int rememberedZoomPercent = 100;

    // The list row of each proxy source; the source list offers no script row.
    int rowAutomatic = 0;
    int rowScript = -1;
    int rowManual = 1;
    // Positions the proxy layout starts from, taken once the form is scaled and drawn.
    struct ProxyPositions {
        int scriptLabelY = 0;
        int scriptEditY = 0;
        int addrLabelY = 0;
        int addrEditY = 0;
        int portEditY = 0;
        int errorY = 0;
        int groupHeight = 0;
        int tabHeight = 0;
        int updatesY = 0;
        int lineY = 0;
        int versionY = 0;
        int fullHeight = 0;
        QSize portLabelSize;
        QSize typeLabelSize;
    } remembered;
    // How far the current proxy layout moves the rows under the proxy fields up, and how much
    // taller it makes the port's and the kind's labels for a translation that needs more lines.
    int proxyShift = 0;
    int proxyRowGrowth = 0;
    bool firstLayout = false;

    // The proxy tests under way; a new one ends the last, whose late answer is ignored.
    QPointer<QTcpSocket> manualSocket;
    QTimer* manualTimeout;
    QNetworkAccessManager* scriptAccess = nullptr;
    QPointer<QNetworkReply> scriptReply;
};
