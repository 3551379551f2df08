#include "ui/session/dialogs/remotecontrolrequestdialog.h"

#include "ui/session/dialogs/fixedformscale.h"
#include "ui/shell/controlfit.h"
#include "ui/shell/righttoleftmirror.h"
#include "ui/shell/tools.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kRemoteControlFormWidth = 338;
constexpr int kRemoteControlFormHeight = 200;

} // namespace

RemoteControlRequestDialog::RemoteControlRequestDialog(const QString& name, QWidget* parent)
    : QDialog(parent) {
    setupUi();
    setupObjectsWithScaleFactorDPI();
    m_lblImageVESK->setPixmap(QPixmap(QStringLiteral(":/images/icon_32x32.png")));
    requesterName = name;
    showRequester();
    // A dialog kept above the other windows; the window manager draws it as a dialog.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    connect(m_buttonCancel, &QPushButton::clicked, this,
            &RemoteControlRequestDialog::onButtonCancel);
    connect(m_buttonYes, &QPushButton::clicked, this, &RemoteControlRequestDialog::onButtonYes);
    Tools::centerWidget(this, true, true);
    recordedWidth = width();
    recordedYesWidth = m_buttonYes->width();
    recordedCancelWidth = m_buttonCancel->width();
    recordedNoteWidth = m_labelAdditionalText->width();
    recordedCancelPos = m_buttonCancel->pos();
    // The buttons' texts in this language, whole.
    recalculateTextSize();
}

void RemoteControlRequestDialog::setupUi() {
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RemoteControlRequestDialog"));
    resize(kRemoteControlFormWidth, kRemoteControlFormHeight);
    setMinimumSize(kRemoteControlFormWidth, kRemoteControlFormHeight);
    setMaximumSize(kRemoteControlFormWidth, kRemoteControlFormHeight);
    setWindowModality(Qt::ApplicationModal);
    m_buttonYes = placeNew<QPushButton>(this, "m_buttonYes", QRect(55, 100, 191, 27));
    m_buttonYes->setDefault(true);
    m_buttonCancel = placeNew<QPushButton>(this, "m_buttonCancel", QRect(250, 100, 75, 27));
    m_labelAdditionalText =
        placeNew<QLabel>(this, "m_labelAdditionalText", QRect(55, 140, 271, 50));
    m_labelAdditionalText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_labelAdditionalText->setWordWrap(true);
    m_labelMainText = placeNew<QLabel>(this, "m_labelMainText", QRect(55, 10, 271, 32));
    m_labelMainText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The question is wider than its row in this platform's font: it goes on over two lines
    // instead of being cut off.
    m_labelMainText->setWordWrap(true);
    m_lblImageVESK = placeNew<QLabel>(this, "m_lblImageVESK", QRect(10, 10, 32, 32));
    m_lblImageVESK->setScaledContents(false);
    m_lblParticipant = placeNew<QLabel>(this, "m_lblParticipant", QRect(55, 50, 271, 32));
    // Names come from other participants: never read as markup.
    m_lblParticipant->setTextFormat(Qt::PlainText);
    // A name in Latin letters under a mirrored question still starts where the question starts.
    RightToLeftMirror::startAtFormEdge(m_lblParticipant);
    retranslateUi();
}

void RemoteControlRequestDialog::retranslateUi() {
    setWindowTitle(tr("Remote Control Request"));
    m_buttonYes->setText(tr("Yes, give remote control"));
    m_buttonCancel->setText(tr("Cancel"));
    m_labelAdditionalText->setText(tr("To regain keyboard and mouse control, press Ctrl+F12."));
    m_labelMainText->setText(tr("Do you want to give keyboard and mouse control to"));
    m_lblParticipant->setText(tr("[participant_name]?"));
}

void RemoteControlRequestDialog::setupObjectsWithScaleFactorDPI() {
    scaleFixedForm(this, {m_buttonCancel, m_buttonYes, m_labelAdditionalText, m_labelMainText,
                          m_lblImageVESK, m_lblParticipant});
}

void RemoteControlRequestDialog::retranslate() {
    retranslateUi();
    showRequester();
}

void RemoteControlRequestDialog::showRequester() {
    // One replacement pass: a name that itself holds the placeholder is inserted once.
    m_lblParticipant->setText(
        tr("[participant_name]?").replace(QLatin1String("[participant_name]"), requesterName));
}

void RemoteControlRequestDialog::recalculateTextSize() {
    // The question keeps its width and wraps over its two lines; a width of its one line would
    // run it past the dialog's edge.
    retranslate();
    // Measured and moved from the recorded layout, which stands left to right: a mirrored form is
    // turned back first and mirrored again after.
    RightToLeftMirror::standLeftToRight(this);
    if (width() != recordedWidth)
        setFixedWidth(recordedWidth);
    if (m_buttonYes->width() != recordedYesWidth)
        m_buttonYes->setFixedWidth(recordedYesWidth);
    if (m_buttonCancel->width() != recordedCancelWidth)
        m_buttonCancel->setFixedWidth(recordedCancelWidth);
    if (m_labelAdditionalText->width() != recordedNoteWidth)
        m_labelAdditionalText->setFixedWidth(recordedNoteWidth);
    m_buttonCancel->move(recordedCancelPos);

    // Each button keeps a margin of 16 pixels on either side of its text, in Yes's font, beside
    // what its style needs.
    const QFontMetrics metrics(m_buttonYes->font());
    auto needed = [&](const QPushButton& button) {
        return std::max(ControlFit::neededWidth(button),
                        metrics.horizontalAdvance(button.text()) + 32);
    };
    const int yesGrowth = std::max(0, needed(*m_buttonYes) - m_buttonYes->width());
    if (yesGrowth > 0) {
        m_buttonYes->setFixedWidth(recordedYesWidth + yesGrowth);
        m_buttonCancel->move(recordedCancelPos + QPoint(yesGrowth, 0));
        m_labelAdditionalText->setFixedWidth(recordedNoteWidth + yesGrowth);
    }
    const int cancelGrowth =
        std::max(0, needed(*m_buttonCancel) - m_buttonCancel->width());
    if (cancelGrowth > 0)
        m_buttonCancel->setFixedWidth(recordedCancelWidth + cancelGrowth);
    if (yesGrowth + cancelGrowth > 0)
        setFixedWidth(recordedWidth + yesGrowth + cancelGrowth);
    RightToLeftMirror::mirror(this);
}

void RemoteControlRequestDialog::onButtonYes() {
    accept();
}

void RemoteControlRequestDialog::onButtonCancel() {
    reject();
}

void RemoteControlRequestDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
}

void RemoteControlRequestDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        recalculateTextSize();
        return;
    }
    QDialog::changeEvent(event);
}
