/*
 * Builds the two notices laid over the scheduler list: a loading frame with an animation and a
 * login-error frame. Each frame fixes its size from its form size through FormScale and places its
 * labels at scaled positions. Each frame fills its texts in retranslate, at construction and on a
 * language change.
 */
#include "scheduler/schedulernotices.h"

#include "ui/shell/formscale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

const char* const SchedulerLoadingDialog::ANIMATION = ":/images/decoration/loading_animated.mng";

namespace {

// The label is owned by its parent widget and named so it can be found by its object name.
QLabel* namedLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// Both notices: the frame fixed at its form size times the factors, the style sheet's class.
void scaleFrame(QFrame& frame, const FormScale& scale, int width, int height) {
    frame.setFixedHeight(scale.y(height));
    frame.setFixedWidth(scale.x(width));
    frame.setProperty("class", QStringLiteral("settings_viewer info"));
}

} // namespace

SchedulerLoadingDialog::SchedulerLoadingDialog()
    : QFrame(nullptr), m_Connecting(namedLabel(this, "m_Connecting")),
      m_Connecting_2(namedLabel(this, "m_Connecting_2")) {
    setObjectName(QStringLiteral("SchedulerLoadingDialog"));
    // The frame starts at its form size, and scaleFrame then fixes the scaled size. The
    // setFixedSize below pins whatever size results.
    resize(FORM_WIDTH, FORM_HEIGHT);
    setMinimumSize(FORM_WIDTH, FORM_HEIGHT);
    setMaximumSize(11190, 1160);
    const FormScale scale;
    scaleFrame(*this, scale, FORM_WIDTH, FORM_HEIGHT);
    scale.place(m_Connecting, 10, 10, 32, 41);
    scale.place(m_Connecting_2, 50, 10, 140, 41);
    // The animation is loaded from the resource path and started, then shown through the first
    // label.
    m_movie.setFileName(QLatin1String(ANIMATION));
    m_movie.start();
    m_Connecting->setMovie(&m_movie);
    setFixedSize(width(), height());
    retranslate();
}

SchedulerLoadingDialog::~SchedulerLoadingDialog() {
    // The label must not reach for the movie while both go.
    m_Connecting->setMovie(nullptr);
}

void SchedulerLoadingDialog::retranslate() {
    setWindowTitle(QCoreApplication::translate("SchedulerLoadingDialog", "Scheduler"));
    m_Connecting_2->setText(QCoreApplication::translate("SchedulerLoadingDialog", "Connecting..."));
}

// The texts are redone on a language change; other events are not handled here.
void SchedulerLoadingDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

SchedulerErrorDialog::SchedulerErrorDialog(QWidget* parent)
    : QFrame(parent), lblError(namedLabel(this, "lblError")),
      lblErrorReason(namedLabel(this, "lblErrorReason")) {
    setObjectName(QStringLiteral("SchedulerErrorDialog"));
    resize(FORM_WIDTH, FORM_HEIGHT);
    setMinimumSize(FORM_WIDTH, FORM_HEIGHT);
    setMaximumSize(11240, 1170);
    // Strong focus and an auto-filled background let the error notice take focus and paint its own
    // background over the list.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    lblError->setWordWrap(true);
    lblErrorReason->setWordWrap(true);
    const FormScale scale;
    scaleFrame(*this, scale, FORM_WIDTH, FORM_HEIGHT);
    scale.place(lblError, 10, 10, 220, 30);
    scale.place(lblErrorReason, 10, 40, 221, 20);
    setWindowOpacity(0.99);
    retranslate();
}

SchedulerErrorDialog::~SchedulerErrorDialog() = default;

void SchedulerErrorDialog::retranslate() {
    // The title is empty, and the reason shown is always the user name or password one.
    setWindowTitle(QString());
    lblError->setText(tr("Scheduler failed to establish a connection."));
    lblErrorReason->setText(tr("Incorrect Username or Password."));
}

void SchedulerErrorDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
