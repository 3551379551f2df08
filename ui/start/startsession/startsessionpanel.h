#pragma once

#include "ui/shell/panel.h"
#include "ui/start/startsession/startsessionauthenticationfailedwidget.h"
#include "ui/start/startsession/startsessioninstantsessionswidget.h"
#include "ui/start/startsession/startsessionpages.h"

#include <QPointer>

// The panel from which a presenter starts a session: one page per state, each built the first
// time its state is shown and kept. Offered only while no session runs. The pages' start
// requests are relayed by the panel's signals, which the program connects to the session worker.
// GUI thread only.
class StartSessionPanel : public Panel {
    Q_OBJECT
public:
    enum WidgetState {
        Loading = 0,
        Starting = 1,
        SetPassword = 2,
        InstantSessions = 3,
        AuthenticationFailedPassword = 4,
        AuthenticationFailedUserName = 5,
        ViewingDirection = 6,
    };

    StartSessionPanel();
    PanelID getID() override { return PanelID::StartSession; }
    QString getToolbarTooltip() override { return QObject::tr("Start Session"); }
    QString getStyleName() override { return QStringLiteral("start_session"); }
    // While no session runs.
    bool canShowInMainWindow() override;
    bool canShowInTrayMenu() override { return canShowInMainWindow(); }
    // The page of the current state (4 and 5 share one), null before it is built.
    IPanelWidget* getWidget() override;
    // Builds the current state's page when missing; states 4 and 5 set the page's reason.
    IPanelWidget* createWidget(QWidget* parent) override;
    void setLastShowIndex(int index) override { m_lastShowIndex = index; }
    int getLastShowIndex() override { return m_lastShowIndex; }
    // Acts only on the first profile reply after preshow(): the loading page (no profile) or
    // the instant-sessions page takes the notice.
    void onProfileListChanged() override;
    // Registers the panel for the profile reply and asks for the profiles while none are
    // loaded; the panel opens at once in any case.
    bool preshow() override;

    // Hides a panel shown outside a session, switches the state and, with `show`, runs the
    // panel's toolbar action so that the page of the new state appears.
    Q_INVOKABLE void setWidgetState(int state, bool show);
    int getWidgetState() const { return m_widgetState; }
    // Remembers the start button enabled and enables an existing start strip's button.
    void enableStartButton();
    void disableStartButton();
    bool isStartButtonEnabled() const { return m_startButtonEnabled; }
    static bool isProfileListEmpty();
    void setStartProfileLoading(bool loading) { m_startProfileLoading = loading; }
    bool isStartProfileLoading() const { return m_startProfileLoading; }
    void clearWidgetMemory() {}

    StartSessionLoadingWidget* loadingPage() const { return m_loadingWidget.data(); }
    StartSessionStartingWidget* startingPage() const { return m_startingWidget.data(); }
    StartSessionSetPasswordWidget* setPasswordPage() const { return m_setPasswordWidget.data(); }
    StartSessionInstantSessionsWidget* instantSessionsPage() const {
        return m_instantSessionsWidget.data();
    }
    StartSessionAuthenticationFailedWidget* authenticationFailedPage() const {
        return m_authenticationFailedWidget.data();
    }
    StartSessionViewingDirectionWidget* viewingDirectionPage() const {
        return m_viewingDirectionWidget.data();
    }

signals:
    // The pages' start requests, relayed for the session worker.
    void startSessionUseProfile(bool useStandardProfile);
    void startSessionKey(QString sessionKey, QString sessionPassword, QString screenName,
                         bool strictKey);
    void startSessionViewingDirection(QString sessionKey, QString sessionPassword,
                                      QString screenName, int viewDirection);
    void startTodaySession(int profileId, QString sessionKey, QString sessionPassword,
                           QString screenName, QString callInfo, bool haveCallInfo);

private:
    QSharedPointer<Panel> self() const;

    int m_widgetState = InstantSessions;
    // Kept for the framework; nothing reads it back.
    int m_lastShowIndex = -1;
    bool m_startProfileLoading = false;
    bool m_startButtonEnabled = false;
    // Owned by the parent the framework gave; guarded, since it may go first.
    QPointer<StartSessionLoadingWidget> m_loadingWidget;
    QPointer<StartSessionStartingWidget> m_startingWidget;
    QPointer<StartSessionSetPasswordWidget> m_setPasswordWidget;
    QPointer<StartSessionInstantSessionsWidget> m_instantSessionsWidget;
    QPointer<StartSessionAuthenticationFailedWidget> m_authenticationFailedWidget;
    QPointer<StartSessionViewingDirectionWidget> m_viewingDirectionWidget;
};

// The start panel that a page's panel is, or null.
inline StartSessionPanel* startPanel(const QSharedPointer<Panel>& panel) {
    return qobject_cast<StartSessionPanel*>(panel.data());
}
