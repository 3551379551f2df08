#pragma once

#include "ui/settings/settingsform.h"
#include "ui/shell/ipanelwidget.h"

#include <QSharedPointer>

class Panel;
class PanelTitle;
class PictureQualitySlider;
class QCheckBox;
class QCustomComboBox;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QTimer;
class QVBoxLayout;
class SessionSettings;

// The in-session settings of the participant who created the session. "Preferences" changes the
// controller's values for the running program (only the help-balloon switch is stored);
// "Features" switches session features for the presenter and the viewers and sends the whole
// session settings to every other participant at once.
class SessionSettingsWidget : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 250;
    static constexpr int TITLE_HEIGHT = 23;
    static constexpr int FORM_HEIGHT = 435;
    // How long a stay-on-top toggle holds off the next one.
    static constexpr int ON_TOP_GUARD_MS = 500;
    static constexpr int SWITCH_HEIGHT = 20;
    // The module code of changed session settings.
    static constexpr unsigned char CHANGE_SESSION_SETTINGS = 22;

    SessionSettingsWidget(QSharedPointer<Panel> panel, QWidget* parent);
    ~SessionSettingsWidget() override;

    PanelTitle* getWidgetTitle() override;

    // Reloads both tabs, only when the controller asks for it.
    void updateGuiSettings();
    void loadPreferencesTabSettings();
    void loadFeaturesTabSettings();
    void createFutureConnection();
    void retranslate();
    void updateServiceButton();
    void updateStartServiceButton() {}
    void setupObjectsWithScaleFactorDPI();

    void initLanguage();
    void createLanguageMenu() { language.create(); }
    void updateLanguageIndex(int index) { language.show(index); }
    QString findLanguageName(int index) { return language.code(index); }
    int findLanguageIndex(const QString& code) { return language.indexOf(code); }
    int languageIndex() const { return language.index(); }

    void initZoomPercent();
    int zoomIndex() const { return rememberedZoomIndex; }
    int zoomPercent() const { return rememberedZoomPercent; }

    void customiseOSDrawer() { prepareMacDrawer(); }
    void prepareMacDrawer();
    void prepareWindowsDrawer() {}
    void prepareLinuxDrawer() {}

    // The Features tab.
    bool getIfTabFeatureIsVisible() const;
    bool hasGroup_Presenter() const;
    bool hasGroup_Viewer() const;
    void addRemoveSettingCheckBox(const QString& text, QCheckBox*& box, QGroupBox* group,
                                  bool visible, bool checked);
    void applyTabFeatureChanges();
    void sendTabFeatureChanges();
    void retranslateFeatures();
    void retranslateCheckBox(const QString& text, QCheckBox*& box);
    QGroupBox* presenterGroup() const { return grpPresenter; }
    QGroupBox* viewerGroup() const { return grpViewer; }

signals:
    void updateActionButtons();

private slots:
    void onBtnClose();
    void onBtnEnableService() {}
    void onTimeout() {}
    void onSliderQualityValueChanged(int value);
    void onChkDisableAeroEffect(bool isDisabled);
    void onChkPanelAlwaysOnTop(bool isOnTop);
    void onInstantScreen(bool isEnabled);
    void onChkShowBalloons(bool checked);
    void onChkCreateConnLog(bool doLog);
    void onChkPresenterFileTransfer(bool isAllowed);
    void onChkPresenterWhiteboard(bool isAllowed);
    void onChkPresenterRecording(bool isAllowed);
    void onChkPresenterNotifications(bool isAllowed);
    void onChkPresenterChat(bool isAllowed);
    void onChkViewerFileTransfer(bool isAllowed);
    void onChkViewerParticipantList(bool isAllowed);
    void onChkViewerRecording(bool isAllowed);
    void onChkViewerNotifications(bool isAllowed);
    void onChkViewerPointer(bool isAllowed);
    void onMenuLanguage(int index);
    void onComboLanguageItemClicked(QListWidgetItem* item);
    void onComboZoomPercentItemClicked(QListWidgetItem* item);
    void onBtnZoomPercent();
    void onReenableChkPanelAlwaysOnTop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    void showZoomPercent(int percent);
    // Reads or changes the controller's session settings under their lock.
    static void withSettings(const std::function<void(SessionSettings&)>& step);
    // Stores one switch's state, then has every participant told.
    void changeFeature(const std::function<void(SessionSettings&)>& step);
    void fillGroup(QGroupBox*& group, QVBoxLayout*& layout, const char* name, bool wanted);

    QSharedPointer<Panel> panel;
    QTimer* timer;
    settingsform::InSessionLanguage language{nullptr};
    int rememberedZoomIndex = 9;
    int rememberedZoomPercent = 100;
    bool onTopGuard = false;

    // The Features tab: its layout, the two groups and their switches, null while absent.
    QVBoxLayout* featuresLayout = nullptr;
    QGroupBox* grpPresenter = nullptr;
    QVBoxLayout* presenterLayout = nullptr;
    QCheckBox* chkPresenterFileTransfer = nullptr;
    QCheckBox* chkPresenterWhiteboard = nullptr;
    QCheckBox* chkPresenterRecording = nullptr;
    QCheckBox* chkPresenterNotifications = nullptr;
    QCheckBox* chkPresenterChat = nullptr;
    QGroupBox* grpViewer = nullptr;
    QVBoxLayout* viewerLayout = nullptr;
    QCheckBox* chkViewerFileTransfer = nullptr;
    QCheckBox* chkViewerParticipantList = nullptr;
    QCheckBox* chkViewerRecording = nullptr;
    QCheckBox* chkViewerNotifications = nullptr;
    QCheckBox* chkViewerPointer = nullptr;

    // The form.
    PanelTitle* m_frTitle;
    QTabWidget* m_tabWidget;
    QWidget* m_tabPreferences;
    QWidget* m_tabFeatures;
    QGroupBox* m_grpLanguage;
    QCustomComboBox* m_comboLanguage;
    QGroupBox* m_grpQuality;
    QLabel* m_lblHSpeed;
    PictureQualitySlider* m_sliderQuality;
    QLabel* m_lblHQuality;
    QGroupBox* m_grpConfiguration;
    QCheckBox* m_chkDisableAero;
    QLabel* m_lblDisableAero;
    QCheckBox* m_chkPanelAlwaysOnTop;
    QLabel* m_lblPanelAlwaysOnTop;
    QCheckBox* m_chkInstantScreen;
    QLabel* m_lblInstantScreen;
    QCheckBox* m_chkShowBalloons;
    QLabel* m_lblShowBalloons;
    QCheckBox* m_chkCreateConnLog;
    QLabel* m_lblCreateConnLog;
    QGroupBox* m_grpZoomPercent;
    QCustomComboBox* m_comboZoomPercent;
    QPushButton* m_btnZoomPercent;
    QPushButton* m_btnEnableService;
    QLabel* m_lblVersion;
};
