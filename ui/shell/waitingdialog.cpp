#include "ui/shell/waitingdialog.h"

#include "runtime/log.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

WaitingDialog::WaitingDialog(QWidget* parent) : QWidget(parent), label(new QLabel(this)) {
    setObjectName(QStringLiteral("m_waitingDialog"));
    label->setObjectName(QStringLiteral("m_lblWaitingText"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: white; font-size: 16px; font-weight: bold;"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    hide();
    delay.setSingleShot(true);
    delay.setInterval(SHOW_DELAY_MS);
    connect(&delay, &QTimer::timeout, this, &WaitingDialog::onDelayOver);
    // Queued even on the GUI thread, so callers on any thread take the same path.
    connect(this, &WaitingDialog::showRequested, this, &WaitingDialog::onShowRequested,
            Qt::QueuedConnection);
    connect(this, &WaitingDialog::hideRequested, this, &WaitingDialog::onHideRequested,
            Qt::QueuedConnection);
    if (parent)
        parent->installEventFilter(this);
}

WaitingDialog::~WaitingDialog() = default;

void WaitingDialog::showDialog(const QString& text, const QString& tag) {
    {
        std::lock_guard<std::mutex> hold(mutex);
        pendingText = text;
        requester = tag;
        wanted = true;
    }
    emit showRequested();
}

void WaitingDialog::hideDialog(const QString& tag) {
    {
        std::lock_guard<std::mutex> hold(mutex);
        if (!wanted || tag != requester)
            return;
        wanted = false;
    }
    emit hideRequested();
}

QString WaitingDialog::text() const {
    std::lock_guard<std::mutex> hold(mutex);
    return pendingText;
}

void WaitingDialog::onShowRequested() {
    label->setText(text());
    if (!isVisible() && !delay.isActive())
        delay.start();
}

void WaitingDialog::onHideRequested() {
    std::lock_guard<std::mutex> hold(mutex);
    if (wanted)
        return;
    delay.stop();
    hide();
}

void WaitingDialog::onDelayOver() {
    {
        std::lock_guard<std::mutex> hold(mutex);
        if (!wanted)
            return;
        label->setText(pendingText);
    }
    if (QWidget* sheet = parentWidget())
        setGeometry(sheet->rect());
    raise();
    show();
}

bool WaitingDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void WaitingDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 160));
}

namespace {

std::function<WaitingDialog*()>& overlayLookup() {
    static std::function<WaitingDialog*()> lookup;
    return lookup;
}

WaitingDialog* overlay() {
    return overlayLookup() ? overlayLookup()() : nullptr;
}

} // namespace

void WaitingDialogPrivate::setOverlayLookup(std::function<WaitingDialog*()> lookup) {
    overlayLookup() = std::move(lookup);
}

WaitingDialogPrivate::WaitingDialogPrivate(const QString& text, const QString& requesterTag)
    : text(text), tag(requesterTag) {
    logDebug(QStringLiteral("WaitingDialogPrivate: Show, Text: %1, Sender %2").arg(text, tag));
    if (WaitingDialog* dialog = overlay())
        dialog->showDialog(text, tag);
}

WaitingDialogPrivate::~WaitingDialogPrivate() {
    logDebug(QStringLiteral("WaitingDialogPrivate: Hide, Text: %1, Sender %2").arg(text, tag));
    if (WaitingDialog* dialog = overlay())
        dialog->hideDialog(tag);
}
