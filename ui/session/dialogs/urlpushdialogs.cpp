/*
 * Implements both ends of a pushed web address. The presenter's dialog sends the typed address to
 * one participant holding the URL-push right or to all of them. The viewer's dialog shows a
 * received address and opens it on request. On the sending side, initialize fills the recipients
 * from the participants model and onBtnSend sends one message per chosen entry. On the receiving
 * side, setUrl stores the address and updateUrlLabel renders it as escaped, elided text, making it
 * a link only when isOpenable accepts what guessUrlFromString makes of it.
 */
#include "ui/session/dialogs/urlpushdialogs.h"

#include "model/participantsmanager.h"
#include "runtime/log.h"
#include "runtime/text.h"
#include "ui/session/dialogs/fixedformscale.h"
#include "ui/session/sessionpanelshost.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/tools.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Message kind passed as the first argument of every send in onBtnSend.
constexpr unsigned char kUrlPush = 60;

// The dialog is resized first because scaleFixedForm scales and fixes the dialog's current size.
// The context-help button is also removed from the title bar.
void prepareDialog(QDialog* dialog, const QSize& form, const QList<QWidget*>& controls) {
    dialog->resize(form);
    scaleFixedForm(dialog, controls);
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog->setWindowOpacity(0.99);
}

// The address shortened to `width` pixels: the scheme and host are what the user must judge, so
// the path and query lose their middle first; only a host too long for the label loses its
// start, keeping the domain it ends in.
QString elideKeepingHost(const QString& address, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(address) <= width)
        return address;
    // The host is searched for only after "://". An address without that separator, or one that
    // starts with it, is elided in the middle as a whole.
    const int afterScheme = address.indexOf(QLatin1String("://"));
    int hostEnd = -1;
    if (afterScheme > 0) {
        static const QRegularExpression endOfHost(QStringLiteral("[/?#]"));
        // The host ends at the first '/', '?' or '#' after the separator. If none follows, the
        // address is only scheme and host, and it falls to the plain middle elision.
        hostEnd = address.indexOf(endOfHost, afterScheme + 3);
    }
    if (hostEnd < 0)
        return metrics.elidedText(address, Qt::ElideMiddle, width);
    const QString head = address.left(hostEnd);
    const QString tail = address.mid(hostEnd);
    const QString ellipsis(QChar(0x2026));
    const int headWidth = metrics.horizontalAdvance(head);
    // Worked case: a width of 200, a head 150 wide and an ellipsis 10 wide leave the tail 50
    // pixels, elided in its middle. If head plus ellipsis exceed the width, the path is dropped
    // and the host is cut instead.
    if (headWidth + metrics.horizontalAdvance(ellipsis) <= width) {
        const QString shortTail = metrics.elidedText(tail, Qt::ElideMiddle, width - headWidth);
        // Too little room for any of the path: the ellipsis alone says there is more.
        return head + (shortTail.isEmpty() ? ellipsis : shortTail);
    }
    // The head is elided from the left, keeping the domain's end, with room kept for a trailing
    // ellipsis that marks the dropped path, so the result carries an ellipsis at both ends.
    return metrics.elidedText(head, Qt::ElideLeft,
                              width - metrics.horizontalAdvance(ellipsis)) +
           ellipsis;
}

} // namespace

// ---- PushUrlDialog ----

PushUrlDialog::PushUrlDialog(QWidget* parent)
    : QDialog(parent),
      m_leditUrl(placeNew<QLineEdit>(this, "m_leditUrl", QRect(10, 10, 374, 20))),
      m_lblTo(placeNew<QLabel>(this, "m_lblTo", QRect(10, 40, 50, 22))),
      m_cmbParticipants(placeNew<QComboBox>(this, "m_cmbParticipants", QRect(64, 40, 240, 22))),
      m_btnSend(placeNew<QPushButton>(this, "m_btnSend", QRect(310, 40, 75, 23))) {
    // The object name is the translation context that retranslate looks texts up in, as listed in
    // kPushTexts.
    setObjectName(QStringLiteral("PushUrlDialogClass"));
    m_lblTo->setAlignment(Qt::AlignCenter);
    // The box stays disabled until initialize decides whether this user may choose a recipient.
    m_cmbParticipants->setEnabled(false);
    m_btnSend->setDefault(true);
    setTabOrder(m_leditUrl, m_cmbParticipants);
    setTabOrder(m_cmbParticipants, m_btnSend);
    prepareDialog(this, QSize(394, 67), {m_leditUrl, m_lblTo, m_cmbParticipants, m_btnSend});
    retranslate();
    connect(m_btnSend, &QPushButton::clicked, this, &PushUrlDialog::onBtnSend);
}

// The two dialogs' texts, looked up in their forms' contexts; named here so the update script
// collects them there.
[[maybe_unused]] const char* const kPushTexts[] = {
    QT_TRANSLATE_NOOP("PushUrlDialogClass", "To:"),
    QT_TRANSLATE_NOOP("PushUrlDialogClass", "Send"),
    QT_TRANSLATE_NOOP("PushUrlDialogClass", "All"),
    QT_TRANSLATE_NOOP("UrlPushOpenDialog", "The presenter has sent you the following link.\n"
                                           "Do you wish to open this link in your browser?"),
    QT_TRANSLATE_NOOP("UrlPushOpenDialog", "Yes"),
    QT_TRANSLATE_NOOP("UrlPushOpenDialog", "No"),
};

void PushUrlDialog::retranslate() {
    const char* context = "PushUrlDialogClass";
    m_lblTo->setText(QCoreApplication::translate(context, "To:"));
    m_btnSend->setText(QCoreApplication::translate(context, "Send"));
    // Clearing the box leaves only "All"; the participants come back only when initialize runs.
    m_cmbParticipants->clear();
    // The data 0 marks "All", but onBtnSend goes by index 0, not by this value.
    m_cmbParticipants->addItem(QCoreApplication::translate(context, "All"), 0);
    setWindowTitle(QObject::tr("Pandello+"));
}

void PushUrlDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void PushUrlDialog::initialize(int participantId) {
    ParticipantsManager& model = ParticipantsManager::participantsManager;
    const QSharedPointer<ParticipantInfo> presenter = model.getPresenter();
    // Without a presenter the id is 0 and choosable is false, so the box stays disabled on
    // whichever entry matched participantId.
    const int presenterId = presenter ? presenter->id : 0;
    const bool choosable = presenter && participantId == presenterId &&
                           SessionPanelsHost::flag(&SessionPanelsHost::isPresenterRole);
    m_cmbParticipants->clear();
    m_cmbParticipants->addItem(tr("All"), 0);
    int chosen = 0;
    // After "All", the box lists only participants with the URL-push right, other than the
    // presenter, in the model's order. If participantId is none of them, chosen stays 0 ("All").
    for (int i = 0; i < model.getParticipantsCount(); ++i) {
        const QSharedPointer<ParticipantInfo> p = model.getParticipant(i);
        if (!p || !p->canUrlPush || p->id == presenterId)
            continue;
        m_cmbParticipants->addItem(p->name, p->id);
        if (p->id == participantId)
            chosen = m_cmbParticipants->count() - 1;
    }
    m_cmbParticipants->setEnabled(choosable);
    // Worked case: if participant 7 is added as the third entry and the user may not choose, the
    // box is disabled on index 2 and Send reaches 7 alone. When the user may choose, the box
    // starts on "All".
    m_cmbParticipants->setCurrentIndex(choosable ? 0 : chosen);
}

void PushUrlDialog::onBtnSend() {
    const QString address = m_leditUrl->text();
    const int selected = m_cmbParticipants->currentIndex();
    // An empty address or no selection closes the dialog as rejected, with nothing sent.
    if (address.isEmpty() || selected < 0) {
        reject();
        return;
    }
    // The address passes through Text::encode and is sent as its Latin-1 bytes, and every
    // recipient gets this same payload.
    const QByteArray payload = Text::encode(address).toLatin1();
    const auto* bytes = reinterpret_cast<const unsigned char*>(payload.constData());
    // "All" means the entries offered, the participants holding the URL-push right: the others
    // were never meant to receive pushed addresses.
    const int first = selected == 0 ? 1 : selected;
    // Worked case: with entries All, 3, 5, 9 and All selected, indices 1 to 3 receive it (ids 3, 5
    // and 9). With All alone in the box, first is 1 and last is 0, so nothing is sent but the
    // dialog still accepts.
    const int last = selected == 0 ? m_cmbParticipants->count() - 1 : selected;
    for (int i = first; i <= last; ++i)
        SessionPanelsHost::send(kUrlPush, m_cmbParticipants->itemData(i).toInt(), bytes,
                                payload.size());
    accept();
}

// ---- UrlPushOpenDialog ----

UrlPushOpenDialog::UrlPushOpenDialog(QWidget* parent)
    : QDialog(parent), m_lblInfo(placeNew<QLabel>(this, "m_lblInfo", QRect(7, 10, 230, 50))),
      m_lblLink(placeNew<QLabel>(this, "m_lblLink", QRect(10, 60, 230, 21))),
      m_btnYes(placeNew<QPushButton>(this, "m_btnYes", QRect(10, 90, 75, 23))),
      m_btnNo(placeNew<QPushButton>(this, "m_btnNo", QRect(90, 90, 75, 23))) {
    setObjectName(QStringLiteral("UrlPushOpenDialog"));
    // The dialog is deleted once closed, and both openAddress and onBtnNo close it, so no caller
    // should keep using the pointer after an answer.
    setAttribute(Qt::WA_DeleteOnClose);
    m_lblInfo->setWordWrap(true);
    // Rich text lets an openable address become a clickable link; updateUrlLabel escapes each
    // piece of the sender's text before it goes in.
    m_lblLink->setTextFormat(Qt::RichText);
    m_btnYes->setDefault(true);
    prepareDialog(this, QSize(252, 119), {m_lblInfo, m_lblLink, m_btnYes, m_btnNo});
    retranslate();
    connect(m_lblLink, &QLabel::linkActivated, this, &UrlPushOpenDialog::onLinkActivated);
    connect(m_btnYes, &QPushButton::clicked, this, &UrlPushOpenDialog::onBtnYes);
    connect(m_btnNo, &QPushButton::clicked, this, &UrlPushOpenDialog::onBtnNo);
}

void UrlPushOpenDialog::retranslate() {
    const char* context = "UrlPushOpenDialog";
    m_lblInfo->setText(
        QCoreApplication::translate(context, "The presenter has sent you the following link.\n"
                                             "Do you wish to open this link in your browser?"));
    m_btnYes->setText(QCoreApplication::translate(context, "Yes"));
    m_btnNo->setText(QCoreApplication::translate(context, "No"));
    setWindowTitle(QObject::tr("Pandello+"));
    // The label is rebuilt only once setUrl has given an address; before that it stays empty.
    if (!m_url.isNull())
        updateUrlLabel();
}

void UrlPushOpenDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void UrlPushOpenDialog::setUrl(const QString& url) {
    m_url = url;
    updateUrlLabel();
    // An address that is not openable is still shown, as plain text with Yes disabled, and only a
    // warning is logged.
    if (!isOpenable(guessUrlFromString(url)))
        logWarning(QStringLiteral("UrlPushOpenDialog: a pushed address that is no web or ftp "
                                  "address is shown only"));
}

void UrlPushOpenDialog::updateUrlLabel() {
    // The sender's text is shown as it stands, never read as markup; a long one is cut short
    // with an ellipsis in the label, never in its host, and whole in its tooltip. Measured in the
    // font the style sheet gives the label, which it has only once polished: an address set
    // before the dialog first shows would be cut for a font it is never shown in.
    ensurePolished();
    const QString shown =
        elideKeepingHost(m_url, m_lblLink->fontMetrics(), m_lblLink->width()).toHtmlEscaped();
    // One guess decides both the link markup and Yes, so the two always agree for a given address.
    const bool openable = isOpenable(guessUrlFromString(m_url));
    if (openable)
        m_lblLink->setText(
            QStringLiteral("<a href=\"%1\">%2</a>").arg(m_url.toHtmlEscaped(), shown));
    else
        m_lblLink->setText(shown);
    m_lblLink->setToolTip(m_url.toHtmlEscaped());
    // openAddress checks the address again, so Yes and the link cannot open what isOpenable
    // refuses.
    m_btnYes->setEnabled(openable);
}

bool UrlPushOpenDialog::isOpenable(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                             scheme == QLatin1String("ftp"));
}

void UrlPushOpenDialog::openAddress(const QString& text) {
    const QUrl url = guessUrlFromString(text);
    // The open is tried only for web or ftp addresses; anything else just closes the dialog.
    const bool opened = isOpenable(url) && Tools::openUrl(url);
    close();
    // Without a browser nothing would show that the answer was heard.
    if (isOpenable(url) && !opened) {
        logWarning(QStringLiteral("UrlPushOpenDialog: no program opened the pushed address"));
        // The warning is parented to this dialog's parent, since the dialog itself has just been
        // closed.
        MessagePrompt::ask(parentWidget(), QObject::tr("Pandello+"),
                           tr("The link could not be opened: no web browser answered."),
                           QMessageBox::Warning, QMessageBox::Ok);
    }
}

void UrlPushOpenDialog::onBtnYes() {
    openAddress(m_url);
}

void UrlPushOpenDialog::onBtnNo() {
    close();
}

void UrlPushOpenDialog::onLinkActivated(const QString& link) {
    // The label carries the escaped address; the address itself is what opens.
    Q_UNUSED(link)
    openAddress(m_url);
}

QUrl UrlPushOpenDialog::guessUrlFromString(const QString& text) {
    const QString s = text.trimmed();
    // Any leading run of letters followed by a colon counts as a scheme, so "mailto:x" and
    // "c:\dir" both match.
    static const QRegularExpression scheme(QStringLiteral("^[a-zA-Z]+\\:.*$"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const bool hasScheme = scheme.match(s).hasMatch();
    if (hasScheme) {
        const QUrl url = QUrl::fromEncoded(s.toUtf8(), QUrl::TolerantMode);
        if (url.isValid())
            return url;
    }
    // An existing local path becomes a file URL, which isOpenable then refuses.
    if (QFileInfo::exists(s))
        return QUrl::fromLocalFile(QFileInfo(s).absoluteFilePath());
    if (!hasScheme && s.contains(QLatin1Char('.'))) {
        const QString prefix = s.left(s.indexOf(QLatin1Char('.'))).toLower();
        const QString guessed = prefix == QLatin1String("ftp") ? QStringLiteral("ftp")
                                                               : QStringLiteral("http");
        const QUrl url = QUrl::fromEncoded((guessed + QLatin1String("://") + s).toUtf8(),
                                           QUrl::TolerantMode);
        if (url.isValid())
            return url;
    }
    QUrl url = QUrl::fromEncoded(text.toUtf8(), QUrl::TolerantMode);
    if (url.scheme().isEmpty())
        url = QUrl::fromEncoded((QLatin1String("http://") + text).toUtf8(), QUrl::TolerantMode);
    return url;
}
