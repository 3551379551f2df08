#pragma once

#include "ui/shell/ipanelwidget.h"
#include "ui/shell/panel.h"

#include <QSharedPointer>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class SSProfileWidget;
class SSTodayWidget;

// The start strip: the Start Session button (the account-holder line under it stays hidden).
class SSStartWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 250;
    static constexpr int FORM_HEIGHT = 75;

    // The parent is the instant-sessions page, whose onBtnStartSession() the button runs.
    SSStartWidget(QSharedPointer<Panel> panel, QWidget* parent);
    void enableStartButton();
    void disableStartButton();
    void setStartButtonFocus();
    // Enabled exactly when a profile is loaded.
    void onProfileListChanged();
    QPushButton* startButton() const { return m_btnStartSession; }
    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Cut to the button's row: the account-holder frame is hidden.
    void fitToButton();

    QSharedPointer<Panel> m_panel;
    int m_fullHeight;
    QPushButton* m_btnStartSession;
    QFrame* m_frLicense;
    QLabel* m_lblSplitterLicense;
    QLabel* m_lblLicenseeTxt;
    QLabel* m_lblLicensee;
};

// The start-session panel's main page: the profile strip, the start strip and today's
// scheduled sessions, stacked with two dividers. Start Session (or Return) starts a session
// with the chosen profile. GUI thread.
class StartSessionInstantSessionsWidget : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 250;
    static const char* const BALLOON_TEXT;

    StartSessionInstantSessionsWidget(QSharedPointer<Panel> panel, QWidget* parent);
    PanelTitle* getWidgetTitle() override;
    // Offered only while the profile strip shows its combo.
    BalloonTooltip* getBalloon() override;
    QString getBalloonConfigItem() override;
    QString getTranslatedText() override;

    void onProfileListChanged();
    // Creates the today's strip when missing and empties its list.
    void clearSessionsList();
    // Lays the strips out again and reports a changed height to the main window.
    void updatePanelHeight();
    int getCurrentProfileId() const;
    void retranslate();

    SSProfileWidget* profileStrip() const { return m_profileWidget; }
    SSStartWidget* startStrip() const { return m_startWidget; }
    SSTodayWidget* todayStrip() const { return m_todayWidget; }
    int contentHeight() const { return m_contentHeight; }

signals:
    void startSessionUseProfile(bool useStandardProfile = false);
    // Relayed from the today's strip.
    void startTodaySession(int profileId, QString sessionKey, QString sessionPassword,
                           QString screenName, QString callInfo, bool haveCallInfo);

public slots:
    void onBtnClose();
    void onBtnStartSession();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updatePanelWidgets();
    void ensureTodayStrip();
    void retranslateBalloon();

    QSharedPointer<Panel> m_panel;
    SSProfileWidget* m_profileWidget = nullptr;
    SSStartWidget* m_startWidget = nullptr;
    SSTodayWidget* m_todayWidget = nullptr;
    QLabel* m_divider1;
    QLabel* m_divider2;
    int m_contentHeight = 0;
    bool m_startInProgress = false;
    bool m_layingOut = false;
};
