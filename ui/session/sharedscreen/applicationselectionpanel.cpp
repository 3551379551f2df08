/*
 * Builds the presenter's back-monitor panel: a fixed-size form placed through FormScale, of which
 * only the title, the live preview and, with two or more captured monitors, the monitor boxes stay
 * visible. While shown, the widget is registered as the curtain manager's event listener; its item
 * callbacks keep the hidden application list in step by row index, and list clicks turn rows into
 * curtain flags through CurtainServices. Preview frames arrive on a capture thread in
 * onPreviewUpdated, are reduced there to the preview's width and posted to the GUI thread one at a
 * time, where updatePreview resizes the preview, moves the monitor boxes and reports the panel's
 * new height. ApplicationSelectionPanel creates the widget lazily and offers it only to a
 * presenter in an allowed application state whose account enables the feature.
 */
#include "ui/session/sharedscreen/applicationselectionpanel.h"

#include "codec/videoframe.h"
#include "config/configurationmanager.h"
#include "config/sessionsettings.h"
#include "config/userfeatures.h"
#include "model/texttemplates.h"
#include "platform/screenlayout.h"
#include "presenter/desktopmonitor.h"
#include "ui/session/sharedscreen/curtainservices.h"
#include "ui/session/sessionpanelshost.h"
#include "ui/shell/balloontooltip.h"
#include "ui/shell/formscale.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/paneltitle.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

// QT_TR_NOOP only marks the text for translation; getTranslatedText translates it at use and turns
// each [newline] marker into <br/>.
const char* const ApplicationSelectionWidget::BALLOON_TEXT_APPLICATION_SELECTION = QT_TR_NOOP(
    "With the application selection feature, you can select which application windows you would "
    "like to show or hide.[newline][newline]Simply uncheck the application windows that you would "
    "like to hide. [newline][newline]The preview window will show exactly how your participants "
    "will see your screen.[newline][newline]");

namespace {

// Design size in unscaled units; setupForm scales it through FormScale.
constexpr int kSelectionFormWidth = 250;
constexpr int kSelectionFormHeight = 433;
// Column 0 of each row keeps the curtain's item id under this role.
constexpr int kRowIdRole = Qt::UserRole;
// More rows than the fixed ones: further items go in right after them, newest first.
constexpr int kFixedRows = 5;

// The object name matters: disableAllExceptMFMessageBox picks the frames whose names contain
// "m_frame".
template <typename Widget> Widget* make(QWidget* parent, const char* name) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Each lookup asks CurtainServices for the current set; a service left unset yields null, and
// callers then skip the curtain or monitor work.
CurtainManager* curtain() {
    const auto services = CurtainServices::current();
    return services->curtainManager ? services->curtainManager() : nullptr;
}

DesktopMonitor* desktopMonitor() {
    const auto services = CurtainServices::current();
    return services->desktopMonitor ? services->desktopMonitor() : nullptr;
}

// A call is dropped when the service is not installed.
void setCurtainFlag(int index, bool on) {
    const auto services = CurtainServices::current();
    if (services->setCurtainFlag)
        services->setCurtainFlag(index, on);
}

void setControllerColour(const QColor& colour) {
    const auto services = CurtainServices::current();
    if (services->setCurtainColor)
        services->setCurtainColor(colour);
}

// The colour of a 0xRRGGBB value, opaque; -1 (no colour kept) is white.
QColor colourOf(int rgb) {
    // Only an opaque alpha byte is ORed in: 0x3366CC becomes 0xFF3366CC.
    return QColor::fromRgb(QRgb(unsigned(rgb) | 0xFF000000u));
}

} // namespace

// ---- The widget ----

ApplicationSelectionWidget::ApplicationSelectionWidget(QSharedPointer<Panel> panel,
                                                       QWidget* parent)
    : IPanelWidget(parent), m_panel(std::move(panel)) {
    // setupForm must run first, because every step below uses the children it creates.
    setupForm();

    setBalloon(new BalloonTooltip(getTranslatedText(), this, this));
    retranslate();
    m_treeApplications->clear();
    // Stays false until showEvent; isVisible reports it to the curtain from any thread.
    m_isShown = false;
    connect(m_btnShowAll, &QPushButton::clicked, this, &ApplicationSelectionWidget::onBtnShowAll);
    connect(m_btnHideAll, &QPushButton::clicked, this, &ApplicationSelectionWidget::onBtnHideAll);
    connect(m_btnColor, &QPushButton::clicked, this, &ApplicationSelectionWidget::onBtnColor);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &ApplicationSelectionWidget::onBtnClose);
    // m_panel is null when no main window existed at creation; rolling is then not connected, and
    // applyHeight skips all reporting.
    if (m_panel)
        connect(m_frTitle, &PanelTitle::btnRollPanel, m_panel.data(), &Panel::onBtnRollPanel);
    connect(m_treeApplications, &QTreeWidget::itemClicked, this,
            &ApplicationSelectionWidget::OnListCheckBoxChecked);

    // Gap between the title's bottom and the list's top; every full height below is computed as a
    // bottom edge plus this gap.
    m_titleGap = m_treeApplications->y() - m_frTitle->geometry().bottom();

    // The preview takes the primary screen's shape.
    m_previewRect = m_grPreview->geometry();
    // Example at scale 1: width 230 and a 1920x1080 primary screen give int(230 / 1.7778) = 129
    // instead of the form's 170; an empty geometry keeps 170.
    const QRect primary = platform::ScreenLayout::instance()->screenGeometry(-1);
    const int width = m_previewRect.width();
    int height = m_grPreview->height();
    if (primary.width() > 0 && primary.height() > 0)
        height = int(width / (double(primary.width()) / primary.height()));
    const int formHeight = m_grPreview->height();
    m_grPreview->resize(width, height);
    m_previewHeight = height;
    m_previewWidth = width;
    // The full height follows the preview's change: with the example above it shrinks by 41, and
    // the monitor boxes rise by 41.
    setOriginalHeight(getOriginalHeight() + height - formHeight);
    setFixedHeight(getOriginalHeight());
    moveMonitorBoxes(height - formHeight);

    QCheckBox* const boxes[] = {m_chkbPrimary, m_chkbSecondary, m_chkbThird, m_chkbFourth};
    for (int i = 0; i < 4; ++i) {
        // The mapper turns each box's click into its 1-based monitor number, 1 to 4, for
        // DesktopMonitor::onCapturingChanged.
        connect(boxes[i], &QCheckBox::clicked, &m_monitorMapper,
                static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map));
        m_monitorMapper.setMapping(boxes[i], i + 1);
    }
    // Only a desktop monitor present at construction is connected; one appearing later gets no box
    // clicks.
    if (DesktopMonitor* monitor = desktopMonitor())
        connect(&m_monitorMapper, &QSignalMapper::mappedInt, monitor,
                &DesktopMonitor::onCapturingChanged);
    connect(platform::ScreenLayout::instance().data(), &platform::ScreenLayout::screenCountChanged,
            this, &ApplicationSelectionWidget::onScreenCountChanged, Qt::QueuedConnection);

    // The notice stays hidden until disableAllExceptMFMessageBox shows it.
    m_frameMFMessageBox->hide();

    // The list is not offered here: the preview takes its place, and the monitor boxes follow
    // it up, so no empty band is left where the list was.
    m_titleGap = m_treeApplications->y() - m_frTitle->geometry().bottom();
    // Rise from the list's top to the preview's top; at scale 1 that is 217 - 29 = 188, by which
    // the preview and boxes move up.
    const int rise = m_grPreview->y() - m_treeApplications->y();
    m_grPreview->move(m_treeApplications->pos());
    moveMonitorBoxes(-rise);
    setOriginalHeight(m_titleGap + m_grPreview->geometry().bottom());
    setFixedHeight(getOriginalHeight());

    // All four monitor boxes are hidden too; updateMonitorCheckboxes shows them again only when
    // more than one monitor is captured.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             m_treeApplications, m_btnShowAll, m_btnHideAll, m_btnColor, m_chkbPrimary,
             m_chkbSecondary, m_chkbThird, m_chkbFourth})
        hidden->hide();
    // The widget is made when the panel first shows, often after the session began: the boxes
    // are offered from the start, not only at the controller's next call.
    updateMonitorCheckboxes();
    // applyHeight sets the current height only while the panel is visible, so the fixed height is
    // applied here whatever the panel's state.
    setFixedHeight(getOriginalHeight());
}

ApplicationSelectionWidget::~ApplicationSelectionWidget() {
    // A capture thread may be inside onPreviewUpdated: removal waits for it.
    if (CurtainManager* manager = curtain())
        manager->removeEventListener(this);
}

void ApplicationSelectionWidget::setupForm() {
    setObjectName(QStringLiteral("ApplicationSelectionWndClass"));
    m_frameAppSelection = make<QFrame>(this, "m_frameAppSelection");
    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_frameMFMessageBox = make<QFrame>(this, "m_frameMFMessageBox");
    m_MFMessageBox = make<QLabel>(m_frameMFMessageBox, "m_MFMessageBox");
    for (QFrame* frame : {static_cast<QFrame*>(m_frTitle), m_frameMFMessageBox,
                          m_frameAppSelection}) {
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
    }
    m_MFMessageBox->setTextFormat(Qt::RichText);
    m_MFMessageBox->setWordWrap(true);

    // List, buttons, preview and boxes are children of m_frameAppSelection: their positions are
    // relative to it, and disabling the frame disables them all.
    QWidget* content = m_frameAppSelection;
    m_treeApplications = make<QTreeWidget>(content, "m_treeApplications");
    m_treeApplications->setColumnCount(2);
    m_treeApplications->setHeaderHidden(true);
    m_treeApplications->header()->setDefaultSectionSize(50);
    m_treeApplications->header()->setMinimumSectionSize(25);
    m_treeApplications->setRootIsDecorated(false);
    m_treeApplications->setExpandsOnDoubleClick(false);
    m_treeApplications->setSelectionMode(QAbstractItemView::SingleSelection);
    m_treeApplications->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeApplications->setContextMenuPolicy(Qt::NoContextMenu);
    m_treeApplications->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_treeApplications->setDropIndicatorShown(false);
    m_btnShowAll = make<QPushButton>(content, "m_btnShowAll");
    m_btnHideAll = make<QPushButton>(content, "m_btnHideAll");
    m_btnColor = make<QPushButton>(content, "m_btnColor");
    m_grPreview = new PausablePreview(content);
    m_grPreview->setObjectName(QStringLiteral("m_grPreview"));
    m_grPreview->setAutoFillBackground(false);
    m_grPreview->setScaledContents(false);
    m_grPreview->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_grPreview->setMargin(0);
    m_chkbPrimary = make<QCheckBox>(content, "m_chkbPrimary");
    m_chkbSecondary = make<QCheckBox>(content, "m_chkbSecondary");
    m_chkbThird = make<QCheckBox>(content, "m_chkbThird");
    m_chkbFourth = make<QCheckBox>(content, "m_chkbFourth");
    // Only the first box starts checked; updateMonitorCheckboxes overwrites every shown box from
    // the capture state.
    m_chkbPrimary->setChecked(true);
    for (QCheckBox* box : {m_chkbPrimary, m_chkbSecondary, m_chkbThird, m_chkbFourth}) {
        QFont font = box->font();
        font.setPointSize(9);
        box->setFont(font);
    }
    setTabOrder(m_treeApplications, m_btnShowAll);
    setTabOrder(m_btnShowAll, m_btnHideAll);
    setTabOrder(m_btnHideAll, m_btnColor);
    setTabOrder(m_btnColor, m_chkbPrimary);
    setTabOrder(m_chkbPrimary, m_chkbSecondary);
    setTabOrder(m_chkbSecondary, m_chkbThird);
    setTabOrder(m_chkbThird, m_chkbFourth);

    const FormScale scale;
    // The initial original height is the scaled form height; the constructor then adjusts it for
    // the preview and for the missing list.
    setFixedSize(scale.x(kSelectionFormWidth), scale.y(kSelectionFormHeight));
    setOriginalHeight(height());
    m_frTitle->move(0, 0);
    scale.placeTitle(m_frTitle, kSelectionFormWidth, 23);
    labelHeight = m_frTitle->height();
    scale.place(m_frameAppSelection, 0, 0, kSelectionFormWidth, kSelectionFormHeight);
    // The notice frame covers the whole form below the 23-unit title.
    scale.place(m_frameMFMessageBox, 0, 23, kSelectionFormWidth, 410);
    scale.place(m_MFMessageBox, 20, 80, 211, 51);
    // With the width fixed and word wrap on, adjustSize in disableAllExceptMFMessageBox grows the
    // label only in height.
    m_MFMessageBox->setFixedWidth(m_MFMessageBox->width());
    scale.place(m_treeApplications, 10, 29, 230, 156);
    scale.place(m_btnShowAll, 10, 190, 16, 16);
    scale.place(m_btnHideAll, 30, 190, 16, 16);
    scale.place(m_btnColor, 220, 190, 16, 16);
    scale.place(m_grPreview, 10, 217, 230, 170);
    scale.place(m_chkbPrimary, 20, 391, 110, 20);
    scale.place(m_chkbSecondary, 140, 391, 110, 20);
    scale.place(m_chkbThird, 20, 411, 110, 20);
    scale.place(m_chkbFourth, 140, 411, 110, 20);
    // Every icon is scaled to the first button's size, ignoring its aspect; all three buttons are
    // placed at 16x16.
    const QSize iconSize = m_btnShowAll->size();
    const struct {
        QPushButton* button;
        const char* image;
    } icons[] = {{m_btnShowAll, ":/images/app_sel/showAll.png"},
                 {m_btnHideAll, ":/images/app_sel/hideall.png"},
                 {m_btnColor, ":/images/app_sel/set_color.png"}};
    for (const auto& icon : icons) {
        icon.button->setIconSize(iconSize);
        icon.button->setIcon(QIcon(QPixmap(QLatin1String(icon.image))
                                       .scaled(iconSize, Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation)));
    }
    m_treeApplications->setColumnWidth(0, scale.y(m_treeApplications->columnWidth(0)));
    // The title over the content, the notice over both.
    m_frTitle->raise();
    m_frameMFMessageBox->raise();
}

void ApplicationSelectionWidget::retranslate() {
    // The colour button's style sheet carries the chosen curtain colour; it is read first and set
    // back unchanged.
    const QString colourStyle = m_btnColor->styleSheet();
    // Monitor labels are translated in the "ApplicationSelectionWndClass" context, which matches
    // the widget's object name rather than tr's class context.
    m_chkbPrimary->setText(
        QCoreApplication::translate("ApplicationSelectionWndClass", "Monitor 1"));
    m_chkbSecondary->setText(
        QCoreApplication::translate("ApplicationSelectionWndClass", "Monitor 2"));
    m_chkbThird->setText(
        QCoreApplication::translate("ApplicationSelectionWndClass", "Monitor 3"));
    m_chkbFourth->setText(
        QCoreApplication::translate("ApplicationSelectionWndClass", "Monitor 4"));
    m_btnHideAll->setToolTip(tr("Hide All"));
    m_btnShowAll->setToolTip(tr("Show All"));
    m_btnColor->setToolTip(tr("Click to select a different color for the hidden areas"));
    m_btnColor->setStyleSheet(colourStyle);
    m_btnShowAll->setStyleSheet(QStringLiteral("border:none"));
    m_btnHideAll->setStyleSheet(QStringLiteral("border:none"));
    // Each call builds a new balloon with the text in the current language.
    setBalloon(new BalloonTooltip(getTranslatedText(), this, this));
    m_frTitle->setTitle(tr("Back Monitor"));
}

QString ApplicationSelectionWidget::getBalloonConfigItem() {
    return ConfigurationManager::BalloonTooltips::ITEM_SHOW_APPLICATION_SELECTION;
}

QString ApplicationSelectionWidget::getTranslatedText() {
    QString text = tr(BALLOON_TEXT_APPLICATION_SELECTION);
    text.replace(QLatin1String("[newline]"), QLatin1String("<br/>"));
    return text;
}

// All four boxes move, shown or not, so they stay in place relative to the preview.
void ApplicationSelectionWidget::moveMonitorBoxes(int delta) {
    for (QCheckBox* box : {m_chkbPrimary, m_chkbSecondary, m_chkbThird, m_chkbFourth})
        box->move(box->x(), box->y() + delta);
}

// The original height is recorded in every case; the current height and the main window's report
// are skipped without a panel, while it is hidden, or while isProcessing is true.
void ApplicationSelectionWidget::applyHeight(int oldHeight, int newHeight, bool tellMainWindow) {
    setOriginalHeight(newHeight);
    if (!m_panel || !m_panel->isVisible() || m_panel->isProcessing())
        return;
    // The main window counts the stack by the widgets' current heights.
    setCurrentHeight(newHeight);
    if (tellMainWindow)
        reportHeightChange(m_panel, oldHeight, newHeight);
}

void ApplicationSelectionWidget::updateMonitorCheckboxes() {
    QCheckBox* const boxes[] = {m_chkbPrimary, m_chkbSecondary, m_chkbThird, m_chkbFourth};
    for (QCheckBox* box : boxes)
        box->hide();
    // The old height is taken before any change, so the main window can compare the two.
    const int oldHeight = getOriginalHeight();
    DesktopMonitor* monitor = desktopMonitor();
    const int count = monitor ? monitor->captureStruct().count() : 0;
    // A single monitor shows no box. Boxes 0 and 1 share the first row and 2 and 3 the second, so
    // two monitors end at the first box's bottom, and three or more end at the third box's bottom.
    for (int i = 0; i < 4 && i < count && count > 1; ++i) {
        boxes[i]->setChecked(monitor->captureStruct().isEnabled(i));
        boxes[i]->show();
    }
    int bottom = m_grPreview->geometry().bottom();
    if (count == 2)
        bottom = m_chkbPrimary->geometry().bottom();
    else if (count >= 3)
        bottom = m_chkbThird->geometry().bottom();
    // The first call comes from the constructor and only sets the height; later calls also tell
    // the main window.
    applyHeight(oldHeight, bottom + m_titleGap, !m_firstMonitorUpdate);
    m_firstMonitorUpdate = false;
}

void ApplicationSelectionWidget::setNewParent(QWidget* parent, bool showTitle) {
    setParent(parent);
    m_frTitle->setVisible(showTitle);
}

void ApplicationSelectionWidget::disableAllExceptMFMessageBox(bool disable) {
    // Every descendant whose object name contains "m_frame" is switched, which covers both frames
    // made with those names.
    for (QWidget* child : findChildren<QWidget*>())
        if (child->objectName().contains(QLatin1String("m_frame")))
            child->setEnabled(!disable);
    QString text = tr("To enable this feature please <a href=\"[url_pricing]\">click here</a> to "
                      "choose a business plan.");
    // The link placeholder becomes the partner base address plus "/jump/pricing", with the UI
    // language appended to it.
    text.replace(QLatin1String("[url_pricing]"),
                 TextTemplates::Instance()->appendUilangToURL(
                     SessionPanelsHost::text(&SessionPanelsHost::partnerBaseAddress) +
                     QLatin1String("/jump/pricing")));
    prepareMFMessageBox(m_MFMessageBox);
    m_MFMessageBox->setText(text);
    m_MFMessageBox->adjustSize();
    handleEnableVisibleFrame(m_frameMFMessageBox, disable);
}

// ---- The rows ----

void ApplicationSelectionWidget::addElement(int id, const QString& text, const QString& tooltip,
                                            const QIcon& icon, bool shown) {
    auto* item = new QTreeWidgetItem;
    // The id is widened through unsigned, so a negative id keeps its 32-bit pattern: -1 is stored
    // as 4294967295.
    item->setData(0, kRowIdRole, QVariant::fromValue<qulonglong>(qulonglong(unsigned(id))));
    item->setText(1, text);
    item->setIcon(0, icon);
    item->setToolTip(0, tooltip);
    item->setToolTip(1, tooltip);
    item->setCheckState(0, shown ? Qt::Checked : Qt::Unchecked);
    // Up to five rows are appended; after that each new row goes in at index 5, so adding A and
    // then B leaves B at 5 and A at 6.
    if (m_treeApplications->topLevelItemCount() >= kFixedRows)
        m_treeApplications->insertTopLevelItem(kFixedRows, item);
    else
        m_treeApplications->addTopLevelItem(item);
}

void ApplicationSelectionWidget::onItemAdded(int id, const QString& text, const QString& tooltip,
                                             QIcon icon, bool shown) {
    addElement(id, text, tooltip, icon, shown);
}

void ApplicationSelectionWidget::onItemRemoved(int index) {
    // Indexes out of range are ignored; the detached item is freed here.
    if (index >= 0 && index < m_treeApplications->topLevelItemCount())
        delete m_treeApplications->takeTopLevelItem(index);
}

void ApplicationSelectionWidget::onItemChanged(int index, const QString& text, const QString&,
                                               const QIcon&) {
    // An index out of range gives a null item and is skipped; only the text in column 1 is
    // updated.
    if (QTreeWidgetItem* item = m_treeApplications->topLevelItem(index))
        item->setText(1, text);
}

void ApplicationSelectionWidget::onItemStateChanged(int index, bool shown) {
    if (QTreeWidgetItem* item = m_treeApplications->topLevelItem(index))
        item->setCheckState(0, shown ? Qt::Checked : Qt::Unchecked);
}

void ApplicationSelectionWidget::onListStateChanged(bool enabled) {
    m_treeApplications->setEnabled(enabled);
}

void ApplicationSelectionWidget::onListCleared() {
    m_treeApplications->clear();
}

bool ApplicationSelectionWidget::treeGetCheckBoxState(int index) const {
    const QTreeWidgetItem* item = m_treeApplications->topLevelItem(index);
    // A missing row reads as unchecked.
    return item && item->checkState(0) == Qt::Checked;
}

// itemClicked fires on a click anywhere in the row; the check state is read afterwards, and the
// row index is taken as the curtain's item number.
void ApplicationSelectionWidget::OnListCheckBoxChecked(QTreeWidgetItem* item, int) {
    const int row = m_treeApplications->indexOfTopLevelItem(item);
    if (row < 0)
        return;
    const bool shown = treeGetCheckBoxState(row);
    CurtainManager* manager = curtain();
    if (manager)
        manager->setItemState(row, shown);
    switch (row) {
    // For new applications the flag follows the shown state, and the curtain is told to show new
    // apps and refresh its properties.
    case CurtainManager::NewApplications:
        setCurtainFlag(row, shown);
        if (manager) {
            manager->setShowNewApps(shown);
            manager->updateProperties();
        }
        break;
    case CurtainManager::Desktop:
    case CurtainManager::TaskbarAndSystem:
    case CurtainManager::OwnWindows:
        // For these rows the flag means hidden: unchecking Desktop gives shown false, so
        // setCurtainFlag(Desktop, true).
        setCurtainFlag(row, !shown);
        break;
    case CurtainManager::Wallpaper: {
        // The wallpaper is the controller's to hide only while a session runs (hiding it does
        // nothing on this platform).
        const auto services = CurtainServices::current();
        // In any other case the wallpaper row's click changes only the curtain's item state.
        if (SessionPanelsHost::flag(&SessionPanelsHost::isViewerRole) ||
            (services->isPresenterConnected && services->isPresenterConnected()))
            setCurtainFlag(row, !shown);
        break;
    }
    default:
        break;
    }
}

// Besides the curtain's own show-all, the three hide flags are cleared; the new-applications and
// wallpaper flags are left unchanged.
void ApplicationSelectionWidget::onBtnShowAll() {
    if (CurtainManager* manager = curtain())
        manager->showAll();
    for (int flag : {CurtainManager::Desktop, CurtainManager::TaskbarAndSystem,
                     CurtainManager::OwnWindows})
        setCurtainFlag(flag, false);
}

// Mirrors onBtnShowAll: the curtain hides everything, and the three hide flags are set.
void ApplicationSelectionWidget::onBtnHideAll() {
    if (CurtainManager* manager = curtain())
        manager->hideAll();
    for (int flag : {CurtainManager::Desktop, CurtainManager::TaskbarAndSystem,
                     CurtainManager::OwnWindows})
        setCurtainFlag(flag, true);
}

void ApplicationSelectionWidget::onBtnClose() {
    if (m_panel)
        m_panel->hidePanel();
}

void ApplicationSelectionWidget::onScreenCountChanged(int) {
    // The desktop monitor follows the count itself.
}

// ---- The colour of hidden areas ----

void ApplicationSelectionWidget::setColourButton(const QColor& colour) {
    m_btnColor->setStyleSheet(QStringLiteral("QPushButton { background-color:") + colour.name() +
                              QStringLiteral("; border: none; }"));
}

void ApplicationSelectionWidget::onBtnColor() {
    CurtainManager* manager = curtain();
    // The dialog starts at the curtain's colour, or white without a curtain.
    QColorDialog dialog(colourOf(manager ? manager->getCurtainColor() : -1), this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // A cancelled dialog or an invalid colour changes nothing.
    if (MessagePrompt::run(dialog) != QDialog::Accepted)
        return;
    const QColor colour = dialog.selectedColor();
    if (!colour.isValid())
        return;
    setColourButton(colour);
    if (manager)
        manager->setCurtainColor(colour.red() << 16 | colour.green() << 8 | colour.blue());
    setControllerColour(colour);
}

void ApplicationSelectionWidget::onColorChanged(int rgb) {
    QColor colour = colourOf(rgb);
    // The curtain keeps no colour: its -1 at each registration stands for the colour the
    // controller keeps, not for white.
    if (rgb == -1) {
        const auto services = CurtainServices::current();
        if (services->curtainColor && services->curtainColor().isValid())
            colour = services->curtainColor();
        // The alpha is forced to 255 in case the controller's colour carries another one; without
        // a valid controller colour the result stays opaque white.
        colour.setAlpha(255);
    }
    // The desktop monitor receives the fill colour as ARGB.
    if (DesktopMonitor* monitor = desktopMonitor())
        monitor->setFillColor(colour.rgba());
    setColourButton(colour);
    setControllerColour(colour);
}

// ---- Showing and language ----

void ApplicationSelectionWidget::showEvent(QShowEvent* event) {
    m_isShown = true;
    // The list is cleared before registering, so no rows from an earlier showing remain.
    m_treeApplications->clear();
    // A picture handed over before the last hide may never have arrived.
    m_previewPending = false;
    if (CurtainManager* manager = curtain())
        manager->addEventListener(this);
    IPanelWidget::showEvent(event);
}

void ApplicationSelectionWidget::hideEvent(QHideEvent* event) {
    m_isShown = false;
    // Unregistering on hide keeps the registration tied to visibility, which the destructor also
    // ends.
    if (CurtainManager* manager = curtain())
        manager->removeEventListener(this);
    IPanelWidget::hideEvent(event);
}

void ApplicationSelectionWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// ---- The preview ----

void ApplicationSelectionWidget::onPreviewUpdated(VideoFrame* frame) {
    // Frames with no size give no picture.
    if (!frame || frame->width <= 0 || frame->height <= 0)
        return;
    // While the panel slides only its first picture is made.
    if (isProcessing() && m_hasPreviewFrame)
        return;
    // A picture already on its way to the GUI thread makes this frame be dropped rather than
    // queued.
    if (m_previewPending.load())
        return;
    const int width = m_previewWidth.load();
    // The height follows the frame's aspect: width 230 and a 1920x1080 frame give int(230 /
    // 1.7778) = 129.
    const int height = int(width / (double(frame->width) / frame->height));
    QImage reduced = m_reducer.reduce(*frame, width, height);
    if (reduced.isNull())
        return;
    m_hasPreviewFrame = true;
    const auto services = CurtainServices::current();
    // Without a posting service, pending is never set, so later frames are not blocked.
    if (!services->postPreview)
        return;
    // Set before posting; updatePreview clears it on the GUI thread.
    m_previewPending = true;
    services->postPreview(new QImage(std::move(reduced)));
}

void ApplicationSelectionWidget::updatePreview(QPixmap* picture) {
    // Cleared first, even for a null picture, so the capture thread can post the next frame.
    m_previewPending = false;
    if (!picture || picture->isNull())
        return;
    const int height = picture->height();
    // A change of aspect resizes the panel: a 1024x768 frame at width 230 gives 172; from 129 that
    // is a delta of 43, so the boxes move 43 down and the full height grows by 43.
    if (height != m_previewHeight) {
        m_grPreview->resize(m_previewRect.width(), height);
        const int delta = height - m_previewHeight;
        const int oldHeight = getOriginalHeight();
        const int newHeight = oldHeight + delta;
        moveMonitorBoxes(delta);
        m_previewHeight = height;
        applyHeight(oldHeight, newHeight, true);
        const auto services = CurtainServices::current();
        // The fixed height is applied here only when the dialog service accepts the resize.
        if (services->resizeBecomePresenterDialog &&
            services->resizeBecomePresenterDialog(oldHeight, newHeight))
            setFixedHeight(newHeight);
    }
    const auto services = CurtainServices::current();
    // A presenter is covered by its own pause; otherwise the viewer-paused service decides, and a
    // missing service means not covered.
    const bool covered = SessionPanelsHost::flag(&SessionPanelsHost::isPresenterRole)
                             ? SessionPanelsHost::flag(&SessionPanelsHost::isPaused)
                             : services->isViewerPaused && services->isViewerPaused();
    m_grPreview->setPreview(*picture, covered);
    // The caller's picture is replaced by the covered one the preview now shows.
    if (covered)
        *picture = m_grPreview->preview();
}

void ApplicationSelectionWidget::onPauseResponseSent() {
    m_grPreview->coverForPause();
}

void ApplicationSelectionWidget::calcDrawRect(QRect& rect, int width, int height) {
    const int w = rect.width();
    // Example: rect 230x170 and a 1920x1080 source give n = 129 and top = (170 - 129) / 2 = 20, so
    // the result is (0, 20, 230, 129). When n reaches the rect's height, top is 0 and the rect may
    // grow taller; a zero source size gives height 0 at top 85.
    const int n = height > 0 && width > 0 ? int(w / (double(width) / height)) : 0;
    const int top = n < rect.height() ? (rect.height() - n) / 2 : 0;
    rect = QRect(0, top, w, n);
}

// ---- The panel ----

ApplicationSelectionPanel::ApplicationSelectionPanel() {
    getToolbarButton()->setObjectName(QStringLiteral("m_btnPanelApplicationSelection"));
    initializeToolbarButton();
}

ApplicationSelectionPanel::~ApplicationSelectionPanel() = default;

QString ApplicationSelectionPanel::getToolbarTooltip() {
    return QObject::tr("Back Monitor");
}

bool ApplicationSelectionPanel::canShowInMainWindow() {
    // Offered only for application state 1 or 2, in the presenter role, with settings present and
    // the feature enabled; without settings it is not offered.
    const int state = SessionPanelsHost::number(&SessionPanelsHost::applicationState);
    SessionSettings* settings = SessionPanelsHost::settings();
    return (state == 1 || state == 2) &&
           SessionPanelsHost::flag(&SessionPanelsHost::isPresenterRole) && settings &&
           settings->getUserFeatures()->isApplicationSelectionEnabled();
}

IPanelWidget* ApplicationSelectionPanel::createWidget(QWidget* parent) {
    if (!widget) {
        // The widget keeps the panel as registered in the main window under this ID, or null when
        // no main window exists.
        QSharedPointer<Panel> self =
            MainWindow::exists() ? MainWindow::Instance()->getPanel(getID()) : nullptr;
        widget = new ApplicationSelectionWidget(self, parent);
        // The panel shows only a presenter's session: it goes with the session, rather than
        // keep its last picture.
        closeWithItsButton();
    }
    return widget.data();
}

bool ApplicationSelectionPanel::preshow() {
    // A panel that may not be shown is hidden and refused.
    if (!canShowInMainWindow()) {
        hidePanel();
        return false;
    }
    // Without a widget, one is built under the main window's central widget before showing.
    if (!widget && MainWindow::exists())
        createWidget(MainWindow::Instance()->centralWidget());
    return true;
}

void ApplicationSelectionPanel::deleteWidget() {
    // Deleting a null pointer does nothing, so a call without a widget leaves things unchanged;
    // clearing drops the guarded pointer at once.
    delete widget.data();
    widget.clear();
}
