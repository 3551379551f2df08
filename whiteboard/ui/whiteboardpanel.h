#pragma once

#include "ui/shell/panel.h"

#include <QColor>
#include <QPointer>

class WhiteboardWidget;

// The whiteboard panel (panel 15): offered to a presenter whose account and profile allow the
// whiteboard, and to a viewer the presenter let draw. Its widget in the main window is the
// whiteboard toolbar; the content owner behind it is remade when this instance's role changes,
// so a new presenter gets a presenter overlay. GUI thread.
class WhiteboardPanel : public Panel {
    Q_OBJECT
public:
    WhiteboardPanel();
    ~WhiteboardPanel() override;

    PanelID getID() override { return PanelID::Whiteboard; }
    QString getToolbarTooltip() override;
    QString getStyleName() override { return QStringLiteral("whiteboard"); }
    bool canShowInMainWindow() override;
    bool canShowInTrayMenu() override { return canShowInMainWindow(); }
    IPanelWidget* getWidget() override;
    IPanelWidget* createWidget(QWidget* parent) override;
    void setLastShowIndex(int index) override { lastShowIndex = index; }
    int getLastShowIndex() override { return lastShowIndex; }
    void onParticipantAdded(QSharedPointer<ParticipantInfo> participant) override;
    void onParticipantRemoved(QSharedPointer<ParticipantInfo> participant) override;
    void getActiveIcon(QPixmap& picture) override;
    void getInactiveIcon(QPixmap& picture) override;
    // Hides the panel and remakes the widget when the role changed since it was made.
    void hidePanel() override;

    // The controller lets a viewer show the panel (set on a grant, cleared when it is withdrawn
    // or the session ends).
    void setShowFlag(bool show) { showFlag = show; }
    bool getShowFlag() const { return showFlag; }
    QColor getDefaultColor();
    WhiteboardWidget* whiteboardWidget() const;

private:
    QSharedPointer<Panel> registered();

    QPointer<WhiteboardWidget> widget;
    bool createdAsPresenter = false;
    bool showFlag = false;
    QPointer<QWidget> parentWidget;
    QColor defaultColor;
    int lastShowIndex = -1;
};
