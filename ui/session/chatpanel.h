#pragma once

#include "ui/session/chatwidget.h"
#include "ui/shell/panel.h"

#include <QPointer>

// The chat panel: offered while a session runs and its features allow chat.
class ChatPanel : public Panel {
    Q_OBJECT
public:
    ChatPanel();
    PanelID getID() override { return PanelID::Chat; }
    QString getToolbarTooltip() override { return tr("Chat"); }
    QString getStyleName() override { return QStringLiteral("chat"); }
    bool canShowInMainWindow() override;
    bool canShowInTrayMenu() override { return false; }
    IPanelWidget* getWidget() override { return widget.data(); }
    IPanelWidget* createWidget(QWidget* parent) override;
    // The recipients are every listed participant but this one.
    void onUpdateParticipantList() override;

    ChatWidget* chatWidget() const { return widget.data(); }

private:
    QPointer<ChatWidget> widget;
};
