#pragma once

#include "ui/shell/ipanelwidget.h"

#include <QColor>
#include <QList>
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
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

// The chat panel's widget: the history of received lines, the participants one can write to and
// whether they may chat with each other.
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

    // The own colour put in front of sent texts.
    void updateChatColor(const QColor& color);
    QColor getChatColor() const { return chatColor; }
    // Renames that participant's recipient entry; nothing when it has none.
    void renameParticipant(int id, const QString& name);
    // One recipient per listed participant other than this one (`ownId`).
    void updateRecipients(int ownId);
    const QList<Recipient>& recipients() const { return recipientList; }
    QComboBox* recipientsView() const { return recipientView; }

    void setIsGroupChatAllowed(bool allowed);
    void setUserCanAllowAndDisallowGroupChat(bool canChange);
    bool isGroupChatAllowed() const;
    bool userCanChangeGroupChat() const;
    // Tells every recipient whether group chat is allowed (62) or not (63), without payload.
    void sendGroupChatAllowed(bool allowed);

private:
    PanelTitle* title;
    QTextEdit* history;
    QComboBox* recipientView;
    QCheckBox* groupChat;
    QList<Line> shown;
    QList<Recipient> recipientList;
    QColor chatColor;
};
