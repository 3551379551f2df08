/*
 * Builds the chat panel's form and carries each line from the input to the peers and into the
 * history. A typed line goes out through onBtnSend as colour name, header length, header and text,
 * is packed by chatPayload, and is sent once per recipient. Own and received lines both end in
 * displayChatData, which escapes them into the history. The recipient box holds "All" at row 0 and
 * one row per chatting participant, with the id as item data. The group-chat switch is the
 * settings button's menu action, and isGroupChatAllowed reads it, so the button must be
 * initialized before the recipient list is built.
 */
#include "ui/session/panels/chatwidget.h"

#include "model/participantsmanager.h"
#include "ui/session/sessionpanelshost.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/panel.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/qcustomcombobox.h"
#include "ui/shell/tools.h"

#include <QAction>
#include <QColorDialog>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidgetItem>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

// One text is shared by every chat widget; retranslate overwrites it, and the input's content is
// compared with it to tell the placeholder apart from typed text.
QString& initialChatText() {
    static QString text = QObject::tr("Click here to chat");
    return text;
}

namespace {

// The form is laid out for a column of 250 pixels and fills the main window's column, so its
// horizontal measures follow the window's width.
double formWidthFactor() {
    return DPITools::getWScaleFactorDPI() * MainWindow::WINDOW_WIDTH / ChatWidget::FORM_WIDTH;
}

// The user moved the focus into the input (a click, Tab, a shortcut). The focus the widget takes
// when shown, and that of the window being activated, which comes later on X11, leave the
// placeholder in place.
bool userFocus(const QEvent* event) {
    if (event->type() != QEvent::FocusIn)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
           reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

// An id the manager doesn't know gives an empty name, which onBtnSend treats as no name.
QString screenNameOf(int id) {
    const QSharedPointer<ParticipantInfo> participant =
        ParticipantsManager::participantsManager.getParticipantById(id);
    return participant ? participant->name : QString();
}

// The recipient row's colour dot: a disc in the colour with a darker rim.
QPixmap colourDot(const QColor& colour) {
    QPixmap dot(10, 10);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setPen(Tools::modifyColor(colour, -60));
    painter.setBrush(colour);
    painter.drawEllipse(QRect(QPoint(2, 2), QPoint(7, 7)));
    return dot;
}

} // namespace

// ---- The settings button ----

ChatSettingsButton::ChatSettingsButton(QWidget* parent) : QPushButton(parent) {}

// The menu is made without a parent in initialize, so the button deletes it itself; on a button
// that was never initialized this deletes null.
ChatSettingsButton::~ChatSettingsButton() {
    delete m_menu;
}

void ChatSettingsButton::initialize(ChatWidget* widget, bool groupChatAllowed,
                                    bool userCanChange) {
    m_chatWidget = widget;
    // A parentless top-level menu, which onClicked shows and places by hand.
    m_menu = new QMenu;
    m_menu->setObjectName(QStringLiteral("m_menuChatSettings"));
    m_menu->setWindowOpacity(0.99);
    m_menu->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                           Qt::WindowStaysOnTopHint);
    m_menu->hide();
    // The filter hides the menu as soon as the mouse leaves it.
    m_menu->installEventFilter(this);
    m_groupChatAction = new QAction(tr("Group Chat"), this);
    m_groupChatAction->setObjectName(QStringLiteral("m_actionGroupChat"));
    m_groupChatAction->setCheckable(true);
    // When the user may not change the switch it is greyed out, but its checked state still shows
    // the session's choice.
    m_groupChatAction->setEnabled(userCanChange);
    m_groupChatAction->setChecked(groupChatAllowed);
    // Only the user's choice goes out: a state the session sets must not be sent back to it.
    connect(m_groupChatAction, &QAction::triggered, this, &ChatSettingsButton::onToggledGroupChat);
    // Choosing the switch also closes the menu.
    connect(m_groupChatAction, &QAction::triggered, m_menu, &QMenu::hide);
    m_menu->addAction(m_groupChatAction);
    connect(this, &QPushButton::clicked, this, &ChatSettingsButton::onClicked);
}

// Before initialize there is no action, and the call is ignored.
void ChatSettingsButton::setIsGroupChatAllowed(bool allowed) {
    if (m_groupChatAction)
        m_groupChatAction->setChecked(allowed);
}

void ChatSettingsButton::setUserCanAllowAndDisallowGroupChat(bool canChange) {
    if (m_groupChatAction)
        m_groupChatAction->setEnabled(canChange);
}

void ChatSettingsButton::onClicked() {
    // There is no menu to open before initialize.
    if (!m_menu)
        return;
    // The menu opens at the cursor rather than under the button, because the click can also come
    // from the title's wheel through onBtnChatSettings.
    m_menu->move(QCursor::pos());
    m_menu->show();
    m_menu->raise();
}

void ChatSettingsButton::onToggledGroupChat(bool allowed) {
    if (m_chatWidget)
        m_chatWidget->sendGroupChatAllowed(allowed);
}

bool ChatSettingsButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_menu && event->type() == QEvent::Leave)
        m_menu->hide();
    return QPushButton::eventFilter(watched, event);
}

void ChatSettingsButton::changeEvent(QEvent* event) {
    // The action's text is set in code, so a language change has to set it again.
    if (event->type() == QEvent::LanguageChange && m_groupChatAction)
        m_groupChatAction->setText(tr("Group Chat"));
    QPushButton::changeEvent(event);
}

// ---- The widget ----

ChatWidget::ChatWidget(Panel* panel, QWidget* parent) : IPanelWidget(parent), m_panel(panel) {
    // The form is first built at its 250-pixel layout; the scaling step that follows reads those
    // geometries and rescales them.
    setupForm();
    setupObjectsWithScaleFactorDPI();
    connect(m_btnSend, &QPushButton::clicked, this, &ChatWidget::onBtnSend);
    connect(m_textEditChatSend, &QTextEdit::textChanged, this, &ChatWidget::onChatTextChanged);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &ChatWidget::onBtnClose);
    // Rolling is handled by the panel, so without a panel the title's roll button does nothing.
    if (panel)
        connect(m_frTitle, &PanelTitle::btnRollPanel, panel, &Panel::onBtnRollPanel);
    connect(m_frTitle, &PanelTitle::btnWheelPanel, this, &ChatWidget::onBtnChatSettings);
    applyWheelRule();
    // The button stays hidden; its menu is reached through the title's wheel button by way of
    // onBtnChatSettings.
    m_btnChatSettings->hide();
    // initControls sets the group-chat switch that updateParticipantList reads through
    // isGroupChatAllowed, so it must run first.
    initControls();
    updateParticipantList();
}

PanelTitle* ChatWidget::getWidgetTitle() {
    return m_frTitle;
}

void ChatWidget::setupForm() {
    setObjectName(QStringLiteral("ChatWndClass"));
    m_btnChatSettings = new ChatSettingsButton(this);
    m_btnChatSettings->setObjectName(QStringLiteral("m_btnChatSettings"));
    m_btnChatSettings->setGeometry(220, 137, 22, 22);
    m_btnChatSettings->setFlat(true);
    m_btnChatSettings->setIcon(QIcon(QStringLiteral(":/images/decoration/settings.png")));
    m_btnChatSettings->setIconSize(QSize(20, 20));
    m_btnChatSettings->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_comboBoxSelectParticipant = new QCustomComboBox(this);
    m_comboBoxSelectParticipant->setObjectName(QStringLiteral("m_comboBoxSelectParticipant"));
    m_comboBoxSelectParticipant->setGeometry(61, 137, 101, 22);
    m_btnSend = new QPushButton(this);
    m_btnSend->setObjectName(QStringLiteral("m_btnSend"));
    m_btnSend->setGeometry(167, 137, 75, 22);
    m_lblChatTo = new QLabel(this);
    m_lblChatTo->setObjectName(QStringLiteral("m_lblChatTo"));
    m_lblChatTo->setGeometry(5, 137, 53, 22);
    m_lblChatTo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_textEditChatSend = new QCustomTextEdit(this);
    m_textEditChatSend->setObjectName(QStringLiteral("m_textEditChatSend"));
    m_textEditChatSend->setGeometry(9, 107, 231, 25);
    m_textEditChatSend->setFrameShape(QFrame::StyledPanel);
    m_textEditChatSend->setAcceptRichText(false);
    // One line shows in the input's height; longer texts scroll with the cursor.
    m_textEditChatSend->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textEditChatSend->document()->setDocumentMargin(2);
    m_textEditChatReceived = new QCustomTextEdit(this);
    m_textEditChatReceived->setObjectName(QStringLiteral("m_textEditChatReceived"));
    m_textEditChatReceived->setGeometry(9, 25, 231, 80);
    m_textEditChatReceived->setReadOnly(true);
    // Nothing to undo in a history: the undo steps would grow with every line.
    m_textEditChatReceived->setUndoRedoEnabled(false);
    m_textEditChatReceived->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                                    Qt::LinksAccessibleByMouse);
    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_frTitle->titleLabel()->setObjectName(QStringLiteral("m_lblChatTitle"));
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);
    m_frTitle->setGeometry(0, 0, FORM_WIDTH, 23);
    // The widgets are raised in list order, so the last one, the title, ends on top wherever they
    // overlap.
    for (QWidget* child : std::initializer_list<QWidget*>{
             m_btnChatSettings, m_comboBoxSelectParticipant, m_btnSend, m_lblChatTo,
             m_textEditChatSend, m_textEditChatReceived, m_frTitle})
        child->raise();
}

void ChatWidget::setupObjectsWithScaleFactorDPI() {
    const double fw = formWidthFactor();
    const double fh = DPITools::getHScaleFactorDPI();
    setFixedSize(int(FORM_WIDTH * fw), int(FORM_HEIGHT * fh));
    // Only direct children are moved. With fw 1.2 and fh 1.5 the send button at (167,137,75,22)
    // becomes (200,205,90,33), each value truncated.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect r = child->geometry();
        // The title is only widened; its position and height stay, so its bar doesn't grow with
        // the vertical factor.
        if (child == m_frTitle) {
            child->setFixedWidth(int(r.width() * fw));
            continue;
        }
        child->setGeometry(int(r.x() * fw), int(r.y() * fh), int(r.width() * fw),
                           int(r.height() * fh));
    }
    // For example, 165 with fh 1.5 gives 247.
    originalHeight = int(FORM_HEIGHT * fh);
    labelHeight = m_frTitle->height();
}

void ChatWidget::initControls() {
    // Asked only for a participant: the first request for an id assigns it a colour.
    const int own = SessionPanelsHost::own();
    // chatColorName then shifts this colour; black averages 0 and is shifted by 100.
    updateChatColor(own > 0 ? SessionPanelsHost::colourOf(own) : QColor(Qt::black));
    m_maxTextLength = MAX_TEXT_LENGTH;
    // The switch starts from the session's group-chat flag, and only the presenter role may change
    // it here; setIsGroupChatAllowed later ties that right to the organizer flag instead.
    m_btnChatSettings->initialize(this, SessionPanelsHost::flag(&SessionPanelsHost::groupChatEnabled),
                                  SessionPanelsHost::flag(&SessionPanelsHost::isPresenterRole));
    // The flag is cleared first because setInitialChatText does nothing while it is set.
    m_placeholderShown = false;
    setInitialChatText();
    // Both the input and its viewport are filtered: mouse presses arrive at the viewport, while
    // keys and focus arrive at the input.
    m_textEditChatSend->installEventFilter(this);
    m_inputViewport = m_textEditChatSend->viewport();
    m_inputViewport->installEventFilter(this);
    // This builds the "All" row before retranslate, which renames row 0.
    resetRecipients();
    retranslate();
    connect(m_comboBoxSelectParticipant, &QCustomComboBox::itemClicked, this,
            &ChatWidget::onComboSelectParticipantItemClicked);
}

void ChatWidget::retranslate() {
    m_btnSend->setText(QCoreApplication::translate("ChatWndClass", "Send"));
    m_lblChatTo->setText(QCoreApplication::translate("ChatWndClass", "To:"));
    setWindowTitle(QString());
    m_btnChatSettings->setText(QString());
    if (m_comboBoxSelectParticipant->count() > 0)
        m_comboBoxSelectParticipant->setItemText(0, tr("All"));
    if (m_comboBoxSelectParticipant->currentIndex() <= 0)
        m_comboBoxSelectParticipant->setEditText(tr("All"));
    // The input is tested against the old text before that text is replaced; afterwards the stale
    // placeholder would no longer match and would count as typed text.
    const bool placeholder = m_textEditChatSend->toPlainText() == initialChatText();
    initialChatText() = QObject::tr("Click here to chat");
    if (placeholder) {
        // The flag is dropped so that setInitialChatText clears the old placeholder and writes the
        // new one.
        m_placeholderShown = false;
        setInitialChatText();
    }
    m_frTitle->setTitle(tr("Chat"));
    m_textEditChatSend->retranslate();
    m_textEditChatReceived->retranslate();
}

void ChatWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    IPanelWidget::changeEvent(event);
}

// ---- The input ----

void ChatWidget::setInitialChatText() {
    // This guard keeps the placeholder from being inserted twice.
    if (m_placeholderShown)
        return;
    m_placeholderShown = true;
    m_textEditChatSend->clear();
    // The placeholder is grey, and black is set again so that text typed after the placeholder is
    // cleared starts black.
    m_textEditChatSend->setTextColor(Qt::gray);
    m_textEditChatSend->insertPlainText(initialChatText());
    m_textEditChatSend->setTextColor(Qt::black);
}

void ChatWidget::checkForInitialChatText() {
    // Only an empty input gets the placeholder; a half-typed line is kept.
    if (m_textEditChatSend->toPlainText().isEmpty())
        setInitialChatText();
}

void ChatWidget::deleteInitialChatText() {
    // Only a shown placeholder is removed, so a click into typed text leaves that text alone.
    if (!m_placeholderShown)
        return;
    m_textEditChatSend->clear();
    m_textEditChatSend->setTextColor(Qt::black);
    m_placeholderShown = false;
}

bool ChatWidget::eventFilter(QObject* watched, QEvent* event) {
    const bool input = watched == m_textEditChatSend || watched == m_inputViewport;
    // A language change seen on the input retranslates the whole widget and is consumed.
    if (input && event->type() == QEvent::LanguageChange) {
        retranslate();
        return true;
    }
    if (!input)
        return IPanelWidget::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    // A press, a key or user focus removes the placeholder before the event reaches the input, so
    // the first typed character lands in an empty input.
    if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress || userFocus(event))
        deleteInitialChatText();
    if (type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Return or Enter sends the line and is consumed, so no line break goes in. With Shift the
        // key falls through, the input inserts a break, and chatLineHtml later shows it as <br/>.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !key->modifiers().testFlag(Qt::ShiftModifier)) {
            onBtnSend();
            return true;
        }
    }
    // All other events still reach the input.
    return false;
}

void ChatWidget::showEvent(QShowEvent* event) {
    IPanelWidget::showEvent(event);
    // An OtherFocusReason focus doesn't count as user focus, so the placeholder survives the
    // widget being shown.
    m_textEditChatSend->setFocus(Qt::OtherFocusReason);
    // An input emptied by a send or by clearChatHistory gets its placeholder back here.
    checkForInitialChatText();
    applyWheelRule();
}

void ChatWidget::onChatTextChanged() {
    // The placeholder text is neither cut nor recoloured.
    if (m_placeholderShown)
        return;
    const QString text = m_textEditChatSend->toPlainText();
    // For example, pasting 2500 characters keeps the first 2000.
    if (text.size() > m_maxTextLength) {
        // Setting the text comes back here, with a text that fits.
        m_textEditChatSend->clear();
        m_textEditChatSend->insertPlainText(text.left(m_maxTextLength));
        return;
    }
    // If the current colour is anything other than black, the whole input is turned black again.
    if (m_textEditChatSend->textColor() != QColor(Qt::black)) {
        const QTextCursor kept = m_textEditChatSend->textCursor();
        QTextCursor all(m_textEditChatSend->document());
        all.select(QTextCursor::Document);
        QTextCharFormat black;
        black.setForeground(QColor(Qt::black));
        // Signals are held so that the format change doesn't re-enter this slot through
        // textChanged; the earlier blocking state is restored rather than forced off.
        const bool blocked = m_textEditChatSend->blockSignals(true);
        all.mergeCharFormat(black);
        m_textEditChatSend->setTextColor(Qt::black);
        m_textEditChatSend->blockSignals(blocked);
        // The user's cursor position and selection are put back.
        m_textEditChatSend->setTextCursor(kept);
    }
}

// ---- Sending ----

void ChatWidget::onBtnSend() {
    const QString line = m_textEditChatSend->toPlainText();
    // An empty input, or one holding only the placeholder, sends nothing.
    if (line.isEmpty() || line == initialChatText())
        return;
    const QString sender = screenNameOf(SessionPanelsHost::own());
    const int row = m_comboBoxSelectParticipant->currentIndex();
    QString header;
    QList<int> ids;
    // Row 0 is "All" and -1 means no choice; in both cases the line goes to every listed
    // participant, and the header carries no @name.
    if (row <= 0) {
        header = QStringLiteral("[%1] ").arg(sender);
        ids = listedParticipants();
    } else {
        const int id = m_comboBoxSelectParticipant->itemData(row).toInt();
        // The live name comes first and the row's text second; with neither, the header names only
        // the sender.
        QString recipient = screenNameOf(id);
        if (recipient.isEmpty())
            recipient = m_comboBoxSelectParticipant->itemText(row);
        header = recipient.isEmpty() ? QStringLiteral("[%1] ").arg(sender)
                                     : QStringLiteral("[%1 @%2] ").arg(sender, recipient);
        // An id of 0 leaves the recipient list empty, so the line is only shown locally.
        if (id != 0)
            ids << id;
    }
    // The own line goes into the history, in the own colour, before anything is sent.
    displayChatData(m_chatColorName, header, line);
    // For example, colour "#646464", header "[P1] " (5 characters) and line "hi" give
    // "#6464645[P1] hi"; the length marks where the header ends.
    const QString text = m_chatColorName + QString::number(header.size()) + header + line;
    for (int id : ids)
        sentDataToSelectedParticipant(id, text);
    // Clearing re-enters onChatTextChanged with an empty text; the placeholder comes back only
    // through checkForInitialChatText.
    m_textEditChatSend->clear();
    m_textEditChatSend->setFocus(Qt::OtherFocusReason);
}

QByteArray ChatWidget::chatPayload(int recipient, const QString& text) {
    const QString whole = QStringLiteral("00") + text;
    // Each character becomes two bytes, low byte first, and two zero bytes end the array. For
    // example, text "ab" for recipient 5 gives 10 bytes: 00 00 00 05, then "a" 00 "b" 00, then 00
    // 00.
    QByteArray bytes(2 * whole.size() + 2, '\0');
    char* out = bytes.data();
    for (int i = 0; i < whole.size(); ++i) {
        const ushort unit = whole.at(i).unicode();
        out[2 * i] = char(unit & 0xff);
        out[2 * i + 1] = char(unit >> 8);
    }
    // The two "0" characters hold the place of the recipient's id.
    const quint32 id = quint32(recipient);
    // The id is written high byte first, unlike the characters that follow it.
    out[0] = char(id >> 24);
    out[1] = char(id >> 16);
    out[2] = char(id >> 8);
    out[3] = char(id);
    return bytes;
}

void ChatWidget::sentDataToSelectedParticipant(int id, const QString& text) {
    // No participant has id 0, so nothing is sent for it.
    if (id == 0)
        return;
    const QByteArray payload = chatPayload(id, text);
    // The id appears both as the message's address and inside the payload.
    SessionPanelsHost::send(MM_CHAT_DATA_SEND, id,
                            reinterpret_cast<const unsigned char*>(payload.constData()),
                            payload.size());
}

QString ChatWidget::chatColorName(const QColor& colour) {
    // The shift uses the integer average of the channels. For example, pure red averages 85,
    // giving a shift of 15, and white averages 255, giving -155.
    const int delta = 100 - (colour.red() + colour.green() + colour.blue()) / 3;
    return Tools::modifyColor(colour, delta).name();
}

void ChatWidget::updateChatColor(const QColor& colour) {
    m_chatColorName = chatColorName(colour);
}

// ---- The history ----

QString ChatWidget::htmlSpecialChars(const QString& text) {
    QString escaped = text;
    // & must go first: if it were replaced later, the entities made here would be escaped again,
    // and "<" would show as "&lt;".
    escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    escaped.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    escaped.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    escaped.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return escaped;
}

QString ChatWidget::chatLineHtml(const QString& colour, const QString& header,
                                 const QString& text) {
    // The colour comes from a peer: only a colour name is let into the style.
    static const QRegularExpression colourName(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    // Anything other than #rrggbb, such as a colour name or extra style text, becomes black.
    const QString shownColour =
        colourName.match(colour).hasMatch() ? colour : QStringLiteral("#000000");
    // Filled in one pass, so that nothing a sender writes is taken for a place holder; the
    // line breaks a sender typed stay breaks.
    QString line = htmlSpecialChars(text);
    line.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    // The header is escaped as well, so a peer's header cannot add markup.
    return QStringLiteral("<div><span style=\"color:") + shownColour + QStringLiteral(";\">") +
           htmlSpecialChars(header) + QStringLiteral("</span> ") + line +
           QStringLiteral("</div>");
}

void ChatWidget::displayChatData(const QString& colour, const QString& header,
                                 const QString& text) {
    // The line is kept unescaped, as handed over; only the history gets the escaped markup.
    m_lines.append(Line{colour, header, text});
    QTextDocument* document = m_textEditChatReceived->document();
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    // A new block is started only when the history already has text, so the first line doesn't
    // follow an empty block.
    if (!document->isEmpty())
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertHtml(chatLineHtml(colour, header, text));
    QScrollBar* bar = m_textEditChatReceived->verticalScrollBar();
    // Every new line scrolls the history to its end, even if the user had scrolled up.
    bar->setValue(bar->maximum());
}

void ChatWidget::clearChatHistory() {
    m_lines.clear();
    m_textEditChatSend->clear();
    m_textEditChatReceived->clear();
    // The flag is dropped together with the input's text so that the next show puts the
    // placeholder back.
    m_placeholderShown = false;
}

// ---- Recipients and group chat ----

void ChatWidget::resetRecipients() {
    // Every rebuild starts from the "All" row alone at index 0, which carries no id data.
    m_comboBoxSelectParticipant->clear();
    m_comboBoxSelectParticipant->addItem(tr("All"));
    m_comboBoxSelectParticipant->setCurrentIndex(0);
}

void ChatWidget::updateParticipantList() {
    resetRecipients();
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    // Every participant is offered here; onParticipantAdded keeps only those with the chat right,
    // and never this user.
    for (int i = 0; i < list.getParticipantsCount(); ++i)
        onParticipantAdded(list.getParticipant(i));
    // Without group chat the line must still go to the presenter only.
    if (!isGroupChatAllowed())
        selectPresenter();
}

void ChatWidget::onParticipantAdded(QSharedPointer<ParticipantInfo> participant) {
    if (!participant || !participant->canChat)
        return;
    // The colour is asked for every chatting participant, this user included, before the own id is
    // skipped.
    const QPixmap dot = colourDot(SessionPanelsHost::colourOf(participant->id));
    if (participant->id != SessionPanelsHost::own())
        m_comboBoxSelectParticipant->addItem(QIcon(dot), participant->name, participant->id);
}

void ChatWidget::onParticipantRemoved(QSharedPointer<ParticipantInfo> participant) {
    if (!participant)
        return;
    const int row = m_comboBoxSelectParticipant->findData(participant->id);
    // Row 0 is "All" and -1 means no row, so only a real participant row is ever removed.
    if (row > 0)
        m_comboBoxSelectParticipant->removeItem(row);
}

QList<int> ChatWidget::listedParticipants() const {
    QList<int> ids;
    // A row whose data gives 0 from toInt is skipped.
    for (int row = 1; row < m_comboBoxSelectParticipant->count(); ++row)
        if (const int id = m_comboBoxSelectParticipant->itemData(row).toInt())
            ids << id;
    return ids;
}

void ChatWidget::renameParticipant(int id, const QString& name) {
    const int row = m_comboBoxSelectParticipant->findData(id);
    if (row > 0)
        m_comboBoxSelectParticipant->setItemText(row, name);
}

void ChatWidget::selectPresenter() {
    const QSharedPointer<ParticipantInfo> presenter =
        ParticipantsManager::participantsManager.getPresenter();
    // If there is no presenter, or the presenter has no row, the current choice stays as it is.
    if (!presenter)
        return;
    const int row = m_comboBoxSelectParticipant->findData(presenter->id);
    if (row > 0)
        m_comboBoxSelectParticipant->setCurrentIndex(row);
}

void ChatWidget::setIsGroupChatAllowed(bool allowed) {
    // The presenter is chosen before the box is disabled, so the disabled box shows the only
    // allowed recipient.
    if (!allowed)
        selectPresenter();
    m_comboBoxSelectParticipant->setEnabled(allowed);
    m_btnChatSettings->setIsGroupChatAllowed(allowed);
    // Who may change the switch now follows the organizer flag, not the presenter role used in
    // initialize.
    m_btnChatSettings->setUserCanAllowAndDisallowGroupChat(
        SessionPanelsHost::flag(&SessionPanelsHost::isOrganizer));
    // The wheel's visibility is re-read from the current flags.
    applyWheelRule();
}

void ChatWidget::setUserCanAllowAndDisallowGroupChat(bool canChange) {
    m_btnChatSettings->setUserCanAllowAndDisallowGroupChat(canChange);
}

bool ChatWidget::isGroupChatAllowed() const {
    return m_btnChatSettings->groupChatAction()->isChecked();
}

bool ChatWidget::userCanChangeGroupChat() const {
    return m_btnChatSettings->groupChatAction()->isEnabled();
}

void ChatWidget::sendGroupChatAllowed(bool allowed, int except) {
    // The store callback may be empty; the message goes out either way.
    if (const auto& store = SessionPanelsHost::current().storeGroupChatEnabled)
        store(allowed);
    const unsigned char code = allowed ? MM_GROUP_CHAT_ALLOWED : MM_GROUP_CHAT_DISALLOWED;
    // Only participants listed as recipients are told; with except 0 nobody is skipped, since
    // listed ids are never 0.
    for (int id : listedParticipants())
        if (id != except)
            SessionPanelsHost::send(code, id);
}

void ChatWidget::checkForGroupChatStatus() {
    // The presenter role holds the state itself and doesn't ask.
    if (SessionPanelsHost::flag(&SessionPanelsHost::isPresenterRole))
        return;
    if (const QSharedPointer<ParticipantInfo> presenter =
            ParticipantsManager::participantsManager.getPresenter())
        SessionPanelsHost::send(MM_CHECK_GROUP_CHAT_STATUS, presenter->id);
}

void ChatWidget::applyWheelRule() {
    // Both the organizer flag and the presenter role are needed; either one alone hides the wheel.
    m_frTitle->wheelButton()->setVisible(
        SessionPanelsHost::flag(&SessionPanelsHost::isOrganizer) &&
        SessionPanelsHost::flag(&SessionPanelsHost::isPresenterRole));
}

void ChatWidget::onBtnChatSettings() {
    // click() emits clicked, which opens the menu at the cursor through onClicked.
    m_btnChatSettings->click();
}

void ChatWidget::onBtnClose() {
    // The panel pointer is guarded, so a widget whose panel is gone ignores the close.
    if (m_panel)
        m_panel->hidePanel();
}

void ChatWidget::onBtnChatSettingsClicked() {
    // A cancelled dialog returns an invalid colour, and nothing changes.
    const QColor chosen = QColorDialog::getColor(Qt::green, this);
    if (!chosen.isValid())
        return;
    const QTextCursor kept = m_textEditChatSend->textCursor();
    // The chosen colour is taken as it is, without the shift that chatColorName applies.
    m_chatColorName = chosen.name();
    QTextCursor all(m_textEditChatSend->document());
    all.select(QTextCursor::Document);
    QTextCharFormat coloured;
    coloured.setForeground(chosen);
    all.mergeCharFormat(coloured);
    m_textEditChatSend->setFocus(Qt::OtherFocusReason);
    m_textEditChatSend->setTextCursor(kept);
}

void ChatWidget::onComboSelectParticipantItemClicked(QListWidgetItem*) {
    // Picking a recipient gives the focus back to the input with OtherFocusReason, so the pick
    // doesn't remove the placeholder.
    m_textEditChatSend->setFocus(Qt::OtherFocusReason);
}
