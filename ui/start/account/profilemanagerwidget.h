#pragma once

#include "ui/shell/ipanelwidget.h"

#include <QList>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QSharedPointer>

class ConfigurationManager;
class Panel;
class PictureQualitySlider;
class Profile;
class QButtonGroup;
class QCheckBox;
class QCustomLineEdit;
class QFormLayout;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QTabWidget;
class QToolButton;
class QVBoxLayout;

// The profile manager: the account's profiles in a list with New, Delete, Make Default and Edit,
// and an editor face with the profile's name over a preferences tab and a features tab. Saves
// and deletes go to the web service through the settings store, which answers them and refreshes
// the list; the default profile stays in the local settings. GUI thread.
class ProfileManagerWidget : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 250;
    static constexpr int FORM_HEIGHT = 755;
    static const char* const BALLOON_TEXT_PROFILE_MANAGER;
    // The default profile's row.
    static const QColor DEFAULT_PROFILE_COLOR;
    // Qt::UserRole + 1 of a row: whether it is the standard profile.
    static constexpr int StandardRole = Qt::UserRole + 1;

    // The settings store whose profile list the widget shows.
    ProfileManagerWidget(QSharedPointer<Panel> panel, ConfigurationManager& configuration,
                         QWidget* parent);
    ~ProfileManagerWidget() override;

    // Rebuilds the list from the store's profiles, sorted ascending by name with the standard
    // profile first; each entry carries the profile's id (Qt::UserRole) and its standard flag.
    void updateProfileList();
    QListWidget* profileList() const { return m_Profiles; }
    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    QString getBalloonConfigItem() override;
    QString getTranslatedText() override;
    static void formatBalloonText(QString& text);

    void selectProfile(int id);
    void setDefaultProfileColor();
    int getDefaultProfileId();
    QString getDefaultProfileName();
    void setListMode();
    void setEditMode();
    bool isListMode() const { return m_listMode; }
    int listModeHeight() const { return m_listModeHeight; }
    int editModeHeight() const { return m_editModeHeight; }

    // Writes the editor into the loaded profile with that id; nothing without one.
    void updateProfile(int id);
    void saveProfile(int id);
    void setButtonsEnabled(bool enabled);
    void updateButtons(bool locked);
    // Shows the business-plan sentence over the list and disables the rest, or the reverse.
    void disableAllExceptMFMessageBox(bool disable);

    // The editor tabs, filled from the loaded profile with that id (-1: a new profile's defaults).
    void updatePreferencesTabSettings(int id);
    void updateFeaturesTabSettings(int id);
    void updateAppSelectionTab(bool visible);
    bool hasGroup_Presenter() const;
    bool hasGroup_Viewer() const;
    bool hasGroup_InitialViewingDirection() const;
    void retranslateFeatures();
    void placeConfigurationRows();
    void retranslate();
    void placeApplicationRows();
    void retranslateBalloon();

public slots:
    void onBtnCreateProfile();
    void onBtnDeleteProfile();
    void onBtnClose();
    void onBtnSaveProfile();
    void onBtnCancelProfileEdit();
    void onBtnMakeDefault();
    void onItemClicked(QListWidgetItem* item);
    void onBtnEditProfile(bool createMode = false);
    void onProfileNameChanged(const QString& text);
    void onItemSelectionChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupObjectsWithScaleFactorDPI();
    void buildForm();
    void buildPreferencesTab();
    // The face's heights; applied at once only while the panel shows and is not busy.
    void applyFaceHeight(int height);
    void writeEditor(Profile& profile);
    bool permitted(int feature) const;
    void addRemoveSettingCheckBox(const QString& text, QCheckBox*& box, QGroupBox* group,
                                  bool present, bool checked);
    void addRemoveSettingRadioBox(const QString& text, QRadioButton*& radio, QLabel*& label,
                                  QButtonGroup* buttons, QGroupBox* group, QFormLayout* layout,
                                  bool present, bool checked);
    // Deletes a group box with its controls and forgets the pointers given.
    void removeGroup(QGroupBox*& group, std::initializer_list<QWidget**> controls);
    QGroupBox* newFeatureGroup(const QString& title);
    void placeGroups();

    QSharedPointer<Panel> m_panel;
    ConfigurationManager& configuration;
    // The profile the editor shows: the one it writes into and saves.
    QSharedPointer<Profile> m_editedProfile;

    int m_listModeHeight = 0;
    int m_editModeHeight = 0;
    int m_listTop = 0;
    int m_editTop = 0;
    bool m_listMode = true;
    QPoint m_applicationGroupPos;
    QPoint m_configurationGroupPos;
    // The application choices' places, their group's height and the configuration group's place
    // as designed: a choice whose text goes over two lines moves the ones below it, and both
    // groups, down by as much.
    QList<QPair<QWidget*, QRect>> applicationDesigns;
    int applicationHeight = 0;
    QPoint configurationDesignPos;
    // The configuration group's design height and first row, and how far its rows stand below it.
    int configurationHeight = 0;
    int configurationTop = 0;
    int configurationShift = 0;

    PanelTitle* m_frTitle;
    QFrame* m_frameProfileList;
    QListWidget* m_Profiles;
    QToolButton* m_New;
    QToolButton* m_Delete;
    QToolButton* m_makeDefault;
    QToolButton* m_Edit;
    QFrame* m_frameMFMessageBox;
    QLabel* m_MFMessageBox;
    QFrame* m_frameProfileEdit;
    QLabel* m_lblProfileName;
    QCustomLineEdit* m_lineEditProfileName;
    QTabWidget* m_tabWidget;
    QWidget* m_tabPreferences;
    QWidget* m_tabFeatures;
    QPushButton* m_Save;
    QPushButton* m_Cancel;

    QGroupBox* m_grpQuality;
    QLabel* m_lblHSpeed;
    PictureQualitySlider* m_sliderQuality;
    QLabel* m_lblHQuality;
    QGroupBox* m_grpApplication;
    QCheckBox* m_chkNewApps;
    QCheckBox* m_chkDesktop;
    QCheckBox* m_chkTaskbar;
    QCheckBox* m_chkWallpaper;
    QCheckBox* m_chkVESK;
    QGroupBox* m_grpConfiguration;
    QCheckBox* m_chkInsScrBuildup;
    QLabel* m_lblInsScrBuildup;
    QCheckBox* m_chkSetSesPass;
    QLabel* m_lblSetSesPass;
    QCheckBox* m_chkAutoStartRec;
    QLabel* m_lblAutoStartRec;

    // The features tab, made and removed as the permissions ask.
    QGroupBox* m_grpPresenter = nullptr;
    QGroupBox* m_grpViewer = nullptr;
    QGroupBox* m_grpDirection = nullptr;
    QVBoxLayout* m_layoutPresenter = nullptr;
    QVBoxLayout* m_layoutViewer = nullptr;
    QFormLayout* m_layoutDirection = nullptr;
    QButtonGroup* m_directionButtons = nullptr;
    QVBoxLayout* m_layoutFeatures = nullptr;
    QSpacerItem* m_featuresSpacer = nullptr;
    QCheckBox* m_chkPresenterFileTransfer = nullptr;
    QCheckBox* m_chkPresenterWhiteboard = nullptr;
    QCheckBox* m_chkPresenterRecording = nullptr;
    QCheckBox* m_chkPresenterNotifications = nullptr;
    QCheckBox* m_chkPresenterChat = nullptr;
    QCheckBox* m_chkViewerFileTransfer = nullptr;
    QCheckBox* m_chkViewerParticipantList = nullptr;
    QCheckBox* m_chkViewerRecording = nullptr;
    QCheckBox* m_chkViewerNotifications = nullptr;
    QCheckBox* m_chkViewerPointer = nullptr;
    QRadioButton* m_radioShow = nullptr;
    QRadioButton* m_radioView = nullptr;
    QRadioButton* m_radioViewControl = nullptr;
    QRadioButton* m_radioSetAtStart = nullptr;
    QLabel* m_lblShow = nullptr;
    QLabel* m_lblView = nullptr;
    QLabel* m_lblViewControl = nullptr;
    QLabel* m_lblSetAtStart = nullptr;
};
