#pragma once

#include "ui/settings/insessionsettingswidget.h"

class QPushButton;
class VESKInfoDialog;

// The in-session settings of a participant who joined: the language (for the running program
// only), three preferences, the version and the about box. Built in code at the form's fixed
// positions, scaled once.
class SessionSettingsViewerWidget : public InSessionSettingsWidget {
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 250;
    static constexpr int FORM_HEIGHT = 255;

    SessionSettingsViewerWidget(QSharedPointer<Panel> panel, QWidget* parent);
    ~SessionSettingsViewerWidget() override;

    void updateGuiSettings() { loadPreferencesTabSettings(); }
    void loadPreferencesTabSettings() { loadSharedPreferences(); }

    void prepareMacDrawer() override;
    void setupObjectsWithScaleFactorDPI();

    VESKInfoDialog* infoDialog() const { return about; }

public slots:
    void onBtnInfo();
    void onChkPanelAlwaysOnTop(bool isOnTop) { applyPanelAlwaysOnTop(isOnTop); }

private:
    void setupUi();

    VESKInfoDialog* about = nullptr;
    QPushButton* m_btnInfo;
};
