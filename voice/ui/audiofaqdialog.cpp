/*
 * Builds the dialog's rich-text message, with its link to the help page, and rebuilds it on each
 * language change. The constructor sets up the form and the yes/no confirmation layout, then calls
 * retranslate, which is also the only place the label text is set. The message is assembled from
 * separately translated fragments, so spaceAroundLink evens out the blanks a translation leaves
 * around the link before the application name is applied.
 */
#include "voice/ui/audiofaqdialog.h"

#include "config/configurationmanager.h"
#include "model/texttemplates.h"
#include "ui/shell/tools.h"
#include "voice/ui/voiceform.h"
#include "voice/ui/voiceservices.h"

#include "ui_audiofaqdialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QRegularExpression>

AudioFAQDialog::AudioFAQDialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui_AudioFAQDialog>()) {
    ui->setupUi(this);
    // The message label and the two buttons go to the shared confirmation setup together with the
    // two fixed numbers it takes.
    voiceform::setUpConfirmation(this, 312, 216, ui->m_lblJoinMessage, ui->m_btnYes, ui->m_btnNo);
    // Lets the link in the message be reached by mouse and by keyboard, not only read.
    ui->m_lblJoinMessage->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                                  Qt::LinksAccessibleByKeyboard);
    // The form's own text is replaced straight away, so the dialog never shows it.
    retranslate();
}

AudioFAQDialog::~AudioFAQDialog() = default;

void AudioFAQDialog::changeEvent(QEvent* event) {
    // The whole message is rebuilt in the new language before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

QString AudioFAQDialog::spaceAroundLink(QString text) {
    // Every run of blanks a translation put there, not just one, gives way to a single blank.
    static const QRegularExpression before(QStringLiteral(" *<a"));
    static const QRegularExpression after(QStringLiteral("</a> *"));
    // The pattern also matches zero blanks, so "our<a" becomes "our <a" and "our   <a" becomes
    // "our <a"; the same holds for "</a>for" and "</a>   for" after the link.
    text.replace(before, QStringLiteral(" <a"));
    text.replace(after, QStringLiteral("</a> "));
    return text;
}

QString AudioFAQDialog::messageText() const {
    return ui->m_lblJoinMessage->text();
}

void AudioFAQDialog::retranslate() {
    ui->retranslateUi(this);
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("AudioFAQDialog", text);
    };
    ConfigurationManager* settings = VoiceServices::store();
    // Without a store the host is empty, and the link holds only the path with the interface
    // language appended.
    const QString host = settings ? settings->getAddressOfSignUp() : QString();
    const QString help =
        TextTemplates::Instance()->appendUilangToURL(host + QStringLiteral("/jump/audiofaq"));
    const QString paragraph = QStringLiteral(
        "<p align=\"justify\" style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; "
        "margin-right:0px; -qt-block-indent:0; text-indent:0px;\">");
    QString text =
        QStringLiteral(" <!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                       "\"http://www.w3.org/TR/REC-html40/strict.dtd\">"
                       "<html><head><meta name=\"qrichtext\" content=\"1\" /><style "
                       "type=\"text/css\">p, li { white-space: pre-wrap; }</style></head><body "
                       "style=\"font-style:normal;\">");
    text += paragraph + tr("Unable to connect to the Trelio Audio Server.") + QLatin1String("</p>");
    text += paragraph +
            tr("Please reattempt to join the Voice Conference by clicking on \"Try again\".") +
            QLatin1String("<br /></p>");
    // The link text and the words on either side are separate translations, so a translation's
    // leading or trailing blanks meet the link here.
    text += paragraph + QLatin1String("<br />") + tr("If this problem persists please visit our ") +
            QStringLiteral("<a href=\"%1\"><span style=\" text-decoration: underline; "
                           "color:#0000ff;\">")
                .arg(help.toHtmlEscaped()) +
            tr("FAQ page") + QLatin1String("</span></a>") +
            tr(" for further information on using the Voice Conference feature, or contact our "
               "Support Team.") +
            QLatin1String("</body></html>");
    // Blanks are evened out first; the application name is applied to the finished text.
    ui->m_lblJoinMessage->setText(Tools::withAppName(spaceAroundLink(text)));
    // The application name is applied to the title as it stands after retranslateUi.
    setWindowTitle(Tools::withAppName(windowTitle()));
}
