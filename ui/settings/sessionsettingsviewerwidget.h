#pragma once

#include "ui/settings/settingsform.h"
#include "ui/shell/ipanelwidget.h"

#include <QSharedPointer>

class Panel;
class PanelTitle;
class QCheckBox;
class QCustomComboBox;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class VESKInfoDialog;

// The in-session settings of a participant who joined: the language (for the running program
// only), three preferences, the version and the about box. Built in code at the form's fixed
// positions, scaled once.
class SessionSettingsViewerWidget : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 250;
    static constexpr int TITLE_HEIGHT = 23;
    static constexpr int FORM_HEIGHT = 255;

    SessionSettingsViewerWidget(QSharedPointer<Panel> panel, QWidget* parent);
    ~SessionSettingsViewerWidget() override;

    PanelTitle* getWidgetTitle() override;

    void updateGuiSettings() { loadPreferencesTabSettings(); }
    void loadPreferencesTabSettings();
    void retranslate();

    void initLanguage();
    void createLanguageMenu() { language.create(); }
    void updateLanguageIndex(int index) { language.show(index); }
    QString findLanguageName(int index) { return language.code(index); }
    int findLanguageIndex(const QString& code) { return language.indexOf(code); }
    int languageIndex() const { return language.index(); }

    // The platform drawers: this build takes the Mac layout.
    void customiseOSDrawer() { prepareMacDrawer(); }
    void prepareMacDrawer();
    void prepareWindowsDrawer() {}
    void prepareLinuxDrawer() {}
    void setupObjectsWithScaleFactorDPI();

    VESKInfoDialog* infoDialog() const { return about; }

public slots:
    void onBtnClose();
    void onBtnInfo();
    void onChkPanelAlwaysOnTop(bool isOnTop);
    void onChkShowBalloons(bool checked);
    void onChkCreateConnLog(bool doLog);
    void onMenuLanguage(int index);
    void onComboLanguageItemClicked(QListWidgetItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();

    QSharedPointer<Panel> panel;
    settingsform::InSessionLanguage language{nullptr};
    VESKInfoDialog* about = nullptr;

    PanelTitle* m_frTitle;
    QTabWidget* m_tabWidget;
    QWidget* m_tabPreferences;
    QGroupBox* m_grpLanguage;
    QCustomComboBox* m_comboLanguage;
    QGroupBox* m_grpConfiguration;
    QCheckBox* m_chkPanelAlwaysOnTop;
    QLabel* m_lblPanelAlwaysOnTop;
    QCheckBox* m_chkShowBalloons;
    QLabel* m_lblShowBalloons;
    QCheckBox* m_chkCreateConnLog;
    QLabel* m_lblCreateConnLog;
    QLabel* m_lblVersion;
    QPushButton* m_btnInfo;
};
