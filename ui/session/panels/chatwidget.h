#pragma once

#include "ui/shell/ipanelwidget.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QString>

class ChatWidget;
class Panel;
class ParticipantInfo;
class QAction;
class QCustomComboBox;
class QCustomTextEdit;
class QLabel;
class QListWidgetItem;
class QMenu;
template <typename T> class QSharedPointer;

// The input's placeholder, "Click here to chat", in the current language.
QString& initialChatText();

// The small button behind the chat title's wheel: opens the menu with the "Group Chat" switch at
// the mouse. Only the user's choice in the menu sends the switch to the participants.
class ChatSettingsButton : public QPushButton {
    Q_OBJECT
public:
    explicit ChatSettingsButton(QWidget* parent = nullptr);
    ~ChatSettingsButton() override;

    void initialize(ChatWidget* widget, bool groupChatAllowed, bool userCanChange);
    // The switch's look; nothing is sent.
    void setIsGroupChatAllowed(bool allowed);
    void setUserCanAllowAndDisallowGroupChat(bool canChange);
    QMenu* menu() const { return m_menu; }
    QAction* groupChatAction() const { return m_groupChatAction; }

public slots:
    void onToggledGroupChat(bool allowed);
    void onClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ChatWidget* m_chatWidget = nullptr;
    QAction* m_groupChatAction = nullptr;
    QMenu* m_menu = nullptr;
};

// The chat panel's widget: the history of the own and received lines, the input, the recipient
// choice ("All" or one participant holding the chat right) and the group-chat switch.
class ChatWidget : public IPanelWidget {
    Q_OBJECT
public:
    // Module messages of the chat.
    enum Code : unsigned char {
        MM_CHAT_DATA_SEND = 61,
        MM_GROUP_CHAT_ALLOWED = 62,
        MM_GROUP_CHAT_DISALLOWED = 63,
        MM_CHECK_GROUP_CHAT_STATUS = 64,
    };
    // One shown line, as it was handed over.
    struct Line {
        QString colour;
        QString header;
        QString message;
    };
    static constexpr int MAX_TEXT_LENGTH = 2000;
    // The form's size before the scale factors.
    static constexpr int FORM_WIDTH = 250;
    static constexpr int FORM_HEIGHT = 165;

    ChatWidget(Panel* panel, QWidget* parent);
    PanelTitle* getWidgetTitle() override;

    // ---- What the controller calls ----
    // Appends one line: the header in the sender's colour, then the message; both as text.
    void displayChatData(const QString& colour, const QString& header, const QString& text);
    // Empties input and history.
    void clearChatHistory();
    // The group chat's state as the session decided it; nothing is sent.
    void setIsGroupChatAllowed(bool allowed);
    void setUserCanAllowAndDisallowGroupChat(bool canChange);
    // Renames that participant's recipient row; nothing when it has none.
    void renameParticipant(int id, const QString& name);
    // The own colour, put in front of every line as its chat colour name.
    void updateChatColor(const QColor& colour);
    // "All", then every participant holding the chat right but this one.
    void updateParticipantList();
    void onParticipantAdded(QSharedPointer<ParticipantInfo> participant);
    void onParticipantRemoved(QSharedPointer<ParticipantInfo> participant);
    // Asks the presenter whether group chat is allowed (not while presenting).
    void checkForGroupChatStatus();
    // Removes the placeholder from the input.
    void deleteInitialChatText();
    // The wheel button shows for the organizer while presenting.
    void applyWheelRule();

    // ---- Sending ----
    // One line to one participant: `text` is colour name, header length, header and line. The id
    // 0 is nobody's.
    void sentDataToSelectedParticipant(int id, const QString& text);
    // The bytes of a 61 for that recipient.
    static QByteArray chatPayload(int recipient, const QString& text);
    // "#rrggbb" of the colour moved towards a middle grey, so that it reads on white.
    static QString chatColorName(const QColor& colour);
    // The history's markup of one line: a valid colour or black, the header and the line as text.
    static QString chatLineHtml(const QString& colour, const QString& header, const QString& text);
    static QString htmlSpecialChars(const QString& text);

    // ---- Read by tests and the driver ----
    const QList<Line>& lines() const { return m_lines; }
    QString chatColorName() const { return m_chatColorName; }
    bool isGroupChatAllowed() const;
    bool userCanChangeGroupChat() const;
    bool isPlaceholderShown() const { return m_placeholderShown; }
    // The ids of the recipient rows after "All", in order.
    QList<int> listedParticipants() const;
    QCustomComboBox* recipients() const { return m_comboBoxSelectParticipant; }
    QCustomTextEdit* input() const { return m_textEditChatSend; }
    QCustomTextEdit* history() const { return m_textEditChatReceived; }
    ChatSettingsButton* settingsButton() const { return m_btnChatSettings; }

public slots:
    // Stores the group-chat flag and tells every listed participant but `except` (62 or 63).
    void sendGroupChatAllowed(bool allowed, int except = 0);
    // Opens the group-chat menu at the mouse.
    void onBtnChatSettings();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onBtnClose();
    void onBtnSend();
    // Not connected: the colour choice of the own lines.
    void onBtnChatSettingsClicked();
    void onChatTextChanged();
    void onComboSelectParticipantItemClicked(QListWidgetItem* item);

private:
    void setupForm();
    void setupObjectsWithScaleFactorDPI();
    void initControls();
    void setInitialChatText();
    void checkForInitialChatText();
    void retranslate();
    void resetRecipients();
    void selectPresenter();

    QPointer<Panel> m_panel;
    PanelTitle* m_frTitle = nullptr;
    QCustomTextEdit* m_textEditChatReceived = nullptr;
    QCustomTextEdit* m_textEditChatSend = nullptr;
    QLabel* m_lblChatTo = nullptr;
    QCustomComboBox* m_comboBoxSelectParticipant = nullptr;
    QPushButton* m_btnSend = nullptr;
    ChatSettingsButton* m_btnChatSettings = nullptr;
    QString m_chatColorName;
    int m_maxTextLength = MAX_TEXT_LENGTH;
    bool m_placeholderShown = false;
    QWidget* m_inputViewport = nullptr;
    QList<Line> m_lines;
};
