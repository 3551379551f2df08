#pragma once

#include "ui/settings/insessionsettingswidget.h"

#include <functional>

class PictureQualitySlider;
class QPushButton;
class QTimer;
class QVBoxLayout;
class SessionSettings;

// The in-session settings of the participant who created the session. "Preferences" changes the
// controller's values for the running program (only the help-balloon switch is stored);
// "Features" switches session features for the presenter and the viewers and sends the whole
// session settings to every other participant at once.
class SessionSettingsWidget : public InSessionSettingsWidget {
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 250;
    static constexpr int FORM_HEIGHT = 435;
    // How long a stay-on-top toggle holds off the next one.
    static constexpr int ON_TOP_GUARD_MS = 500;
    static constexpr int SWITCH_HEIGHT = 20;
    // The module code of changed session settings.
    static constexpr unsigned char CHANGE_SESSION_SETTINGS = 22;

    SessionSettingsWidget(QSharedPointer<Panel> panel, QWidget* parent);
    ~SessionSettingsWidget() override;

    // Reloads both tabs, only when the controller asks for it.
    void updateGuiSettings();
    void loadPreferencesTabSettings();
    void loadFeaturesTabSettings();
    void createFutureConnection();
    void retranslate() override;
    void updateServiceButton();
    void updateStartServiceButton() {}
    void setupObjectsWithScaleFactorDPI();

    void initZoomPercent();
    int zoomIndex() const { return rememberedZoomIndex; }
    int zoomPercent() const { return rememberedZoomPercent; }

    void prepareMacDrawer() override;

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

public slots:
    void onBtnClose() override;

private slots:
    void onBtnEnableService() {}
    void onTimeout() {}
    void onSliderQualityValueChanged(int value);
    void onChkDisableAeroEffect(bool isDisabled);
    void onChkPanelAlwaysOnTop(bool isOnTop);
    void onInstantScreen(bool isEnabled);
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
    void onComboZoomPercentItemClicked(QListWidgetItem* item);
    void onBtnZoomPercent();
    void onReenableChkPanelAlwaysOnTop();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void setupUi();
    void showZoomPercent(int percent);
    // Reads or changes the controller's session settings under their lock.
    static void withSettings(const std::function<void(SessionSettings&)>& step);
    // Stores one switch's state, then has every participant told.
    void changeFeature(const std::function<void(SessionSettings&)>& step);
    void fillGroup(QGroupBox*& group, QVBoxLayout*& layout, const char* name, bool wanted);

    QTimer* timer;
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

    // The form, beyond the shared frame and rows.
    QWidget* m_tabFeatures;
    QGroupBox* m_grpQuality;
    QLabel* m_lblHSpeed;
    PictureQualitySlider* m_sliderQuality;
    QLabel* m_lblHQuality;
    QCheckBox* m_chkDisableAero;
    QLabel* m_lblDisableAero;
    QCheckBox* m_chkInstantScreen;
    QLabel* m_lblInstantScreen;
    QGroupBox* m_grpZoomPercent;
    QCustomComboBox* m_comboZoomPercent;
    QPushButton* m_btnZoomPercent;
    QPushButton* m_btnEnableService;
};
