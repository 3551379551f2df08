/*
 * Builds the presenter's in-session settings form: the shared Preferences page extended with
 * picture quality, Aero, instant screen build-up and presenter scale, plus a Features tab of
 * per-role switches. Session settings are reached only through withSettings, which runs a step
 * only when the services table supplies withSessionSettings. loadFeaturesTabSettings creates,
 * keeps or deletes the Presenter and Viewer switches according to the user's plan.
 * createFutureConnection then connects them with unique connections, so reloads never connect a
 * box twice. Each toggle writes its setting, refreshes the panels and sends the whole settings
 * element to every other participant.
 */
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
#include "ui/shell/qcustomcombobox.h"
#include "ui/shell/tools.h"

#include <QCheckBox>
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

// Every hook in this table is tested before it is called, because any of them may be empty.
const SettingsServices& services() {
    return SettingsWidget::services();
}

// setupObjectsWithScaleFactorDPI looks for the exact text "width: 20px;" in this style to scale
// the handle, so that substring must stay as written.
const char kSliderStyle[] =
    "QSlider::groove:horizontal { border-image: url(:/images/decoration/slider_groove.png) 0 4 0 "
    "4 stretch stretch; border-width: 0 4px; height: 8px; }\n"
    "QSlider::handle:horizontal { image: url(:/images/decoration/slider_handle.png); "
    "width: 20px; height: 22px; margin: -7px 0; }";

// The switches' texts, in the context of this widget.
const char* const kFileTransfer = QT_TRANSLATE_NOOP("SessionSettingsWidget", "File Transfer");
// The Presenter and Viewer groups share the file-transfer, recording and notification sources, so
// one translation serves both boxes.
const char* const kWhiteboard = QT_TRANSLATE_NOOP("SessionSettingsWidget", "Whiteboard");
const char* const kRecording = QT_TRANSLATE_NOOP("SessionSettingsWidget", "Recording");
const char* const kNotifications = QT_TRANSLATE_NOOP("SessionSettingsWidget", "Notifications");
const char* const kChat = QT_TRANSLATE_NOOP("SessionSettingsWidget", "Chat");
const char* const kParticipantList =
    QT_TRANSLATE_NOOP("SessionSettingsWidget", "Participant List");
const char* const kPointer = QT_TRANSLATE_NOOP("SessionSettingsWidget", "Pointer");

} // namespace

// The frame is built and scaled before anything is connected or loaded. The slider is already
// connected when the load runs, so loading a value other than its default of 2 runs its slot,
// which stores the same value back. The check boxes are connected only after the load, so loading
// them does not reach their slots.
SessionSettingsWidget::SessionSettingsWidget(QSharedPointer<Panel> owner, QWidget* parent)
    : InSessionSettingsWidget(owner, parent), timer(new QTimer(this)) {
    setupUi();
    setupObjectsWithScaleFactorDPI();
    connectFrame();
    initZoomPercent();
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
    // The guard starts open, so the first stay-on-top toggle is applied.
    onTopGuard = false;
}

SessionSettingsWidget::~SessionSettingsWidget() = default;

void SessionSettingsWidget::setupUi() {
    // The Features page is added as the second tab, which is why retranslate names tab index 1.
    buildFrame("SessionSettingsWidget", FORM_WIDTH, FORM_HEIGHT, QRect(10, 27, 230, 380));
    m_tabFeatures = new QWidget;
    m_tabFeatures->setObjectName(QStringLiteral("m_tabFeatures"));
    m_tabWidget->addTab(m_tabFeatures, QString());
    QWidget* page = m_tabPreferences;

    m_grpQuality = place<QGroupBox>(page, "m_grpQuality", 10, 63, 210, 55);
    m_lblHSpeed = place<QLabel>(m_grpQuality, "m_lblHSpeed", 10, 25, 16, 16);
    m_lblHSpeed->setPixmap(QPixmap(QStringLiteral(":/images/decoration/circle_minus.png")));
    m_lblHSpeed->setScaledContents(true);
    m_sliderQuality = place<PictureQualitySlider>(m_grpQuality, "m_sliderQuality", 32, 18, 146, 32);
    m_sliderQuality->setOrientation(Qt::Horizontal);
    // Five quality steps, 0 to 4, with a tick at each. The default of 2 holds only until
    // loadPreferencesTabSettings sets the stored value.
    m_sliderQuality->setRange(0, 4);
    m_sliderQuality->setValue(2);
    m_sliderQuality->setTracking(true);
    m_sliderQuality->setTickPosition(QSlider::TicksBelow);
    m_sliderQuality->setTickInterval(1);
    m_sliderQuality->setStyleSheet(QLatin1String(kSliderStyle));
    m_lblHQuality = place<QLabel>(m_grpQuality, "m_lblHQuality", 184, 25, 16, 16);
    m_lblHQuality->setPixmap(QPixmap(QStringLiteral(":/images/decoration/circle_plus.png")));
    m_lblHQuality->setScaledContents(true);

    // The rows stand 25 px apart, from 20 to 120. prepareMacDrawer relies on Aero being the first
    // row, stay-on-top the second and instant screen the third.
    m_grpConfiguration = place<QGroupBox>(page, "m_grpConfiguration", 10, 123, 210, 150);
    addRow("m_chkDisableAero", "m_lblDisableAero", 20, m_chkDisableAero, m_lblDisableAero);
    // Checked by default; the stored preference replaces this only when preferences() returns one.
    m_chkDisableAero->setChecked(true);
    addRow("m_chkPanelAlwaysOnTop", "m_lblPanelAlwaysOnTop", 45, m_chkPanelAlwaysOnTop,
           m_lblPanelAlwaysOnTop);
    addRow("m_chkInstantScreen", "m_lblInstantScreen", 70, m_chkInstantScreen, m_lblInstantScreen);
    addRow("m_chkShowBalloons", "m_lblShowBalloons", 95, m_chkShowBalloons, m_lblShowBalloons);
    addRow("m_chkCreateConnLog", "m_lblCreateConnLog", 120, m_chkCreateConnLog, m_lblCreateConnLog);

    m_grpZoomPercent = place<QGroupBox>(page, "m_grpZoomPercent", 10, 278, 210, 50);
    m_comboZoomPercent =
        place<QCustomComboBox>(m_grpZoomPercent, "m_comboZoomPercent", 10, 20, 75, 22);
    m_btnZoomPercent = place<QPushButton>(m_grpZoomPercent, "m_btnZoomPercent", 95, 20, 60, 22);
    m_btnEnableService = place<QPushButton>(page, "m_btnEnableService", 10, 333, 210, 25);

    // y 412 sits just below the tab widget, which ends at 27 + 380 = 407.
    addVersion(5, 412, 240, 20);
    m_tabWidget->setCurrentIndex(0);
}

void SessionSettingsWidget::retranslate() {
    InSessionSettingsWidget::retranslate();
    m_tabWidget->setTabText(1, tr("Features"));
    Tools::setGroupTitle(m_grpQuality, tr("Picture Quality"));
    m_lblHSpeed->setToolTip(tr("Best speed"));
    m_lblHQuality->setToolTip(tr("Best quality"));
    m_lblDisableAero->setText(tr("Disable Windows Aero Effect"));
    m_lblInstantScreen->setText(tr("Instant screen build-up"));
    Tools::setGroupTitle(m_grpZoomPercent, tr("Presenter Scale"));
    m_btnZoomPercent->setText(tr("Set"));
    m_btnEnableService->setText(tr("Enable Service"));
    m_btnEnableService->setEnabled(false);
    retranslateFeatures();
    // The pause text is pushed only when both the settings store and the hook exist.
    if (ConfigurationManager* settings = MainWindow::settingsStore())
        if (services().setPauseText)
            services().setPauseText(settings->getPauseText());
}

void SessionSettingsWidget::setupObjectsWithScaleFactorDPI() {
    scaleForm(FORM_WIDTH, FORM_HEIGHT, {m_tabPreferences, m_tabFeatures});
    // Example: with a width factor of 1.5, "width: 20px;" becomes "width: 30px;". After any factor
    // other than 1, the text no longer matches, so a second call leaves the handle as it is.
    m_sliderQuality->setStyleSheet(m_sliderQuality->styleSheet().replace(
        QLatin1String("width: 20px;"),
        QStringLiteral("width: %1px;").arg(static_cast<int>(20 * DPITools::getWScaleFactorDPI()))));
}

// With no hook the step never runs, and callers keep the initial values they captured: quality 0,
// build-up off, both group flags false, and a default copy.
void SessionSettingsWidget::withSettings(const std::function<void(SessionSettings&)>& step) {
    if (services().withSessionSettings)
        services().withSessionSettings(step);
}

void SessionSettingsWidget::updateGuiSettings() {
    // Reloads only when the hook exists and reports a pending reload. createFutureConnection runs
    // afterwards so that boxes created by this reload get connected. A box connected by an earlier
    // call does emit toggled when the stored value differs, so its slot runs and the settings are
    // resent.
    if (!services().takeSessionSettingsReload || !services().takeSessionSettingsReload())
        return;
    loadPreferencesTabSettings();
    loadFeaturesTabSettings();
    createFutureConnection();
}

void SessionSettingsWidget::createFutureConnection() {
    // Unique connections let this run after every reload without doubling any slot.
    const auto unique = Qt::UniqueConnection;
    connect(m_chkDisableAero, &QCheckBox::toggled, this,
            &SessionSettingsWidget::onChkDisableAeroEffect, unique);
    connect(m_chkPanelAlwaysOnTop, &QCheckBox::toggled, this,
            &SessionSettingsWidget::onChkPanelAlwaysOnTop, unique);
    connect(m_chkInstantScreen, &QCheckBox::toggled, this, &SessionSettingsWidget::onInstantScreen,
            unique);
    connectPreferences();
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
    // A null box is one the plan or the role left out, and it is skipped.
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
    loadSharedPreferences();
    ConfigurationManager* settings = MainWindow::settingsStore();
    // Picture quality is editable only with the SPEED_CONTROL permission; with no settings store
    // the group is disabled.
    m_grpQuality->setEnabled(settings &&
                             settings->getPermissions().granted[Permissions::SPEED_CONTROL]);
    // Aero is editable only when the hook reports it available, yet its check still follows the
    // stored preference.
    m_chkDisableAero->setEnabled(services().isAeroAvailable && services().isAeroAvailable());
    ConfigurationPreferences* kept = preferences();
    if (kept)
        m_chkDisableAero->setChecked(kept->isDisableAero());
    bool buildup = false;
    withSettings([&buildup](SessionSettings& session) {
        buildup = session.getProfileConfigurationPreferences()->isInstantScreenBuildupEnabled();
    });
    m_chkInstantScreen->setChecked(buildup);
    // With no stored preferences the Aero box keeps its state and the scale falls back to 100%.
    showZoomPercent(kept ? kept->getZoomPercent() : 100);
}

void SessionSettingsWidget::onSliderQualityValueChanged(int value) {
    // The quality is applied before it is stored.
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
    // The first toggle is applied and closes the guard for ON_TOP_GUARD_MS. Any toggle in that
    // window is undone with signals blocked, so the undo does not re-enter this slot. Example:
    // checking at time 0 applies it; unchecking right after puts the check back.
    if (onTopGuard) {
        // The box shows only what was applied: the refused toggle is taken back.
        const QSignalBlocker quiet(m_chkPanelAlwaysOnTop);
        m_chkPanelAlwaysOnTop->setChecked(!isOnTop);
        return;
    }
    onTopGuard = true;
    applyPanelAlwaysOnTop(isOnTop);
    // The context object drops the reopening if this widget is gone first.
    QTimer::singleShot(ON_TOP_GUARD_MS, this, &SessionSettingsWidget::onReenableChkPanelAlwaysOnTop);
}

void SessionSettingsWidget::onReenableChkPanelAlwaysOnTop() {
    onTopGuard = false;
}

void SessionSettingsWidget::onInstantScreen(bool isEnabled) {
    withSettings([isEnabled](SessionSettings& settings) {
        settings.getProfileConfigurationPreferences()->setInstantScreenBuildupEnabled(isEnabled);
    });
    // The build-up choice is stored in the profile preferences, then applied.
    if (services().setUseBuildupScreen)
        services().setUseBuildupScreen(isEnabled);
}

void SessionSettingsWidget::initZoomPercent() {
    fillZoomPercents(m_comboZoomPercent);
    ConfigurationManager* settings = MainWindow::settingsStore();
    // The stored presenter scale is read from the application settings, defaulting to 100% when
    // absent or when there is no store.
    showZoomPercent(settings ? settings->getAppSettingInt(
                                   ConfigurationManager::ApplicationSettings::PRESENTER_SCALE, 100,
                                   QString())
                             : 100);
    connect(m_btnZoomPercent, &QPushButton::clicked, this, &SessionSettingsWidget::onBtnZoomPercent);
    connect(m_comboZoomPercent, &QCustomComboBox::itemClicked, this,
            &SessionSettingsWidget::onComboZoomPercentItemClicked);
}

void SessionSettingsWidget::showZoomPercent(int percent) {
    // The percent is derived back from the row as 10 * (row + 1), so the remembered value always
    // matches the row shown. Example: row 9 gives 100.
    rememberedZoomIndex = zoomRow(percent);
    rememberedZoomPercent = 10 * (rememberedZoomIndex + 1);
    m_comboZoomPercent->setCurrentIndex(rememberedZoomIndex);
}

void SessionSettingsWidget::onComboZoomPercentItemClicked(QListWidgetItem* item) {
    // A click only remembers the item's percent, taken from its user-role data; the Set button
    // applies it.
    if (item)
        rememberedZoomPercent = item->data(Qt::UserRole).toInt();
}

void SessionSettingsWidget::onBtnZoomPercent() {
    // Zero is never sent.
    if (rememberedZoomPercent != 0 && services().setZoomPercent)
        services().setZoomPercent(rememberedZoomPercent);
}

void SessionSettingsWidget::onBtnClose() {
    InSessionSettingsWidget::onBtnClose();
    // A running timer is stopped whenever the form closes or hides.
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

void SessionSettingsWidget::prepareMacDrawer() {
    // Aero, stay-on-top, the service button and the presenter scale group are hidden.
    for (QWidget* hidden :
         {static_cast<QWidget*>(m_chkDisableAero), static_cast<QWidget*>(m_lblDisableAero),
          static_cast<QWidget*>(m_chkPanelAlwaysOnTop),
          static_cast<QWidget*>(m_lblPanelAlwaysOnTop), static_cast<QWidget*>(m_btnEnableService),
          static_cast<QWidget*>(m_grpZoomPercent)})
        hidden->hide();
    // Two rows up: a negative distance.
    const int d = m_chkDisableAero->y() - m_chkInstantScreen->y();
    // Before scaling, d is 20 - 70 = -50 and h is 25.
    const int h = m_btnEnableService->height();
    // Instant screen takes Aero's place less 2 px, which moves it up by 52. The balloons and log
    // rows get the same shift from d - 2: the balloons row goes from 95 to 43.
    m_chkInstantScreen->move(m_chkDisableAero->pos() - QPoint(0, 2));
    m_lblInstantScreen->move(m_lblDisableAero->pos() - QPoint(0, 2));
    for (QWidget* raised : {static_cast<QWidget*>(m_chkShowBalloons),
                            static_cast<QWidget*>(m_lblShowBalloons),
                            static_cast<QWidget*>(m_chkCreateConnLog),
                            static_cast<QWidget*>(m_lblCreateConnLog)})
        moveY(raised, raised->y() + d - 2);
    m_grpConfiguration->resize(m_grpConfiguration->width(), m_grpConfiguration->height() + d);
    // The group shrinks by |d|. The tab widget, the version line and the form also lose the
    // service button's height, so unscaled the form shrinks by 75.
    m_tabWidget->resize(m_tabWidget->width(), m_tabWidget->height() + d - h);
    moveY(m_lblVersion, m_lblVersion->y() + d - h);
    originalHeight += d - h;
    setFixedHeight(originalHeight);
}

// The Features tab.

bool SessionSettingsWidget::getIfTabFeatureIsVisible() const {
    // Only organizers and session creators get switches; a missing hook counts as false.
    return (services().isOrganizer && services().isOrganizer()) ||
           (services().isSessionCreator && services().isSessionCreator());
}

bool SessionSettingsWidget::hasGroup_Presenter() const {
    bool has = false;
    withSettings([&has](SessionSettings& settings) {
        const UserFeatures& plan = *settings.getUserFeatures();
        // Notifications are not counted, so a plan with none of these four has no Presenter group,
        // even though the notification box is always shown when the group exists.
        has = plan.isFileTransferEnabled() || plan.isWhiteboardEnabled() ||
              plan.isRecordingEnabled() || plan.isChatEnabled();
    });
    return has;
}

bool SessionSettingsWidget::hasGroup_Viewer() const {
    bool has = false;
    withSettings([&has](SessionSettings& settings) {
        const UserFeatures& plan = *settings.getUserFeatures();
        // Participant list and notifications are not counted, so they appear only alongside one of
        // these three.
        has = plan.isFileTransferEnabled() || plan.isRecordingEnabled() || plan.isPointerEnabled();
    });
    return has;
}

void SessionSettingsWidget::addRemoveSettingCheckBox(const QString& text, QCheckBox*& box,
                                                     QGroupBox* group, bool visible,
                                                     bool checked) {
    // The group's layout must exist before this call, which fillGroup ensures.
    if (!group)
        return;
    int height = group->height();
    // A box is created only on its first visible request and grows the group's fixed height by its
    // own height. Example: a 60 px group with a new 20 px box becomes 80 px.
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
    // Deleting the group also deletes its layout and boxes as its children. The caller nulls the
    // box pointers before this call, so none of them is left dangling.
    if (!wanted) {
        delete group;
        group = nullptr;
        layout = nullptr;
        return;
    }
    if (!group) {
        // The object name becomes grpPresenter or grpViewer.
        group = new QGroupBox(tr(name), m_tabFeatures);
        group->setObjectName(QStringLiteral("grp%1").arg(QLatin1String(name)));
    }
    if (!layout)
        layout = new QVBoxLayout(group);
}

void SessionSettingsWidget::loadFeaturesTabSettings() {
    // For other roles the Features tab stays empty.
    if (!getIfTabFeatureIsVisible())
        return;
    // The feature objects are read from a copy taken inside the step. Without the hook the copy is
    // default-constructed.
    SessionSettings copy;
    withSettings([&copy](SessionSettings& settings) { copy = settings; });
    const UserFeatures& plan = *copy.getUserFeatures();
    const PresenterFeatures& presenter = *copy.getPresenterFeatures();
    const ViewerFeatures& viewer = *copy.getViewerFeatures();

    const bool presenterWanted = hasGroup_Presenter();
    // The box pointers are cleared before fillGroup deletes the group that owns them.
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
        // Notifications have no plan flag, so this box is always shown while the group exists.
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

    // The page layout is built once, with an expanding spacer at the bottom that keeps the groups
    // at the top.
    if (!featuresLayout) {
        featuresLayout = new QVBoxLayout(m_tabFeatures);
        featuresLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }
    // indexOf stops a group from being inserted twice. A Presenter group that appears on a later
    // reload still goes to index 0, above Viewer.
    if (grpPresenter && featuresLayout->indexOf(grpPresenter) < 0)
        featuresLayout->insertWidget(0, grpPresenter);
    if (grpViewer && featuresLayout->indexOf(grpViewer) < 0)
        featuresLayout->insertWidget(grpPresenter ? 1 : 0, grpViewer);
}

// Every feature switch writes its change through here.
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
    // Every feature change signals the action buttons and refreshes the participant list when the
    // main window exists, then broadcasts the settings.
    emit updateActionButtons();
    if (MainWindow::exists())
        MainWindow::Instance()->getPanelsManager()->notifyUpdateParticipantList();
    sendTabFeatureChanges();
}

void SessionSettingsWidget::sendTabFeatureChanges() {
    // With no hook, the own id is 0.
    const int ownId = services().ownParticipantId ? services().ownParticipantId() : 0;
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    const int count = list.getParticipantsCount();
    XMLItem element;
    // The settings are serialized once, before the send hook is checked, and that one element goes
    // to every recipient.
    withSettings([&element](SessionSettings& settings) { element = settings.asXmlItem(); });
    if (!services().sendModuleMessage)
        return;
    // Example: with participants 5, 7 and 9 and own id 7, messages go to 5 and 9 only; null
    // entries are skipped.
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<ParticipantInfo> entry = list.getParticipant(i);
        if (!entry || entry->id == ownId)
            continue;
        services().sendModuleMessage(CHANGE_SESSION_SETTINGS, entry->id, element);
    }
}

void SessionSettingsWidget::retranslateCheckBox(const QString& text, QCheckBox*& box) {
    // The text is the untranslated source, so tr finds it in this widget's context again.
    if (box)
        box->setText(tr(text.toUtf8().constData()));
}

void SessionSettingsWidget::retranslateFeatures() {
    if (grpPresenter)
        grpPresenter->setTitle(tr("Presenter"));
    if (grpViewer)
        grpViewer->setTitle(tr("Viewer"));
    // Each source is paired with the address of its box pointer, so boxes that do not exist are
    // skipped.
    const std::pair<const char*, QCheckBox**> boxes[] = {
        {kFileTransfer, &chkPresenterFileTransfer}, {kWhiteboard, &chkPresenterWhiteboard},
        {kRecording, &chkPresenterRecording},       {kNotifications, &chkPresenterNotifications},
        {kChat, &chkPresenterChat},                 {kFileTransfer, &chkViewerFileTransfer},
        {kParticipantList, &chkViewerParticipantList}, {kRecording, &chkViewerRecording},
        {kNotifications, &chkViewerNotifications},  {kPointer, &chkViewerPointer}};
    for (const auto& entry : boxes)
        retranslateCheckBox(QLatin1String(entry.first), *entry.second);
}
