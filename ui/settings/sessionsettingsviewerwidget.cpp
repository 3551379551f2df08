#include "ui/settings/sessionsettingsviewerwidget.h"

#include "config/configurationmanager.h"
#include "config/configurationpreferences.h"
#include "ui/settings/settingswidget.h"
#include "ui/settings/veskinfodialog.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/panel.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/qcustomcombobox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopWidget>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QTabWidget>

using namespace settingsform;

namespace {

ConfigurationPreferences* preferences() {
    const SettingsServices& services = SettingsWidget::services();
    return services.preferences ? services.preferences() : nullptr;
}

} // namespace

SessionSettingsViewerWidget::SessionSettingsViewerWidget(QSharedPointer<Panel> owner,
                                                         QWidget* parent)
    : IPanelWidget(parent), panel(owner) {
    setupUi();
    setupObjectsWithScaleFactorDPI();
    language = InSessionLanguage(m_comboLanguage);
    createLanguageMenu();
    connect(m_comboLanguage, &QCustomComboBox::itemClicked, this,
            &SessionSettingsViewerWidget::onComboLanguageItemClicked);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &SessionSettingsViewerWidget::onBtnClose);
    if (panel)
        connect(m_frTitle, &PanelTitle::btnRollPanel, panel.data(), &Panel::onBtnRollPanel);
    connect(m_btnInfo, &QPushButton::clicked, this, &SessionSettingsViewerWidget::onBtnInfo);
    connect(m_chkPanelAlwaysOnTop, &QCheckBox::toggled, this,
            &SessionSettingsViewerWidget::onChkPanelAlwaysOnTop);
    // The user's clicks only: building or reloading the page leaves the per-panel balloons that
    // the user switched off as they are.
    connect(m_chkShowBalloons, &QCheckBox::clicked, this,
            &SessionSettingsViewerWidget::onChkShowBalloons);
    connect(m_chkCreateConnLog, &QCheckBox::toggled, this,
            &SessionSettingsViewerWidget::onChkCreateConnLog);
    loadPreferencesTabSettings();
    about = new VESKInfoDialog(nullptr);
    about->hide();
    installEventFilter(this);
    retranslate();
    prepareMacDrawer();
}

SessionSettingsViewerWidget::~SessionSettingsViewerWidget() {
    delete about;
    panel.clear();
}

void SessionSettingsViewerWidget::setupUi() {
    setObjectName(QStringLiteral("SessionSettingsViewerWidget"));
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QString());
    setMinimumSize(FORM_WIDTH, FORM_HEIGHT);
    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);
    m_frTitle->setGeometry(0, 0, FORM_WIDTH, TITLE_HEIGHT);

    m_tabWidget = place<QTabWidget>(this, "m_tabWidget", 10, 30, 230, 195);
    m_tabPreferences = new QWidget;
    m_tabPreferences->setObjectName(QStringLiteral("m_tabPreferences"));
    m_tabWidget->addTab(m_tabPreferences, QString());
    QWidget* page = m_tabPreferences;
    m_grpLanguage = place<QGroupBox>(page, "m_grpLanguage", 10, 8, 210, 50);
    m_comboLanguage = place<QCustomComboBox>(m_grpLanguage, "m_comboLanguage", 10, 20, 191, 22);
    m_comboLanguage->setMaxVisibleItems(20);
    m_grpConfiguration = place<QGroupBox>(page, "m_grpConfiguration", 10, 67, 210, 95);
    QWidget* group = m_grpConfiguration;
    m_chkPanelAlwaysOnTop = place<QCheckBox>(group, "m_chkPanelAlwaysOnTop", 10, 15, 16, 25);
    m_lblPanelAlwaysOnTop = wrappedLabel(group, "m_lblPanelAlwaysOnTop", 30, 15, 175, 25);
    m_chkShowBalloons = place<QCheckBox>(group, "m_chkShowBalloons", 10, 40, 16, 25);
    m_lblShowBalloons = wrappedLabel(group, "m_lblShowBalloons", 30, 40, 175, 25);
    m_chkCreateConnLog = place<QCheckBox>(group, "m_chkCreateConnLog", 10, 65, 16, 25);
    m_lblCreateConnLog = wrappedLabel(group, "m_lblCreateConnLog", 30, 65, 175, 25);
    m_lblVersion = place<QLabel>(this, "m_lblVersion", 10, 230, 201, 21);
    m_lblVersion->setTextFormat(Qt::PlainText);
    m_btnInfo = place<QPushButton>(this, "m_btnInfo", 210, 230, 23, 23);
    m_btnInfo->setFlat(true);
    m_btnInfo->setIcon(QIcon(QStringLiteral(":/images/veskinfo.png")));
    m_btnInfo->setIconSize(QSize(20, 20));
    setTabOrder(m_chkPanelAlwaysOnTop, m_chkCreateConnLog);
    setTabOrder(m_chkCreateConnLog, m_btnInfo);
    setTabOrder(m_btnInfo, m_tabWidget);
    m_tabWidget->setCurrentIndex(0);
    retranslateUi();
}

void SessionSettingsViewerWidget::retranslateUi() {
    m_tabWidget->setTabText(0, tr("Preferences"));
    m_grpLanguage->setTitle(tr("Language"));
    m_grpConfiguration->setTitle(tr("Configuration"));
    m_lblPanelAlwaysOnTop->setText(tr("Show panel always on top"));
    m_lblShowBalloons->setText(tr("Show balloon help tips"));
    m_lblCreateConnLog->setText(tr("Create connection log"));
    m_lblVersion->setText(tr("[app_name] version [version]"));
}

void SessionSettingsViewerWidget::setupObjectsWithScaleFactorDPI() {
    const double w = DPITools::getWScaleFactorDPI();
    const double h = DPITools::getHScaleFactorDPI();
    originalHeight = static_cast<int>(FORM_HEIGHT * h);
    setFixedHeight(originalHeight);
    setFixedWidth(static_cast<int>(FORM_WIDTH * w));
    scaleTitle(m_frTitle, FORM_WIDTH, TITLE_HEIGHT);
    labelHeight = m_frTitle->height();
    scaleControls(this, m_frTitle, {m_tabPreferences});
}

PanelTitle* SessionSettingsViewerWidget::getWidgetTitle() {
    return m_frTitle;
}

void SessionSettingsViewerWidget::initLanguage() {
    createLanguageMenu();
    connect(m_comboLanguage, &QCustomComboBox::itemClicked, this,
            &SessionSettingsViewerWidget::onComboLanguageItemClicked, Qt::UniqueConnection);
}

void SessionSettingsViewerWidget::loadPreferencesTabSettings() {
    const SettingsServices& services = SettingsWidget::services();
    if (services.currentLanguageIndex)
        updateLanguageIndex(services.currentLanguageIndex());
    m_grpLanguage->setEnabled(true);
    ConfigurationPreferences* kept = preferences();
    ConfigurationManager* settings = MainWindow::settingsStore();
    if (kept)
        m_chkPanelAlwaysOnTop->setChecked(kept->isPanelAlwaysOnTop());
    m_chkShowBalloons->setChecked(
        settings ? settings->getAppSettingBool(
                       ConfigurationManager::ApplicationSettings::ITEM_SHOWBALLOONHELP, true,
                       QString())
                 : true);
    if (kept)
        m_chkCreateConnLog->setChecked(kept->canCreateConnectionLog());
}

void SessionSettingsViewerWidget::retranslate() {
    retranslateUi();
    const SettingsServices& services = SettingsWidget::services();
    m_lblVersion->setText(withNameAndVersion(m_lblVersion->text(),
                                             services.buildVersion ? services.buildVersion()
                                                                   : QString()));
    m_frTitle->setTitle(tr("Settings"));
}

bool SessionSettingsViewerWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return false;
    }
    return IPanelWidget::eventFilter(watched, event);
}

void SessionSettingsViewerWidget::prepareMacDrawer() {
    m_chkPanelAlwaysOnTop->hide();
    m_lblPanelAlwaysOnTop->hide();
    const int d = m_chkShowBalloons->y() - m_chkPanelAlwaysOnTop->y();
    m_grpConfiguration->resize(m_grpConfiguration->width(), m_grpConfiguration->height() - d);
    m_tabWidget->resize(m_tabWidget->width(), m_tabWidget->height() - d);
    m_chkShowBalloons->move(m_chkPanelAlwaysOnTop->pos() + QPoint(0, 2));
    m_lblShowBalloons->move(m_lblPanelAlwaysOnTop->pos() + QPoint(0, 2));
    moveY(m_chkCreateConnLog, m_chkCreateConnLog->y() - (d - 2));
    moveY(m_lblCreateConnLog, m_lblCreateConnLog->y() - (d - 2));
    moveY(m_lblVersion, m_lblVersion->y() - d);
    moveY(m_btnInfo, m_btnInfo->y() - d);
    originalHeight -= d;
    setFixedHeight(originalHeight);
}

void SessionSettingsViewerWidget::onBtnClose() {
    if (panel)
        panel->hidePanel();
}

void SessionSettingsViewerWidget::onBtnInfo() {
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

void SessionSettingsViewerWidget::onChkPanelAlwaysOnTop(bool isOnTop) {
    if (ConfigurationPreferences* kept = preferences())
        kept->setPanelAlwaysOnTop(isOnTop);
    if (MainWindow::exists())
        MainWindow::Instance()->setMainWndAlwaysOnTop(isOnTop);
}

void SessionSettingsViewerWidget::onChkShowBalloons(bool checked) {
    writeHelpBalloons(MainWindow::settingsStore(), checked);
}

void SessionSettingsViewerWidget::onChkCreateConnLog(bool doLog) {
    if (ConfigurationPreferences* kept = preferences())
        kept->setCreateConnectionLog(doLog);
    if (SettingsWidget::services().createConnectionLog)
        SettingsWidget::services().createConnectionLog(doLog);
}

void SessionSettingsViewerWidget::onMenuLanguage(int index) {
    language.choose(index);
}

void SessionSettingsViewerWidget::onComboLanguageItemClicked(QListWidgetItem* item) {
    if (item)
        onMenuLanguage(item->data(Qt::UserRole).toInt());
}
