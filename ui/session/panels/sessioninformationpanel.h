#pragma once

#include "ui/session/panels/sessioninformationwidget.h"
#include "ui/shell/panel.h"

#include <QPointer>

// The session information and participant list panel (panel 0): offered while presenting, and
// while viewing when the session lets viewers see the list or this participant organizes it. It
// builds its widget on first need, keeps the main window's height in step with the widget as
// participants come and go, and relays the voice conference's signals between the controller
// and the widget. GUI thread.
class SessionInformationPanel : public Panel {
    Q_OBJECT
public:
    // 0: the presenter's side; 1: the viewer's side.
    enum WidgetState : int { PresenterState = 0, ViewerState = 1 };

    SessionInformationPanel();
    PanelID getID() override { return PanelID::SessionInformation; }
    QString getToolbarTooltip() override;
    QString getStyleName() override { return QStringLiteral("session_information_panel"); }
    bool canShowInMainWindow() override;
    bool canShowInTrayMenu() override { return canShowInMainWindow(); }
    IPanelWidget* getWidget() override { return m_widget.data(); }
    IPanelWidget* createWidget(QWidget* parent) override;
    void setLastShowIndex(int index) override { m_lastShowIndex = index; }
    int getLastShowIndex() override { return m_lastShowIndex; }
    void onUpdateParticipantList() override;
    void onParticipantAdded(QSharedPointer<ParticipantInfo> participant) override;
    void onParticipantRemoved(QSharedPointer<ParticipantInfo> participant) override;
    void getActiveIcon(QPixmap& picture) override;
    void getInactiveIcon(QPixmap& picture) override;
    // The widget refreshes its session rows first; the panel may always show.
    bool preshow() override;
    void updateGUI();

    // Stores the state; with reshow, notes where the widget stands and shows the panel.
    void setWidgetState(int state, bool reshow);
    int widgetState() const { return m_widgetState; }
    // Empties the combos' shown texts.
    void clear();
    void clearWidgetMemory() {}
    SessionInformationWidget* informationWidget() const { return m_widget.data(); }

signals:
    void audioMicrofoneMute();
    void audioMicrofoneUnmute();
    void audioMicrofoneBan();
    void audioMicrofoneUnmuted();
    void audioMicrofoneMuted();
    void audioMicrofoneSpeaking();
    void audioMicrofoneNone();
    void audioMicrofoneBanned();
    void audioForcedExit();
    void audioForceExitForAll();
    void audioMicrofoneCommand(int status);
    void audioSessionRemoteStarted(bool isAudioSessionRemoteStarted);
    void joinAudioSessionModalWindow(bool showJoinAudioSessionModalWindow);
    void updateAudioOptions();
    void updateTelcoSessionForNewcomers();

public slots:
    // Controller to widget.
    virtual void onAudioMicrofoneUnmuted() { emit audioMicrofoneUnmuted(); }
    virtual void onAudioMicrofoneMuted() { emit audioMicrofoneMuted(); }
    virtual void onAudioMicrofoneSpeaking() { emit audioMicrofoneSpeaking(); }
    virtual void onAudioMicrofoneNone() { emit audioMicrofoneNone(); }
    virtual void onAudioMicrofoneBanned() { emit audioMicrofoneBanned(); }
    virtual void onAudioForceExitForAll() { emit audioForceExitForAll(); }
    virtual void onAudioMicrofoneCommand(int status) { emit audioMicrofoneCommand(status); }
    virtual void onUpdateAudioOptions() { emit updateAudioOptions(); }

protected slots:
    // Widget to controller.
    void onAudioMicrofoneMute() { emit audioMicrofoneMute(); }
    void onAudioMicrofoneUnmute() { emit audioMicrofoneUnmute(); }
    void onAudioMicrofoneBan() { emit audioMicrofoneBan(); }
    void onAudioForcedExit() { emit audioForcedExit(); }
    void onAudioSessionRemoteStarted(bool started) { emit audioSessionRemoteStarted(started); }
    void onJoinAudioSessionModalWindow(bool show) { emit joinAudioSessionModalWindow(show); }
    void onUpdateTelcoSessionForNewcomers() { emit updateTelcoSessionForNewcomers(); }

private:
    // The panel as the main window holds it, or null when it is not the registered one.
    QSharedPointer<Panel> registered();
    // Runs a change of the widget's list and reports the height it made to the main window
    // while the panel shows and is not sliding.
    template <typename Change> void reportingHeight(Change change);

    WidgetState m_widgetState = PresenterState;
    int m_lastShowIndex = -1;
    QPointer<SessionInformationWidget> m_widget;
};
