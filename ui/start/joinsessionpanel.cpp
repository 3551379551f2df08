/*
 * Builds the join panel's two pages, the join form and the connecting page, and lets
 * JoinSessionPanel pick one of them by its state. createWidget builds each page only when it is
 * first asked for, and hands it the flags the panel kept while the page was absent, so
 * enableJoinButton and waitingPresenter calls made earlier still take effect. The pages are held
 * in QPointers, so a deleted page reads as null and the next createWidget builds it again.
 * setWidgetState and waitingPresenter refuse calls off the GUI thread; they log and count them
 * instead.
 */
#include "ui/start/joinsessionpanel.h"

#include "runtime/log.h"
#include "ui/shell/paneltitle.h"

#include <QCoreApplication>
#include <QThread>

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

JoinSessionWidget::JoinSessionWidget(QWidget* parent)
    : IPanelWidget(parent), title(new PanelTitle(this)), editSessionId(new QLineEdit(this)), editScreenName(new QLineEdit(this)),
      buttonJoin(new QPushButton(QObject::tr("Join"), this)) {
    setObjectName(QStringLiteral("m_joinSessionWidget"));
    title->setTitle(QObject::tr("Join a session"));
    title->titleLabel()->setObjectName(QStringLiteral("m_lblJoinTitle"));
    editSessionId->setObjectName(QStringLiteral("m_editSessionId"));
    // The placeholder only shows the id's expected shape; nothing here checks the typed text.
    editSessionId->setPlaceholderText(QStringLiteral("123-456-789"));
    editScreenName->setObjectName(QStringLiteral("m_editScreenName"));
    buttonJoin->setObjectName(QStringLiteral("m_btnJoin"));
    // Enabled once the profiles have come (JoinSessionPanel::enableJoinButton).
    buttonJoin->setEnabled(false);

    auto* form = new QFormLayout;
    labelSessionId = new QLabel(QObject::tr("Session ID:"), this);
    labelScreenName = new QLabel(QObject::tr("Your name:"), this);
    form->addRow(labelSessionId, editSessionId);
    form->addRow(labelScreenName, editScreenName);
    form->setContentsMargins(8, 8, 8, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(title);
    layout->addLayout(form);
    // The button keeps the form's right margin instead of touching the window's edge.
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 0, 8, 0);
    buttons->addStretch();
    buttons->addWidget(buttonJoin);
    layout->addLayout(buttons);
    // Read after the form and the button row are in the layout, so the height covers the whole
    // page; labelHeight is the title strip alone.
    originalHeight = sizeHint().height();
    labelHeight = PanelTitle::HEIGHT;
}

void JoinSessionWidget::changeEvent(QEvent* event) {
    // tr() texts do not update by themselves, so each one set in the constructor is set again
    // here; the base class still receives every event.
    if (event->type() == QEvent::LanguageChange) {
        title->setTitle(QObject::tr("Join a session"));
        labelSessionId->setText(QObject::tr("Session ID:"));
        labelScreenName->setText(QObject::tr("Your name:"));
        buttonJoin->setText(QObject::tr("Join"));
    }
    IPanelWidget::changeEvent(event);
}

void JoinSessionWidget::setJoinButtonEnabled(bool enabled) {
    buttonJoin->setEnabled(enabled);
}

JoinConnectingWidget::JoinConnectingWidget(QWidget* parent)
    : IPanelWidget(parent), title(new PanelTitle(this)), labelStatus(new QLabel(this)),
      buttonCancel(new QPushButton(this)) {
    setObjectName(QStringLiteral("m_joinConnectingWidget"));
    title->titleLabel()->setObjectName(QStringLiteral("m_lblConnectingTitle"));
    labelStatus->setObjectName(QStringLiteral("m_lblConnectingStatus"));
    labelStatus->setWordWrap(true);
    buttonCancel->setObjectName(QStringLiteral("m_btnCancelJoin"));
    connect(buttonCancel, &QPushButton::clicked, this, &JoinConnectingWidget::cancelClicked);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(title);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 8, 8, 0);
    body->addWidget(labelStatus);
    layout->addLayout(body);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 0, 8, 0);
    buttons->addStretch();
    buttons->addWidget(buttonCancel);
    layout->addLayout(buttons);
    // Must run before sizeHint, because the word-wrapped status text and the button text decide
    // the page's preferred height.
    retranslateTexts();
    originalHeight = sizeHint().height();
    labelHeight = PanelTitle::HEIGHT;
}

void JoinConnectingWidget::setWaitingPresenter(bool on) {
    // The flag is stored first so that retranslateTexts picks the matching status text.
    waiting = on;
    retranslateTexts();
}

QString JoinConnectingWidget::statusText() const {
    return labelStatus->text();
}

void JoinConnectingWidget::retranslateTexts() {
    title->setTitle(QObject::tr("Join a session"));
    labelStatus->setText(waiting ? QObject::tr("Waiting for the presenter...")
                                 : QObject::tr("Connecting to the session..."));
    buttonCancel->setText(QObject::tr("Cancel"));
}

void JoinConnectingWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateTexts();
    IPanelWidget::changeEvent(event);
}

JoinSessionPanel::JoinSessionPanel() {
    getToolbarButton()->setObjectName(QStringLiteral("m_btnPanelJoin"));
    initializeToolbarButton();
}

IPanelWidget* JoinSessionPanel::getWidget() {
    // Never builds a page: the result is null before createWidget has run for this state, or after
    // that page was deleted.
    if (state == Connecting)
        return connecting.data();
    return widget.data();
}

IPanelWidget* JoinSessionPanel::createWidget(QWidget* parent) {
    if (state == Connecting) {
        if (!connecting) {
            connecting = new JoinConnectingWidget(parent);
            connectTitle(connecting->getWidgetTitle());
            // waitingPresenter may have run before this page existed; the stored flag carries its
            // value over.
            connecting->setWaitingPresenter(waitingForPresenter);
            // The page's cancel button reaches the outside only through the panel's cancelJoin
            // signal.
            connect(connecting.data(), &JoinConnectingWidget::cancelClicked, this,
                    &JoinSessionPanel::cancelJoin);
        }
        return connecting.data();
    }
    if (!widget) {
        widget = new JoinSessionWidget(parent);
        connectTitle(widget->getWidgetTitle());
        // joinButtonEnabled carries an enableJoinButton call that came before the form existed.
        widget->setJoinButtonEnabled(joinButtonEnabled);
    }
    return widget.data();
}

bool JoinSessionPanel::onGuiThread(const char* operation) {
    // Compares the calling thread with the application object's thread, which is the GUI thread.
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        return true;
    // The counter is what offThreadCalls reports; the call's arguments are dropped.
    ++offThread;
    logError(QStringLiteral("JoinSessionPanel::%1: called off the GUI thread, ignored")
                 .arg(QLatin1String(operation)));
    return false;
}

void JoinSessionPanel::setWidgetState(WidgetState newState, bool show) {
    if (!onGuiThread("setWidgetState"))
        return;
    // The panel is hidden while state still names the old page; with show false, a panel that was
    // visible stays hidden after the switch.
    if (isVisible())
        hidePanel();
    state = newState;
    if (show)
        showPanel();
}

void JoinSessionPanel::waitingPresenter(bool waiting) {
    if (!onGuiThread("waitingPresenter"))
        return;
    waitingForPresenter = waiting;
    if (connecting)
        connecting->setWaitingPresenter(waiting);
}

void JoinSessionPanel::enableJoinButton() {
    joinButtonEnabled = true;
    if (widget)
        widget->setJoinButtonEnabled(true);
}
