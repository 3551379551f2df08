#include "ui/shell/balloontooltip.h"

#include "config/configurationmanager.h"
#include "ui/shell/ipanelwidget.h"
#include "ui/shell/mainwindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QList>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>
#include <limits>

namespace {

// Never destroyed: windows still hide, and balloons still go, while the program's exit handlers
// run (Qt ends the program with exit() when its X connection breaks), after the static objects
// made before them are gone.
QList<BalloonTooltip*>& liveBalloons() {
    static auto* balloons = new QList<BalloonTooltip*>;
    return *balloons;
}

} // namespace

BalloonTooltip::BalloonTooltip(const QString& richText, IPanelWidget* ownerWidget, QWidget* parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      owner(ownerWidget), text(new QLabel(this)), showAgain(new QCheckBox(this)) {
    setObjectName(QStringLiteral("m_balloonTooltip"));
    setProperty("class", QStringLiteral("balloon tooltip"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameShape(QFrame::Box);
    text->setObjectName(QStringLiteral("m_lblBalloonText"));
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setText(richText);
    showAgain->setObjectName(QStringLiteral("m_chkShowBalloon"));
    showAgain->setText(tr("Show this help"));
    showAgain->setFocusPolicy(Qt::NoFocus);
    showAgain->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 6);
    layout->addWidget(text);
    layout->addWidget(showAgain);
    setFixedWidth(220);
    connect(showAgain, &QCheckBox::toggled, this, &BalloonTooltip::onShowToggled);
    liveBalloons().append(this);
}

BalloonTooltip::~BalloonTooltip() {
    liveBalloons().removeAll(this);
}

bool BalloonTooltip::mayShow() const {
    if (!owner)
        return false;
    const QString key = owner->getBalloonConfigItem();
    if (key.isEmpty())
        return false;
    ConfigurationManager* settings = MainWindow::settingsStore();
    if (!settings)
        return true;
    return settings->getAppSettingBool(ConfigurationManager::ApplicationSettings::ITEM_SHOWBALLOONHELP,
                                       true, QString()) &&
           settings->getBalloonSetting(key, true);
}

void BalloonTooltip::offer() {
    if (!mayShow())
        return;
    showAgain->setChecked(true);
    // The widget moves within its window when the panels above it change, and so does every
    // widget it stands in.
    for (QWidget* level = owner; level && !level->isWindow(); level = level->parentWidget())
        level->installEventFilter(this);
    placeBesideOwner();
    show();
    raise();
}

bool BalloonTooltip::eventFilter(QObject* watched, QEvent* event) {
    if (isVisible() && owner) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Hide && watched == owner)
            hide();
        else if (type == QEvent::Move || type == QEvent::Resize)
            followOwner();
    }
    return QFrame::eventFilter(watched, event);
}

void BalloonTooltip::followOwner() {
    // Once the window's layout has settled, which moves one panel after the other.
    if (followPending)
        return;
    followPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            followPending = false;
            if (isVisible() && owner && owner->isVisible())
                placeBesideOwner();
        },
        Qt::QueuedConnection);
}

void BalloonTooltip::placeBesideOwner() {
    adjustSize();
    // The wrapped text's height at the balloon's own width: adjustSize measures it at the text's
    // wider natural width and cut a long text short.
    if (layout() && layout()->hasHeightForWidth())
        resize(width(), layout()->totalHeightForWidth(width()));
    if (!owner)
        return;
    // A widget shown just now has its place once the pending layouts are done.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Right of the main window, each level with its widget's top, unless the balloon of a widget
    // higher up reaches further down: then just below that one, so that none covers another.
    QList<BalloonTooltip*> column;
    for (BalloonTooltip* balloon : liveBalloons())
        if (balloon->owner && (balloon == this || balloon->isVisible()))
            column.append(balloon);
    auto ownerTop = [](const BalloonTooltip* balloon) {
        return balloon->owner->mapToGlobal(QPoint(0, 0)).y();
    };
    std::stable_sort(column.begin(), column.end(),
                     [&](const BalloonTooltip* a, const BalloonTooltip* b) {
                         return ownerTop(a) < ownerTop(b);
                     });
    const int x = owner->window()->frameGeometry().right() + 6;
    int nextFree = std::numeric_limits<int>::min();
    for (BalloonTooltip* balloon : column) {
        const int y = std::max(ownerTop(balloon), nextFree);
        balloon->move(x, y);
        nextFree = y + balloon->height() + 6;
    }
}

void BalloonTooltip::onShowToggled(bool show) {
    if (show)
        return;
    if (owner) {
        const QString key = owner->getBalloonConfigItem();
        if (ConfigurationManager* settings = MainWindow::settingsStore(); settings && !key.isEmpty())
            settings->setBalloonSetting(key, false);
    }
    hide();
}

void BalloonTooltip::hideAll() {
    for (BalloonTooltip* balloon : liveBalloons())
        balloon->hide();
}
