/*
 * Builds the fixed-size prompt a viewer sees when joining a protected session, then scales it once
 * for the display. The constructor runs setupUi, which places the labels, the read-only session ID
 * and the masked password field and sets their texts. It then scales them and sets the title
 * through retranslate before filling in the ID. Only the join button's click is connected, to
 * accept; the caller reads getPassword afterwards.
 */
#include "ui/session/dialogs/sessionpasswordrequestdialog.h"

#include "ui/session/dialogs/fixedformscale.h"
#include "ui/shell/inputwidgets.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kSessionPasswordFormWidth = 263;
constexpr int kSessionPasswordFormHeight = 178;

// Each label wraps inside its fixed rectangle, so a longer translation breaks onto another line
// instead of running past the label's side.
QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry,
                  Qt::Alignment alignment) {
    auto* label = placeNew<QLabel>(parent, name, geometry);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    return label;
}

} // namespace

SessionPasswordRequestDialog::SessionPasswordRequestDialog(const QString& sessionId,
                                                           QWidget* parent)
    : QDialog(parent) {
    setupUi();
    // Scaling has to follow setupUi: it multiplies whatever geometry the widgets hold when it
    // runs, so the design rectangles must already be in place.
    setupObjectsWithScaleFactorDPI();
    setProperty("class", QStringLiteral("whiteBackground dialog"));
    retranslate();
    // The ID goes in last; retranslate never touches the field, so a language change keeps it.
    m_txtSessionID->setText(sessionId);
    connect(m_btnJoinSession, &QPushButton::clicked, this, &QDialog::accept);
}

void SessionPasswordRequestDialog::setupUi() {
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SessionPasswordRequestDialog"));
    resize(kSessionPasswordFormWidth, kSessionPasswordFormHeight);
    setMinimumSize(kSessionPasswordFormWidth, kSessionPasswordFormHeight);
    setMaximumSize(kSessionPasswordFormWidth, kSessionPasswordFormHeight);
    label = makeLabel(this, "label", QRect(19, 10, 231, 26), Qt::AlignLeft | Qt::AlignBottom);
    label_2 = makeLabel(this, "label_2", QRect(20, 40, 231, 26), Qt::AlignLeft | Qt::AlignTop);
    label_3 =
        makeLabel(this, "label_3", QRect(20, 71, 107, 26), Qt::AlignRight | Qt::AlignVCenter);
    label_4 =
        makeLabel(this, "label_4", QRect(20, 104, 107, 26), Qt::AlignRight | Qt::AlignVCenter);
    m_txtSessionID = placeNew<QCustomLineEdit>(this, "m_txtSessionID", QRect(130, 74, 110, 20));
    // The user sees which session is asking but cannot change the ID that is being joined.
    m_txtSessionID->setReadOnly(true);
    m_txtPassword = placeNew<QCustomLineEdit>(this, "m_txtPassword", QRect(130, 107, 110, 20));
    m_txtPassword->setEchoMode(QLineEdit::Password);
    m_btnJoinSession = placeNew<QPushButton>(this, "m_btnJoinSession", QRect(50, 140, 163, 23));
    // As the default button, Return in either field accepts, even with the password field empty.
    m_btnJoinSession->setDefault(true);
    retranslateUi();
}

void SessionPasswordRequestDialog::retranslateUi() {
    label->setText(tr("This session is password protected."));
    label_2->setText(tr("Please enter the session password."));
    label_3->setText(tr("Session ID"));
    label_4->setText(tr("Password"));
    m_btnJoinSession->setText(tr("Join Session"));
}

void SessionPasswordRequestDialog::retranslate() {
    retranslateUi();
    // The application's name in the language now in use (the form's own title is only a
    // placeholder).
    setWindowTitle(QObject::tr("Pandello+"));
}

void SessionPasswordRequestDialog::setupObjectsWithScaleFactorDPI() {
    scaleFixedForm(this, {label, label_2, label_3, label_4, m_txtSessionID, m_txtPassword,
                          m_btnJoinSession});
}

QString SessionPasswordRequestDialog::getPassword() const {
    return m_txtPassword->text();
}

void SessionPasswordRequestDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus moves to the password on every show, after the base handling, so typing starts there
    // rather than on the read-only ID.
    m_txtPassword->setFocus(Qt::OtherFocusReason);
}

void SessionPasswordRequestDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The language change is consumed here, and the base class never sees it.
        return;
    }
    QDialog::changeEvent(event);
}
