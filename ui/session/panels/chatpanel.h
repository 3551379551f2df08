#pragma once

#include "ui/session/panels/chatwidget.h"
#include "ui/shell/panel.h"

#include <QPointer>

// The chat panel: offered, in the main window and the tray menu, while a session runs whose
// features allow chat. Its widget lives from its first need to the program's end.
class ChatPanel : public Panel {
    Q_OBJECT
public:
    ChatPanel();
    PanelID getID() override { return PanelID::Chat; }
    QString getToolbarTooltip() override;
    QString getStyleName() override { return QStringLiteral("chat"); }
    bool canShowInMainWindow() override;
    bool canShowInTrayMenu() override { return canShowInMainWindow(); }
    IPanelWidget* getWidget() override { return widget.data(); }
    IPanelWidget* createWidget(QWidget* parent) override;
    // The recipients again; the widget is made (hidden) at the first notice while the panel may
    // show, so that lines arriving before the user opens it are kept.
    void onUpdateParticipantList() override;
    void onParticipantAdded(QSharedPointer<ParticipantInfo> participant) override;
    void onParticipantRemoved(QSharedPointer<ParticipantInfo> participant) override;
    void getActiveIcon(QPixmap& picture) override;
    void getInactiveIcon(QPixmap& picture) override;

    ChatWidget* chatWidget() const { return widget.data(); }

public slots:
    // The main window's activation changed: the widget is made when the panel may show.
    void checkForChatDataReceived();

private:
    // Forwards a participant change and reports the widget's height change while shown.
    void followParticipant(QSharedPointer<ParticipantInfo> participant, bool added);
    ChatWidget* makeWidgetInWindow();

    QPointer<ChatWidget> widget;
};
