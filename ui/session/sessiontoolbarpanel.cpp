/*
 * Builds the session toolbar panel: a titled strip with pause, record and lock buttons whose
 * clicks run callbacks installed through SessionToolbarPanel::setActions and kept in one
 * function-local static shared by every instance. Lock and pause are checkable, but a click puts
 * the button back to its previous check state and only runs the callback; what they show changes
 * when the controller calls updateLockState or updatePauseState. The panel keeps the last reported
 * states, so a widget created later by createWidget starts in step, and it forwards later updates
 * to the widget while one exists.
 */
#include "ui/session/sessiontoolbarpanel.h"

#include "ui/shell/mainwindow.h"
#include "ui/shell/paneltitle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A function-local static is built on first use, so setActions and actions() share one set
// whatever the static initialization order; a member left empty means that button's click runs no
// callback.
SessionToolbarActions& installedActions() {
    static SessionToolbarActions actions;
    return actions;
}
} // namespace

SessionToolbarWidget::SessionToolbarWidget(QWidget* parent)
    : IPanelWidget(parent), title(new PanelTitle(this)), buttonLock(new QPushButton(this)),
      buttonPause(new QPushButton(this)), buttonRecord(new QPushButton(this)) {
    setObjectName(QStringLiteral("m_sessionToolbarWidget"));
    title->titleLabel()->setObjectName(QStringLiteral("m_lblSessionToolbarTitle"));
    buttonLock->setObjectName(QStringLiteral("m_btnLock"));
    buttonPause->setObjectName(QStringLiteral("m_btnPause"));
    buttonRecord->setObjectName(QStringLiteral("m_btnRecord"));
    for (QPushButton* button : {buttonLock, buttonPause})
        button->setCheckable(true);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 4, 8, 4);
    buttons->addWidget(buttonPause);
    buttons->addWidget(buttonRecord);
    buttons->addWidget(buttonLock);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->addWidget(title);
    layout->addLayout(buttons);

    // The buttons show the state the controller reports back, not the click itself.
    connect(buttonLock, &QPushButton::clicked, this, [this] {
        // Qt toggles a checkable button before clicked is emitted; negating restores the previous
        // state. For example, an unchecked Lock is checked by the click and set back to unchecked
        // here, keeping its "Lock" text until the controller reports the new state.
        setLocked(!buttonLock->isChecked());
        if (SessionToolbarPanel::actions().lock)
            SessionToolbarPanel::actions().lock();
    });
    connect(buttonPause, &QPushButton::clicked, this, [this] {
        setPaused(!buttonPause->isChecked());
        if (SessionToolbarPanel::actions().pause)
            SessionToolbarPanel::actions().pause();
    });
    // Record is not checkable and keeps no state, so its click only runs the callback.
    connect(buttonRecord, &QPushButton::clicked, this, [] {
        if (SessionToolbarPanel::actions().record)
            SessionToolbarPanel::actions().record();
    });
    retranslate();
    originalHeight = sizeHint().height();
    labelHeight = PanelTitle::HEIGHT;
}

void SessionToolbarWidget::retranslate() {
    title->setTitle(tr("Session"));
    buttonRecord->setText(tr("Record"));
    // Re-applying the current check states rebuilds the Lock/Unlock and Pause/Resume texts in the
    // new language.
    setLocked(buttonLock->isChecked());
    setPaused(buttonPause->isChecked());
}

void SessionToolbarWidget::setLocked(bool locked) {
    buttonLock->setChecked(locked);
    buttonLock->setText(locked ? tr("Unlock") : tr("Lock"));
}

void SessionToolbarWidget::setPaused(bool paused) {
    buttonPause->setChecked(paused);
    buttonPause->setText(paused ? tr("Resume") : tr("Pause"));
}

bool SessionToolbarWidget::isLockShown() const {
    return buttonLock->isChecked();
}

bool SessionToolbarWidget::isPauseShown() const {
    return buttonPause->isChecked();
}

SessionToolbarPanel::SessionToolbarPanel() {
    getToolbarButton()->setObjectName(QStringLiteral("m_btnPanelSessionToolbar"));
    initializeToolbarButton();
}

void SessionToolbarPanel::setActions(SessionToolbarActions actions) {
    installedActions() = std::move(actions);
}

const SessionToolbarActions& SessionToolbarPanel::actions() {
    return installedActions();
}

bool SessionToolbarPanel::canShowInMainWindow() {
    return MainWindow::isSessionRunning();
}

IPanelWidget* SessionToolbarPanel::createWidget(QWidget* parent) {
    // The QPointer is null again once the widget has been destroyed, so a fresh widget is built
    // and seeded with the last reported lock and pause states.
    if (!widget) {
        widget = new SessionToolbarWidget(parent);
        widget->setLocked(locked);
        widget->setPaused(paused);
        connectTitle(widget->getWidgetTitle());
    }
    return widget.data();
}

void SessionToolbarPanel::updateLockState(bool lockedNow) {
    locked = lockedNow;
    // Without a widget only the stored state changes; createWidget applies it to the next widget
    // it builds.
    if (widget)
        widget->setLocked(locked);
}

void SessionToolbarPanel::updatePauseState(bool pausedNow) {
    paused = pausedNow;
    if (widget)
        widget->setPaused(paused);
}
