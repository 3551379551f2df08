#include "ui/settings/sessionsettingswidget.h"

#include "config/configurationmanager.h"
#include "config/configurationpreferences.h"
#include "config/sessionsettings.h"
#include "model/participantsmanager.h"
#include "runtime/xmlitem.h"
#include "ui/settings/settingswidget.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/panel.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/qcustomcombobox.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace settingsform;

namespace {

const SettingsServices& services() {
    return SettingsWidget::services();
}

ConfigurationPreferences* preferences() {
    return services().preferences ? services().preferences() : nullptr;
}

const char kSliderStyle[] =
    "QSlider::groove:horizontal { border-image: url(:/images/decoration/slider_groove.png) 0 4 0 "
    "4 stretch stretch; border-width: 0 4px; height: 8px; }\n"
    "QSlider::handle:horizontal { image: url(:/images/decoration/slider_handle.png); "
    "width: 20px; height: 22px; margin: -7px 0; }";

// The switches' texts, in the context of this widget.
const char* const kFileTransfer = QT_TRANSLATE_NOOP("SessionSettingsWidget", "File Transfer");
const char* const kWhiteboard = QT_TRANSLATE_NOOP("SessionSettingsWidget", "Whiteboard");
const char* const kRecording = QT_TRANSLATE_NOOP("SessionSettingsWidget", "Recording");
const char* const kNotifications = QT_TRANSLATE_NOOP("SessionSettingsWidget", "Notifications");
const char* const kChat = QT_TRANSLATE_NOOP("SessionSettingsWidget", "Chat");
const char* const kParticipantList =
    QT_TRANSLATE_NOOP("SessionSettingsWidget", "Participant List");
const char* const kPointer = QT_TRANSLATE_NOOP("SessionSettingsWidget", "Pointer");

} // namespace

SessionSettingsWidget::SessionSettingsWidget(QSharedPointer<Panel> owner, QWidget* parent)
    : IPanelWidget(parent), panel(owner), timer(new QTimer(this)) {
    setupUi();
    setupObjectsWithScaleFactorDPI();
    language = InSessionLanguage(m_comboLanguage);
    createLanguageMenu();
    connect(m_comboLanguage, &QCustomComboBox::itemClicked, this,
            &SessionSettingsWidget::onComboLanguageItemClicked);
    initZoomPercent();
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &SessionSettingsWidget::onBtnClose);
    if (panel)
        connect(m_frTitle, &PanelTitle::btnRollPanel, panel.data(), &Panel::onBtnRollPanel);
    connect(m_sliderQuality, &QSlider::valueChanged, this,
            &SessionSettingsWidget::onSliderQualityValueChanged);
    connect(m_btnEnableService, &QPushButton::clicked, this,
            &SessionSettingsWidget::onBtnEnableService);
    connect(timer, &QTimer::timeout, this, &SessionSettingsWidget::onTimeout);
    loadPreferencesTabSettings();
    loadFeaturesTabSettings();
    createFutureConnection();
    m_btnEnableService->setEnabled(false);
    installEventFilter(this);
    retranslate();
    prepareMacDrawer();
    onTopGuard = false;
}

SessionSettingsWidget::~SessionSettingsWidget() {
    panel.clear();
}

void SessionSettingsWidget::setupUi() {
    setObjectName(QStringLiteral("SessionSettingsWidget"));
    setWindowTitle(QString());
    setMinimumSize(FORM_WIDTH, FORM_HEIGHT);
    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);
    m_frTitle->setGeometry(0, 0, FORM_WIDTH, TITLE_HEIGHT);

    m_tabWidget = place<QTabWidget>(this, "m_tabWidget", 10, 27, 230, 380);
    m_tabPreferences = new QWidget;
    m_tabPreferences->setObjectName(QStringLiteral("m_tabPreferences"));
    m_tabFeatures = new QWidget;
    m_tabFeatures->setObjectName(QStringLiteral("m_tabFeatures"));
    m_tabWidget->addTab(m_tabPreferences, QString());
    m_tabWidget->addTab(m_tabFeatures, QString());
    QWidget* page = m_tabPreferences;

    m_grpLanguage = place<QGroupBox>(page, "m_grpLanguage", 10, 8, 210, 50);
    m_comboLanguage = place<QCustomComboBox>(m_grpLanguage, "m_comboLanguage", 10, 20, 191, 22);
    m_comboLanguage->setMaxVisibleItems(20);

    m_grpQuality = place<QGroupBox>(page, "m_grpQuality", 10, 63, 210, 55);
    m_lblHSpeed = place<QLabel>(m_grpQuality, "m_lblHSpeed", 10, 25, 16, 16);
    m_lblHSpeed->setPixmap(QPixmap(QStringLiteral(":/images/decoration/circle_minus.png")));
    m_lblHSpeed->setScaledContents(true);
    m_sliderQuality = place<PictureQualitySlider>(m_grpQuality, "m_sliderQuality", 32, 18, 146, 32);
    m_sliderQuality->setOrientation(Qt::Horizontal);
    m_sliderQuality->setRange(0, 4);
    m_sliderQuality->setValue(2);
    m_sliderQuality->setTracking(true);
    m_sliderQuality->setTickPosition(QSlider::TicksBelow);
    m_sliderQuality->setTickInterval(1);
    m_sliderQuality->setStyleSheet(QLatin1String(kSliderStyle));
    m_lblHQuality = place<QLabel>(m_grpQuality, "m_lblHQuality", 184, 25, 16, 16);
    m_lblHQuality->setPixmap(QPixmap(QStringLiteral(":/images/decoration/circle_plus.png")));
    m_lblHQuality->setScaledContents(true);

    m_grpConfiguration = place<QGroupBox>(page, "m_grpConfiguration", 10, 123, 210, 150);
    auto row = [this](const char* box, const char* label, int y, QCheckBox*& check,
                      QLabel*& text) {
        check = place<QCheckBox>(m_grpConfiguration, box, 10, y, 16, 25);
        text = wrappedLabel(m_grpConfiguration, label, 30, y, 175, 25);
    };
    row("m_chkDisableAero", "m_lblDisableAero", 20, m_chkDisableAero, m_lblDisableAero);
    m_chkDisableAero->setChecked(true);
    row("m_chkPanelAlwaysOnTop", "m_lblPanelAlwaysOnTop", 45, m_chkPanelAlwaysOnTop,
        m_lblPanelAlwaysOnTop);
    row("m_chkInstantScreen", "m_lblInstantScreen", 70, m_chkInstantScreen, m_lblInstantScreen);
    row("m_chkShowBalloons", "m_lblShowBalloons", 95, m_chkShowBalloons, m_lblShowBalloons);
    row("m_chkCreateConnLog", "m_lblCreateConnLog", 120, m_chkCreateConnLog, m_lblCreateConnLog);

    m_grpZoomPercent = place<QGroupBox>(page, "m_grpZoomPercent", 10, 278, 210, 50);
    m_comboZoomPercent =
        place<QCustomComboBox>(m_grpZoomPercent, "m_comboZoomPercent", 10, 20, 75, 22);
    m_btnZoomPercent = place<QPushButton>(m_grpZoomPercent, "m_btnZoomPercent", 95, 20, 60, 22);
    m_btnEnableService = place<QPushButton>(page, "m_btnEnableService", 10, 333, 210, 25);

    m_lblVersion = place<QLabel>(this, "m_lblVersion", 5, 412, 240, 20);
    m_lblVersion->setTextFormat(Qt::PlainText);
    m_tabWidget->setCurrentIndex(0);
    retranslateUi();
}

void SessionSettingsWidget::retranslateUi() {
    m_tabWidget->setTabText(0, tr("Preferences"));
    m_tabWidget->setTabText(1, tr("Features"));
    m_grpLanguage->setTitle(tr("Language"));
    m_grpQuality->setTitle(tr("Picture Quality"));
    m_lblHSpeed->setToolTip(tr("Best speed"));
    m_lblHQuality->setToolTip(tr("Best quality"));
    m_grpConfiguration->setTitle(tr("Configuration"));
    m_lblDisableAero->setText(tr("Disable Windows Aero Effect"));
    m_lblPanelAlwaysOnTop->setText(tr("Show panel always on top"));
    m_lblInstantScreen->setText(tr("Instant screen build-up"));
    m_lblShowBalloons->setText(tr("Show balloon help tips"));
    m_lblCreateConnLog->setText(tr("Create connection log"));
    m_grpZoomPercent->setTitle(tr("Presenter Scale"));
    m_btnZoomPercent->setText(tr("Set"));
    m_btnEnableService->setText(tr("Enable Service"));
    m_lblVersion->setText(tr("[app_name] version [version]"));
}

void SessionSettingsWidget::setupObjectsWithScaleFactorDPI() {
    const double w = DPITools::getWScaleFactorDPI();
    const double h = DPITools::getHScaleFactorDPI();
    originalHeight = static_cast<int>(FORM_HEIGHT * h);
    setFixedHeight(originalHeight);
    setFixedWidth(static_cast<int>(FORM_WIDTH * w));
    scaleTitle(m_frTitle, FORM_WIDTH, TITLE_HEIGHT);
    labelHeight = m_frTitle->height();
    scaleControls(this, m_frTitle, {m_tabPreferences, m_tabFeatures});
    m_sliderQuality->setStyleSheet(m_sliderQuality->styleSheet().replace(
        QLatin1String("width: 20px;"),
        QStringLiteral("width: %1px;").arg(static_cast<int>(20 * w))));
}

PanelTitle* SessionSettingsWidget::getWidgetTitle() {
    return m_frTitle;
}

void SessionSettingsWidget::withSettings(const std::function<void(SessionSettings&)>& step) {
    if (services().withSessionSettings)
        services().withSessionSettings(step);
}

void SessionSettingsWidget::updateGuiSettings() {
    if (!services().takeSessionSettingsReload || !services().takeSessionSettingsReload())
        return;
    loadPreferencesTabSettings();
    loadFeaturesTabSettings();
    createFutureConnection();
}

void SessionSettingsWidget::createFutureConnection() {
    const auto unique = Qt::UniqueConnection;
    connect(m_chkDisableAero, &QCheckBox::toggled, this,
            &SessionSettingsWidget::onChkDisableAeroEffect, unique);
    connect(m_chkPanelAlwaysOnTop, &QCheckBox::toggled, this,
            &SessionSettingsWidget::onChkPanelAlwaysOnTop, unique);
    connect(m_chkInstantScreen, &QCheckBox::toggled, this, &SessionSettingsWidget::onInstantScreen,
            unique);
    // The user's clicks only: building or reloading the page leaves the per-panel balloons that
    // the user switched off as they are.
    connect(m_chkShowBalloons, &QCheckBox::clicked, this, &SessionSettingsWidget::onChkShowBalloons,
            unique);
    connect(m_chkCreateConnLog, &QCheckBox::toggled, this,
            &SessionSettingsWidget::onChkCreateConnLog, unique);
    using Slot = void (SessionSettingsWidget::*)(bool);
    const std::pair<QCheckBox*, Slot> switches[] = {
        {chkPresenterFileTransfer, &SessionSettingsWidget::onChkPresenterFileTransfer},
        {chkPresenterWhiteboard, &SessionSettingsWidget::onChkPresenterWhiteboard},
        {chkPresenterRecording, &SessionSettingsWidget::onChkPresenterRecording},
        {chkPresenterNotifications, &SessionSettingsWidget::onChkPresenterNotifications},
        {chkPresenterChat, &SessionSettingsWidget::onChkPresenterChat},
        {chkViewerFileTransfer, &SessionSettingsWidget::onChkViewerFileTransfer},
        {chkViewerParticipantList, &SessionSettingsWidget::onChkViewerParticipantList},
        {chkViewerRecording, &SessionSettingsWidget::onChkViewerRecording},
        {chkViewerNotifications, &SessionSettingsWidget::onChkViewerNotifications},
        {chkViewerPointer, &SessionSettingsWidget::onChkViewerPointer}};
    for (const auto& entry : switches)
        if (entry.first)
            connect(entry.first, &QCheckBox::toggled, this, entry.second, unique);
}

// The Preferences tab.

void SessionSettingsWidget::loadPreferencesTabSettings() {
    int quality = 0;
    withSettings([&quality](SessionSettings& settings) {
        quality = settings.getPictureQualityValue();
    });
    m_sliderQuality->setValue(quality);
    if (services().setPictureQuality)
        services().setPictureQuality(quality);
    if (services().currentLanguageIndex)
        updateLanguageIndex(services().currentLanguageIndex());
    ConfigurationManager* settings = MainWindow::settingsStore();
    m_grpQuality->setEnabled(settings &&
                             settings->getPermissions().granted[Permissions::SPEED_CONTROL]);
    m_chkDisableAero->setEnabled(services().isAeroAvailable && services().isAeroAvailable());
    ConfigurationPreferences* kept = preferences();
    if (kept) {
        m_chkDisableAero->setChecked(kept->isDisableAero());
        m_chkPanelAlwaysOnTop->setChecked(kept->isPanelAlwaysOnTop());
    }
    m_chkShowBalloons->setChecked(
        settings ? settings->getAppSettingBool(
                       ConfigurationManager::ApplicationSettings::ITEM_SHOWBALLOONHELP, true,
                       QString())
                 : true);
    if (kept)
        m_chkCreateConnLog->setChecked(kept->canCreateConnectionLog());
    bool buildup = false;
    withSettings([&buildup](SessionSettings& session) {
        buildup = session.getProfileConfigurationPreferences()->isInstantScreenBuildupEnabled();
    });
    m_chkInstantScreen->setChecked(buildup);
    m_grpLanguage->setEnabled(true);
    showZoomPercent(kept ? kept->getZoomPercent() : 100);
}

void SessionSettingsWidget::onSliderQualityValueChanged(int value) {
    if (services().setPictureQuality)
        services().setPictureQuality(value);
    withSettings([value](SessionSettings& settings) { settings.setPictureQualityValue(value); });
}

void SessionSettingsWidget::onChkDisableAeroEffect(bool isDisabled) {
    if (ConfigurationPreferences* kept = preferences())
        kept->setIsDisabledAero(isDisabled);
    if (services().setIsDisabledAeroEffect)
        services().setIsDisabledAeroEffect(isDisabled);
}

void SessionSettingsWidget::onChkPanelAlwaysOnTop(bool isOnTop) {
    if (onTopGuard) {
        // The box shows only what was applied: the refused toggle is taken back.
        const QSignalBlocker quiet(m_chkPanelAlwaysOnTop);
        m_chkPanelAlwaysOnTop->setChecked(!isOnTop);
        return;
    }
    onTopGuard = true;
    if (ConfigurationPreferences* kept = preferences())
        kept->setPanelAlwaysOnTop(isOnTop);
    if (MainWindow::exists())
        MainWindow::Instance()->setMainWndAlwaysOnTop(isOnTop);
    QTimer::singleShot(ON_TOP_GUARD_MS, this, &SessionSettingsWidget::onReenableChkPanelAlwaysOnTop);
}

void SessionSettingsWidget::onReenableChkPanelAlwaysOnTop() {
    onTopGuard = false;
}

void SessionSettingsWidget::onInstantScreen(bool isEnabled) {
    withSettings([isEnabled](SessionSettings& settings) {
        settings.getProfileConfigurationPreferences()->setInstantScreenBuildupEnabled(isEnabled);
    });
    if (services().setUseBuildupScreen)
        services().setUseBuildupScreen(isEnabled);
}

void SessionSettingsWidget::onChkShowBalloons(bool checked) {
    writeHelpBalloons(MainWindow::settingsStore(), checked);
}

void SessionSettingsWidget::onChkCreateConnLog(bool doLog) {
    if (ConfigurationPreferences* kept = preferences())
        kept->setCreateConnectionLog(doLog);
    if (services().createConnectionLog)
        services().createConnectionLog(doLog);
}

void SessionSettingsWidget::initLanguage() {
    createLanguageMenu();
    connect(m_comboLanguage, &QCustomComboBox::itemClicked, this,
            &SessionSettingsWidget::onComboLanguageItemClicked, Qt::UniqueConnection);
}

void SessionSettingsWidget::onMenuLanguage(int index) {
    language.choose(index);
}

void SessionSettingsWidget::onComboLanguageItemClicked(QListWidgetItem* item) {
    if (item)
        onMenuLanguage(item->data(Qt::UserRole).toInt());
}

void SessionSettingsWidget::initZoomPercent() {
    fillZoomPercents(m_comboZoomPercent);
    ConfigurationManager* settings = MainWindow::settingsStore();
    showZoomPercent(settings ? settings->getAppSettingInt(
                                   ConfigurationManager::ApplicationSettings::PRESENTER_SCALE, 100,
                                   QString())
                             : 100);
    connect(m_btnZoomPercent, &QPushButton::clicked, this, &SessionSettingsWidget::onBtnZoomPercent);
    connect(m_comboZoomPercent, &QCustomComboBox::itemClicked, this,
            &SessionSettingsWidget::onComboZoomPercentItemClicked);
}

void SessionSettingsWidget::showZoomPercent(int percent) {
    rememberedZoomIndex = zoomRow(percent);
    rememberedZoomPercent = 10 * (rememberedZoomIndex + 1);
    m_comboZoomPercent->setCurrentIndex(rememberedZoomIndex);
}

void SessionSettingsWidget::onComboZoomPercentItemClicked(QListWidgetItem* item) {
    if (item)
        rememberedZoomPercent = item->data(Qt::UserRole).toInt();
}

void SessionSettingsWidget::onBtnZoomPercent() {
    if (rememberedZoomPercent != 0 && services().setZoomPercent)
        services().setZoomPercent(rememberedZoomPercent);
}

void SessionSettingsWidget::onBtnClose() {
    if (panel)
        panel->hidePanel();
    if (timer->isActive())
        timer->stop();
}

void SessionSettingsWidget::hideEvent(QHideEvent* event) {
    if (timer->isActive())
        timer->stop();
    IPanelWidget::hideEvent(event);
}

void SessionSettingsWidget::updateServiceButton() {
    m_btnEnableService->setEnabled(false);
}

void SessionSettingsWidget::retranslate() {
    retranslateUi();
    m_lblVersion->setText(withNameAndVersion(
        m_lblVersion->text(), services().buildVersion ? services().buildVersion() : QString()));
    m_btnEnableService->setEnabled(false);
    retranslateFeatures();
    if (ConfigurationManager* settings = MainWindow::settingsStore())
        if (services().setPauseText)
            services().setPauseText(settings->getPauseText());
    m_frTitle->setTitle(tr("Settings"));
}

bool SessionSettingsWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return false;
    }
    return IPanelWidget::eventFilter(watched, event);
}

void SessionSettingsWidget::prepareMacDrawer() {
    for (QWidget* hidden :
         {static_cast<QWidget*>(m_chkDisableAero), static_cast<QWidget*>(m_lblDisableAero),
          static_cast<QWidget*>(m_chkPanelAlwaysOnTop),
          static_cast<QWidget*>(m_lblPanelAlwaysOnTop), static_cast<QWidget*>(m_btnEnableService),
          static_cast<QWidget*>(m_grpZoomPercent)})
        hidden->hide();
    // Two rows up: a negative distance.
    const int d = m_chkDisableAero->y() - m_chkInstantScreen->y();
    const int h = m_btnEnableService->height();
    m_chkInstantScreen->move(m_chkDisableAero->pos() - QPoint(0, 2));
    m_lblInstantScreen->move(m_lblDisableAero->pos() - QPoint(0, 2));
    for (QWidget* raised : {static_cast<QWidget*>(m_chkShowBalloons),
                            static_cast<QWidget*>(m_lblShowBalloons),
                            static_cast<QWidget*>(m_chkCreateConnLog),
                            static_cast<QWidget*>(m_lblCreateConnLog)})
        moveY(raised, raised->y() + d - 2);
    m_grpConfiguration->resize(m_grpConfiguration->width(), m_grpConfiguration->height() + d);
    m_tabWidget->resize(m_tabWidget->width(), m_tabWidget->height() + d - h);
    moveY(m_lblVersion, m_lblVersion->y() + d - h);
    originalHeight += d - h;
    setFixedHeight(originalHeight);
}

// The Features tab.

bool SessionSettingsWidget::getIfTabFeatureIsVisible() const {
    return (services().isOrganizer && services().isOrganizer()) ||
           (services().isSessionCreator && services().isSessionCreator());
}

bool SessionSettingsWidget::hasGroup_Presenter() const {
    bool has = false;
    withSettings([&has](SessionSettings& settings) {
        const UserFeatures& plan = *settings.getUserFeatures();
        has = plan.isFileTransferEnabled() || plan.isWhiteboardEnabled() ||
              plan.isRecordingEnabled() || plan.isChatEnabled();
    });
    return has;
}

bool SessionSettingsWidget::hasGroup_Viewer() const {
    bool has = false;
    withSettings([&has](SessionSettings& settings) {
        const UserFeatures& plan = *settings.getUserFeatures();
        has = plan.isFileTransferEnabled() || plan.isRecordingEnabled() || plan.isPointerEnabled();
    });
    return has;
}

void SessionSettingsWidget::addRemoveSettingCheckBox(const QString& text, QCheckBox*& box,
                                                     QGroupBox* group, bool visible,
                                                     bool checked) {
    if (!group)
        return;
    int height = group->height();
    if (visible && !box) {
        box = new QCheckBox(text, group);
        box->setFixedHeight(static_cast<int>(SWITCH_HEIGHT * DPITools::getHScaleFactorDPI()));
        group->layout()->addWidget(box);
        height += box->height();
    }
    if (visible) {
        box->setChecked(checked);
    } else if (box) {
        height -= box->height();
        delete box;
        box = nullptr;
    }
    group->setFixedHeight(height);
}

void SessionSettingsWidget::fillGroup(QGroupBox*& group, QVBoxLayout*& layout, const char* name,
                                      bool wanted) {
    if (!wanted) {
        delete group;
        group = nullptr;
        layout = nullptr;
        return;
    }
    if (!group) {
        group = new QGroupBox(tr(name), m_tabFeatures);
        group->setObjectName(QStringLiteral("grp%1").arg(QLatin1String(name)));
    }
    if (!layout)
        layout = new QVBoxLayout(group);
}

void SessionSettingsWidget::loadFeaturesTabSettings() {
    if (!getIfTabFeatureIsVisible())
        return;
    SessionSettings copy;
    withSettings([&copy](SessionSettings& settings) { copy = settings; });
    const UserFeatures& plan = *copy.getUserFeatures();
    const PresenterFeatures& presenter = *copy.getPresenterFeatures();
    const ViewerFeatures& viewer = *copy.getViewerFeatures();

    const bool presenterWanted = hasGroup_Presenter();
    if (!presenterWanted) {
        chkPresenterFileTransfer = chkPresenterWhiteboard = chkPresenterRecording = nullptr;
        chkPresenterNotifications = chkPresenterChat = nullptr;
    }
    fillGroup(grpPresenter, presenterLayout, QT_TR_NOOP("Presenter"), presenterWanted);
    if (grpPresenter) {
        addRemoveSettingCheckBox(tr(kFileTransfer), chkPresenterFileTransfer, grpPresenter,
                                 plan.isFileTransferEnabled(), presenter.isFileTransferAllowed());
        addRemoveSettingCheckBox(tr(kWhiteboard), chkPresenterWhiteboard, grpPresenter,
                                 plan.isWhiteboardEnabled(), presenter.isWhiteboardAllowed());
        addRemoveSettingCheckBox(tr(kRecording), chkPresenterRecording, grpPresenter,
                                 plan.isRecordingEnabled(), presenter.isRecordingAllowed());
        addRemoveSettingCheckBox(tr(kNotifications), chkPresenterNotifications, grpPresenter, true,
                                 presenter.areNotificationsAllowed());
        addRemoveSettingCheckBox(tr(kChat), chkPresenterChat, grpPresenter, plan.isChatEnabled(),
                                 presenter.isChatAllowed());
        grpPresenter->setVisible(true);
    }

    const bool viewerWanted = hasGroup_Viewer();
    if (!viewerWanted) {
        chkViewerFileTransfer = chkViewerParticipantList = chkViewerRecording = nullptr;
        chkViewerNotifications = chkViewerPointer = nullptr;
    }
    fillGroup(grpViewer, viewerLayout, QT_TR_NOOP("Viewer"), viewerWanted);
    if (grpViewer) {
        addRemoveSettingCheckBox(tr(kFileTransfer), chkViewerFileTransfer, grpViewer,
                                 plan.isFileTransferEnabled(), viewer.isFileTransferAllowed());
        addRemoveSettingCheckBox(tr(kParticipantList), chkViewerParticipantList, grpViewer, true,
                                 viewer.isParticipantListAllowed());
        addRemoveSettingCheckBox(tr(kRecording), chkViewerRecording, grpViewer,
                                 plan.isRecordingEnabled(), viewer.isRecordingAllowed());
        addRemoveSettingCheckBox(tr(kNotifications), chkViewerNotifications, grpViewer, true,
                                 viewer.areNotificationsAllowed());
        addRemoveSettingCheckBox(tr(kPointer), chkViewerPointer, grpViewer,
                                 plan.isPointerEnabled(), viewer.isPointerAllowed());
        grpViewer->setVisible(true);
    }

    if (!featuresLayout) {
        featuresLayout = new QVBoxLayout(m_tabFeatures);
        featuresLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }
    if (grpPresenter && featuresLayout->indexOf(grpPresenter) < 0)
        featuresLayout->insertWidget(0, grpPresenter);
    if (grpViewer && featuresLayout->indexOf(grpViewer) < 0)
        featuresLayout->insertWidget(grpPresenter ? 1 : 0, grpViewer);
}

void SessionSettingsWidget::changeFeature(const std::function<void(SessionSettings&)>& step) {
    withSettings(step);
}

void SessionSettingsWidget::onChkPresenterFileTransfer(bool isAllowed) {
    changeFeature([isAllowed](SessionSettings& s) {
        s.getPresenterFeatures()->setFileTransferIsAllowed(isAllowed);
    });
    applyTabFeatureChanges();
}

void SessionSettingsWidget::onChkPresenterWhiteboard(bool isAllowed) {
    changeFeature([isAllowed](SessionSettings& s) {
        s.getPresenterFeatures()->setWhiteboardIsAllowed(isAllowed);
    });
    applyTabFeatureChanges();
}

void SessionSettingsWidget::onChkPresenterRecording(bool isAllowed) {
    changeFeature([isAllowed](SessionSettings& s) {
        s.getPresenterFeatures()->setRecordingIsAllowed(isAllowed);
    });
    applyTabFeatureChanges();
    if (services().updateRecordingState)
        services().updateRecordingState();
}

void SessionSettingsWidget::onChkPresenterNotifications(bool isAllowed) {
    changeFeature([isAllowed](SessionSettings& s) {
        s.getPresenterFeatures()->setNotificationsAreAllowed(isAllowed);
    });
    applyTabFeatureChanges();
}

void SessionSettingsWidget::onChkPresenterChat(bool isAllowed) {
    changeFeature(
        [isAllowed](SessionSettings& s) { s.getPresenterFeatures()->setChatIsAllowed(isAllowed); });
    applyTabFeatureChanges();
}

void SessionSettingsWidget::onChkViewerFileTransfer(bool isAllowed) {
    changeFeature([isAllowed](SessionSettings& s) {
        s.getViewerFeatures()->setFileTransferIsAllowed(isAllowed);
    });
    applyTabFeatureChanges();
}

void SessionSettingsWidget::onChkViewerParticipantList(bool isAllowed) {
    changeFeature([isAllowed](SessionSettings& s) {
        s.getViewerFeatures()->setParticipantListIsAllowed(isAllowed);
    });
    applyTabFeatureChanges();
}

void SessionSettingsWidget::onChkViewerRecording(bool isAllowed) {
    changeFeature([isAllowed](SessionSettings& s) {
        s.getViewerFeatures()->setRecordingIsAllowed(isAllowed);
    });
    if (services().updateRecordingState)
        services().updateRecordingState();
    applyTabFeatureChanges();
}

void SessionSettingsWidget::onChkViewerNotifications(bool isAllowed) {
    changeFeature([isAllowed](SessionSettings& s) {
        s.getViewerFeatures()->setNotificationsAreAllowed(isAllowed);
    });
    applyTabFeatureChanges();
}

void SessionSettingsWidget::onChkViewerPointer(bool isAllowed) {
    changeFeature(
        [isAllowed](SessionSettings& s) { s.getViewerFeatures()->setPointerIsAllowed(isAllowed); });
    applyTabFeatureChanges();
    if (services().setViewerPointers)
        services().setViewerPointers(isAllowed);
}

void SessionSettingsWidget::applyTabFeatureChanges() {
    emit updateActionButtons();
    if (MainWindow::exists())
        MainWindow::Instance()->getPanelsManager()->notifyUpdateParticipantList();
    sendTabFeatureChanges();
}

void SessionSettingsWidget::sendTabFeatureChanges() {
    const int ownId = services().ownParticipantId ? services().ownParticipantId() : 0;
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    const int count = list.getParticipantsCount();
    XMLItem element;
    withSettings([&element](SessionSettings& settings) { element = settings.asXmlItem(); });
    if (!services().sendModuleMessage)
        return;
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<ParticipantInfo> entry = list.getParticipant(i);
        if (!entry || entry->id == ownId)
            continue;
        services().sendModuleMessage(CHANGE_SESSION_SETTINGS, entry->id, element);
    }
}

void SessionSettingsWidget::retranslateCheckBox(const QString& text, QCheckBox*& box) {
    if (box)
        box->setText(tr(text.toUtf8().constData()));
}

void SessionSettingsWidget::retranslateFeatures() {
    if (grpPresenter)
        grpPresenter->setTitle(tr("Presenter"));
    if (grpViewer)
        grpViewer->setTitle(tr("Viewer"));
    const std::pair<const char*, QCheckBox**> boxes[] = {
        {kFileTransfer, &chkPresenterFileTransfer}, {kWhiteboard, &chkPresenterWhiteboard},
        {kRecording, &chkPresenterRecording},       {kNotifications, &chkPresenterNotifications},
        {kChat, &chkPresenterChat},                 {kFileTransfer, &chkViewerFileTransfer},
        {kParticipantList, &chkViewerParticipantList}, {kRecording, &chkViewerRecording},
        {kNotifications, &chkViewerNotifications},  {kPointer, &chkViewerPointer}};
    for (const auto& entry : boxes)
        retranslateCheckBox(QLatin1String(entry.first), *entry.second);
}
