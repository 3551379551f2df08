#pragma once

#include "ui/shell/ipanelwidget.h"
#include "ui/shell/panel.h"

#include <QPointer>
#include <functional>

class QPushButton;

// What the toolbar's buttons ask of the controller; installed once by the controller. GUI thread.
struct SessionToolbarActions {
    std::function<void()> lock;
    std::function<void()> pause;
    std::function<void()> record;
};

// The in-session strip of the presenter's commands: lock, pause and record.
class SessionToolbarWidget : public IPanelWidget {
    Q_OBJECT
public:
    explicit SessionToolbarWidget(QWidget* parent);
    PanelTitle* getWidgetTitle() override { return title; }

    void setLocked(bool locked);
    void setPaused(bool paused);
    bool isLockShown() const;
    bool isPauseShown() const;

private:
    void retranslate();

    PanelTitle* title;
    QPushButton* buttonLock;
    QPushButton* buttonPause;
    QPushButton* buttonRecord;
};

class SessionToolbarPanel : public Panel {
    Q_OBJECT
public:
    SessionToolbarPanel();
    PanelID getID() override { return PanelID::SessionToolbar; }
    QString getToolbarTooltip() override { return tr("Session toolbar"); }
    QString getStyleName() override { return QStringLiteral("session_toolbar"); }
    // Offered while a session runs.
    bool canShowInMainWindow() override;
    bool canShowInTrayMenu() override { return false; }
    IPanelWidget* getWidget() override { return widget.data(); }
    IPanelWidget* createWidget(QWidget* parent) override;

    static void setActions(SessionToolbarActions actions);
    static const SessionToolbarActions& actions();

    // The lock and pause buttons show the given state; kept for a widget built later.
    void updateLockState(bool locked);
    void updatePauseState(bool paused);
    bool lockState() const { return locked; }
    bool pauseState() const { return paused; }

private:
    QPointer<SessionToolbarWidget> widget;
    bool locked = false;
    bool paused = false;
};
