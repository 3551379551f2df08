/*
 * Builds the application-selection panel: a title bar above a centred PausablePreview, to which
 * new pictures and pause answers pass unchanged. The panel creates its widget on first request,
 * reuses it until Qt deletes it, and is offered only while a session runs.
 */
#include "ui/session/applicationselectionpanel.h"

#include "ui/session/pausecover.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/paneltitle.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kPreviewWidth = 240;
constexpr int kPreviewHeight = 150;
} // namespace

ApplicationSelectionWidget::ApplicationSelectionWidget(QWidget* parent)
    : IPanelWidget(parent), title(new PanelTitle(this)), view(new PausablePreview(this)) {
    setObjectName(QStringLiteral("m_applicationSelectionWidget"));
    title->titleLabel()->setObjectName(QStringLiteral("m_lblApplicationSelectionTitle"));
    title->setTitle(tr("Application selection"));
    view->setObjectName(QStringLiteral("m_lblPreview"));
    view->setAlignment(Qt::AlignCenter);
    // Reserves 240 by 150 pixels for the preview before any picture is set.
    view->setMinimumSize(kPreviewWidth, kPreviewHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(title);
    layout->addWidget(view, 0, Qt::AlignHCenter);
    // Taken after both widgets are in the layout, so the hint covers the title and the preview.
    originalHeight = sizeHint().height();
    labelHeight = PanelTitle::HEIGHT;
}

void ApplicationSelectionWidget::setPreview(const QPixmap& preview) {
    view->setPreview(preview);
}

void ApplicationSelectionWidget::onPauseResponseSent() {
    view->coverForPause();
}

ApplicationSelectionPanel::ApplicationSelectionPanel() {
    getToolbarButton()->setObjectName(QStringLiteral("m_btnPanelApplicationSelection"));
    initializeToolbarButton();
}

bool ApplicationSelectionPanel::canShowInMainWindow() {
    return MainWindow::isSessionRunning();
}

IPanelWidget* ApplicationSelectionPanel::createWidget(QWidget* parent) {
    // The QPointer turns null once Qt deletes the widget, so the next call builds and connects a
    // new one.
    if (!widget) {
        widget = new ApplicationSelectionWidget(parent);
        connectTitle(widget->getWidgetTitle());
    }
    return widget.data();
}
