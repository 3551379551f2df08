/*
 * A scripted panel and its widget for shell tests. On the first createWidget, FakePanel builds one
 * FakePanelWidget, wires its title bar's roll and close buttons into the Panel base, and counts
 * widget builds and blink starts. Participant-list updates are appended to an optional shared
 * list. The widget logs each height step the base class takes as "+n", "-n" or "zero", and when it
 * is given a balloon key it carries a balloon tooltip that is rebuilt after a language change.
 */
#include "tests/support/fakepanel.h"

#include "ui/shell/balloontooltip.h"
#include "ui/shell/paneltitle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

FakePanelWidget::FakePanelWidget(QWidget* parent, const QString& titleText, int targetHeight,
                                 int label, const QString& key)
    : IPanelWidget(parent), title(new PanelTitle(this)), body(new QLabel(this)), balloonKey(key) {
    setObjectName(QStringLiteral("m_fakePanelWidget"));
    title->setTitle(titleText);
    body->setObjectName(QStringLiteral("m_lblFakeBody"));
    // For example, title "Chat" with 200 and 24 gives "Chat: 200 px, 24 px rolled up".
    body->setText(QStringLiteral("%1: %2 px, %3 px rolled up").arg(titleText).arg(targetHeight).arg(label));
    body->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addWidget(body, 1, Qt::AlignTop);
    body->setContentsMargins(8, 6, 8, 6);
    originalHeight = targetHeight;
    labelHeight = label;
    // Only a non-empty balloon key gets a balloon; the same check guards the rebuild in
    // changeEvent.
    if (!balloonKey.isEmpty())
        setBalloon(new BalloonTooltip(getTranslatedText(), this, window()));
}

QString FakePanelWidget::getTranslatedText() {
    return QStringLiteral("<b>%1</b><br/>%2")
        .arg(title->titleLabel()->text(),
             QCoreApplication::translate(
                 "QObject", "Click the title's buttons to roll the panel up or close it."));
}

void FakePanelWidget::changeEvent(QEvent* event) {
    // As a panel's own widget does: the balloon is made again in the new language. The window
    // that is its parent hands the change on to its children after this: the old balloon goes
    // once it has.
    if (event->type() == QEvent::LanguageChange && !balloonKey.isEmpty())
        QMetaObject::invokeMethod(
            this, [this] { setBalloon(new BalloonTooltip(getTranslatedText(), this, window())); },
            Qt::QueuedConnection);
    IPanelWidget::changeEvent(event);
}

int FakePanelWidget::incrementHeight() {
    // Returns what the base added, so the caller's height arithmetic is unchanged, while steps
    // keeps the sequence, such as "+20", "+20", "-40".
    const int added = IPanelWidget::incrementHeight();
    steps << QStringLiteral("+%1").arg(added);
    return added;
}

int FakePanelWidget::decrementHeight(IPanelWidget::AppearanceMode mode) {
    const int removed = IPanelWidget::decrementHeight(mode);
    steps << QStringLiteral("-%1").arg(removed);
    return removed;
}

void FakePanelWidget::setZeroHeight() {
    IPanelWidget::setZeroHeight();
    steps << QStringLiteral("zero");
}

FakePanel::FakePanel(PanelID panelId, const QString& titleText, int target, int label,
                     const QString& style)
    : id(panelId), title(titleText), styleName(style), targetHeight(target), labelHeight(label) {
    initializeToolbarButton();
}

IPanelWidget* FakePanel::createWidget(QWidget* parent) {
    // While failsToBuild is set, every call answers nullptr without building anything or counting.
    if (failsToBuild)
        return nullptr;
    // A call that finds the widget already held reuses it and leaves widgetsBuilt as it is.
    if (!widget) {
        widget = new FakePanelWidget(parent, title, targetHeight, labelHeight, balloonKey);
        ++widgetsBuilt;
        // The title bar's roll button rolls this panel and its close button hides it, as a real
        // panel's widget connects them.
        connect(widget->title, &PanelTitle::btnRollPanel, this, &Panel::onBtnRollPanel);
        connect(widget->title, &PanelTitle::btnClosePanel, this, &Panel::hidePanel);
    }
    return widget.data();
}

void FakePanel::onUpdateParticipantList() {
    // heard is optional. When it is set, each update appends this panel's title, so one list
    // shared by several panels shows the order in which they were told.
    if (heard)
        *heard << title;
}

void FakePanel::getActiveIcon(QPixmap& icon) {
    // Only the active icon counts a blink start. Both icons are 4 by 4 squares, green for active
    // and gray for inactive.
    ++blinkStarts;
    icon = QPixmap(4, 4);
    icon.fill(Qt::green);
}

void FakePanel::getInactiveIcon(QPixmap& icon) {
    icon = QPixmap(4, 4);
    icon.fill(Qt::gray);
}
