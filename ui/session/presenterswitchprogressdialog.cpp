/*
 * Builds a frameless wait dialog: a centred message over an indeterminate progress bar, both
 * inside a plain boxed frame that fills the window. It has no behaviour beyond its layout, and the
 * caller decides when to show and close it.
 */
#include "ui/session/presenterswitchprogressdialog.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

PresenterSwitchProgressDialog::PresenterSwitchProgressDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), labelText(new QLabel) {
    setObjectName(QStringLiteral("m_presenterSwitchProgressDialog"));
    setWindowTitle(tr("Pandello+"));
    labelText->setObjectName(QStringLiteral("m_lblProgress"));
    labelText->setText(tr("You are becoming the presenter. Please wait..."));
    labelText->setAlignment(Qt::AlignCenter);
    auto* bar = new QProgressBar;
    bar->setObjectName(QStringLiteral("m_progressBar"));
    // Busy indicator: nobody knows how long the hand-over takes.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    // Without a title bar the window needs an edge of its own.
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("m_frameSplash"));
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* inner = new QVBoxLayout(frame);
    inner->setContentsMargins(16, 16, 16, 16);
    inner->addWidget(labelText);
    inner->addWidget(bar);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    // The width is the finished layout's size hint, raised to at least 320 pixels, and the height
    // is the hint's own. Fixing the size stops the user from resizing a window that has no title
    // bar.
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
}
