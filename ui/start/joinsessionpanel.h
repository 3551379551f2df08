#pragma once

class QLabel;

#include "ui/shell/ipanelwidget.h"
#include "ui/shell/panel.h"

#include <QPointer>

class PanelTitle;
class QLineEdit;
class QPushButton;

// The join form: the nine-digit session id and the screen name.
class JoinSessionWidget : public IPanelWidget {
    Q_OBJECT
public:
    explicit JoinSessionWidget(QWidget* parent);
    PanelTitle* getWidgetTitle() override { return title; }
    void setJoinButtonEnabled(bool enabled);

protected:
    void changeEvent(QEvent* event) override;

private:
    PanelTitle* title;
    QLabel* labelSessionId = nullptr;
    QLabel* labelScreenName = nullptr;
    QLineEdit* editSessionId;
    QLineEdit* editScreenName;
    QPushButton* buttonJoin;
};

// The connecting page: shown while a join runs, with the waiting-for-presenter text when the
// session has no presenter yet, and the cancel button.
class JoinConnectingWidget : public IPanelWidget {
    Q_OBJECT
public:
    explicit JoinConnectingWidget(QWidget* parent);
    PanelTitle* getWidgetTitle() override { return title; }
    void setWaitingPresenter(bool waiting);
    QString statusText() const;

signals:
    void cancelClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateTexts();

    PanelTitle* title;
    QLabel* labelStatus;
    QPushButton* buttonCancel;
    bool waiting = false;
};

// The panel through which a viewer joins a session: the join form, or the connecting page while
// a join runs. GUI thread only; the controller hands page changes over from other threads.
class JoinSessionPanel : public Panel {
    Q_OBJECT
public:
    enum WidgetState { Connecting = 0, JoinSession = 1 };

    JoinSessionPanel();
    PanelID getID() override { return PanelID::JoinSession; }
    QString getToolbarTooltip() override { return QObject::tr("Join Session"); }
    QString getStyleName() override { return QStringLiteral("join_session"); }
    bool canShowInMainWindow() override { return true; }
    bool canShowInTrayMenu() override { return true; }
    // The widget of the current page, null before it is built.
    IPanelWidget* getWidget() override;
    IPanelWidget* createWidget(QWidget* parent) override;
    // Marks the join button enabled (a profile reply arrived) and enables it on the join form
    // when the form exists; a form built later starts enabled.
    void enableJoinButton();
    bool isJoinButtonEnabled() const { return joinButtonEnabled; }

    // Hides a shown panel, switches to the page and, with `show`, shows the panel again.
    void setWidgetState(WidgetState state, bool show);
    WidgetState getWidgetState() const { return state; }
    // The connecting page's waiting-for-presenter text on or off.
    void waitingPresenter(bool waiting);
    bool isWaitingPresenter() const { return waitingForPresenter; }
    // Calls of the two above made off the GUI thread (a fault of the caller); they change nothing.
    int offThreadCalls() const { return offThread; }

signals:
    // The connecting page's cancel button.
    void cancelJoin();

private:
    bool onGuiThread(const char* operation);

    QPointer<JoinSessionWidget> widget;
    QPointer<JoinConnectingWidget> connecting;
    WidgetState state = JoinSession;
    bool joinButtonEnabled = false;
    bool waitingForPresenter = false;
    int offThread = 0;
};
