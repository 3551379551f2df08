// The controller's side of the chat: received texts split into colour, header and message for
// the chat widget, the group-chat decision told to the participants, and the history cleared when
// a session goes.
#include "app/controller/vesk.h"
#include "app/controller/veskpanelaccess.h"
#include "runtime/log.h"
#include "ui/session/panels/chatpanel.h"

namespace {
constexpr int kColourLength = 7;

// The chat panel when it exists and the session's features let it show.
QSharedPointer<ChatPanel> showableChatPanel() {
    QSharedPointer<ChatPanel> panel = veskpanels::panelOf<ChatPanel>(Panel::PanelID::Chat);
    return panel && panel->canShow() ? panel : QSharedPointer<ChatPanel>();
}
} // namespace

bool Vesk::splitChatText(const QString& text, QString& colour, QString& header,
                         QString& message) {
    // The sender writes "#rrggbb", the header's length in decimal, then the header from its "["
    // and the message. Every part is checked to lie inside the text: a text of another shape is
    // shown whole, as a message without colour or header.
    colour.clear();
    header.clear();
    message = text;
    const int open = text.indexOf(QLatin1Char('['));
    if (text.size() < kColourLength || open < kColourLength)
        return false;
    const QStringRef digits = text.midRef(kColourLength, open - kColourLength);
    if (digits.isEmpty() || digits.size() > 9)
        return false;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    const int headerLength = digits.toInt();
    if (headerLength > text.size() - open)
        return false;
    colour = text.left(kColourLength);
    header = text.mid(open, headerLength);
    message = text.mid(open + headerLength);
    return true;
}

void Vesk::onChatText(QString text, int) {
    const QSharedPointer<ChatPanel> panel = showableChatPanel();
    if (!panel)
        return;
    signalPanelChange(static_cast<int>(Panel::PanelID::Chat));
    ChatWidget* widget = panel->chatWidget();
    if (!widget)
        return;
    QString colour, header, message;
    if (!splitChatText(text, colour, header, message))
        logDebug("Vesk::onChatText: a chat text without its header is shown as it came");
    widget->displayChatData(colour, header, message);
}

void Vesk::setGroupChatStatus(bool allowed, int except) {
    groupChatEnabled = allowed;
    if (const QSharedPointer<ChatPanel> panel = showableChatPanel())
        if (ChatWidget* widget = panel->chatWidget())
            widget->sendGroupChatAllowed(allowed, except);
}

void Vesk::setGroupChatMenuStatus(bool allowed, bool userCanChange) {
    if (const QSharedPointer<ChatPanel> panel = showableChatPanel())
        if (ChatWidget* widget = panel->chatWidget()) {
            widget->setIsGroupChatAllowed(allowed);
            widget->setUserCanAllowAndDisallowGroupChat(userCanChange);
        }
}

void Vesk::onGroupChat(bool allowed) {
    if (const QSharedPointer<ChatPanel> panel = showableChatPanel())
        if (ChatWidget* widget = panel->chatWidget())
            widget->setIsGroupChatAllowed(allowed);
}

void Vesk::clearChatHistory() {
    // Also for a panel the features hide: the next session must not show this one's texts.
    if (const QSharedPointer<ChatPanel> panel = veskpanels::panelOf<ChatPanel>(Panel::PanelID::Chat))
        if (ChatWidget* widget = panel->chatWidget())
            widget->clearChatHistory();
}
