#pragma once

#include "ui/shell/ipanelwidget.h"
#include "ui/shell/panel.h"

#include <QPixmap>
#include <QPointer>
#include <QString>

class QAction;
class QLabel;
class QToolBar;

// The strip of the session's own commands at the top of the main window's panel stack: a tool
// bar of picture actions, each tagged with its id, over a background picture; no title bar.
class SessionToolbarWidget : public IPanelWidget {
    Q_OBJECT
public:
    // Told of every click on an action, with the action's id.
    class ToolBarListener {
    public:
        virtual ~ToolBarListener() = default;
        virtual void onButtonClick(int id) = 0;
    };

    // The form's size before the scale factor: as wide as the main window.
    static constexpr int FORM_HEIGHT = 28;
    static constexpr int ICON_SIZE = 22;

    SessionToolbarWidget(Panel* panel, QWidget* parent);
    PanelTitle* getWidgetTitle() override { return nullptr; }

    // A new action with that picture, id and tooltip, appended to the tool bar.
    void addAction(const QPixmap& picture, int id, const QString& tooltip);
    // The same, in front of the action with the id `before`; appended when there is none.
    void insertActionAt(const QPixmap& picture, int id, const QString& tooltip, int before);
    // The first action with that id, in tool-bar order (the lookup is by id, not position).
    QAction* getActionByIndex(int id) const;
    // Picture and tooltip of the first action with that id; nothing when none.
    void setAction(const QPixmap& picture, int id, const QString& tooltip);
    void removeAction(int id);
    void removeAllActions();
    void setToolBarListener(ToolBarListener* listener) { m_listener = listener; }
    QToolBar* toolBar() const { return m_toolBar; }
    // The ids of the actions, left to right.
    QList<int> actionIds() const;

public slots:
    void onActionClicked(QAction* action);
    // The viewer window's zoom changed: the zoom action follows.
    void onZoomChanged(bool fit);

protected:
    void changeEvent(QEvent* event) override;

private:
    QAction* makeAction(const QPixmap& picture, int id, const QString& tooltip);
    void retranslate();

    QPointer<Panel> m_panel;
    QToolBar* m_toolBar;
    QLabel* m_lblBackground;
    ToolBarListener* m_listener = nullptr;
};

// The session toolbar panel: builds the presenter's set (pause, record, lock) or the viewer's
// (zoom, record) by role, keeps the actions' pictures in step with the session and passes the
// clicks to the controller. It has no button of its own in the main window's toolbar.
class SessionToolbarPanel : public Panel, public SessionToolbarWidget::ToolBarListener {
    Q_OBJECT
public:
    enum ToolbarState { NoButtons = 0, PresenterButtons = 1, ViewerButtons = 2 };
    enum ActionId { PauseAction = 0, RecordAction = 1, LockAction = 2, ZoomAction = 3,
                    EndAction = 4 };

    SessionToolbarPanel();
    ~SessionToolbarPanel() override;
    PanelID getID() override { return PanelID::SessionToolbar; }
    QString getToolbarTooltip() override;
    QString getStyleName() override { return QStringLiteral("session_toolbar"); }
    // While a session runs.
    bool canShowInMainWindow() override;
    bool canShowInTrayMenu() override { return false; }
    IPanelWidget* getWidget() override { return m_widget.data(); }
    // Builds the widget once; every call makes the panel its listener.
    IPanelWidget* createWidget(QWidget* parent) override;
    void setLastShowIndex(int index) override { m_lastShowIndex = index; }
    int getLastShowIndex() override { return m_lastShowIndex; }
    // In a session: the viewer's set for a viewer, else the presenter's.
    void onUpdateParticipantList() override;
    // Puts the strip at the top of the panel stack; also callable by name.
    Q_INVOKABLE void showPanel() override;
    void hidePanel() override;
    bool hasButton() const override { return false; }

    // Switches the action set: a new widget for a changed set, then updateGUI. Never shows.
    void setState(ToolbarState state);
    ToolbarState state() const { return m_toolbarState; }
    SessionToolbarWidget* toolbarWidget() const { return m_widget.data(); }

    // Each sets its action's picture and tooltip for the state; nothing without a widget.
    void updateRecordingState(bool recording);
    void updatePauseState(bool paused);
    void updateLockState(bool locked);
    void updateZoomState(bool fit);

    void onButtonClick(int id) override;
    // The viewer window between fit and 1:1; the action shows what the window did.
    void onZoom();
    // Asks whether to end (presenter) or quit (viewer) the session and does it on "Yes".
    void onEndSession();

    // The picture scaled by the width factor on both sides, smoothly.
    static QPixmap resizeToolbarPixmap(const QPixmap& picture);
    // The names of the strip's pictures, from which their paths are built.
    static QStringList pictureNames();

public slots:
    // The session was left or ended: no set, the strip hidden.
    void resetPanel();
    // Rebuilds the widget and its actions in the current language, shows the strip and
    // re-applies the states; nothing outside a session.
    void retranslateGUI();

private:
    void initTooltipsText();
    // Rebuilds the strip in the new language whenever the main window is retranslated.
    void followLanguageChanges();
    void rebuildWidget();
    void createToolbarActions();
    void updateGUI();
    struct Look {
        QPixmap picture;
        QString tooltip;
    };
    // The picture and tooltip of an action in a state (empty for an unknown id).
    Look lookOf(int id, bool state) const;
    void addStateAction(int id, bool state);
    void insertStateAction(int id, bool state, int before);
    void setPictureAction(int id, bool state);

    QPointer<SessionToolbarWidget> m_widget;
    ToolbarState m_toolbarState = NoButtons;
    bool m_recordingAllowed = true;
    bool m_pauseAllowed = true;
    bool m_lockAllowed = true;
    int m_lastShowIndex = -1;
    QString m_pauseTooltip, m_resumeTooltip, m_startRecordingTooltip, m_stopRecordingTooltip,
        m_lockTooltip, m_unlockTooltip, m_zoomOnTooltip, m_zoomOffTooltip, m_endTooltip,
        m_quitTooltip;
};
