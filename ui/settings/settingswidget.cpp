/*
 * Builds and runs the Preferences page of the application settings. The form is laid out at design
 * coordinates and scaled once by the display factors. Values are loaded from the
 * ConfigurationManager store, and each change is written back as soon as a box toggles, a list row
 * is clicked or an edit loses focus; a null store means defaults on load and no writes.
 * Process-wide SettingsServices callbacks supply the language list, version, update check and
 * similar hooks, and each is tested before it is called. The proxy group switches between
 * automatic and manual rows, reflows the controls below it and reports the new height to the
 * owning panel. A manual proxy address is probed with a TCP connect under a single-shot timer, a
 * script address with an HTTP GET; ending a probe disconnects it first, so a late answer is
 * ignored.
 */
#include "ui/settings/settingswidget.h"

#include "config/configurationmanager.h"
#include "model/texttemplates.h"
#include "ui/settings/settingsform.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/labelfit.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/panel.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/qcustomcombobox.h"
#include "ui/shell/righttoleftmirror.h"
#include "ui/shell/tools.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QListWidgetItem>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTcpSocket>
#include <QTimer>

#include <utility>
#include <vector>

namespace {

using AP = ConfigurationManager::ApplicationSettings;

// The set is a function-local static, built on first use and shared by every widget and by
// settingsform. Callers read it on each use, so a later setServices() call takes effect at once.
SettingsServices& installedServices() {
    static SettingsServices services;
    return services;
}

// Starts at MANUAL_TEST_TIMEOUT_MS; its value is read each time a manual probe starts, so a change
// affects only later probes.
int& manualTestTimeout() {
    static int ms = SettingsWidget::MANUAL_TEST_TIMEOUT_MS;
    return ms;
}

// The kinds of the proxy kind list, row by row.
constexpr int kProxyKinds[] = {0, 4, 1, 2, 3};

// Unlike settingsform::place, this also appends the new control to `controls`.
template <typename T>
T* place(QWidget* parent, const char* name, int x, int y, int width, int height,
         std::vector<QWidget*>& controls) {
    auto* control = new T(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(x, y, width, height);
    controls.push_back(control);
    return control;
}

QLabel* wrappedLabel(QWidget* parent, const char* name, int x, int y, int width, int height,
                     std::vector<QWidget*>& controls) {
    auto* label = place<QLabel>(parent, name, x, y, width, height, controls);
    label->setWordWrap(true);
    return label;
}

// Both proxy notices share one spot at the bottom of the proxy group, drawn in red and hidden
// until a probe fails; placeProxyRows moves them together.
QLabel* notice(QWidget* parent, const char* name, std::vector<QWidget*>& controls) {
    auto* label = wrappedLabel(parent, name, 10, 170, 195, 30, controls);
    label->setStyleSheet(QStringLiteral("color:red"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    label->hide();
    return label;
}

// retranslate() compares the stored pause text with this value to tell the default apart from the
// user's own text.
QString pausedText() {
    return QCoreApplication::translate("ConfigurationManager", "SESSION PAUSED");
}

} // namespace

void SettingsWidget::setServices(SettingsServices services) {
    installedServices() = std::move(services);
}

const SettingsServices& SettingsWidget::services() {
    return installedServices();
}

void SettingsWidget::setManualTestTimeoutForTests(int ms) {
    manualTestTimeout() = ms;
}

// A timeout is handled like a connect error: the probe ends and the manual notice appears, so a
// proxy that never answers counts as unreachable.
SettingsWidget::SettingsWidget(QSharedPointer<Panel> owner, QWidget* parent)
    : IPanelWidget(parent), panel(owner), manualTimeout(new QTimer(this)) {
    manualTimeout->setSingleShot(true);
    connect(manualTimeout, &QTimer::timeout, this, [this] {
        endManualTest();
        showManualNotice(true);
    });
    // Scaling must follow setupUi directly; every later placement, including the remembered proxy
    // positions, works in scaled coordinates.
    setupUi();
    setupObjectsWithScaleFactorDPI();

    rememberedLanguage = 0;
    createLanguageMenu();
    connect(m_comboLanguage, &QCustomComboBox::itemClicked, this,
            &SettingsWidget::onComboLanguageItemClicked);
    initZoomPercent();

    // Ports above 65535 do not exist; the field takes none.
    m_editProxyPort->setValidator(new QIntValidator(1, 65535, m_editProxyPort));
    // The rows are named No Proxy, HTTP, HTTPS, SOCKS4, SOCKS5, and each row's data is taken from
    // kProxyKinds at the same index. Loading finds a row by that data, so a stored kind maps back
    // to its row whatever the row order.
    const char* const kinds[] = {QT_TR_NOOP("No Proxy"), QT_TR_NOOP("HTTP"), QT_TR_NOOP("HTTPS"),
                                 QT_TR_NOOP("SOCKS4"), QT_TR_NOOP("SOCKS5")};
    for (int row = 0; row < 5; ++row)
        m_comboProxyType->addItem(tr(kinds[row]), kProxyKinds[row]);
    fillProxySourceRows();
    // The source list has only two rows, automatic at 0 and manual at 1; rowScript of -1 means no
    // row selects the script source.
    rowAutomatic = 0;
    rowScript = -1;
    rowManual = 1;

    connectControls();
    m_btnBuildFlags->setEnabled(false);
    m_btnBuildFlags->hide();
    m_lblErrPAC->hide();
    m_lblErrManual->hide();

    // connectControls() has already run, so any box whose loaded state differs from its current
    // one emits toggled and writes that state back through its handler.
    loadPreferencesTabSettings();
    // The widget itself receives LanguageChange; the edits receive FocusOut, which triggers saving
    // and, for the proxy fields, a probe.
    for (QObject* watched : {static_cast<QObject*>(this), static_cast<QObject*>(m_editRecLocation),
                             static_cast<QObject*>(m_editPauseText),
                             static_cast<QObject*>(m_editProxyAddr),
                             static_cast<QObject*>(m_editProxyPort),
                             static_cast<QObject*>(m_editProxyScript)})
        watched->installEventFilter(this);
    retranslate();
    m_btnCheckForUpdates->setEnabled(false);
    m_btnCheckForUpdates->hide();
    m_line->hide();
    customiseOSDrawer();
    // This must come after prepareMacDrawer(), which moves the lower controls; the positions taken
    // here are the base that every later proxy redraw places from.
    rememberProxyPositions();
    // With firstLayout set, the height change from the next resize is applied but not reported to
    // the panel.
    firstLayout = true;
    redrawProxyInformationGroup();
}

SettingsWidget::~SettingsWidget() {
    endManualTest();
    endScriptTest();
}

// Every control that should scale has a name starting with "m_"; tabPreferences does not, so the
// scaling pass leaves it to its tab widget.
void SettingsWidget::setupUi() {
    setObjectName(QStringLiteral("SettingsWidget"));
    setWindowTitle(QString());
    std::vector<QWidget*> c;
    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);
    m_frTitle->setGeometry(0, 0, FORM_WIDTH, 23);
    m_frTitle->titleLabel()->setObjectName(QStringLiteral("m_lblSettingsTitle"));

    m_tabWidget = place<QTabWidget>(this, "m_tabWidget", 10, 27, 230, 611, c);
    tabPreferences = new QWidget;
    tabPreferences->setObjectName(QStringLiteral("tabPreferences"));
    m_tabWidget->addTab(tabPreferences, QString());
    QWidget* page = tabPreferences;

    m_grpLanguage = place<QGroupBox>(page, "m_grpLanguage", 10, 8, 210, 50, c);
    m_comboLanguage = place<QCustomComboBox>(m_grpLanguage, "m_comboLanguage", 10, 20, 191, 22, c);
    m_comboLanguage->setMaxVisibleItems(20);

    m_grpConfiguration = place<QGroupBox>(page, "m_grpConfiguration", 10, 63, 210, 150, c);
    // Each configuration row pairs a 16-wide check box with a separate wrapped label at x 30, so
    // long translations wrap within the 25-high row.
    auto row = [&](const char* box, const char* label, int y, QCheckBox*& check, QLabel*& text) {
        check = place<QCheckBox>(m_grpConfiguration, box, 10, y, 16, 25, c);
        text = wrappedLabel(m_grpConfiguration, label, 30, y, 175, 25, c);
    };
    row("m_chkDisableAero", "m_lblDisableAero", 20, m_chkDisableAero, m_lblDisableAero);
    m_chkDisableAero->setChecked(true);
    row("m_chkPanelAlwaysOnTop", "m_lblPanelAlwaysOnTop", 45, m_chkPanelAlwaysOnTop,
        m_lblPanelAlwaysOnTop);
    row("m_chkAutoStart", "m_lblAutoStart", 70, m_chkAutoStart, m_lblAutoStart);
    row("m_chkShowBalloons", "m_lblShowBalloons", 95, m_chkShowBalloons, m_lblShowBalloons);
    row("m_chkCreateConnLog", "m_lblCreateConnLog", 120, m_chkCreateConnLog, m_lblCreateConnLog);

    m_grpZoomPercent = place<QGroupBox>(page, "m_grpZoomPercent", 10, 218, 210, 50, c);
    m_comboZoomPercent =
        place<QCustomComboBox>(m_grpZoomPercent, "m_comboZoomPercent", 10, 20, 75, 22, c);
    m_grpPauseText = place<QGroupBox>(page, "m_grpPauseText", 10, 273, 210, 50, c);
    m_editPauseText = place<QCustomLineEdit>(m_grpPauseText, "m_editPauseText", 10, 20, 190, 20, c);
    m_grpRecLocation = place<QGroupBox>(page, "m_grpRecLocation", 10, 328, 210, 50, c);
    m_editRecLocation =
        place<QCustomLineEdit>(m_grpRecLocation, "m_editRecLocation", 10, 20, 170, 20, c);
    m_btnBrowseRecLocation =
        place<QPushButton>(m_grpRecLocation, "m_btnBrowseRecLocation", 180, 20, 22, 20, c);

    m_grpProxyInf = place<QGroupBox>(page, "m_grpProxyInf", 10, 383, 210, 201, c);
    QWidget* proxy = m_grpProxyInf;
    m_comboProxySource = place<QCustomComboBox>(proxy, "m_comboProxySource", 10, 20, 191, 22, c);
    m_lblProxyScript = wrappedLabel(proxy, "m_lblProxyScript", 10, 44, 190, 16, c);
    m_editProxyScript = place<QCustomLineEdit>(proxy, "m_editProxyScript", 10, 62, 190, 20, c);
    m_lblProxyAddr = wrappedLabel(proxy, "m_lblProxyAddr", 10, 84, 190, 16, c);
    m_editProxyAddr = place<QCustomLineEdit>(proxy, "m_editProxyAddr", 10, 104, 190, 20, c);
    m_lblProxyPort = wrappedLabel(proxy, "m_lblProxyPort", 10, 125, 80, 25, c);
    m_editProxyPort = place<QCustomLineEdit>(proxy, "m_editProxyPort", 10, 150, 80, 20, c);
    m_lblProxyType = wrappedLabel(proxy, "m_lblProxyType", 110, 125, 90, 25, c);
    m_comboProxyType = place<QCustomComboBox>(proxy, "m_comboProxyType", 110, 150, 90, 20, c);
    m_lblErrPAC = notice(proxy, "m_lblErrPAC", c);
    m_lblErrManual = notice(proxy, "m_lblErrManual", c);

    m_btnCheckForUpdates = place<QPushButton>(this, "m_btnCheckForUpdates", 10, 640, 190, 25, c);
    m_btnBuildFlags = place<QPushButton>(this, "m_btnBuildFlags", 205, 640, 35, 25, c);
    m_line = place<QFrame>(this, "m_line", 0, 663, 250, 16, c);
    m_line->setFrameShape(QFrame::HLine);
    m_line->setFrameShadow(QFrame::Sunken);
    m_lblVersion = place<QLabel>(this, "m_lblVersion", 10, 670, 230, 20, c);
    m_lblVersion->setTextFormat(Qt::RichText);
    // The program's name leads the line in every language: in a mirrored form the line still
    // starts at the right, as the others do.
    RightToLeftMirror::startAtFormEdge(m_lblVersion);

    // Sets the keyboard order from the autostart box through the lower edits and the proxy fields
    // to the update button and the tabs.
    setTabOrder(m_chkAutoStart, m_editPauseText);
    setTabOrder(m_editPauseText, m_editRecLocation);
    setTabOrder(m_editRecLocation, m_btnBrowseRecLocation);
    setTabOrder(m_btnBrowseRecLocation, m_editProxyAddr);
    setTabOrder(m_editProxyAddr, m_editProxyPort);
    setTabOrder(m_editProxyPort, m_comboProxyType);
    setTabOrder(m_comboProxyType, m_btnCheckForUpdates);
    setTabOrder(m_btnCheckForUpdates, m_tabWidget);
    m_tabWidget->setCurrentIndex(0);
    retranslateUi();
}

// The version line gets its placeholders here; retranslate() fills them in afterwards.
void SettingsWidget::retranslateUi() {
    m_tabWidget->setTabText(0, tr("Preferences"));
    Tools::setGroupTitle(m_grpLanguage, tr("Language"));
    Tools::setGroupTitle(m_grpConfiguration, tr("Configuration"));
    m_lblDisableAero->setText(tr("Disable Windows Aero Effect"));
    m_lblPanelAlwaysOnTop->setText(tr("Show panel always on top"));
    m_lblAutoStart->setText(tr("Start program at computer startup"));
    m_lblShowBalloons->setText(tr("Show balloon help tips"));
    m_chkCreateConnLog->setText(tr("Create connection log"));
    m_lblCreateConnLog->setText(tr("Create connection log"));
    Tools::setGroupTitle(m_grpZoomPercent, tr("Presenter Scale"));
    Tools::setGroupTitle(m_grpPauseText, tr("Pause Text"));
    Tools::setGroupTitle(m_grpRecLocation, tr("Saved Recording Location"));
    m_btnBrowseRecLocation->setText(tr("..."));
    Tools::setGroupTitle(m_grpProxyInf, tr("Proxy Information"));
    m_lblProxyScript->setText(tr("Address"));
    m_lblProxyAddr->setText(tr("Proxy Address"));
    m_lblProxyPort->setText(tr("Proxy Port"));
    m_lblProxyType->setText(tr("Proxy Type"));
    m_lblErrPAC->setText(tr("No WPAD/PAC file found at this address"));
    m_lblErrManual->setText(tr("No proxy server found at this address"));
    m_btnCheckForUpdates->setText(tr("Check for updates"));
    m_lblVersion->setText(tr("[app_name] version [version]"));
}

// A control at (10, 27, 230, 611) with factors 1.5 and 1.25 becomes (15, 33, 345, 763), each value
// cut to a whole number. A second call would scale the controls again. originalHeight starts as
// the scaled form height, and labelHeight as the scaled title height.
void SettingsWidget::setupObjectsWithScaleFactorDPI() {
    const double w = DPITools::getWScaleFactorDPI();
    const double h = DPITools::getHScaleFactorDPI();
    setFixedWidth(static_cast<int>(FORM_WIDTH * w));
    setFixedHeight(static_cast<int>(FORM_HEIGHT * h));
    originalHeight = static_cast<int>(FORM_HEIGHT * h);
    m_frTitle->setFixedSize(static_cast<int>(m_frTitle->width() * w),
                            static_cast<int>(m_frTitle->height() * h));
    labelHeight = m_frTitle->height();
    const QList<QWidget*> controls = findChildren<QWidget*>();
    for (QWidget* control : controls) {
        // The title bar keeps its own layout; the tab page follows its tab widget; the lists'
        // pop-ups are theirs.
        if (control == m_frTitle || m_frTitle->isAncestorOf(control) || control == tabPreferences ||
            !control->objectName().startsWith(QLatin1String("m_")))
            continue;
        const QRect g = control->geometry();
        control->setGeometry(static_cast<int>(g.x() * w), static_cast<int>(g.y() * h),
                             static_cast<int>(g.width() * w), static_cast<int>(g.height() * h));
    }
}

// May be null; every reader in this file then falls back to a default and every writer skips its
// write.
ConfigurationManager* SettingsWidget::store() const {
    return MainWindow::settingsStore();
}

PanelTitle* SettingsWidget::getWidgetTitle() {
    return m_frTitle;
}

// The roll button is connected only if the owning panel is still alive at this point. The balloon
// box uses clicked rather than toggled, so setting it while loading never rewrites the per-panel
// balloon items.
void SettingsWidget::connectControls() {
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &SettingsWidget::onBtnClose);
    if (QSharedPointer<Panel> owner = panel.toStrongRef())
        connect(m_frTitle, &PanelTitle::btnRollPanel, owner.data(), &Panel::onBtnRollPanel);
    connect(m_btnBrowseRecLocation, &QPushButton::clicked, this, &SettingsWidget::onBtnBrowse);
    connect(m_btnCheckForUpdates, &QPushButton::clicked, this,
            &SettingsWidget::onBtnCheckForUpdates);
    connect(m_chkDisableAero, &QCheckBox::toggled, this, &SettingsWidget::onChkDisableAeroEffect);
    connect(m_chkPanelAlwaysOnTop, &QCheckBox::toggled, this, &SettingsWidget::setPanelAlwaysOnTop);
    connect(m_chkAutoStart, &QCheckBox::toggled, this, &SettingsWidget::setAutoStart);
    connect(m_chkShowBalloons, &QCheckBox::clicked, this, &SettingsWidget::onChkShowBalloonsClicked);
    connect(m_chkCreateConnLog, &QCheckBox::toggled, this, &SettingsWidget::createConnectionLog);
    connect(m_comboProxyType, &QCustomComboBox::itemClicked, this,
            &SettingsWidget::onComboProxyTypeItemClicked);
    connect(m_comboProxySource, &QCustomComboBox::itemClicked, this,
            &SettingsWidget::onComboProxySourceItemClicked);
}

void SettingsWidget::updateGuiSettings() {
    loadPreferencesTabSettings();
    redrawProxyInformationGroup();
}

// Defaults when no store exists: always on top, autostart and balloons on, connection log off, and
// the translated default pause text. The proxy source comes from its stored item if present;
// otherwise a stored kind from 1 to 4 selects manual, and anything else selects automatic. For
// example, a stored kind of 4 with no source item selects manual.
void SettingsWidget::loadPreferencesTabSettings() {
    if (services().currentLanguageIndex)
        updateLanguageIndex(services().currentLanguageIndex());
    loadZoomPercentFromConfig();
    ConfigurationManager* settings = store();
    const QString none;
    auto readBool = [&](const QString& key, bool fallback) {
        return settings ? settings->getAppSettingBool(key, fallback, none) : fallback;
    };
    m_chkPanelAlwaysOnTop->setChecked(readBool(AP::ITEM_PANELALWAYSONTOP, true));
    m_chkAutoStart->setChecked(settings ? settings->getAutorunMode() : true);
    m_chkShowBalloons->setChecked(readBool(AP::ITEM_SHOWBALLOONHELP, true));
    m_chkCreateConnLog->setChecked(readBool(AP::ITEM_CREATECONNLOG, false));
    m_editPauseText->setText(settings ? settings->getPauseText() : pausedText());
    m_editRecLocation->setText(
        settings ? settings->getAppSettingString(AP::ITEM_SAVEDRECLOCATION, none, none) : none);

    const QString group = AP::GROUP_LAST_CONFIG_SETTINGS;
    if (settings) {
        m_editProxyAddr->setText(settings->getAppSettingString(AP::ITEM_WEB_PROXY_HOST, none, group));
        m_editProxyPort->setText(settings->getAppSettingString(AP::ITEM_WEB_PROXY_PORT, none, group));
    }
    const int kind = settings ? settings->getAppSettingInt(AP::ITEM_WEB_PROXY_TYPE, -1, group) : -1;
    int source = SOURCE_AUTOMATIC;
    if (settings && settings->containsAppSetting(AP::ITEM_WEB_PROXY_SOURCE, group))
        source = settings->getAppSettingInt(AP::ITEM_WEB_PROXY_SOURCE, SOURCE_AUTOMATIC, group);
    else if (settings && settings->containsAppSetting(AP::ITEM_WEB_PROXY_TYPE, group))
        source = kind >= 1 && kind <= 4 ? SOURCE_MANUAL : SOURCE_AUTOMATIC;
    // An unknown or missing kind (-1) finds no row and shows row 0.
    const int kindRow = m_comboProxyType->findData(kind);
    m_comboProxyType->setCurrentIndex(kindRow < 0 ? 0 : kindRow);
    {
        // Keeps the source list's signals from firing while the stored source is shown.
        const QSignalBlocker quiet(m_comboProxySource);
        m_comboProxySource->setCurrentIndex(source == SOURCE_MANUAL ? rowManual : rowAutomatic);
    }
    if (settings)
        m_editProxyScript->setText(
            settings->getAppSettingString(AP::ITEM_WEB_PROXY_SCRIPT, none, group));

    m_grpLanguage->setEnabled(true);
    // The Aero box is enabled only when the callback exists and reports that Aero is available.
    m_chkDisableAero->setEnabled(services().isAeroAvailable && services().isAeroAvailable());
    m_chkDisableAero->setChecked(readBool(AP::ITEM_DISABLE_AERO_EFFECT, true));
}

// Called from the constructor and on every LanguageChange event.
void SettingsWidget::retranslate() {
    retranslateUi();
    const QString version = services().buildVersion ? services().buildVersion() : QString();
    m_lblVersion->setText(
        m_lblVersion->text()
            .replace(QLatin1String("[app_name]"), QCoreApplication::translate("QObject", "Pandello+"))
            .replace(QLatin1String("[version]"), version));
    // An unchanged default follows the language; the user's own text stays.
    if (ConfigurationManager* settings = store()) {
        const QString text = settings->getPauseText();
        if (text == pausedText()) {
            m_editPauseText->setText(text);
            if (services().setPauseText)
                services().setPauseText(text);
        }
    }
    m_frTitle->setTitle(tr("Settings"));
    // fillProxySourceRows() clears the list, so the selected row is saved and restored by index.
    const int source = m_comboProxySource->currentIndex();
    fillProxySourceRows();
    m_comboProxySource->setCurrentIndex(source);
    m_comboProxyType->setItemText(0, tr("No Proxy"));
    // Once the proxy layout stands, the new texts may need another height of its rows.
    if (remembered.groupHeight > 0) {
        // Example: with proxyShift 42 and the rows grown by 15 after the new texts, the form
        // height becomes fullHeight - 42 + 15. Nothing is resized when the growth is unchanged.
        const int grown = proxyRowGrowth;
        placeProxyRows();
        if (proxyRowGrowth != grown)
            resizeGUIHeight(remembered.fullHeight - proxyShift + proxyRowGrowth);
    }
}

// Each row carries its source constant as data; selectedProxySource() reads that data, not the row
// number.
void SettingsWidget::fillProxySourceRows() {
    m_comboProxySource->clear();
    m_comboProxySource->addItem(tr("Automatically detect settings"), SOURCE_AUTOMATIC);
    m_comboProxySource->addItem(tr("Use a proxy server"), SOURCE_MANUAL);
}

void SettingsWidget::enableCheckForUpdates() {
    m_btnCheckForUpdates->setEnabled(true);
}

// originalHeight takes the new value even while the panel is hidden or busy, so it is current when
// next used. Only a visible, idle panel is resized, and the first call after construction resizes
// without reporting the change.
void SettingsWidget::resizeGUIHeight(int height) {
    const int oldHeight = originalHeight;
    originalHeight = height;
    QSharedPointer<Panel> owner = panel.toStrongRef();
    if (owner && owner->isVisible() && !owner->isProcessing()) {
        setCurrentHeight(height);
        if (!firstLayout)
            reportHeightChange(owner, oldHeight, height);
    }
    firstLayout = false;
}

// Returns false in every case, so the watched object still handles the event. A proxy probe starts
// only when both the address and the port are filled; otherwise the manual notice is hidden.
bool SettingsWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == m_editPauseText) {
            savePauseText();
        } else if (watched == m_editRecLocation) {
            saveRecLocation();
        } else if (watched == m_editProxyAddr || watched == m_editProxyPort) {
            if (watched == m_editProxyAddr)
                saveProxyAddress();
            else
                saveProxyPort();
            if (!m_editProxyAddr->text().isEmpty() && !m_editProxyPort->text().isEmpty())
                checkAccessProxyManual();
            else
                m_lblErrManual->hide();
        } else if (watched == m_editProxyScript) {
            saveProxyScript();
            if (!m_editProxyScript->text().isEmpty())
                checkAccessProxyScript();
            else
                m_lblErrPAC->hide();
        }
    }
    return false;
}

void SettingsWidget::showEvent(QShowEvent* event) {
    IPanelWidget::showEvent(event);
}

// The text is both stored and passed to the pause-text callback, so the running program uses it at
// once.
void SettingsWidget::savePauseText() {
    const QString text = m_editPauseText->text();
    if (ConfigurationManager* settings = store())
        settings->setPauseText(text);
    if (services().setPauseText)
        services().setPauseText(text);
}

void SettingsWidget::saveRecLocation() {
    if (ConfigurationManager* settings = store())
        settings->setAppSetting(AP::ITEM_SAVEDRECLOCATION, m_editRecLocation->text(), QString());
}

void SettingsWidget::onBtnClose() {
    if (QSharedPointer<Panel> owner = panel.toStrongRef())
        owner->hidePanel();
}

// The dialog starts in the stored location, or in the recorder folder when none is stored. A
// cancelled dialog returns an empty path and changes nothing.
void SettingsWidget::onBtnBrowse() {
    ConfigurationManager* settings = store();
    QString folder =
        settings ? settings->getAppSettingString(AP::ITEM_SAVEDRECLOCATION, QString(), QString())
                 : QString();
    if (folder.isEmpty() && settings)
        folder = settings->getRecorderFolder();
    const QString chosen = MessagePrompt::chooseFolder(
        this, tr("Select where to save recorded sessions"), folder,
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks |
            QFileDialog::DontUseNativeDialog);
    if (chosen.isEmpty())
        return;
    m_editRecLocation->setText(chosen);
    saveRecLocation();
}

// The update-check callback is expected to re-enable the button through enableCheckForUpdates().
void SettingsWidget::onBtnCheckForUpdates() {
    // Stays disabled until the check answers.
    m_btnCheckForUpdates->setEnabled(false);
    if (services().checkForUpdates)
        services().checkForUpdates();
}

void SettingsWidget::onBtnShowBuildFlags() {
    MessagePrompt::ask(nullptr, QString(),
                       QStringLiteral("VESK_VIEWER\n") + QStringLiteral("PARTNER_API\n") +
                           QStringLiteral("NO_INVITE_BUTTON\n"),
                       QMessageBox::NoIcon, QMessageBox::Ok);
}

void SettingsWidget::onChkDisableAeroEffect(bool checked) {
    if (ConfigurationManager* settings = store())
        settings->setAppSetting(AP::ITEM_DISABLE_AERO_EFFECT, checked, QString());
}

// Besides storing the choice, this applies it to the main window at once when one exists.
void SettingsWidget::setPanelAlwaysOnTop(bool isOnTop) {
    if (ConfigurationManager* settings = store())
        settings->setAppSetting(AP::ITEM_PANELALWAYSONTOP, isOnTop, QString());
    if (MainWindow::exists()) {
        MainWindow::Instance()->setMainWndAlwaysOnTop(isOnTop);
        MainWindow::Instance()->resetScreenActiveSpace();
    }
}

void SettingsWidget::setAutoStart(bool checked) {
    if (ConfigurationManager* settings = store())
        settings->setAutorunMode(checked);
}

void SettingsWidget::onChkShowBalloonsClicked(bool checked) {
    settingsform::writeHelpBalloons(store(), checked);
}

// Stores the choice and passes it to the callback, which can act on it at once.
void SettingsWidget::createConnectionLog(bool doLog) {
    if (ConfigurationManager* settings = store())
        settings->setAppSetting(AP::ITEM_CREATECONNLOG, doLog, QString());
    if (services().createConnectionLog)
        services().createConnectionLog(doLog);
}

// The language list.

void SettingsWidget::initLanguage() {
    // Qt::UniqueConnection keeps repeated calls from connecting the click handler twice.
    rememberedLanguage = 0;
    createLanguageMenu();
    connect(m_comboLanguage, &QCustomComboBox::itemClicked, this,
            &SettingsWidget::onComboLanguageItemClicked, Qt::UniqueConnection);
}

// The current index is read before the list is cleared, and the list is left as it was when no
// names are available.
void SettingsWidget::createLanguageMenu() {
    const QStringList names = services().languageNames ? services().languageNames() : QStringList();
    if (names.isEmpty())
        return;
    const int current = services().currentLanguageIndex ? services().currentLanguageIndex() : 0;
    m_comboLanguage->clear();
    for (int i = 0; i < names.size(); ++i) {
        auto* item = new QListWidgetItem;
        item->setText(names[i]);
        item->setData(Qt::UserRole, i);
        m_comboLanguage->addItem(item);
    }
    // After the refill, which empties the shown text.
    updateLanguageIndex(current);
}

// An index outside the names leaves the list and rememberedLanguage as they were.
void SettingsWidget::updateLanguageIndex(int index) {
    const QStringList names = services().languageNames ? services().languageNames() : QStringList();
    if (names.isEmpty() || index < 0 || index >= names.size())
        return;
    m_comboLanguage->setEditText(names[index]);
    m_comboLanguage->setCurrentIndex(index);
    rememberedLanguage = index;
}

void SettingsWidget::onComboLanguageItemClicked(QListWidgetItem* item) {
    if (item)
        onMenuLanguage(item->data(Qt::UserRole).toInt());
}

// Unlike InSessionLanguage::choose, this also stores the language's code, which is "en" for an
// index outside the code table.
void SettingsWidget::onMenuLanguage(int index) {
    if (services().setLanguage)
        services().setLanguage(index);
    updateLanguageIndex(index);
    // The choice holds after a restart, and invitations and web addresses follow it now.
    const QString code = findLanguageName(index);
    if (ConfigurationManager* settings = store())
        settings->setAppSetting(AP::ITEM_LANGUAGE, code, QString());
    TextTemplates::Instance()->setCurrentLanguage(code);
}

QString SettingsWidget::findLanguageName(int index) {
    return settingsform::languageCode(index);
}

int SettingsWidget::findLanguageIndex(const QString& code) {
    return settingsform::languageIndex(code);
}

// The presenter scale.

void SettingsWidget::initZoomPercent() {
    // The defaults select 100 % until the stored value is loaded.
    rememberedZoomIndex = 9;
    rememberedZoomPercent = 100;
    settingsform::fillZoomPercents(m_comboZoomPercent);
    loadZoomPercentFromConfig();
    m_comboZoomPercent->setCurrentIndex(rememberedZoomIndex);
    connect(m_comboZoomPercent, &QCustomComboBox::itemClicked, this,
            &SettingsWidget::onComboZoomPercentItemClicked, Qt::UniqueConnection);
}

int SettingsWidget::findZoomPercent(int percent) {
    return settingsform::zoomRow(percent);
}

// A stored 30 selects row 2 and keeps 30; a stored 55 or a missing value selects row 9, so the
// remembered percent becomes 100.
void SettingsWidget::loadZoomPercentFromConfig() {
    ConfigurationManager* settings = store();
    const int stored = settings ? settings->getAppSettingInt(AP::PRESENTER_SCALE, 100, QString()) : 100;
    rememberedZoomIndex = findZoomPercent(stored);
    rememberedZoomPercent = 10 * (rememberedZoomIndex + 1);
    m_comboZoomPercent->setCurrentIndex(rememberedZoomIndex);
}

// Stores the percent carried by the clicked row.
void SettingsWidget::onComboZoomPercentItemClicked(QListWidgetItem* item) {
    if (!item)
        return;
    rememberedZoomPercent = item->data(Qt::UserRole).toInt();
    if (ConfigurationManager* settings = store())
        settings->setAppSetting(AP::PRESENTER_SCALE, rememberedZoomPercent, QString());
}

// The platform drawers.

void SettingsWidget::customiseOSDrawer() {
    // The program names its platform as the one whose drawer this is.
    prepareMacDrawer();
}

// Example at scale 1: the rows sit at y 20, 45 and 70, so d is 50 and r is 50 plus the zoom
// group's 50, which gives 100. The on-top row moves to 23, balloons to 48 and the connection log
// to 73; the configuration group shrinks from 150 to 100, the tabs by 100, and the pause group
// rises from 273 to 173.
void SettingsWidget::prepareMacDrawer() {
    for (QWidget* hidden : {static_cast<QWidget*>(m_chkDisableAero),
                            static_cast<QWidget*>(m_lblDisableAero),
                            static_cast<QWidget*>(m_chkAutoStart),
                            static_cast<QWidget*>(m_lblAutoStart),
                            static_cast<QWidget*>(m_grpZoomPercent)})
        hidden->hide();
    const int y0 = m_chkDisableAero->y();
    const int y1 = m_chkPanelAlwaysOnTop->y();
    const int y2 = m_chkAutoStart->y();
    const int d = y2 - y0;
    const int r = d + m_grpZoomPercent->height();
    m_grpConfiguration->resize(m_grpConfiguration->width(), m_grpConfiguration->height() - d);
    m_tabWidget->resize(m_tabWidget->width(), m_tabWidget->height() - r);
    settingsform::moveY(m_chkPanelAlwaysOnTop, y0 + 3);
    settingsform::moveY(m_lblPanelAlwaysOnTop, y0 + 3);
    settingsform::moveY(m_chkShowBalloons, y1 + 3);
    settingsform::moveY(m_lblShowBalloons, y1 + 3);
    settingsform::moveY(m_chkCreateConnLog, y2 + 3);
    settingsform::moveY(m_lblCreateConnLog, y2 + 3);
    settingsform::moveY(m_grpZoomPercent, m_grpZoomPercent->y() - d);
    for (QWidget* raised : {static_cast<QWidget*>(m_grpPauseText),
                            static_cast<QWidget*>(m_grpRecLocation),
                            static_cast<QWidget*>(m_grpProxyInf),
                            static_cast<QWidget*>(m_btnCheckForUpdates),
                            static_cast<QWidget*>(m_line), static_cast<QWidget*>(m_lblVersion)})
        settingsform::moveY(raised, raised->y() - r);
    // The form's remembered and fixed heights lose r as well, so the scaled form stays as tall as
    // its controls.
    originalHeight -= r;
    setFixedHeight(originalHeight);
}

// The proxy group.

void SettingsWidget::rememberProxyPositions() {
    // Every redraw places the proxy controls from these values rather than from their current
    // positions, so repeated redraws never accumulate shifts.
    remembered.scriptLabelY = m_lblProxyScript->y();
    remembered.scriptEditY = m_editProxyScript->y();
    remembered.addrLabelY = m_lblProxyAddr->y();
    remembered.addrEditY = m_editProxyAddr->y();
    remembered.portEditY = m_editProxyPort->y();
    remembered.errorY = m_lblErrPAC->y();
    remembered.groupHeight = m_grpProxyInf->height();
    remembered.tabHeight = m_tabWidget->height();
    remembered.updatesY = m_btnCheckForUpdates->y();
    remembered.lineY = m_line->y();
    remembered.versionY = m_lblVersion->y();
    remembered.fullHeight = originalHeight;
    remembered.portLabelSize = m_lblProxyPort->size();
    remembered.typeLabelSize = m_lblProxyType->size();
}

int SettingsWidget::selectedProxySource() const {
    return m_comboProxySource->itemData(m_comboProxySource->currentIndex()).toInt();
}

// In design units, manual mode moves the address rows up into the script rows' places, giving d =
// 104 - 62 = 42; automatic mode hides the manual rows, giving d = 150 - 62 = 88. The form then
// becomes fullHeight - d + growth. Repaints are held off until the group is final.
void SettingsWidget::redrawProxyInformationGroup() {
    const int source = selectedProxySource();
    m_grpProxyInf->setUpdatesEnabled(false);
    int d = 0;
    QWidget* manualControls[] = {m_lblProxyAddr, m_editProxyAddr, m_lblProxyPort,
                                 m_editProxyPort, m_lblProxyType, m_comboProxyType};
    if (source == SOURCE_MANUAL) {
        m_lblProxyScript->hide();
        m_editProxyScript->hide();
        settingsform::moveY(m_lblProxyAddr, remembered.scriptLabelY);
        settingsform::moveY(m_editProxyAddr, remembered.scriptEditY);
        settingsform::moveY(m_lblProxyPort, remembered.addrLabelY);
        settingsform::moveY(m_lblProxyType, remembered.addrLabelY);
        settingsform::moveY(m_editProxyPort, remembered.addrEditY);
        settingsform::moveY(m_comboProxyType, remembered.addrEditY);
        d = remembered.addrEditY - remembered.scriptEditY;
    } else {
        for (QWidget* control : manualControls)
            control->hide();
        settingsform::moveY(m_lblProxyScript, remembered.scriptLabelY);
        settingsform::moveY(m_editProxyScript, remembered.scriptEditY);
        // Automatic detection shows the stored script address without letting it be edited.
        m_editProxyScript->setEnabled(source == SOURCE_SCRIPT);
        m_lblProxyScript->show();
        m_editProxyScript->show();
        d = remembered.portEditY - remembered.scriptEditY;
    }
    proxyShift = d;
    placeProxyRows();

    if (source == SOURCE_MANUAL) {
        // Shown once their rows stand: a label shown first is fitted into the one line the form
        // gives it, in a smaller font, and its row would then be measured in that font.
        for (QWidget* control : manualControls)
            control->show();
        // Switching to manual stops any script probe, then probes the manual address when both
        // fields are filled.
        m_lblErrPAC->hide();
        endScriptTest();
        if (!m_editProxyAddr->text().isEmpty() && !m_editProxyPort->text().isEmpty())
            checkAccessProxyManual();
        else
            m_lblErrManual->hide();
    } else if (source == SOURCE_SCRIPT) {
        // Any source other than manual ends the TCP probe, so its timer cannot show the manual
        // notice later.
        endManualTest();
        if (!m_editProxyScript->text().isEmpty())
            checkAccessProxyScript();
        else
            m_lblErrPAC->hide();
        m_lblErrManual->hide();
    } else {
        endManualTest();
        endScriptTest();
        m_lblErrPAC->hide();
        m_lblErrManual->hide();
    }
    m_grpProxyInf->setUpdatesEnabled(true);
    resizeGUIHeight(remembered.fullHeight - d + proxyRowGrowth);
}

// With manual shift 42 and label growth 14, up is 28: the group shrinks from 201 to 173 in design
// units, the tabs by 28, and the controls below rise by 28. In automatic mode growth is 0 and the
// labels keep their size.
void SettingsWidget::placeProxyRows() {
    // The form gives the port's and the kind's labels one line above their fields. A translation
    // that needs more lines at their width takes them: the fields and everything under them move
    // down by the lines added, and the group and the page grow by as much.
    int growth = 0;
    if (selectedProxySource() == SOURCE_MANUAL) {
        const std::pair<QLabel*, QSize> rows[] = {{m_lblProxyPort, remembered.portLabelSize},
                                                  {m_lblProxyType, remembered.typeLabelSize}};
        for (const auto& [label, size] : rows)
            growth = qMax(growth, LabelFit::growthBeyondOneLine(*label, size.width()));
        for (const auto& [label, size] : rows) {
            // Right to left a label stands by its right edge.
            const int right = label->geometry().right();
            label->resize(size.width(), size.height() + growth);
            if (label->isRightToLeft())
                label->move(right + 1 - label->width(), label->y());
        }
        settingsform::moveY(m_editProxyPort, remembered.addrEditY + growth);
        settingsform::moveY(m_comboProxyType, remembered.addrEditY + growth);
    }
    proxyRowGrowth = growth;
    const int up = proxyShift - growth;
    m_grpProxyInf->resize(m_grpProxyInf->width(), remembered.groupHeight - up);
    m_tabWidget->setFixedHeight(remembered.tabHeight - up);
    settingsform::moveY(m_btnCheckForUpdates, remembered.updatesY - up);
    settingsform::moveY(m_btnBuildFlags, remembered.updatesY - up);
    settingsform::moveY(m_line, remembered.lineY - up);
    settingsform::moveY(m_lblVersion, remembered.versionY - up);
    settingsform::moveY(m_lblErrPAC, remembered.errorY - up);
    settingsform::moveY(m_lblErrManual, remembered.errorY - up);
}

// All proxy items are kept in GROUP_LAST_CONFIG_SETTINGS, which is the group
// loadPreferencesTabSettings reads them from.
void SettingsWidget::saveProxyType() {
    if (ConfigurationManager* settings = store())
        settings->setAppSetting(AP::ITEM_WEB_PROXY_TYPE,
                                m_comboProxyType->itemData(m_comboProxyType->currentIndex()).toInt(),
                                AP::GROUP_LAST_CONFIG_SETTINGS);
}

void SettingsWidget::saveProxySource() {
    if (ConfigurationManager* settings = store())
        settings->setAppSetting(AP::ITEM_WEB_PROXY_SOURCE, selectedProxySource(),
                                AP::GROUP_LAST_CONFIG_SETTINGS);
}

void SettingsWidget::saveProxyAddress() {
    if (ConfigurationManager* settings = store())
        settings->setAppSetting(AP::ITEM_WEB_PROXY_HOST, m_editProxyAddr->text(),
                                AP::GROUP_LAST_CONFIG_SETTINGS);
}

// The port is stored as the field's text; checkAccessProxyManual converts it to a number when
// probing.
void SettingsWidget::saveProxyPort() {
    if (ConfigurationManager* settings = store())
        settings->setAppSetting(AP::ITEM_WEB_PROXY_PORT, m_editProxyPort->text(),
                                AP::GROUP_LAST_CONFIG_SETTINGS);
}

void SettingsWidget::saveProxyScript() {
    if (ConfigurationManager* settings = store())
        settings->setAppSetting(AP::ITEM_WEB_PROXY_SCRIPT, m_editProxyScript->text(),
                                AP::GROUP_LAST_CONFIG_SETTINGS);
}

void SettingsWidget::onComboProxyTypeItemClicked(QListWidgetItem*) {
    saveProxyType();
}

// The source is saved before the redraw, which reads the new selection to choose the rows and the
// probe.
void SettingsWidget::onComboProxySourceItemClicked(QListWidgetItem*) {
    saveProxySource();
    redrawProxyInformationGroup();
}

// The notice appears only while the manual row is selected, so a failure that arrives after the
// user has switched away stays hidden.
void SettingsWidget::showManualNotice(bool show) {
    if (!show)
        m_lblErrManual->hide();
    else if (m_comboProxySource->currentIndex() == rowManual)
        m_lblErrManual->show();
}

// The timer is stopped first so its timeout cannot end a later probe. deleteLater is used because
// this can run inside the socket's own signal. The cleared pointer marks that no probe is running.
void SettingsWidget::endManualTest() {
    manualTimeout->stop();
    if (QTcpSocket* socket = manualSocket.data()) {
        // Its late answer must not count.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    manualSocket.clear();
}

// Text such as "abc", "0" or "70000" in the port field shows the notice without a connect. With no
// plausibility callback, every address passes. The timer and the socket race: whichever of
// connected, error or timeout comes first ends the probe.
void SettingsWidget::checkAccessProxyManual() {
    const QString address = m_editProxyAddr->text();
    const QString portText = m_editProxyPort->text();
    if (address.isEmpty() || portText.isEmpty())
        return;
    endManualTest();
    bool isNumber = false;
    const uint port = portText.toUInt(&isNumber);
    const bool plausible =
        !services().isPlausibleIPv4 || services().isPlausibleIPv4(address);
    // A port outside 1 to 65535 (a stored one the field would not take) reaches no proxy.
    if (!isNumber || port < 1 || port > 65535 || !plausible) {
        showManualNotice(true);
        return;
    }
    auto* socket = new QTcpSocket(this);
    socket->setObjectName(QStringLiteral("proxyTestSocket"));
    manualSocket = socket;
    connect(socket, &QAbstractSocket::errorOccurred, this,
            &SettingsWidget::onAccessProxyManualError);
    connect(socket, &QAbstractSocket::connected, this,
            &SettingsWidget::onAccessProxyManualConnected);
    m_lblErrManual->hide();
    manualTimeout->start(manualTestTimeout());
    // A host name is looked up and tried like an address.
    socket->connectToHost(address, static_cast<quint16>(port), QIODevice::ReadWrite);
}

// A completed connection is all the probe needs; the socket is closed at once.
void SettingsWidget::onAccessProxyManualConnected() {
    endManualTest();
    showManualNotice(false);
}

void SettingsWidget::onAccessProxyManualError() {
    endManualTest();
    showManualNotice(true);
}

void SettingsWidget::endScriptTest() {
    if (QNetworkReply* reply = scriptReply.data()) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    scriptReply.clear();
}

// The network manager is created on first use and owned by the widget; the previous reply is
// aborted, so only the newest address counts.
void SettingsWidget::checkAccessProxyScript() {
    const QString address = m_editProxyScript->text();
    if (address.isEmpty())
        return;
    endScriptTest();
    if (!scriptAccess)
        scriptAccess = new QNetworkAccessManager(this);
    QNetworkRequest request{QUrl(address)};
    request.setRawHeader("User-Agent", "TrelioBrowser 1.0");
    // Certificate errors are left unanswered, so the reply fails on them.
    QNetworkReply* reply = scriptAccess->get(request);
    scriptReply = reply;
    connect(reply, &QNetworkReply::readyRead, this, &SettingsWidget::onAccessProxyScriptReadyRead);
    connect(reply, &QNetworkReply::errorOccurred, this,
            &SettingsWidget::onAccessProxyScriptError);
}

// The first received data counts as success; aborting the reply stops the rest of the download.
void SettingsWidget::onAccessProxyScriptReadyRead() {
    endScriptTest();
    m_lblErrPAC->hide();
}

// The notice depends on the script row being selected, so a failure after the user has switched
// sources is not shown.
void SettingsWidget::onAccessProxyScriptError(QNetworkReply::NetworkError) {
    endScriptTest();
    if (rowScript >= 0 && m_comboProxySource->currentIndex() == rowScript)
        m_lblErrPAC->show();
}
