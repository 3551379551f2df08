/*
 * Builds the presenter switch window. It holds two labels at design geometry, scaled for the
 * display, and a title and text set by retranslate. It also holds an animation that starts at
 * construction and is owned by the dialog.
 */
#include "ui/session/dialogs/presenterswitchprogressdialog.h"

#include "ui/session/dialogs/fixedformscale.h"

#include <QEvent>
#include <QLabel>
#include <QMovie>

namespace {

constexpr int kPresenterSwitchFormWidth = 275;
constexpr int kPresenterSwitchFormHeight = 70;

} // namespace

PresenterSwitchProgressDialog::PresenterSwitchProgressDialog(QWidget* parent) : QDialog(parent) {
    setupUi();
    // Only the image and the text label are scaled; the form takes its scaled size as a fixed
    // size.
    scaleFixedForm(this, {m_lblConnectingSession, m_lblImageLoading});
    setProperty("class", QStringLiteral("whiteBackground dialog"));
    // This replaces the whole flag set rather than adding to it, leaving a dialog with a title
    // hint that stays on top.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    retranslate();
    // Without the image-format plugin the movie is invalid and the label stays empty.
    animation = new QMovie(QStringLiteral(":/images/decoration/loading_animated.mng"),
                           QByteArray(), this);
    m_lblImageLoading->setMovie(animation);
    animation->start();
}

void PresenterSwitchProgressDialog::setupUi() {
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PresenterSwitchProgressDialog"));
    resize(kPresenterSwitchFormWidth, kPresenterSwitchFormHeight);
    m_lblImageLoading = placeNew<QLabel>(this, "m_lblImageLoading", QRect(20, 16, 41, 31));
    m_lblConnectingSession =
        placeNew<QLabel>(this, "m_lblConnectingSession", QRect(70, 16, 191, 31));
    retranslateUi();
}

void PresenterSwitchProgressDialog::retranslateUi() {
    m_lblConnectingSession->setText(tr("Switching Presenter..."));
}

void PresenterSwitchProgressDialog::retranslate() {
    retranslateUi();
    // The application's name, in the language now in use (the form's own title is only a
    // placeholder).
    setWindowTitle(QObject::tr("Pandello+"));
}

void PresenterSwitchProgressDialog::changeEvent(QEvent* event) {
    // Language changes end here and are not passed on to QDialog.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QDialog::changeEvent(event);
}
