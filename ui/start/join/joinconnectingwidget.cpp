/*
 * Shows a join in progress: a loading animation beside a word-wrapped status line, under a title
 * bar whose close button emits cancelJoin. waitingPresenter picks the status text and stores the
 * choice in `waiting`, so retranslate can redraw the same state in a new language. The layout is
 * placed once through FormScale in the constructor, which also fixes the form's size.
 */
#include "ui/start/join/joinconnectingwidget.h"

#include "ui/shell/paneltitle.h"
#include "ui/shell/formscale.h"

#include <QEvent>
#include <QLabel>
#include <QMovie>
#include <QPushButton>

const char* const JoinConnectingWidget::LOADING_ANIMATION =
    ":/images/decoration/loading_animated.mng";

JoinConnectingWidget::JoinConnectingWidget(QSharedPointer<Panel> panel, QWidget* parent)
    : IPanelWidget(parent), m_panel(std::move(panel)), m_frTitle(new PanelTitle(this)),
      m_lblImageLoading(new QLabel(this)), m_lblConnectingSession(new QLabel(this)) {
    setObjectName(QStringLiteral("m_joinConnectingWidget"));
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);
    m_frTitle->titleLabel()->setObjectName(QStringLiteral("m_lblConnectingTitle"));
    m_lblImageLoading->setObjectName(QStringLiteral("m_lblImageLoading"));
    m_lblConnectingSession->setObjectName(QStringLiteral("m_lblConnectingSession"));
    m_lblConnectingSession->setWordWrap(true);

    // The numbers are design units for the 250 by 71 form; each goes through FormScale rather than
    // being set directly.
    const FormScale scale;
    setFixedHeight(scale.y(FORM_HEIGHT));
    setFixedWidth(scale.x(FORM_WIDTH));
    scale.placeTitle(m_frTitle, 250, 23);
    scale.place(m_lblConnectingSession, 45, 25, 190, 41);
    scale.place(m_lblImageLoading, 10, 30, 30, 30);
    m_frTitle->rollButton()->hide();

    // The movie is parented to the widget, so Qt deletes it with the widget. Starting it here
    // means it is already running when the view first shows.
    movie = new QMovie(QString::fromLatin1(LOADING_ANIMATION), QByteArray(), this);
    m_lblImageLoading->setMovie(movie);
    movie->start();
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &JoinConnectingWidget::onBtnClose);
    // Recorded after the fixed height is set, so originalHeight holds the scaled form height
    // rather than a size from before layout.
    originalHeight = height();
    labelHeight = m_frTitle->height();
    retranslate();
}

void JoinConnectingWidget::waitingPresenter(bool on) {
    waiting = on;
    m_lblConnectingSession->setText(on ? tr("Awaiting presenter...")
                                       : tr("Connecting to the session..."));
}

QString JoinConnectingWidget::statusText() const {
    return m_lblConnectingSession->text();
}

void JoinConnectingWidget::retranslate() {
    // The state shown stays: the controller tells a wait only when it begins or ends.
    waitingPresenter(waiting);
    m_frTitle->setTitle(tr("Join Session"));
}

// Only emits the signal; the join panel relays cancelJoin and decides what closing means.
void JoinConnectingWidget::onBtnClose() {
    emit cancelJoin();
}

void JoinConnectingWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
