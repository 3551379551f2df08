// The session information widget's invitations: the menu under the invitation button (an e-mail
// in the user's mail program, the invitation text or the bare session id on the clipboard), the
// invitation text itself, and the join-instructions popup of the info button.

#include "model/texttemplates.h"
#include "ui/session/panels/infodialog.h"
#include "ui/session/panels/sessioninformationwidget.h"
#include "ui/session/sessionpanelshost.h"
#include "ui/shell/tools.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QMenu>
#include <QSignalMapper>
#include <QToolButton>
#include <QUrl>

namespace {

// Order matters: a caption's index is the integer the mapper sends for its action, and
// onMenuInvitationChange switches on that index. Reordering here would send menu items to other
// handlers.
const char* const kInvitationCaptions[3] = {
    QT_TRANSLATE_NOOP("SessionInformationWidget", "Email Session Information"),
    QT_TRANSLATE_NOOP("SessionInformationWidget", "Copy/Paste Session Information"),
    QT_TRANSLATE_NOOP("SessionInformationWidget", "Copy/Paste Session ID"),
};

// The partner's web address over HTTPS: the join address carries the session password in its
// query, so it never travels in the clear.
QString securePartnerAddress() {
    return TextTemplates::secureAddress(
        SessionPanelsHost::text(&SessionPanelsHost::partnerBaseAddress));
}

QString applicationName() {
    return QObject::tr("Pandello+");
}

} // namespace

void SessionInformationWidget::createInvitationMenuActions() {
    m_invitationMenu = new QMenu(this);
    m_invitationMenu->setObjectName(QStringLiteral("m_invitationMenu"));
    m_invitationMenu->setWindowOpacity(0.99);
    // One mapper folds the three triggered signals into a single mappedInt carrying the action's
    // index.
    m_invitationMapper = new QSignalMapper(this);
    QAction** actions[3] = {&m_actionEmailInvite, &m_actionCopySessionInfo,
                            &m_actionCopySessionId};
    const char* const names[3] = {"m_actionEmailInvite", "m_actionCopySessionInfo",
                                  "m_actionCopySessionId"};
    for (int i = 0; i < 3; ++i) {
        QAction* action = m_invitationMenu->addAction(tr(kInvitationCaptions[i]));
        action->setObjectName(QLatin1String(names[i]));
        connect(action, &QAction::triggered, m_invitationMapper,
                static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map));
        m_invitationMapper->setMapping(action, i);
        *actions[i] = action;
    }
    connect(m_invitationMapper, &QSignalMapper::mappedInt, this,
            &SessionInformationWidget::onMenuInvitationChange);
}

// Actions still null are skipped. The captions come from the same table as at creation, so the
// texts follow the language now in force.
void SessionInformationWidget::retranslateInvitationMenu() {
    QAction* actions[3] = {m_actionEmailInvite, m_actionCopySessionInfo, m_actionCopySessionId};
    for (int i = 0; i < 3; ++i)
        if (actions[i])
            actions[i]->setText(tr(kInvitationCaptions[i]));
}

// exec blocks until the menu closes; a chosen item reaches onMenuInvitationChange through the
// mapper.
void SessionInformationWidget::onBtnInvitation() {
    if (m_invitationMenu)
        m_invitationMenu->exec(QCursor::pos());
}

void SessionInformationWidget::onMenuInvitationChange(int menuIndex) {
    switch (menuIndex) {
    case 0:
        onBtnEmailInvite();
        break;
    case 1:
        onBtnCopySessionUrl();
        break;
    case 2:
        onBtnCopySessionID();
        break;
    // Indexes outside 0 to 2 are ignored.
    default:
        break;
    }
}

// Builds the invitation from the joining-steps template by replacing placeholders. withNumbers
// only selects the call-info variant, so it matters only when the call section is added.
QString SessionInformationWidget::getEmailBody(bool withNumbers) {
    const QString partner = securePartnerAddress();
    QString login = SessionPanelsHost::text(&SessionPanelsHost::accountLoginAddress);
    // An empty login address falls back to the partner address.
    if (login.isEmpty())
        login = partner;
    const QString key = SessionPanelsHost::text(&SessionPanelsHost::sessionKey);
    const QString password = SessionPanelsHost::text(&SessionPanelsHost::sessionPassword);

    QString join = partner + QStringLiteral("/?sp=<session_password>&sid=<session_id>");
    join.replace(QLatin1String("<session_id>"), key);
    // In the link the password is percent-encoded; the plain password line further down gets it as
    // typed.
    join.replace(QLatin1String("<session_password>"),
                 QString::fromLatin1(QUrl::toPercentEncoding(password)));

    QString displayId = key;
    // Only nine-character keys are grouped. For 123456789 a dash goes in at 6 first, giving
    // 123456-789, then at 3, giving 123-456-789. Inserting at the later position first keeps the
    // earlier index valid.
    if (displayId.size() == 9) {
        displayId.insert(6, QLatin1Char('-'));
        displayId.insert(3, QLatin1Char('-'));
    }

    TextTemplates& templates = *TextTemplates::Instance();
    bool untranslated = false;
    QString text = templates.getInvitationEmailJoiningSteps(true, untranslated);
    text.replace(QLatin1String("<app_name>"), applicationName());
    text.replace(QLatin1String("<session_key>"), displayId);
    text.replace(QLatin1String("<url_join_session>"), join);
    const QString begin = QStringLiteral("<pwd_line_beg>");
    const QString end = QStringLiteral("<pwd_line_end>");
    // With a password, only the markers go and the line stays. Without one, everything from the
    // start marker to the end of the end marker is removed; if either marker is missing, the text
    // is left as it is.
    if (!password.isEmpty()) {
        text.replace(begin, QString());
        text.replace(end, QString());
        text.replace(QLatin1String("<session_password>"), password);
    } else {
        const int from = text.indexOf(begin);
        const int to = text.indexOf(end);
        if (from >= 0 && to >= 0)
            text.remove(from, to + end.size() - from);
    }
    text.replace(QLatin1String("<session_id>"), key);
    text.replace(QLatin1String("<url_session_login>"), login);
    // Line breaks are normalised to a single LF, whatever the template used.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));

    // The call section is added when the telephone conference is shown or call information exists;
    // otherwise its placeholder is simply removed.
    if (SessionPanelsHost::flag(&SessionPanelsHost::telephoneConferenceShown) ||
        !SessionPanelsHost::text(&SessionPanelsHost::conferenceCallInfo).isEmpty()) {
        QString call = templates.getCallInfo(withNumbers, untranslated);
        call.replace(QLatin1String("<session_key>"), displayId);
        call.replace(QLatin1String("<url_telco>"),
                     templates.appendUilangToURL(
                         SessionPanelsHost::text(&SessionPanelsHost::partnerBaseAddress) +
                         QStringLiteral("/jump/telco")));
        // Two newlines separate the call section from the text before it.
        text.replace(QLatin1String("<call_info>"), QStringLiteral("\n\n") + call);
    } else {
        text.replace(QLatin1String("<call_info>"), QString());
    }
    return text;
}

void SessionInformationWidget::onBtnEmailInvite() {
    const QString body = getEmailBody(true);
    QString subject = tr("Join my <app_name> session");
    subject.replace(QLatin1String("<app_name>"), applicationName());
    // The mailto address has no recipient, so the mail program opens a draft for the user to
    // address.
    QString address = QStringLiteral("mailto:?body=<body>&subject=<subject>");
    address.replace(QLatin1String("<body>"), Tools::mailEncode(body));
    address.replace(QLatin1String("<subject>"), Tools::mailEncode(subject));
    // Every byte is encoded already; the address must reach the mail program as it stands.
    Tools::openUrl(QUrl::fromEncoded(address.toLatin1(), QUrl::StrictMode));
}

void SessionInformationWidget::onBtnCopySessionUrl() {
    // The clipboard gets exactly the e-mail body, call numbers included.
    if (QClipboard* clipboard = QApplication::clipboard())
        clipboard->setText(getEmailBody(true), QClipboard::Clipboard);
}

void SessionInformationWidget::onBtnCopySessionID() {
    if (QClipboard* clipboard = QApplication::clipboard())
        clipboard->setText(SessionPanelsHost::text(&SessionPanelsHost::sessionKey),
                           QClipboard::Clipboard);
}

void SessionInformationWidget::onBtnInfo() {
    // Does nothing until the popup exists.
    if (!m_infoDialog)
        return;
    // Polishing applies the style sheet first, so fitText measures with the font the popup will
    // show and the height used below is final.
    m_infoDialog->ensurePolished();
    m_infoDialog->fitText();
    const QPoint corner = m_btnInfo->mapToGlobal(QPoint(0, 0));
    // The popup's bottom-right corner sits 4 pixels left of the button's top-left corner. A button
    // at (500, 300) with a 375×190 popup puts the popup at (121, 110).
    int x = corner.x() - m_infoDialog->width() - 4;
    int y = corner.y() - m_infoDialog->height();
    // Each coordinate is clamped to at least 1.
    if (x <= 0)
        x = 1;
    if (y <= 0)
        y = 1;
    m_infoDialog->move(x, y);
    m_infoDialog->show();
}
