#include "ui/shell/waitingdialog.h"

#include "runtime/log.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariant>

#include <mutex>
#include <set>

namespace {

// The overlays alive now. A guard on another thread may hold a pointer to an overlay the GUI
// thread is destroying (it looked it up just before); it uses the overlay only while it is
// listed, under the lock its destructor takes too.
std::mutex& lifetimeLock() {
    static std::mutex lock;
    return lock;
}

std::set<const WaitingDialog*>& liveOverlays() {
    static std::set<const WaitingDialog*> live;
    return live;
}

} // namespace

WaitingText WaitingText::translatable(const char* context, const char* source) {
    WaitingText text;
    text.context = context;
    text.source = source;
    return text;
}

QString WaitingText::text() const {
    return source ? QCoreApplication::translate(context, source) : fixed;
}

WaitingDialog::WaitingDialog(QWidget* parent) : QFrame(parent), label(new QLabel(this)) {
    {
        std::lock_guard<std::mutex> hold(lifetimeLock());
        liveOverlays().insert(this);
    }
    setObjectName(QStringLiteral("m_waitingDialog"));
    setProperty("class", QStringLiteral("waiting overlay"));
    label->setObjectName(QStringLiteral("m_lblWaitingText"));
    // A plate of its own keeps the text readable over whatever the panels show.
    label->setStyleSheet(QStringLiteral("color: white; font-size: 16px; font-weight: bold; "
                                        "background-color: rgba(24, 34, 46, 225); "
                                        "border-radius: 6px; padding: 10px 18px;"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label, 0, Qt::AlignCenter);
    hide();
    delay.setSingleShot(true);
    connect(&delay, &QTimer::timeout, this, &WaitingDialog::refresh);
    if (parent)
        parent->installEventFilter(this);
}

WaitingDialog::~WaitingDialog() {
    std::lock_guard<std::mutex> hold(lifetimeLock());
    liveOverlays().erase(this);
}

void WaitingDialog::setClock(std::function<qint64()> monotonicMs) {
    std::lock_guard<std::mutex> hold(mutex);
    clock = std::move(monotonicMs);
}

qint64 WaitingDialog::nowMs() const {
    if (clock)
        return clock();
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

void WaitingDialog::showDialog(const WaitingText& text, const QString& tag) {
    {
        std::lock_guard<std::mutex> hold(mutex);
        entries.append(Entry{tag, text, nowMs()});
    }
    requestUpdate();
}

void WaitingDialog::hideDialog(const QString& tag) {
    {
        std::lock_guard<std::mutex> hold(mutex);
        int newest = -1;
        for (int i = entries.size() - 1; i >= 0 && newest < 0; --i)
            if (entries[i].tag == tag)
                newest = i;
        if (newest < 0)
            return;
        entries.removeAt(newest);
    }
    requestUpdate();
}

QString WaitingDialog::text() const {
    std::lock_guard<std::mutex> hold(mutex);
    return entries.isEmpty() ? shownText : entries.last().text.text();
}

int WaitingDialog::pendingCount() const {
    std::lock_guard<std::mutex> hold(mutex);
    return entries.size();
}

void WaitingDialog::requestUpdate() {
    // Queued even on the GUI thread, so callers on any thread take the same path.
    QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection);
}

void WaitingDialog::refresh() {
    qint64 waited = 0;
    QString newest;
    {
        std::lock_guard<std::mutex> hold(mutex);
        if (entries.isEmpty()) {
            delay.stop();
            hide();
            return;
        }
        newest = entries.last().text.text();
        shownText = newest;
        waited = nowMs() - entries.first().since;
    }
    if (label->text() != newest) {
        logDebug(QStringLiteral("WaitingDialog: Text: %1").arg(newest));
        label->setText(newest);
    }
    if (isVisible())
        return;
    if (waited < SHOW_DELAY_MS) {
        delay.start(int(SHOW_DELAY_MS - waited));
        return;
    }
    if (QWidget* sheet = parentWidget())
        setGeometry(sheet->rect());
    raise();
    show();
}

void WaitingDialog::changeEvent(QEvent* event) {
    // The texts waited with follow the interface's language, also while they are on the screen.
    if (event->type() == QEvent::LanguageChange)
        refresh();
    QFrame::changeEvent(event);
}

bool WaitingDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // A panel made while the overlay shows would cover it: the overlay stays on top.
    if (watched == parentWidget() && event->type() == QEvent::ChildAdded && !isHidden())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!isHidden())
                    raise();
            },
            Qt::QueuedConnection);
    return QFrame::eventFilter(watched, event);
}

void WaitingDialog::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 160));
    painter.end();
    QFrame::paintEvent(event);
}

namespace {

// Set by the GUI thread when the controller comes and goes, read by the worker threads that show
// their progress: under a lock of its own.
std::mutex& overlayLookupLock() {
    static std::mutex lock;
    return lock;
}

std::function<WaitingDialog*()>& overlayLookup() {
    static std::function<WaitingDialog*()> lookup;
    return lookup;
}

WaitingDialog* overlay() {
    std::function<WaitingDialog*()> lookup;
    {
        std::lock_guard<std::mutex> guard(overlayLookupLock());
        lookup = overlayLookup();
    }
    return lookup ? lookup() : nullptr;
}

} // namespace

void WaitingDialogPrivate::setOverlayLookup(std::function<WaitingDialog*()> lookup) {
    std::lock_guard<std::mutex> guard(overlayLookupLock());
    overlayLookup() = std::move(lookup);
}

WaitingDialogPrivate::WaitingDialogPrivate(const WaitingText& text, const QString& requesterTag)
    : text(text), tag(requesterTag) {
    logDebug(
        QStringLiteral("WaitingDialogPrivate: Show, Text: %1, Sender %2").arg(text.text(), tag));
    WaitingDialog* dialog = overlay();
    std::lock_guard<std::mutex> hold(lifetimeLock());
    if (dialog && liveOverlays().count(dialog))
        dialog->showDialog(text, tag);
}

WaitingDialogPrivate::~WaitingDialogPrivate() {
    logDebug(
        QStringLiteral("WaitingDialogPrivate: Hide, Text: %1, Sender %2").arg(text.text(), tag));
    WaitingDialog* dialog = overlay();
    std::lock_guard<std::mutex> hold(lifetimeLock());
    if (dialog && liveOverlays().count(dialog))
        dialog->hideDialog(tag);
}
