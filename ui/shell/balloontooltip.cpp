#include "ui/shell/balloontooltip.h"

#include "config/configurationmanager.h"
#include "ui/shell/ipanelwidget.h"
#include "ui/shell/mainwindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QList>
#include <QVBoxLayout>
#include <QVariant>

namespace {

QList<BalloonTooltip*>& liveBalloons() {
    static QList<BalloonTooltip*> balloons;
    return balloons;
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
    placeBesideOwner();
    show();
    raise();
}

void BalloonTooltip::placeBesideOwner() {
    adjustSize();
    // The wrapped text's height at the balloon's own width: adjustSize measures it at the text's
    // wider natural width and cut a long text short.
    if (layout() && layout()->hasHeightForWidth())
        resize(width(), layout()->totalHeightForWidth(width()));
    if (!owner)
        return;
    const QWidget* window = owner->window();
    // Right of the main window, level with the widget's top.
    const QPoint corner(window->frameGeometry().right() + 6, owner->mapToGlobal(QPoint(0, 0)).y());
    move(corner);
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
