/*
 * Builds and runs the profile manager panel: a list face with the configuration's profiles, and an
 * edit face whose Preferences and Features tabs edit one profile. Both faces live in one
 * fixed-height widget; setListMode and setEditMode swap the frames and report the new height to
 * the panel through applyFaceHeight. The list reads and changes profiles only through the
 * ConfigurationManager reference, while the editor is filled by updatePreferencesTabSettings and
 * updateFeaturesTabSettings and copied back into a profile by writeEditor. The Features tab's
 * groups, check boxes and radio rows are created or deleted on every fill to match the account's
 * permissions, so any of those pointers may be null when other methods read them.
 */
#include "ui/start/account/profilemanagerwidget.h"

#include "config/configurationmanager.h"
#include "config/permissions.h"
#include "config/profile.h"
#include "model/texttemplates.h"
#include "ui/shell/balloontooltip.h"
#include "ui/shell/controlfit.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/formscale.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/panel.h"
#include "ui/shell/panelsmanager.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/tools.h"
#include "ui/shell/namedwidget.h"
#include "ui/start/startpanelshost.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

// Source text of the balloon; formatBalloonText fills its [app_name], [newline] and [icon1]
// placeholders after translation, so they must stay in every translation as written.
const char* const ProfileManagerWidget::BALLOON_TEXT_PROFILE_MANAGER = QT_TRANSLATE_NOOP(
    "ProfileManagerWidget",
    "[app_name] can be used for a variety of use cases. The profile manager allows you to "
    "customize [app_name] and pre-define profiles according to each of your use "
    "cases.[newline][newline]For each profile, you can define which features will be available "
    "during the session and configure preferences such as screen quality and application "
    "selection settings.[newline][newline]To create a profile, click [icon1], select your "
    "session preferences and features, and click Save.");

// Background of the default profile's row; setDefaultProfileColor gives every other row white.
const QColor ProfileManagerWidget::DEFAULT_PROFILE_COLOR(245, 220, 210);

namespace {

// A new profile's picture quality.
constexpr int kDefaultPictureQuality = 3;
// A feature group without controls: its title and frame.
constexpr int kNewFeatureGroupHeight = 24;
// Inside a feature group, and between the groups of the tab: the three groups with every
// control fit the tab.
constexpr int kFeatureMargin = 2;
// Design heights and widths of one feature row, scaled through FormScale; each check box or radio
// row adds its scaled height to the group's fixed height.
constexpr int kCheckBoxHeight = 20;
constexpr int kRadioHeight = 25;
constexpr int kRadioWidth = 16;
constexpr int kRadioLabelWidth = 170;

// The partner's pricing page, passed through appendUilangToURL; disableAllExceptMFMessageBox puts
// it into the message's link.
QString pricingAddress() {
    return TextTemplates::Instance()->appendUilangToURL(StartPanelsHost::partnerAddress() +
                                                        QStringLiteral("/jump/pricing"));
}

// A control that is not there counts as unchecked, so writeEditor stores false for every feature
// whose check box the permissions removed.
bool boxChecked(const QCheckBox* box) {
    return box && box->isChecked();
}

} // namespace

// The form is built and scaled before any geometry is read, so the positions and heights stored
// below are already in scaled pixels.
ProfileManagerWidget::ProfileManagerWidget(QSharedPointer<Panel> panel,
                                           ConfigurationManager& configuration, QWidget* parent)
    : IPanelWidget(parent), m_panel(std::move(panel)), configuration(configuration) {
    buildForm();
    setupObjectsWithScaleFactorDPI();

    // updateAppSelectionTab moves the configuration group to the application group's place when
    // application selection is not permitted, and back to its own place otherwise.
    m_applicationGroupPos = m_grpApplication->pos();
    m_configurationGroupPos = m_grpConfiguration->pos();
    m_listTop = m_frameProfileList->y();
    m_editTop = m_frameProfileEdit->y();
    // The list face ends where the edit frame starts (design y 260: title 0 to 23, list 24 to
    // 260), and the edit face is the edit frame moved up to the list's top (24 + 511 = 535 at
    // scale 1).
    m_listModeHeight = m_editTop;
    m_editModeHeight = m_listTop + m_frameProfileEdit->height();
    m_listMode = true;
    originalHeight = m_editTop;
    labelHeight = m_frTitle->height();

    for (QToolButton* button : {m_New, m_Delete, m_makeDefault, m_Edit})
        button->setStyleSheet(QStringLiteral("border:none"));
    m_frameMFMessageBox->hide();

    connect(m_New, &QToolButton::clicked, this, &ProfileManagerWidget::onBtnCreateProfile);
    connect(m_Delete, &QToolButton::clicked, this, &ProfileManagerWidget::onBtnDeleteProfile);
    connect(m_Save, &QPushButton::clicked, this, &ProfileManagerWidget::onBtnSaveProfile);
    // A lambda, so the button always opens the editor for the current profile whatever clicked()
    // passes; onBtnCreateProfile uses the same method with true.
    connect(m_Edit, &QToolButton::clicked, this, [this] { onBtnEditProfile(false); });
    connect(m_Cancel, &QPushButton::clicked, this, &ProfileManagerWidget::onBtnCancelProfileEdit);
    connect(m_makeDefault, &QToolButton::clicked, this, &ProfileManagerWidget::onBtnMakeDefault);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &ProfileManagerWidget::onBtnClose);
    // Rolling the panel is wired only when there is a panel to roll.
    if (m_panel)
        connect(m_frTitle, &PanelTitle::btnRollPanel, m_panel.data(), &Panel::onBtnRollPanel);
    connect(m_Profiles, &QListWidget::itemClicked, this, &ProfileManagerWidget::onItemClicked);
    connect(m_Profiles, &QListWidget::itemSelectionChanged, this,
            &ProfileManagerWidget::onItemSelectionChanged);
    connect(m_lineEditProfileName, &QLineEdit::textChanged, this,
            &ProfileManagerWidget::onProfileNameChanged);

    // The list is filled before the other panels are told;
    // ProfileManagerPanel::onProfileListChanged does nothing for this widget yet, since its
    // pointer is set only after this constructor returns.
    updateProfileList();
    if (MainWindow::exists())
        MainWindow::Instance()->getPanelsManager()->notifyPanelsProfileListChanged();
    // Starts on the list face, whatever height setupObjectsWithScaleFactorDPI set.
    setListMode();
    setBalloon(new BalloonTooltip(getTranslatedText(), this, this));
    retranslate();
}

ProfileManagerWidget::~ProfileManagerWidget() = default;

// Creates every fixed control; the Features tab stays empty here and is filled later by
// updateFeaturesTabSettings.
void ProfileManagerWidget::buildForm() {
    setObjectName(QStringLiteral("ProfileManagerWidget"));
    setWindowTitle(QString());
    m_frTitle = named(new PanelTitle(this), "m_frTitle");
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);

    m_frameProfileList = named(new QFrame(this), "m_frameProfileList");
    m_Profiles = named(new QListWidget(m_frameProfileList), "m_Profiles");
    m_Profiles->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_New = named(new QToolButton(m_frameProfileList), "m_New");
    m_Delete = named(new QToolButton(m_frameProfileList), "m_Delete");
    m_makeDefault = named(new QToolButton(m_frameProfileList), "m_makeDefault");
    m_Edit = named(new QToolButton(m_frameProfileList), "m_Edit");

    m_frameMFMessageBox = named(new QFrame(this), "m_frameMFMessageBox");
    m_MFMessageBox = named(new QLabel(m_frameMFMessageBox), "m_MFMessageBox");
    m_MFMessageBox->setTextFormat(Qt::RichText);
    m_MFMessageBox->setWordWrap(true);
    prepareMFMessageBox(m_MFMessageBox);

    m_frameProfileEdit = named(new QFrame(this), "m_frameProfileEdit");
    m_lblProfileName = named(new QLabel(m_frameProfileEdit), "m_lblProfileName");
    m_lineEditProfileName = named(new QCustomLineEdit(m_frameProfileEdit), "m_lineEditProfileName");
    m_tabWidget = named(new QTabWidget(m_frameProfileEdit), "m_tabWidget");
    // The tab pages are made without a parent; addTab makes the tab widget their parent.
    m_tabPreferences = named(new QWidget, "m_tabPreferences");
    m_tabFeatures = named(new QWidget, "m_tabFeatures");
    m_tabWidget->addTab(m_tabPreferences, QString());
    m_tabWidget->addTab(m_tabFeatures, QString());
    m_tabWidget->setCurrentIndex(0);
    // The Preferences controls must exist before the tab order below, which names them.
    buildPreferencesTab();
    m_Save = named(new QPushButton(m_frameProfileEdit), "m_Save");
    m_Cancel = named(new QPushButton(m_frameProfileEdit), "m_Cancel");

    setTabOrder(m_Profiles, m_New);
    setTabOrder(m_New, m_Delete);
    setTabOrder(m_Delete, m_makeDefault);
    setTabOrder(m_makeDefault, m_Edit);
    setTabOrder(m_Edit, m_lineEditProfileName);
    setTabOrder(m_lineEditProfileName, m_tabWidget);
    QWidget* previous = m_tabWidget;
    // Chains the tab order through the Preferences controls to Save and Cancel; the Features
    // controls, made later, are not in this chain.
    for (QWidget* next : std::initializer_list<QWidget*>{
             m_sliderQuality, m_chkNewApps, m_chkDesktop, m_chkTaskbar, m_chkWallpaper, m_chkVESK,
             m_chkInsScrBuildup, m_chkSetSesPass, m_chkAutoStartRec, m_Save, m_Cancel}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

void ProfileManagerWidget::buildPreferencesTab() {
    m_grpQuality = named(new QGroupBox(m_tabPreferences), "m_grpQuality");
    m_lblHSpeed = named(new QLabel(m_grpQuality), "m_lblHSpeed");
    m_lblHSpeed->setPixmap(QPixmap(QStringLiteral(":/images/decoration/circle_minus.png")));
    m_lblHSpeed->setScaledContents(true);
    // Five slider steps, 0 to 4, starting at 2; a profile's quality is set straight into it, and
    // writeEditor reads it back through valueAsPictureQuality.
    m_sliderQuality = named(new PictureQualitySlider(m_grpQuality), "m_sliderQuality");
    m_sliderQuality->setRange(0, 4);
    m_sliderQuality->setValue(2);
    m_sliderQuality->setTracking(true);
    m_sliderQuality->setTickPosition(QSlider::TicksBelow);
    m_sliderQuality->setTickInterval(1);
    m_sliderQuality->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal { width: 150px; height: 20px; border: none; "
                       "background: url(:/images/decoration/slider_groove.png) bottom no-repeat; }"
                       "QSlider::handle:horizontal { width: 20px; height: 22px; margin-top: -2px; "
                       "image: url(:/images/decoration/slider_handle.png); "
                       "subcontrol-origin: margin; subcontrol-position: top left; }"));
    m_lblHQuality = named(new QLabel(m_grpQuality), "m_lblHQuality");
    m_lblHQuality->setPixmap(QPixmap(QStringLiteral(":/images/decoration/circle_plus.png")));
    m_lblHQuality->setScaledContents(true);

    m_grpApplication = named(new QGroupBox(m_tabPreferences), "m_grpApplication");
    m_chkNewApps = named(new QCheckBox(m_grpApplication), "m_chkNewApps");
    m_chkDesktop = named(new QCheckBox(m_grpApplication), "m_chkDesktop");
    m_chkTaskbar = named(new QCheckBox(m_grpApplication), "m_chkTaskbar");
    m_chkWallpaper = named(new QCheckBox(m_grpApplication), "m_chkWallpaper");
    m_chkVESK = named(new QCheckBox(m_grpApplication), "m_chkVESK");

    m_grpConfiguration = named(new QGroupBox(m_tabPreferences), "m_grpConfiguration");
    m_chkInsScrBuildup = named(new QCheckBox(m_grpConfiguration), "m_chkInsScrBuildup");
    m_lblInsScrBuildup = named(new QLabel(m_grpConfiguration), "m_lblInsScrBuildup");
    m_chkSetSesPass = named(new QCheckBox(m_grpConfiguration), "m_chkSetSesPass");
    m_lblSetSesPass = named(new QLabel(m_grpConfiguration), "m_lblSetSesPass");
    m_chkAutoStartRec = named(new QCheckBox(m_grpConfiguration), "m_chkAutoStartRec");
    m_lblAutoStartRec = named(new QLabel(m_grpConfiguration), "m_lblAutoStartRec");
    for (QLabel* label : {m_lblInsScrBuildup, m_lblSetSesPass, m_lblAutoStartRec})
        label->setWordWrap(true);
}

// Places every fixed control in design units scaled by FormScale; the message frame takes the same
// place as the list frame and covers it when shown.
void ProfileManagerWidget::setupObjectsWithScaleFactorDPI() {
    const FormScale scale;
    originalHeight = scale.y(FORM_HEIGHT);
    setFixedHeight(originalHeight);
    setFixedWidth(scale.x(FORM_WIDTH));
    scale.placeTitle(m_frTitle, FORM_WIDTH, 23);
    // The list frame ends at design y 260, where the edit frame starts; the constructor derives
    // the list face's height from that top.
    scale.place(m_frameProfileList, 0, 24, 251, 236);
    scale.place(m_Profiles, 10, 6, 231, 198);
    scale.place(m_New, 10, 208, 22, 22);
    scale.place(m_Delete, 32, 208, 22, 22);
    scale.place(m_makeDefault, 54, 208, 22, 22);
    scale.place(m_Edit, 76, 208, 22, 22);
    scale.place(m_frameMFMessageBox, 0, 24, 251, 236);
    scale.place(m_MFMessageBox, 20, 80, 211, 51);
    m_MFMessageBox->setMinimumSize(scale.x(211), scale.y(51));
    // A fixed width makes the message wrap, so adjustSize in disableAllExceptMFMessageBox can only
    // change its height.
    m_MFMessageBox->setFixedWidth(m_MFMessageBox->width());
    scale.place(m_frameProfileEdit, 0, 260, 251, 511);
    scale.place(m_lblProfileName, 10, 4, 231, 16);
    scale.place(m_lineEditProfileName, 10, 23, 230, 20);
    scale.place(m_tabWidget, 10, 50, 231, 421);
    scale.place(m_Save, 10, 472, 90, 24);
    scale.place(m_Cancel, 100, 472, 90, 24);

    scale.place(m_grpQuality, 7, 8, 210, 61);
    scale.place(m_lblHSpeed, 8, 22, 16, 16);
    scale.place(m_sliderQuality, 30, 22, 150, 20);
    scale.place(m_lblHQuality, 185, 22, 16, 16);
    scale.place(m_grpApplication, 7, 78, 210, 131);
    // Application rows start at design y 24 and step 20: 24, 44, 64, 84, 104, the last ending at
    // 122 inside the group's 131.
    int y = 24;
    for (QCheckBox* box : {m_chkNewApps, m_chkDesktop, m_chkTaskbar, m_chkWallpaper, m_chkVESK}) {
        scale.place(box, 10, y, 190, 18);
        y += 20;
    }
    scale.place(m_grpConfiguration, 7, 218, 210, 91);
    // Configuration rows start at design y 13 and step 25: 13, 38, 63, the last ending at 88
    // inside the group's 91.
    y = 13;
    for (auto pair : {std::make_pair(m_chkInsScrBuildup, m_lblInsScrBuildup),
                      std::make_pair(m_chkSetSesPass, m_lblSetSesPass),
                      std::make_pair(m_chkAutoStartRec, m_lblAutoStartRec)}) {
        scale.place(pair.first, 10, y, 16, 25);
        scale.place(pair.second, 30, y, 170, 25);
        y += 25;
    }
    // The scaled height and first row top before any title change, the baseline
    // placeConfigurationRows grows from.
    configurationHeight = m_grpConfiguration->height();
    configurationTop = m_chkInsScrBuildup->y();

    // Every button's icon is sized to the make-default button, so all four draw at the same scaled
    // size whatever their pixmaps are.
    const QSize icon = m_makeDefault->size();
    const std::pair<QToolButton*, const char*> pictures[] = {
        {m_New, ":/images/scheduler/new.png"},
        {m_Delete, ":/images/scheduler/delete.png"},
        {m_makeDefault, ":/images/profiles/make_default.png"},
        {m_Edit, ":/images/scheduler/edit.png"}};
    for (const auto& picture : pictures) {
        picture.first->setIconSize(icon);
        picture.first->setIcon(
            QIcon(QPixmap(QLatin1String(picture.second))
                      .scaled(icon, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
}

QString ProfileManagerWidget::getBalloonConfigItem() {
    return ConfigurationManager::BalloonTooltips::ITEM_SHOW_PROFILE_MANAGER;
}

QString ProfileManagerWidget::getTranslatedText() {
    QString text = tr(BALLOON_TEXT_PROFILE_MANAGER);
    formatBalloonText(text);
    return text;
}

// The icon's side follows the horizontal DPI factor, truncated: 22 at a factor of 1, 33 at 1.5;
// [IMG_H] and [IMG_W] both get this one number.
void ProfileManagerWidget::formatBalloonText(QString& text) {
    const QString side = QString::number(int(22 * DPITools::getHScaleFactorDPI()));
    text.replace(QStringLiteral("[app_name]"), QObject::tr("Pandello+"));
    text.replace(QStringLiteral("[newline]"), QStringLiteral("<br/>"));
    text.replace(QStringLiteral("[icon1]"),
                 QStringLiteral("<img src=\":/images/scheduler/new.png\" height=\"[IMG_H]\" "
                                "width=\"[IMG_W]\" />")
                     .replace(QStringLiteral("[IMG_H]"), side)
                     .replace(QStringLiteral("[IMG_W]"), side));
}

// Sets every text in the current language, then re-places the rows that depend on the texts and
// rebuilds the balloon.
void ProfileManagerWidget::retranslate() {
    m_New->setToolTip(tr("New"));
    m_Delete->setToolTip(tr("Delete"));
    m_makeDefault->setToolTip(tr("Make Default"));
    m_Edit->setToolTip(tr("Edit"));
    // The link keeps its [url_pricing] placeholder here; disableAllExceptMFMessageBox sets the
    // text again with the address filled in.
    m_MFMessageBox->setText(tr("To enable this feature please <a href=\"[url_pricing]\">click "
                               "here</a> to choose a business plan."));
    m_lblProfileName->setText(tr("Profile Name"));
    m_tabWidget->setTabText(0, tr("Preferences"));
    m_tabWidget->setTabText(1, tr("Features"));
    m_Save->setText(tr("Save"));
    m_Cancel->setText(tr("Cancel"));
    Tools::setGroupTitle(m_grpQuality, tr("Picture Quality"));
    m_lblHSpeed->setToolTip(tr("Best speed"));
    m_lblHQuality->setToolTip(tr("Best quality"));
    Tools::setGroupTitle(m_grpApplication, tr("Application Selection"));
    m_chkNewApps->setText(tr("New Applications"));
    m_chkDesktop->setText(tr("Desktop"));
    m_chkTaskbar->setText(tr("Taskbar && System"));
    m_chkWallpaper->setText(tr("Wallpaper"));
    m_chkVESK->setText(QObject::tr("Pandello+"));
    // Runs after the application check boxes have their new texts, since the rows are placed from
    // the current controls.
    placeApplicationRows();
    Tools::setGroupTitle(m_grpConfiguration, tr("Configuration"));
    // Runs after the new group title is set and before the row labels change.
    placeConfigurationRows();
    m_lblInsScrBuildup->setText(tr("Instant screen build-up"));
    m_lblSetSesPass->setText(tr("Set session password"));
    m_lblAutoStartRec->setText(tr("Automatically start recording"));
    retranslateBalloon();
    retranslateFeatures();
    m_frTitle->setTitle(tr("Profile Manager"));
    // The standard profile's row shows its name in the language.
    for (int row = 0; row < m_Profiles->count(); ++row)
        if (m_Profiles->item(row)->data(StandardRole).toBool())
            m_Profiles->item(row)->setText(Profile::getStandardName());
}

// The first call stores the design geometry of the five rows, the group's height and the
// configuration group's place; each later call places the rows again from those, so shifts do not
// add up across language changes.
void ProfileManagerWidget::placeApplicationRows() {
    if (applicationDesigns.isEmpty()) {
        for (QWidget* box : std::initializer_list<QWidget*>{m_chkNewApps, m_chkDesktop,
                                                            m_chkTaskbar, m_chkWallpaper, m_chkVESK})
            applicationDesigns << qMakePair(box, box->geometry());
        applicationHeight = m_grpApplication->height();
        configurationDesignPos = m_configurationGroupPos;
    }
    // The application group grows by the extra height the rows need, and the configuration group
    // below moves down by the same amount.
    const int growth = ControlFit::placeColumn(applicationDesigns);
    m_grpApplication->resize(m_grpApplication->width(), applicationHeight + growth);
    if (configurationDesignPos.isNull())
        return;
    m_configurationGroupPos = configurationDesignPos + QPoint(0, growth);
    // While the application group is hidden, the configuration group sits in its place, so only
    // the stored position is updated.
    if (!m_grpApplication->isHidden())
        m_grpConfiguration->move(m_configurationGroupPos);
}

void ProfileManagerWidget::placeConfigurationRows() {
    // The rows start where the designer's smaller title ended; the group grows by as far as they
    // move.
    Tools::keepRowsBelowTitle(m_grpConfiguration, configurationTop,
                              {m_chkInsScrBuildup, m_lblInsScrBuildup, m_chkSetSesPass,
                               m_lblSetSesPass, m_chkAutoStartRec, m_lblAutoStartRec},
                              configurationShift);
    // The group grows from its design height by the shift the rows moved down.
    m_grpConfiguration->resize(m_grpConfiguration->width(),
                               configurationHeight + configurationShift);
}

// Each call makes a new balloon from the translated, formatted text.
void ProfileManagerWidget::retranslateBalloon() {
    setBalloon(new BalloonTooltip(getTranslatedText(), this, this));
}

void ProfileManagerWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    IPanelWidget::changeEvent(event);
}

// ---- The list ----

void ProfileManagerWidget::updateProfileList() {
    // The selection is remembered before the list is cleared; -1 means none was selected.
    const QSharedPointer<Profile> selected = configuration.getSelectedProfile();
    const int selectedId = selected ? selected->getID() : -1;
    m_Profiles->clear();
    QList<QSharedPointer<Profile>> profiles = configuration.getProfileList();
    // With no profiles every list button is disabled.
    setButtonsEnabled(!profiles.isEmpty());
    const int defaultId = getDefaultProfileId();
    Profile::sortProfiles(profiles, true);
    for (const QSharedPointer<Profile>& profile : profiles) {
        auto* item = new QListWidgetItem(
            profile->isStandard() ? Profile::getStandardName() : profile->getName(), m_Profiles);
        item->setData(Qt::UserRole, profile->getID());
        // The row carries the profile's id and whether it is the standard profile; the standard
        // profile shows the translated standard name instead of its stored name.
        item->setData(StandardRole, profile->isStandard());
    }
    // Puts the previous selection back, else the default profile; when neither id is in the list
    // no row is selected.
    selectProfile(selectedId >= 0 ? selectedId : defaultId);
    setDefaultProfileColor();
}

// Selects the first row whose id matches; nothing changes when no row does.
void ProfileManagerWidget::selectProfile(int id) {
    for (int row = 0; row < m_Profiles->count(); ++row)
        if (m_Profiles->item(row)->data(Qt::UserRole).toInt() == id) {
            m_Profiles->setCurrentRow(row);
            return;
        }
}

// Only the row whose id equals the default id is tinted; every other row is set to white.
void ProfileManagerWidget::setDefaultProfileColor() {
    const int defaultId = getDefaultProfileId();
    for (int row = 0; row < m_Profiles->count(); ++row) {
        QListWidgetItem* item = m_Profiles->item(row);
        item->setBackground(item->data(Qt::UserRole).toInt() == defaultId
                                ? QBrush(DEFAULT_PROFILE_COLOR)
                                : QBrush(Qt::white));
    }
}

// 0 when the configuration has no default profile.
int ProfileManagerWidget::getDefaultProfileId() {
    const QSharedPointer<Profile> profile = configuration.getDefaultProfile();
    return profile ? profile->getID() : 0;
}

QString ProfileManagerWidget::getDefaultProfileName() {
    const QSharedPointer<Profile> profile = configuration.getDefaultProfile();
    return profile ? profile->getName() : QString();
}

void ProfileManagerWidget::setButtonsEnabled(bool enabled) {
    for (QToolButton* button : {m_Delete, m_New, m_Edit, m_makeDefault})
        button->setEnabled(enabled);
}

// A locked profile can be neither deleted nor saved.
void ProfileManagerWidget::updateButtons(bool locked) {
    m_Delete->setEnabled(!locked);
    m_Save->setEnabled(!locked);
}

// Every descendant whose object name contains "m_frame" is enabled or disabled: the list, message
// and edit frames; the title's "m_frTitle" does not match.
void ProfileManagerWidget::disableAllExceptMFMessageBox(bool disable) {
    for (QWidget* child : findChildren<QWidget*>())
        if (child->objectName().contains(QLatin1String("m_frame")))
            child->setEnabled(!disable);
    // The message is set again with [url_pricing] filled in, and adjustSize gives it the height
    // its wrapped text needs.
    m_MFMessageBox->setText(tr("To enable this feature please <a href=\"[url_pricing]\">click "
                               "here</a> to choose a business plan.")
                                .replace(QStringLiteral("[url_pricing]"), pricingAddress()));
    m_MFMessageBox->adjustSize();
    handleEnableVisibleFrame(m_frameMFMessageBox, disable);
}

// ---- Faces ----

void ProfileManagerWidget::applyFaceHeight(int height) {
    // The height is stored even when it cannot be applied, so the next face switch starts from the
    // right values.
    originalHeight = height;
    currentHeight = height;
    // The height changes and is reported only while the panel is shown and not busy.
    if (!m_panel || !m_panel->isVisible() || m_panel->isProcessing())
        return;
    // The height the main window holds for the panel now, whatever was stored meanwhile.
    const int oldHeight = this->height();
    setFixedHeight(height);
    reportHeightChange(m_panel, oldHeight, height);
}

void ProfileManagerWidget::setListMode() {
    m_listMode = true;
    m_frameProfileList->show();
    m_frameProfileEdit->hide();
    // The edit frame goes back to its design top below the list, so the next setEditMode moves it
    // from a known place.
    m_frameProfileEdit->move(0, m_editTop);
    applyFaceHeight(m_listModeHeight);
}

void ProfileManagerWidget::setEditMode() {
    m_listMode = false;
    m_frameProfileList->hide();
    // The edit frame takes the hidden list's place, right under the title.
    m_frameProfileEdit->move(0, m_listTop);
    m_frameProfileEdit->show();
    m_tabWidget->setCurrentIndex(0);
    applyFaceHeight(m_editModeHeight);
}

// ---- Selection ----

void ProfileManagerWidget::onItemClicked(QListWidgetItem* item) {
    // Standard profiles cannot be deleted; a click also makes the row's profile the
    // configuration's selected one.
    if (!item)
        return;
    m_Delete->setEnabled(!item->data(StandardRole).toBool());
    configuration.setSelectedProfile(item->data(Qt::UserRole).toInt());
}

// Keeps Delete in step when the selection moves by keyboard; unlike a click, this does not change
// the configuration's selection.
void ProfileManagerWidget::onItemSelectionChanged() {
    if (QListWidgetItem* item = m_Profiles->currentItem())
        m_Delete->setEnabled(!item->data(StandardRole).toBool());
}

// ---- Create, edit, save ----

void ProfileManagerWidget::onBtnCreateProfile() {
    // After the editor is opened in create mode, the current row is cleared, so onBtnSaveProfile
    // finds no row and creates a new profile.
    onBtnEditProfile(true);
    m_Profiles->setCurrentItem(nullptr);
    m_lineEditProfileName->setFocus(Qt::OtherFocusReason);
    m_lineEditProfileName->selectAll();
}

void ProfileManagerWidget::onBtnEditProfile(bool createMode) {
    // A new profile starts with an editable empty name, all application rows on, all configuration
    // rows off, and every feature on; Save stays disabled until onProfileNameChanged sees a name.
    if (createMode) {
        m_editedProfile.clear();
        m_lineEditProfileName->setReadOnly(false);
        m_lineEditProfileName->clear();
        m_Save->setEnabled(false);
        for (QCheckBox* box : {m_chkNewApps, m_chkDesktop, m_chkTaskbar, m_chkWallpaper, m_chkVESK})
            box->setChecked(true);
        for (QCheckBox* box : {m_chkInsScrBuildup, m_chkSetSesPass, m_chkAutoStartRec})
            box->setChecked(false);
        updatePreferencesTabSettings(-1);
        updateFeaturesTabSettings(-1);
    } else if (QListWidgetItem* item = m_Profiles->currentItem()) {
        const int id = item->data(Qt::UserRole).toInt();
        const bool standard = item->data(StandardRole).toBool();
        m_editedProfile = configuration.findProfile(id);
        m_lineEditProfileName->setText(item->text());
        m_lineEditProfileName->setReadOnly(standard);
        updatePreferencesTabSettings(id);
        updateFeaturesTabSettings(id);
        m_Delete->setEnabled(!standard);
        m_Save->setEnabled(!m_lineEditProfileName->text().isEmpty());
    }
    setEditMode();
}

void ProfileManagerWidget::onProfileNameChanged(const QString& text) {
    m_Save->setEnabled(!text.isEmpty());
}

void ProfileManagerWidget::onBtnSaveProfile() {
    // The editor's own profile: a new one and a local standard one share id 0 until the
    // service answers, so the id alone would not tell them apart.
    QSharedPointer<Profile> profile;
    // With a current row the editor's own profile is used when one is open, else the stored
    // profile with the row's id; with no row, as after onBtnCreateProfile, a new profile is made
    // with the typed name.
    if (QListWidgetItem* item = m_Profiles->currentItem())
        profile = m_editedProfile ? m_editedProfile
                                  : configuration.findProfile(item->data(Qt::UserRole).toInt());
    if (!profile)
        profile = configuration.createNewProfile(m_lineEditProfileName->text(), false);
    // The whole editor is written into the profile before it is saved, then the list shows it
    // selected under the id it now has.
    writeEditor(*profile);
    configuration.saveProfile(profile);
    setListMode();
    selectProfile(profile->getID());
    m_editedProfile.clear();
}

// Saves the stored profile as it is, without reading the editor, then returns to the list with
// that id selected.
void ProfileManagerWidget::saveProfile(int id) {
    if (const QSharedPointer<Profile> profile = configuration.findProfile(id))
        configuration.saveProfile(profile);
    setListMode();
    selectProfile(id);
}

void ProfileManagerWidget::onBtnCancelProfileEdit() {
    m_editedProfile.clear();
    setListMode();
}

void ProfileManagerWidget::onBtnDeleteProfile() {
    QListWidgetItem* item = m_Profiles->currentItem();
    if (!item)
        return;
    // The question is parented to the main window when one exists; No is the default, and only Yes
    // deletes.
    QWidget* parent = MainWindow::exists() ? MainWindow::Instance().data() : nullptr;
    const QString text = tr("Are you sure you want to delete the profile: <profile>")
                             .replace(QStringLiteral("<profile>"), item->text());
    if (MessagePrompt::ask(parent, QObject::tr("Pandello+"), text, QMessageBox::Warning,
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
        configuration.deleteProfile(item->data(Qt::UserRole).toInt());
}

void ProfileManagerWidget::onBtnMakeDefault() {
    QListWidgetItem* item = m_Profiles->currentItem();
    if (!item)
        return;
    // The row's profile becomes both the default and the selected one; only the colors are
    // redrawn, the list is not rebuilt.
    const int id = item->data(Qt::UserRole).toInt();
    configuration.setDefaultProfile(id);
    configuration.setSelectedProfile(id);
    setDefaultProfileColor();
}

void ProfileManagerWidget::onBtnClose() {
    if (m_panel)
        m_panel->hidePanel();
}

// ---- The editor tabs ----

bool ProfileManagerWidget::permitted(int feature) const {
    // The feature number indexes the account's granted flags directly.
    return configuration.getPermissions().granted[feature];
}

void ProfileManagerWidget::updateAppSelectionTab(bool visible) {
    m_grpApplication->setVisible(visible);
    // Without application selection, the configuration group moves up into the hidden application
    // group's place.
    m_grpConfiguration->move(visible ? m_configurationGroupPos : m_applicationGroupPos);
}

void ProfileManagerWidget::updatePreferencesTabSettings(int id) {
    // The application group's visibility follows the permission on every fill.
    updateAppSelectionTab(permitted(Permissions::APPLICATION_SELECTION));
    const QSharedPointer<Profile> profile = configuration.findProfile(id);
    // A negative id or an unknown profile gives the new-profile defaults: quality 3, application
    // rows on, configuration rows off.
    if (id >= 0 && profile) {
        const ApplicationSelectionPreferences* apps = profile->getApplicationSelectionPreferences();
        const ProfileConfigurationPreferences* config =
            profile->getProfileConfigurationPreferences();
        m_sliderQuality->setValue(profile->getPictureQuality());
        m_chkNewApps->setChecked(apps->showNewApps());
        m_chkDesktop->setChecked(apps->isDesktopVisible());
        m_chkTaskbar->setChecked(apps->areTaskbarAndSystemVisible());
        m_chkWallpaper->setChecked(apps->isWallpaperVisible());
        m_chkVESK->setChecked(apps->isCorvantaVisible());
        m_chkInsScrBuildup->setChecked(config->isInstantScreenBuildupEnabled());
        m_chkSetSesPass->setChecked(config->isSessionPasswordEnabled());
        m_chkAutoStartRec->setChecked(config->isAutomaticallyStartRecordingEnabled());
    } else {
        m_sliderQuality->setValue(kDefaultPictureQuality);
        for (QCheckBox* box : {m_chkNewApps, m_chkDesktop, m_chkTaskbar, m_chkWallpaper, m_chkVESK})
            box->setChecked(true);
        for (QCheckBox* box : {m_chkInsScrBuildup, m_chkSetSesPass, m_chkAutoStartRec})
            box->setChecked(false);
    }
    // The quality and direction groups are disabled, not removed, when their permissions are
    // missing; the direction group only when it exists.
    m_grpQuality->setEnabled(permitted(Permissions::SPEED_CONTROL));
    if (m_layoutDirection && m_grpDirection)
        m_grpDirection->setEnabled(permitted(Permissions::INITIAL_VIEWING_DIRECTION));
}

// The Presenter group exists when any of its four permitted features does; its Notifications row
// needs no permission.
bool ProfileManagerWidget::hasGroup_Presenter() const {
    return permitted(Permissions::FILE_TRANSFER) || permitted(Permissions::WHITEBOARD) ||
           permitted(Permissions::RECORD) || permitted(Permissions::CHAT);
}

// The Viewer group exists when any of its three permitted features does; its Participant List and
// Notifications rows need no permission.
bool ProfileManagerWidget::hasGroup_Viewer() const {
    return permitted(Permissions::FILE_TRANSFER) || permitted(Permissions::RECORD) ||
           permitted(Permissions::POINTER);
}

bool ProfileManagerWidget::hasGroup_InitialViewingDirection() const {
    return permitted(Permissions::INITIAL_VIEWING_DIRECTION);
}

// A group starts at the scaled height of its title and frame alone; each row added later raises
// its fixed height.
QGroupBox* ProfileManagerWidget::newFeatureGroup(const QString& title) {
    auto* group = new QGroupBox(title, m_tabFeatures);
    group->setFixedHeight(FormScale().y(kNewFeatureGroupHeight));
    return group;
}

namespace {

// Margins of 6 at the sides and 2 at top and bottom (kFeatureMargin 2), with no space between
// rows.
template <typename Layout> Layout* tightLayout(Layout* layout) {
    layout->setContentsMargins(3 * kFeatureMargin, kFeatureMargin, 3 * kFeatureMargin,
                               kFeatureMargin);
    layout->setSpacing(0);
    return layout;
}

} // namespace

// Deletes the group with its children and nulls the group and every listed control pointer, so the
// next fill builds them again instead of using deleted widgets.
void ProfileManagerWidget::removeGroup(QGroupBox*& group,
                                       std::initializer_list<QWidget**> controls) {
    if (!group)
        return;
    if (m_layoutFeatures)
        m_layoutFeatures->removeWidget(group);
    delete group;
    group = nullptr;
    for (QWidget** control : controls)
        *control = nullptr;
}

void ProfileManagerWidget::updateFeaturesTabSettings(int id) {
    // With no profile, every feature check box starts checked and the direction starts at 0, Show.
    const QSharedPointer<Profile> profile = id >= 0 ? configuration.findProfile(id) : nullptr;

    if (hasGroup_Presenter()) {
        // The group and its layout are made once; later fills only add, remove or update its rows.
        if (!m_grpPresenter) {
            m_grpPresenter = named(newFeatureGroup(tr("Presenter")), "m_grpPresenter");
            m_layoutPresenter = tightLayout(new QVBoxLayout(m_grpPresenter));
        }
        const PresenterFeatures* values = profile ? profile->getPresenterFeatures() : nullptr;
        const auto value = [&](bool (PresenterFeatures::*get)() const) {
            return values ? (values->*get)() : true;
        };
        addRemoveSettingCheckBox(tr("File Transfer"), m_chkPresenterFileTransfer, m_grpPresenter,
                                 permitted(Permissions::FILE_TRANSFER),
                                 value(&PresenterFeatures::isFileTransferAllowed));
        addRemoveSettingCheckBox(tr("Whiteboard"), m_chkPresenterWhiteboard, m_grpPresenter,
                                 permitted(Permissions::WHITEBOARD),
                                 value(&PresenterFeatures::isWhiteboardAllowed));
        addRemoveSettingCheckBox(tr("Recording"), m_chkPresenterRecording, m_grpPresenter,
                                 permitted(Permissions::RECORD),
                                 value(&PresenterFeatures::isRecordingAllowed));
        addRemoveSettingCheckBox(tr("Notifications"), m_chkPresenterNotifications, m_grpPresenter,
                                 true, value(&PresenterFeatures::areNotificationsAllowed));
        addRemoveSettingCheckBox(tr("Chat"), m_chkPresenterChat, m_grpPresenter,
                                 permitted(Permissions::CHAT),
                                 value(&PresenterFeatures::isChatAllowed));
    } else {
        // The layout belongs to the group and goes with it, so only the pointer is cleared.
        m_layoutPresenter = nullptr;
        removeGroup(m_grpPresenter, {reinterpret_cast<QWidget**>(&m_chkPresenterFileTransfer),
                                     reinterpret_cast<QWidget**>(&m_chkPresenterWhiteboard),
                                     reinterpret_cast<QWidget**>(&m_chkPresenterRecording),
                                     reinterpret_cast<QWidget**>(&m_chkPresenterNotifications),
                                     reinterpret_cast<QWidget**>(&m_chkPresenterChat)});
    }

    if (hasGroup_Viewer()) {
        if (!m_grpViewer) {
            m_grpViewer = named(newFeatureGroup(tr("Viewer")), "m_grpViewer");
            m_layoutViewer = tightLayout(new QVBoxLayout(m_grpViewer));
        }
        const ViewerFeatures* values = profile ? profile->getViewerFeatures() : nullptr;
        const auto value = [&](bool (ViewerFeatures::*get)() const) {
            return values ? (values->*get)() : true;
        };
        addRemoveSettingCheckBox(tr("File Transfer"), m_chkViewerFileTransfer, m_grpViewer,
                                 permitted(Permissions::FILE_TRANSFER),
                                 value(&ViewerFeatures::isFileTransferAllowed));
        addRemoveSettingCheckBox(tr("Participant List"), m_chkViewerParticipantList, m_grpViewer,
                                 true, value(&ViewerFeatures::isParticipantListAllowed));
        addRemoveSettingCheckBox(tr("Recording"), m_chkViewerRecording, m_grpViewer,
                                 permitted(Permissions::RECORD),
                                 value(&ViewerFeatures::isRecordingAllowed));
        addRemoveSettingCheckBox(tr("Notifications"), m_chkViewerNotifications, m_grpViewer, true,
                                 value(&ViewerFeatures::areNotificationsAllowed));
        addRemoveSettingCheckBox(tr("Pointer"), m_chkViewerPointer, m_grpViewer,
                                 permitted(Permissions::POINTER),
                                 value(&ViewerFeatures::isPointerAllowed));
    } else {
        m_layoutViewer = nullptr;
        removeGroup(m_grpViewer, {reinterpret_cast<QWidget**>(&m_chkViewerFileTransfer),
                                  reinterpret_cast<QWidget**>(&m_chkViewerParticipantList),
                                  reinterpret_cast<QWidget**>(&m_chkViewerRecording),
                                  reinterpret_cast<QWidget**>(&m_chkViewerNotifications),
                                  reinterpret_cast<QWidget**>(&m_chkViewerPointer)});
    }

    // The direction radios share one exclusive button group, so exactly one of the four can be
    // checked at a time.
    if (hasGroup_InitialViewingDirection()) {
        if (!m_grpDirection) {
            m_grpDirection =
                named(newFeatureGroup(tr("Initial Viewing Direction")), "m_grpDirection");
            // The form layout has no owner until setLayout below, so rows added on the first fill
            // get the group as parent only then.
            m_layoutDirection = tightLayout(new QFormLayout);
            m_directionButtons = new QButtonGroup(this);
            m_directionButtons->setExclusive(true);
        }
        // The stored direction picks the radio: 0 Show, 1 View, 2 View & Control, 3 Set at Session
        // Start.
        const int direction = profile ? profile->getInitialViewingDirection() : 0;
        addRemoveSettingRadioBox(tr("Show"), m_radioShow, m_lblShow, m_directionButtons,
                                 m_grpDirection, m_layoutDirection, true, direction == 0);
        addRemoveSettingRadioBox(tr("View"), m_radioView, m_lblView, m_directionButtons,
                                 m_grpDirection, m_layoutDirection, true, direction == 1);
        addRemoveSettingRadioBox(tr("View && Control"), m_radioViewControl, m_lblViewControl,
                                 m_directionButtons, m_grpDirection, m_layoutDirection, true,
                                 direction == 2);
        addRemoveSettingRadioBox(tr("Set at Session Start"), m_radioSetAtStart, m_lblSetAtStart,
                                 m_directionButtons, m_grpDirection, m_layoutDirection, true,
                                 direction == 3);
        if (m_grpDirection->layout() != m_layoutDirection)
            m_grpDirection->setLayout(m_layoutDirection);
    } else if (m_grpDirection) {
        // The button group is a child of this widget, not of the group box, so it is deleted by
        // hand.
        delete m_directionButtons;
        m_directionButtons = nullptr;
        m_layoutDirection = nullptr;
        removeGroup(m_grpDirection, {reinterpret_cast<QWidget**>(&m_radioShow),
                                     reinterpret_cast<QWidget**>(&m_radioView),
                                     reinterpret_cast<QWidget**>(&m_radioViewControl),
                                     reinterpret_cast<QWidget**>(&m_radioSetAtStart),
                                     reinterpret_cast<QWidget**>(&m_lblShow),
                                     reinterpret_cast<QWidget**>(&m_lblView),
                                     reinterpret_cast<QWidget**>(&m_lblViewControl),
                                     reinterpret_cast<QWidget**>(&m_lblSetAtStart)});
    }

    // The tab's layout is made on the first fill, with a stretching spacer at the end that keeps
    // the groups at the top.
    if (!m_layoutFeatures) {
        m_layoutFeatures = new QVBoxLayout(m_tabFeatures);
        m_layoutFeatures->setContentsMargins(kFeatureMargin, kFeatureMargin, kFeatureMargin,
                                             kFeatureMargin);
        m_layoutFeatures->setSpacing(kFeatureMargin);
        m_featuresSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
        m_layoutFeatures->addItem(m_featuresSpacer);
    }
    placeGroups();
}

void ProfileManagerWidget::placeGroups() {
    // Inserts each group not yet in the layout at its place among the existing ones, before the
    // spacer. Example: with Presenter and Direction placed at 0 and 1, a newly permitted Viewer
    // goes in at 1, between them.
    int place = 0;
    for (QGroupBox* group : {m_grpPresenter, m_grpViewer, m_grpDirection}) {
        if (!group)
            continue;
        if (m_layoutFeatures->indexOf(group) < 0)
            m_layoutFeatures->insertWidget(place, group);
        ++place;
    }
}

void ProfileManagerWidget::addRemoveSettingCheckBox(const QString& text, QCheckBox*& box,
                                                    QGroupBox* group, bool present, bool checked) {
    if (!group)
        return;
    // The group's fixed height follows its rows: a new box adds its height and a removed one takes
    // it off. Example: at scale 1 a Presenter group with all five boxes is 24 + 5 × 20 = 124 high.
    int height = group->height();
    if (present) {
        if (!box) {
            box = new QCheckBox(text, group);
            box->setFixedHeight(FormScale().y(kCheckBoxHeight));
            if (group->layout())
                group->layout()->addWidget(box);
            height += box->height();
        }
        // An existing box keeps its place and gets the new state and text.
        box->setChecked(checked);
        box->setText(text);
    } else if (box) {
        height -= box->height();
        delete box;
        box = nullptr;
    }
    group->setFixedHeight(height);
}

void ProfileManagerWidget::addRemoveSettingRadioBox(const QString& text, QRadioButton*& radio,
                                                    QLabel*& label, QButtonGroup* buttons,
                                                    QGroupBox* group, QFormLayout* layout,
                                                    bool present, bool checked) {
    // Does nothing until the button group and the group box exist.
    if (!buttons || !group)
        return;
    const FormScale scale;
    int height = group->height();
    if (present) {
        if (!radio) {
            radio = new QRadioButton;
            radio->setFixedSize(scale.x(kRadioWidth), scale.y(kRadioHeight));
            label = new QLabel(text);
            label->setFixedSize(scale.x(kRadioLabelWidth), scale.y(kRadioHeight));
            // The label carries the text so it can wrap within its fixed width; the radio has
            // none. Example: four rows at scale 1 make the group 24 + 4 × 25 = 124 high.
            label->setProperty("wordWrap", true);
            layout->addRow(radio, label);
            buttons->addButton(radio);
            height += label->height();
        }
        // The source texts use "&&" as check boxes do; the label is given a single "&".
        label->setText(QString(text).replace(QStringLiteral("&&"), QStringLiteral("&")));
        radio->setChecked(checked);
        radio->setText(QString());
    } else if (radio) {
        // The radio's height is taken off; it equals the label's, as both are fixed to the same
        // scaled row height.
        height -= radio->height();
        delete radio;
        delete label;
        radio = nullptr;
        label = nullptr;
    }
    group->setFixedHeight(height);
}

// Only features that exist get new texts; removed ones are rebuilt with current texts when
// permitted again.
void ProfileManagerWidget::retranslateFeatures() {
    // Laid out, these boxes are as wide as their titles ask.
    if (m_grpViewer)
        m_grpViewer->setTitle(tr("Viewer"));
    if (m_grpPresenter)
        m_grpPresenter->setTitle(tr("Presenter"));
    if (m_grpDirection)
        m_grpDirection->setTitle(tr("Initial Viewing Direction"));
    // The boxes and labels are made with their texts when the permissions first allow them;
    // a language change while they stand reaches them only here.
    const std::pair<QCheckBox*, QString> boxes[] = {
        {m_chkPresenterFileTransfer, tr("File Transfer")},
        {m_chkPresenterWhiteboard, tr("Whiteboard")},
        {m_chkPresenterRecording, tr("Recording")},
        {m_chkPresenterNotifications, tr("Notifications")},
        {m_chkPresenterChat, tr("Chat")},
        {m_chkViewerFileTransfer, tr("File Transfer")},
        {m_chkViewerParticipantList, tr("Participant List")},
        {m_chkViewerRecording, tr("Recording")},
        {m_chkViewerNotifications, tr("Notifications")},
        {m_chkViewerPointer, tr("Pointer")},
    };
    for (const auto& [box, text] : boxes)
        if (box)
            box->setText(text);
    const std::pair<QLabel*, QString> directions[] = {
        {m_lblShow, tr("Show")},
        {m_lblView, tr("View")},
        {m_lblViewControl, tr("View && Control")},
        {m_lblSetAtStart, tr("Set at Session Start")},
    };
    for (const auto& [label, text] : directions)
        if (label)
            label->setText(QString(text).replace(QStringLiteral("&&"), QStringLiteral("&")));
}

// Writes the editor into the stored profile with that id without saving it; an unknown id changes
// nothing.
void ProfileManagerWidget::updateProfile(int id) {
    if (const QSharedPointer<Profile> profile = configuration.findProfile(id))
        writeEditor(*profile);
}

void ProfileManagerWidget::writeEditor(Profile& profile) {
    // The name, quality and every preference row are written as shown, whichever profile the
    // editor was filled from.
    profile.setName(m_lineEditProfileName->text());
    profile.setPictureQuality(m_sliderQuality->valueAsPictureQuality());
    ApplicationSelectionPreferences* apps = profile.getApplicationSelectionPreferences();
    apps->setShowNewApps(m_chkNewApps->isChecked());
    apps->setDesktopIsVisible(m_chkDesktop->isChecked());
    apps->setTaskbarAndSystemAreVisible(m_chkTaskbar->isChecked());
    apps->setWallpaperIsVisible(m_chkWallpaper->isChecked());
    apps->setCorvantaIsVisible(m_chkVESK->isChecked());
    ProfileConfigurationPreferences* config = profile.getProfileConfigurationPreferences();
    config->setInstantScreenBuildupEnabled(m_chkInsScrBuildup->isChecked());
    config->setSessionPasswordIsEnabled(m_chkSetSesPass->isChecked());
    config->setAutomaticallyStartRecordingIsEnabled(m_chkAutoStartRec->isChecked());
    PresenterFeatures* presenter = profile.getPresenterFeatures();
    // A removed feature check box writes false through boxChecked.
    presenter->setFileTransferIsAllowed(boxChecked(m_chkPresenterFileTransfer));
    presenter->setWhiteboardIsAllowed(boxChecked(m_chkPresenterWhiteboard));
    presenter->setRecordingIsAllowed(boxChecked(m_chkPresenterRecording));
    presenter->setNotificationsAreAllowed(boxChecked(m_chkPresenterNotifications));
    presenter->setChatIsAllowed(boxChecked(m_chkPresenterChat));
    ViewerFeatures* viewer = profile.getViewerFeatures();
    viewer->setFileTransferIsAllowed(boxChecked(m_chkViewerFileTransfer));
    viewer->setParticipantListIsAllowed(boxChecked(m_chkViewerParticipantList));
    viewer->setRecordingIsAllowed(boxChecked(m_chkViewerRecording));
    viewer->setNotificationsAreAllowed(boxChecked(m_chkViewerNotifications));
    viewer->setPointerIsAllowed(boxChecked(m_chkViewerPointer));
    // The last checked radio decides the direction; with no direction group the profile's
    // direction is left as it was.
    const QRadioButton* radios[] = {m_radioShow, m_radioView, m_radioViewControl,
                                    m_radioSetAtStart};
    for (int direction = 0; direction < 4; ++direction)
        if (radios[direction] && radios[direction]->isChecked())
            profile.setInitialViewingDirection(direction);
}
