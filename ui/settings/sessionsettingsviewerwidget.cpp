/*
 * Builds the viewer's in-session settings form in code, then wires, loads and reshapes it. The
 * constructor's order matters: setupUi places the frame and rows, scaleForm scales them once, the
 * signals are connected, the shared preferences are loaded, and prepareMacDrawer reshapes the
 * already scaled layout last. That drawer hides the stay-on-top row and pulls everything below it
 * up by one row spacing. The about dialog belongs to this widget, starts hidden and is placed
 * beside the info button on each click.
 */
#include "ui/settings/sessionsettingsviewerwidget.h"

#include "ui/settings/veskinfodialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace settingsform;

SessionSettingsViewerWidget::SessionSettingsViewerWidget(QSharedPointer<Panel> owner,
                                                         QWidget* parent)
    : InSessionSettingsWidget(owner, parent) {
    setupUi();
    setupObjectsWithScaleFactorDPI();
    connectFrame();
    connect(m_btnInfo, &QPushButton::clicked, this, &SessionSettingsViewerWidget::onBtnInfo);
    connect(m_chkPanelAlwaysOnTop, &QCheckBox::toggled, this,
            &SessionSettingsViewerWidget::onChkPanelAlwaysOnTop);
    connectPreferences();
    loadPreferencesTabSettings();
    // The dialog gets no parent, so Qt will not delete it with this widget; the destructor does.
    about = new VESKInfoDialog(nullptr);
    about->hide();
    installEventFilter(this);
    retranslate();
    // The drawer measures distances between placed, scaled rows, so it must come after setupUi and
    // setupObjectsWithScaleFactorDPI.
    prepareMacDrawer();
}

SessionSettingsViewerWidget::~SessionSettingsViewerWidget() {
    delete about;
}

void SessionSettingsViewerWidget::setupUi() {
    buildFrame("SessionSettingsViewerWidget", FORM_WIDTH, FORM_HEIGHT, QRect(10, 30, 230, 195));
    setFocusPolicy(Qt::StrongFocus);
    m_grpConfiguration = place<QGroupBox>(m_tabPreferences, "m_grpConfiguration", 10, 67, 210, 95);
    addRow("m_chkPanelAlwaysOnTop", "m_lblPanelAlwaysOnTop", 15, m_chkPanelAlwaysOnTop,
           m_lblPanelAlwaysOnTop);
    addRow("m_chkShowBalloons", "m_lblShowBalloons", 40, m_chkShowBalloons, m_lblShowBalloons);
    addRow("m_chkCreateConnLog", "m_lblCreateConnLog", 65, m_chkCreateConnLog, m_lblCreateConnLog);
    addVersion(10, 230, 201, 21);
    m_btnInfo = place<QPushButton>(this, "m_btnInfo", 210, 230, 23, 23);
    m_btnInfo->setFlat(true);
    m_btnInfo->setIcon(QIcon(QStringLiteral(":/images/veskinfo.png")));
    m_btnInfo->setIconSize(QSize(20, 20));
    setTabOrder(m_chkPanelAlwaysOnTop, m_chkCreateConnLog);
    setTabOrder(m_chkCreateConnLog, m_btnInfo);
    setTabOrder(m_btnInfo, m_tabWidget);
    m_tabWidget->setCurrentIndex(0);
}

void SessionSettingsViewerWidget::setupObjectsWithScaleFactorDPI() {
    scaleForm(FORM_WIDTH, FORM_HEIGHT, {m_tabPreferences});
}

void SessionSettingsViewerWidget::prepareMacDrawer() {
    m_chkPanelAlwaysOnTop->hide();
    m_lblPanelAlwaysOnTop->hide();
    // d is one row spacing: the rows stand at y 15 and 40, so d is 25 before scaling.
    const int d = m_chkShowBalloons->y() - m_chkPanelAlwaysOnTop->y();
    m_grpConfiguration->resize(m_grpConfiguration->width(), m_grpConfiguration->height() - d);
    m_tabWidget->resize(m_tabWidget->width(), m_tabWidget->height() - d);
    // The balloons row takes the stay-on-top row's place plus 2 px, which moves it up by d - 2;
    // the log row below moves up by the same d - 2, so the gap between the two rows is kept.
    m_chkShowBalloons->move(m_chkPanelAlwaysOnTop->pos() + QPoint(0, 2));
    m_lblShowBalloons->move(m_lblPanelAlwaysOnTop->pos() + QPoint(0, 2));
    moveY(m_chkCreateConnLog, m_chkCreateConnLog->y() - (d - 2));
    moveY(m_lblCreateConnLog, m_lblCreateConnLog->y() - (d - 2));
    // The version line, the info button, the group, the tab widget and the form's fixed height all
    // lose the full d.
    moveY(m_lblVersion, m_lblVersion->y() - d);
    moveY(m_btnInfo, m_btnInfo->y() - d);
    originalHeight -= d;
    setFixedHeight(originalHeight);
}

void SessionSettingsViewerWidget::onBtnInfo() {
    // The dialog opens above and to the left of the button, 4 px away. Example: with the button at
    // global (100, 50) and a 300 by 200 dialog, x = -204 and y = -150, and both are clamped to 1.
    const QPoint corner = m_btnInfo->mapToGlobal(QPoint(0, 0));
    int x = corner.x() - about->width() - 4;
    int y = corner.y() - about->height();
    if (x <= 0)
        x = 1;
    if (y <= 0)
        y = 1;
    about->move(x, y);
    about->showNormal();
}
