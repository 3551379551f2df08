#pragma once

#include "ui/shell/panel.h"
#include "ui/start/join/joinconnectingwidget.h"
#include "ui/start/join/joinsessionwidget.h"

#include <QPointer>

// The panel through which a viewer joins a session: the join form, or the connecting view while
// a join runs. Offered only while no session runs. GUI thread only; the controller hands page
// changes over from other threads.
class JoinSessionPanel : public Panel {
    Q_OBJECT
public:
    enum WidgetState { StateConnecting = 0, StateJoinSession = 1 };
    // The names the controller's code uses.
    static constexpr WidgetState Connecting = StateConnecting;
    static constexpr WidgetState JoinSession = StateJoinSession;

    JoinSessionPanel();
    PanelID getID() override { return PanelID::JoinSession; }
    QString getToolbarTooltip() override { return QObject::tr("Join Session"); }
    QString getStyleName() override { return QStringLiteral("join_session"); }
    // While no session runs.
    bool canShowInMainWindow() override;
    bool canShowInTrayMenu() override { return canShowInMainWindow(); }
    // The widget of the current state, null before it is built.
    IPanelWidget* getWidget() override;
    IPanelWidget* createWidget(QWidget* parent) override;
    void setLastShowIndex(int index) override { m_lastShowIndex = index; }
    int getLastShowIndex() override { return m_lastShowIndex; }
    // Profiles came: an existing form's button is enabled (the remembered flag stays).
    void onProfileListChanged() override;
    // Registers the panel for the profile reply and asks for the profiles while none are
    // loaded; the panel opens at once in any case.
    bool preshow() override;

    // Remembers the join button enabled (a profile reply arrived) and enables an existing
    // form's button; a form built later starts enabled.
    void enableJoinButton();
    void disableJoinButton();
    bool isJoinButtonEnabled() const { return m_joinButtonEnabled; }
    static bool isProfileListEmpty();
    void clearWidgetMemory() {}

    // Hides a shown panel, switches to the state and, with `show`, shows the panel again.
    void setWidgetState(WidgetState state, bool show);
    WidgetState getWidgetState() const { return m_widgetState; }
    // The connecting view's awaiting text on or off; nothing before the view exists.
    void waitingPresenter(bool waiting);
    bool isWaitingPresenter() const;
    // Calls of the two above made off the GUI thread (a fault of the caller); they change nothing.
    int offThreadCalls() const { return offThread; }

    JoinSessionWidget* joinForm() const { return m_joinSessionWidget.data(); }
    JoinConnectingWidget* connectingView() const { return m_connectingWidget.data(); }

signals:
    // The join form's request, relayed for the session worker.
    void joinSessionKey(QString sessionKey, QString sessionPassword, QString screenName);
    // The connecting view was closed.
    void cancelJoin();

private:
    bool onGuiThread(const char* operation);
    QSharedPointer<Panel> self() const;

    // Owned by the parent the framework gave; guarded, since it may go first.
    QPointer<JoinConnectingWidget> m_connectingWidget;
    QPointer<JoinSessionWidget> m_joinSessionWidget;
    WidgetState m_widgetState = StateJoinSession;
    // Kept for the framework; nothing reads it back.
    int m_lastShowIndex = -1;
    bool m_joinButtonEnabled = false;
    int offThread = 0;
};
