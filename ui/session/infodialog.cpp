/*
 * Builds the join-instructions popup as a fixed English paragraph in a frame. It then fixes the
 * frame's size and the label's geometry, scaled by the display's width and height factors.
 * Translation only clears the window title, on construction and on each language change.
 */
#include "ui/session/infodialog.h"

#include "ui/shell/dpitools.h"

#include <QEvent>
#include <QLabel>
#include <QVariant>

InfoDialog::InfoDialog(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("InfoDialog"));
    resize(250, 125);
    setMinimumSize(250, 125);
    setMaximumSize(600, 200);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setGeometry(3, 0, 244, 121);
    m_label->setWordWrap(true);
    // The paragraph is fixed English text: the form never passes it through translation.
    m_label->setText(QStringLiteral(
        "To join your session, participants should open the Login URL in their browser, enter "
        "the session ID, the session password (only if you enabled one), and their name, and then "
        "click on the Join Session button. A few seconds later, the participants will see your "
        "screen."));
    retranslateUi();

    const double w = DPITools::getWScaleFactorDPI();
    const double h = DPITools::getHScaleFactorDPI();
    // Each product is cut towards zero: at a factor of 1.5, 125 by 250 becomes 187 by 375, and the
    // fixed size overrides the maximum set above.
    setFixedHeight(int(height() * h));
    setFixedWidth(int(width() * w));
    const QRect text = m_label->geometry();
    m_label->setGeometry(int(text.x() * w), int(text.y() * h), int(text.width() * w),
                         int(text.height() * h));
    setWindowOpacity(0.99);
    setWindowFlags(Qt::Popup);
    setProperty("class", QStringLiteral("settings_viewer info"));
}

void InfoDialog::retranslateUi() {
    setWindowTitle(QString());
}

void InfoDialog::retranslate() {
    retranslateUi();
}

void InfoDialog::changeEvent(QEvent* event) {
    // The base class sees every event, language changes included, before the title is cleared.
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
