#pragma once

#include "ui/shell/ipanelwidget.h"
#include "ui/shell/panel.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QCheckBox;
class QListWidget;
class QTextEdit;

// What the chat asks of the controller; installed once by the controller. GUI thread.
struct ChatServices {
    // Sends a module message without payload to one participant.
    std::function<void(unsigned char code, int recipient)> sendModuleMessage;
    // This participant's id in the session (0: none).
    std::function<int()> ownId;
    // Whether the session's features let this participant chat.
    std::function<bool()> chatAllowed;
};

// The chat history and the participants one can write to.
class ChatWidget : public IPanelWidget {
    Q_OBJECT
public:
    // One shown chat line, as it was handed over.
    struct Line {
        QString colour;
        QString header;
        QString message;
    };
    struct Recipient {
        int id;
        QString name;
    };

    explicit ChatWidget(QWidget* parent);
    PanelTitle* getWidgetTitle() override { return title; }

    static void setServices(ChatServices services);
    static const ChatServices& services();

    // Appends a line: the header in the given colour, then the message. Shown as plain text, so
    // nothing a sender writes is taken for markup.
    void displayChatData(const QString& colour, const QString& header, const QString& message);
    void clearChatHistory();
    const QList<Line>& lines() const { return shown; }

    // The own colour used in front of sent texts.
    void updateChatColor(const QString& colour);
    QString chatColor() const { return ownColour; }
    void renameParticipant(int id, const QString& name);

    void setRecipients(const QList<Recipient>& recipients);
    const QList<Recipient>& recipients() const { return recipientList; }

    void setIsGroupChatAllowed(bool allowed);
    void setUserCanAllowAndDisallowGroupChat(bool canChange);
    bool isGroupChatAllowed() const;
    bool userCanChangeGroupChat() const;
    // Tells every recipient whether group chat is allowed (62) or not (63), without payload.
    void sendGroupChatAllowed(bool allowed);

private:
    void fillRecipientView();

    PanelTitle* title;
    QTextEdit* history;
    QListWidget* recipientView;
    QCheckBox* groupChat;
    QList<Line> shown;
    QList<Recipient> recipientList;
    QString ownColour;
};

class ChatPanel : public Panel {
    Q_OBJECT
public:
    ChatPanel();
    PanelID getID() override { return PanelID::Chat; }
    QString getToolbarTooltip() override { return tr("Chat"); }
    QString getStyleName() override { return QStringLiteral("chat"); }
    // Offered while a session runs and its features allow chat.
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
