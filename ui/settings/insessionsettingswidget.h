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
class QRect;
class QTabWidget;

// What the presenter's and the viewer's in-session settings pages share: the title bar, the
// tab widget with its Preferences page and language list (a choice is in force for the running
// program only), and three preferences: stay-on-top, the help balloons and the connection log.
// Each page builds its own form around these and places the three rows itself.
class InSessionSettingsWidget : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int TITLE_HEIGHT = 23;

    PanelTitle* getWidgetTitle() override;

    void initLanguage();
    void createLanguageMenu() { language.create(); }
    void updateLanguageIndex(int index) { language.show(index); }
    QString findLanguageName(int index) { return settingsform::languageCode(index); }
    int findLanguageIndex(const QString& code) { return settingsform::languageIndex(code); }
    int languageIndex() const { return language.index(); }

    // The platform drawers: this build takes the Mac layout.
    void customiseOSDrawer() { prepareMacDrawer(); }
    virtual void prepareMacDrawer() = 0;
    void prepareWindowsDrawer() {}
    void prepareLinuxDrawer() {}

    virtual void retranslate();

public slots:
    virtual void onBtnClose();
    void onChkShowBalloons(bool checked);
    void onChkCreateConnLog(bool doLog);
    void onMenuLanguage(int index);
    void onComboLanguageItemClicked(QListWidgetItem* item);

protected:
    InSessionSettingsWidget(QSharedPointer<Panel> panel, QWidget* parent);
    ~InSessionSettingsWidget() override;

    // The form's frame: its name and size, the title bar, the tab widget at its place with the
    // Preferences page, and the language group at the top of that page.
    void buildFrame(const char* name, int formWidth, int formHeight, const QRect& tabs);
    // One preference row of the configuration group: the check box and its wrapped label.
    void addRow(const char* box, const char* label, int y, QCheckBox*& check, QLabel*& text);
    // The version line below the tabs.
    void addVersion(int x, int y, int width, int height);
    // Language list, title bar and roll-up: connected once the form stands.
    void connectFrame();
    // Balloons (the user's clicks only) and the connection log; connecting twice is harmless.
    void connectPreferences();
    // The language shown, and the shared preferences as the program and its settings hold them.
    void loadSharedPreferences();
    // Fixes the form's size at the scale factors and scales the title bar and every control.
    void scaleForm(int formWidth, int formHeight, const QList<QWidget*>& pages);
    // Stores stay-on-top and applies it to the main window.
    void applyPanelAlwaysOnTop(bool isOnTop);
    // A text in the context of the page itself, so each page keeps its own translations.
    QString text(const char* source) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

    QSharedPointer<Panel> panel;
    settingsform::InSessionLanguage language{nullptr};

    PanelTitle* m_frTitle = nullptr;
    QTabWidget* m_tabWidget = nullptr;
    QWidget* m_tabPreferences = nullptr;
    QGroupBox* m_grpLanguage = nullptr;
    QCustomComboBox* m_comboLanguage = nullptr;
    QGroupBox* m_grpConfiguration = nullptr;
    QCheckBox* m_chkPanelAlwaysOnTop = nullptr;
    QLabel* m_lblPanelAlwaysOnTop = nullptr;
    QCheckBox* m_chkShowBalloons = nullptr;
    QLabel* m_lblShowBalloons = nullptr;
    QCheckBox* m_chkCreateConnLog = nullptr;
    QLabel* m_lblCreateConnLog = nullptr;
    QLabel* m_lblVersion = nullptr;
};
