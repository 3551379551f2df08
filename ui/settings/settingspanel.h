#pragma once

#include "ui/shell/ipanelwidget.h"
#include "ui/shell/panel.h"

#include <QPointer>
#include <QStringList>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

// What the settings page needs of the controller; the controller installs it once. GUI thread.
struct SettingsServices {
    // Clears the update-check-done flag, asks for the answer to be reported and starts the check.
    std::function<void()> checkForUpdates;
    // The offered languages' shown names, in table order.
    std::function<QStringList()> languageNames;
    std::function<int()> currentLanguageIndex;
    // Applies the language at that index.
    std::function<void(int)> setLanguage;
    // Stores the language at that index as the user's choice.
    std::function<void(int)> storeLanguage;
};

// The application settings page: the interface language and the check for a newer version.
class SettingsWidget : public IPanelWidget {
    Q_OBJECT
public:
    explicit SettingsWidget(QWidget* parent);
    PanelTitle* getWidgetTitle() override { return title; }

    static void setServices(SettingsServices services);
    static const SettingsServices& services();

    // Re-enables the check-for-updates button once the check has answered.
    void enableCheckForUpdates();

public slots:
    void onBtnCheckForUpdates();
    // The user picked a language: applied and stored.
    void onMenuLanguage(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void fillLanguageMenu();

    PanelTitle* title;
    QLabel* labelLanguage;
    QComboBox* menuLanguage;
    QPushButton* buttonCheckForUpdates;
};

class SettingsPanel : public Panel {
    Q_OBJECT
public:
    SettingsPanel();
    PanelID getID() override { return PanelID::Settings; }
    QString getToolbarTooltip() override { return tr("Settings"); }
    QString getStyleName() override { return QStringLiteral("settings"); }
    bool canShowInMainWindow() override { return true; }
    bool canShowInTrayMenu() override { return false; }
    IPanelWidget* getWidget() override { return widget.data(); }
    IPanelWidget* createWidget(QWidget* parent) override;

private:
    QPointer<SettingsWidget> widget;
};
