/*
 * Builds the whiteboard's panel toolbar. Seven buttons either open a pop-up (tool list, colour
 * window, pen width window, eraser menu, participants menu) or act at once (text, save), and the
 * choices reach the LayeredWindow overlay through setUsedTool and the colorChanged and
 * penWidthChanged signals. The participants menu also records who may draw: the checked entries,
 * or every enabled entry while "All users" is checked; each change sends the grant or the
 * withdrawal through WhiteboardServices. The overlay gets a callback for the screen areas the
 * toolbar and its visible pop-ups cover and is told to read it again on every show, hide, move or
 * resize heard here. Pictures are loaded once, scaled for DPI, and the sub-menu marker is painted
 * onto the buttons that open pop-ups.
 */
#include "whiteboard/ui/highlighttoolbar.h"

#include "config/configurationmanager.h"
#include "model/participantinfo.h"
#include "model/participantsmanager.h"
#include "model/texttemplates.h"
#include "platform/windowhelpers.h"
#include "runtime/log.h"
#include "ui/shell/balloontooltip.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/formscale.h"
#include "ui/shell/labelfit.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/panel.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/tools.h"
#include "viewer/viewerdlg.h"
#include "whiteboard/ui/layeredwindow.h"
#include "whiteboard/ui/pickers.h"
#include "whiteboard/ui/whiteboardservices.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QSignalMapper>
#include <QStandardPaths>
#include <QToolBar>
#include <QWindow>

#include <algorithm>
#include <cmath>

// Marked for translation only; tr translates it where it is used, and formatBalloonText turns each
// [newline] marker into a line break.
const char* const HighlightToolbar::BALLOON_TEXT_WHITEBOARD = QT_TRANSLATE_NOOP(
    "HighlightToolbar",
    "The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on "
    "your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow "
    "other participants to use the whiteboard.[newline][newline]");

namespace {

// One tool: the number passed to the overlay and kept as the action's data, its tooltip, the
// picture in the pop-up and the picture the tools button shows once it is chosen.
struct ToolRow {
    int tool;
    const char* tooltip;
    const char* popupIcon;
    const char* buttonIcon;
};

// The tools pop-up in menu order.
const ToolRow TOOLS[] = {
    {2, QT_TRANSLATE_NOOP("HighlightToolbar", "Free Hand"), "btn_pen", "tool_freehand"},
    {1, QT_TRANSLATE_NOOP("HighlightToolbar", "Line"), "btn_line", "tool_line"},
    {3, QT_TRANSLATE_NOOP("HighlightToolbar", "Rectangle"), "btn_frame", "tool_rectangle"},
    {4, QT_TRANSLATE_NOOP("HighlightToolbar", "Filled rectangle"), "btn_rect",
     "tool_rectangle_full"},
    {5, QT_TRANSLATE_NOOP("HighlightToolbar", "Ellipse"), "btn_ellipse", "tool_ellipse"},
    {6, QT_TRANSLATE_NOOP("HighlightToolbar", "Filled ellipse"), "btn_ellipseFill",
     "tool_ellipse_full"},
    {7, QT_TRANSLATE_NOOP("HighlightToolbar", "Right arrow"), "btn_rightarrow",
     "tool_arrow_right"},
    {8, QT_TRANSLATE_NOOP("HighlightToolbar", "Left arrow"), "btn_leftarrow", "tool_arrow_left"},
    {9, QT_TRANSLATE_NOOP("HighlightToolbar", "Filled right arrow"), "btn_frightarrow",
     "tool_arrow_right_full"},
    {10, QT_TRANSLATE_NOOP("HighlightToolbar", "Filled left arrow"), "btn_fleftarrow",
     "tool_arrow_left_full"},
    {11, QT_TRANSLATE_NOOP("HighlightToolbar", "Laser pointer"), "btn_laserpointer",
     "tool_laser_pointer"},
};

// A linear search; a tool number not in the table, such as those the eraser and text buttons set,
// gives nullptr, and setToolIcon then shows the cursor picture.
const ToolRow* toolRow(int tool) {
    for (const ToolRow& row : TOOLS)
        if (row.tool == tool)
            return &row;
    return nullptr;
}

// The index into this array is the eraser action's data, which retranslate relies on to set the
// text again.
const char* const ERASERS[] = {QT_TRANSLATE_NOOP("HighlightToolbar", "Erase all"),
                               QT_TRANSLATE_NOOP("HighlightToolbar", "Eraser")};

// Pictures used outside the tool table, loaded together with the tool pictures.
const char* const OTHER_PICTURES[] = {
    "tool_cursor", "tool_color", "btn_width_1", "btn_width_2", "btn_width_3",
    "btn_width_4", "btn_width_5", "tool_erase", "tool_save", "tool_participants",
    "tool_text", "submenu",
};

// Appended to the sign-up host in pricingAddress.
const char* const PRICING_PATH = "/jump/pricing";

// How long a presenter's save lets the shown overlay reach the screen before grabbing it.
constexpr qint64 OVERLAY_SETTLE_MS = 150;

// Truncates: scaled(25, 1.5) gives 37.
int scaled(int value, double factor) {
    return static_cast<int>(value * factor);
}

QString pictureName(int width) {
    return QStringLiteral("btn_width_%1").arg(width);
}

} // namespace

HighlightToolbar::HighlightToolbar(QSharedPointer<Panel> panel, LayeredWindow* overlay,
                                   QWidget* parent)
    : IPanelWidget(parent), overlay(overlay), panel(std::move(panel)) {
    // The form's widgets exist only after setupUi, and every step below uses them.
    ui.setupUi(this);
    // The pictures must be loaded before the button icons and the tool actions read them from the
    // map.
    loadPictures();
    setupObjectsWithScaleFactorDPI();
    setHighlightButtonsProperties();

    // The mapper must exist before createToolMenuActions maps each action to it.
    toolsMapper = new QSignalMapper(this);
    defaultSaveFolder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);

    // The pop-ups are top-level windows without a parent, owned through the unique pointers.
    toolsPopup = std::make_unique<QToolBar>();
    toolsPopup->setObjectName(QStringLiteral("m_toolsPopup"));
    toolsPopup->setWindowOpacity(0.9999);
    toolsPopup->setStyleSheet(QStringLiteral("background-color: white"));
    toolsPopup->setWindowFlags(WHITEBOARD_POPUP_FLAGS);
    toolsPopup->setOrientation(Qt::Vertical);
    createToolMenuActions();
    // Each pop-up is filtered by eventFilter, which hides it when the mouse leaves it and has the
    // overlay update its pass-through.
    toolsPopup->installEventFilter(this);
    platform::set_mac_CollectionBehaviorActiveSpace(toolsPopup->winId(), false);

    colorWindow = std::make_unique<ColorWindow>(this, nullptr);
    penWidthWindow = std::make_unique<PenWidthWindow>(this, nullptr);
    colorWindow->installEventFilter(this);
    penWidthWindow->installEventFilter(this);

    erasersMenu = std::make_unique<QMenu>();
    erasersMenu->setObjectName(QStringLiteral("m_erasersMenu"));
    erasersMenu->setWindowOpacity(0.99);
    createEraserMenuActions();
    erasersMenu->setWindowFlags(WHITEBOARD_POPUP_FLAGS);
    erasersMenu->hide();
    erasersMenu->installEventFilter(this);
    platform::set_mac_CollectionBehaviorActiveSpace(erasersMenu->winId(), false);

    // Built from the participants present now, leaving out the presenter's own id.
    createParticipantList();

    // The overlay may be null; every use of it below is guarded.
    if (overlay)
        connect(overlay, &LayeredWindow::usedTool, this, &HighlightToolbar::onUsedTool);
    connect(ui.m_btnTools, &QPushButton::clicked, this, &HighlightToolbar::onBtnToolsClicked);
    connect(ui.m_btnColor, &QPushButton::clicked, this, &HighlightToolbar::onBtnColorClicked);
    connect(ui.m_btnStrength, &QPushButton::clicked, this, &HighlightToolbar::onBtnWidthClicked);
    connect(ui.m_btnText, &QPushButton::clicked, this, &HighlightToolbar::onBtnTextClicked);
    connect(ui.m_btnEraser, &QPushButton::clicked, this, &HighlightToolbar::onBtnErasersClicked);
    connect(ui.m_btnSave, &QPushButton::clicked, this, &HighlightToolbar::onBtnSaveClicked);
    connect(ui.m_btnParticipants, &QPushButton::clicked, this,
            &HighlightToolbar::onBtnParticipantsClicked);
    connect(toolsMapper, &QSignalMapper::mappedInt, this, &HighlightToolbar::onToolsMapperMapped);
    if (overlay) {
        // The overlay receives a callback rather than a fixed region, so it always reads the
        // current areas; the destructor clears it again.
        overlay->setPassThrough([this] { return ownScreenAreas(); });
        connect(this, &HighlightToolbar::colorChanged, overlay, &LayeredWindow::onColorChanged);
        connect(this, &HighlightToolbar::penWidthChanged, overlay,
                &LayeredWindow::onPenWidthChanged);
    }
    connect(ui.m_frTitle, &PanelTitle::btnClosePanel, this, &HighlightToolbar::btnCloseClicked);
    connect(ui.m_frTitle, &PanelTitle::btnRollPanel, this, &HighlightToolbar::onBtnRollPanel);
    // The panel may be null, and then only this toolbar reacts to rolling.
    if (this->panel)
        connect(ui.m_frTitle, &PanelTitle::btnRollPanel, this->panel.data(),
                &Panel::onBtnRollPanel);

    // Taken after the DPI scaling has fixed the size; fitNotice adds the notice's growth to it.
    originalHeight = height();
    labelHeight = ui.m_frTitle->height();
    prepareMFMessageBox(ui.m_MFMessageBox);
    QString balloonText = tr(BALLOON_TEXT_WHITEBOARD);
    formatBalloonText(balloonText);
    setBalloon(new BalloonTooltip(balloonText, this, this));
    // The notice starts hidden, so the retranslate below fits it with no growth.
    ui.m_frameMFMessageBox->hide();
    retranslate();
}

HighlightToolbar::~HighlightToolbar() {
    // The callback captures this toolbar, so it is removed before the toolbar is gone.
    if (overlay)
        overlay->setPassThrough({});
    // The pop-ups go after this body; what they hear on the way out must not reach a toolbar
    // that is half gone.
    for (QWidget* popup : popups())
        if (popup)
            popup->removeEventFilter(this);
}

void HighlightToolbar::loadPictures() {
    QStringList names;
    for (const ToolRow& row : TOOLS)
        names << QString::fromLatin1(row.popupIcon) << QString::fromLatin1(row.buttonIcon);
    for (const char* name : OTHER_PICTURES)
        names << QString::fromLatin1(name);
    // One side for every picture, the icon side times the width factor, truncated; the pictures
    // are stretched to it, aspect ignored.
    const int side = scaled(ICON_SIDE, DPITools::getWScaleFactorDPI());
    for (const QString& name : names)
        pictures.insert(name, QPixmap(QStringLiteral(":/images/whiteboard/%1.png").arg(name))
                                  .scaled(side, side, Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation));
}

void HighlightToolbar::setupObjectsWithScaleFactorDPI() {
    const double w = DPITools::getWScaleFactorDPI();
    const double h = DPITools::getHScaleFactorDPI();
    // Both sides by the width factor, as the buttons, so the row of square buttons fits.
    setFixedSize(scaled(width(), w), scaled(height(), w));
    // The title bar keeps the height all panels' title bars have.
    FormScale().placeTitle(ui.m_frTitle, ui.m_frTitle->width(), ui.m_frTitle->height());
    // The designed minimum and maximum sizes are lifted first so that setGeometry is not clamped
    // to the unscaled limits.
    for (QWidget* widget : {static_cast<QWidget*>(ui.m_frameMFMessageBox),
                            static_cast<QWidget*>(ui.m_MFMessageBox)}) {
        const QRect g = widget->geometry();
        widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        widget->setMinimumSize(0, 0);
        widget->setGeometry(scaled(g.x(), w), scaled(g.y(), h), scaled(g.width(), w),
                            scaled(g.height(), h));
    }
    // Fixes the scaled width, so fitNotice later changes only the height.
    ui.m_MFMessageBox->setFixedWidth(ui.m_MFMessageBox->width());
    // The designed height fitNotice measures the notice's growth from.
    noticeDesignHeight = ui.m_MFMessageBox->height();
    const int icon = scaled(ICON_SIDE, w);
    // x and width by the width factor, y by the height factor, height by the width factor again so
    // each button stays square.
    for (QPushButton* button : ui.m_frameWBBtns->findChildren<QPushButton*>()) {
        const QRect g = button->geometry();
        button->setGeometry(scaled(g.x(), w), scaled(g.y(), h), scaled(g.width(), w),
                            scaled(g.height(), w));
        button->setIconSize(QSize(icon, icon));
    }
    const QRect g = ui.m_frameWBBtns->geometry();
    ui.m_frameWBBtns->setGeometry(scaled(g.x(), w), scaled(g.y(), h), scaled(g.width(), w),
                                  scaled(g.height(), w));
}

void HighlightToolbar::setHighlightButtonsProperties() {
    // A copy: painting the marker on it detaches it from the map's picture, which stays bare for
    // later use.
    QPixmap tools = pictures.value(QStringLiteral("tool_freehand"));
    modifyAndSetButtonIcon(ui.m_btnTools, tools);
    // The overlay's colour, or red without an overlay, with no erasing grid at first.
    ui.m_btnColor->setIcon(
        QIcon(colourSquare(overlay ? overlay->getColor() : QColor(Qt::red), false)));
    // The width button starts with the third width picture.
    QPixmap width = pictures.value(pictureName(3));
    modifyAndSetButtonIcon(ui.m_btnStrength, width);
    ui.m_btnText->setIcon(QIcon(pictures.value(QStringLiteral("tool_text"))));
    QPixmap erase = pictures.value(QStringLiteral("tool_erase"));
    modifyAndSetButtonIcon(ui.m_btnEraser, erase);
    ui.m_btnSave->setIcon(QIcon(pictures.value(QStringLiteral("tool_save"))));
    QPixmap participants = pictures.value(QStringLiteral("tool_participants"));
    modifyAndSetButtonIcon(ui.m_btnParticipants, participants);
}

void HighlightToolbar::createToolMenuActions() {
    for (const ToolRow& row : TOOLS) {
        auto* action = new QAction(toolsPopup.get());
        action->setIcon(QIcon(pictures.value(QString::fromLatin1(row.popupIcon))));
        action->setToolTip(tr(row.tooltip));
        // The tool number as data lets retranslate find the action's row again.
        action->setData(row.tool);
        toolsMapper->setMapping(action, row.tool);
        // The cast picks the map overload without arguments, which QAction::triggered can drive.
        connect(action, &QAction::triggered, toolsMapper,
                static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map));
        toolsPopup->addAction(action);
    }
}

void HighlightToolbar::createEraserMenuActions() {
    QAction* eraseAll = erasersMenu->addAction(tr(ERASERS[0]));
    // Data 0 and 1 are the ERASERS indices retranslate uses.
    eraseAll->setData(0);
    connect(eraseAll, &QAction::triggered, this, &HighlightToolbar::onEraseAllClicked);
    QAction* eraser = erasersMenu->addAction(tr(ERASERS[1]));
    eraser->setData(1);
    connect(eraser, &QAction::triggered, this, &HighlightToolbar::onEraserClicked);
}

void HighlightToolbar::modifyColor(QColor& colour) {
    const int sum = colour.red() + colour.green() + colour.blue();
    // A colour whose channel sum is at or below the limit is shifted by the positive amount, a
    // lighter one by the negative, so the outline differs from the fill.
    colour = Tools::modifyColor(colour, sum <= CONTRAST_SUM_LIMIT ? CONTRAST_SHIFT
                                                                  : -CONTRAST_SHIFT);
}

void HighlightToolbar::modifyAndSetButtonIcon(QPushButton* button, QPixmap& picture) {
    {
        // The painter ends with the block, before the icon is made from the picture.
        QPainter p(&picture);
        p.drawPixmap(0, 0, pictures.value(QStringLiteral("submenu")));
    }
    button->setIcon(QIcon(picture));
}

QPixmap HighlightToolbar::colourSquare(const QColor& colour, bool gridForErasing) const {
    QPixmap picture = pictures.value(QStringLiteral("tool_color"));
    QPainter p(&picture);
    const QRect square(QPoint(2, 2), QPoint(7, 7));
    // Transparent is the erasing colour: shown as a grey square with white lines at 2, 4, 6 and 8,
    // when the caller asks for the grid.
    if (gridForErasing && colour == QColor(Qt::transparent)) {
        p.setPen(QPen(Qt::gray, 1));
        p.setBrush(Qt::gray);
        p.drawRect(square);
        p.setPen(QPen(Qt::white, 1));
        for (int at = 2; at <= 8; at += 2) {
            p.drawLine(at, 2, at, 8);
            p.drawLine(2, at, 8, at);
        }
    } else {
        // The swatch's outline is the contrast-shifted copy, its fill the colour itself.
        QColor outline = colour;
        modifyColor(outline);
        p.setPen(QPen(outline, 1));
        p.setBrush(colour);
        p.drawRect(square);
    }
    return picture;
}

void HighlightToolbar::newChosenColor(QColor colour) {
    // Connected to the overlay's onColorChanged in the constructor when there is an overlay.
    emit colorChanged(colour);
    ui.m_btnColor->setIcon(QIcon(colourSquare(colour, true)));
}

void HighlightToolbar::newChosenWidth(int width) {
    emit penWidthChanged(width);
    // One picture for every five widths: 0 to 4 give btn_width_1, 5 to 9 btn_width_2, up to 20 to
    // 24 btn_width_5; 25 or more, or a negative width, has none.
    const int index = width / 5;
    QPixmap picture =
        index >= 0 && index <= 4 ? pictures.value(pictureName(index + 1)) : QPixmap();
    // A picture missing from the map is null too and gets the same empty replacement.
    if (picture.isNull()) {
        // Another quotient has no picture: an empty one of the icon's size.
        const int side = ui.m_btnStrength->iconSize().width();
        picture = QPixmap(side, side);
        picture.fill(Qt::transparent);
    }
    modifyAndSetButtonIcon(ui.m_btnStrength, picture);
}

void HighlightToolbar::setToolIcon(int tool) {
    const ToolRow* row = toolRow(tool);
    QPixmap picture = pictures.value(
        row ? QString::fromLatin1(row->buttonIcon) : QStringLiteral("tool_cursor"));
    modifyAndSetButtonIcon(ui.m_btnTools, picture);
}

void HighlightToolbar::onUsedTool(int tool) {
    setToolIcon(tool);
}

// participantsMenu can be empty between its reset and its new menu, so every user of this list
// skips null entries.
std::array<QWidget*, 5> HighlightToolbar::popups() const {
    return {toolsPopup.get(), colorWindow.get(), penWidthWindow.get(), erasersMenu.get(),
            participantsMenu.get()};
}

// Called without an argument, every pop-up is hidden.
void HighlightToolbar::hidePopups(QWidget* keep) {
    for (QWidget* popup : popups())
        if (popup && popup != keep)
            popup->hide();
}

void HighlightToolbar::openPopup(QWidget* popup, QPushButton* button, bool activate) {
    MainWindow::Instance()->updateMacActivationPolicy();
    // Only one pop-up shows at a time.
    hidePopups(popup);
    platform::set_mac_CollectionBehaviorActiveSpace(popup->winId(), false);
    // The pop-up is placed at 10, 10 inside its button, on the screen under that point or else on
    // the button's screen.
    const QPoint wanted = button->mapToGlobal(QPoint(10, 10));
    QScreen* screen = QGuiApplication::screenAt(wanted);
    if (!screen)
        screen = button->screen();
    // The size showing gives it, taken now so that the place can allow for it; left unfixed as
    // showing leaves it, so a pop-up whose texts change fits them the next time it opens.
    if (!popup->testAttribute(Qt::WA_Resized)) {
        popup->adjustSize();
        // adjustSize marks the widget as resized; clearing the mark lets this branch run again on
        // every opening.
        popup->setAttribute(Qt::WA_Resized, false);
    }
    // Kept within the screen's available area, which leaves out the task bars.
    popup->move(popupPosition(wanted, popup->size(), screen->availableGeometry()));
    popup->show();
    popup->raise();
    // The colour and width windows are activated; the tools and eraser pop-ups open without taking
    // activation.
    if (activate)
        popup->activateWindow();
}

void HighlightToolbar::onBtnToolsClicked() {
    openPopup(toolsPopup.get(), ui.m_btnTools, false);
}

void HighlightToolbar::onBtnColorClicked() {
    openPopup(colorWindow.get(), ui.m_btnColor, true);
}

void HighlightToolbar::onBtnWidthClicked() {
    openPopup(penWidthWindow.get(), ui.m_btnStrength, true);
}

void HighlightToolbar::onBtnErasersClicked() {
    openPopup(erasersMenu.get(), ui.m_btnEraser, false);
}

void HighlightToolbar::onBtnTextClicked() {
    MainWindow::Instance()->updateMacActivationPolicy();
    // No pop-up belongs to the text button, so all of them close.
    hidePopups();
    if (overlay)
        overlay->setUsedTool(14);
}

void HighlightToolbar::setParticipantBtnEnabled(bool enabled) {
    ui.m_btnParticipants->setEnabled(enabled);
}

namespace {

// The module messages that give and withdraw the drawing right; both carry nothing.
constexpr unsigned char kViewerEnable = 71;
constexpr unsigned char kViewerDisable = 72;

} // namespace

void HighlightToolbar::createParticipantList() {
    // Deleting the old menu deletes its actions with it before the new menu is built.
    participantsMenu.reset();
    participantsMenu = std::make_unique<QMenu>();
    participantsMenu->setObjectName(QStringLiteral("m_participantsMenu"));
    participantsMenu->setWindowOpacity(0.99);
    participantsMenu->setWindowFlags(WHITEBOARD_POPUP_FLAGS);
    participantsMenu->hide();
    participantsMenu->installEventFilter(this);
    platform::set_mac_CollectionBehaviorActiveSpace(participantsMenu->winId(), false);
    connect(participantsMenu.get(), &QMenu::triggered, this,
            &HighlightToolbar::onParticipantActionTriggered);

    QAction* all = participantsMenu->addAction(tr("All users"));
    all->setObjectName(QStringLiteral("m_actionAllUsers"));
    // Data 0 is what marks this entry; participant entries are told apart by their non-zero ids.
    all->setData(0);
    all->setCheckable(true);
    participantsMenu->addSeparator();

    const int ownId = WhiteboardServices::getOwnId();
    ParticipantsManager& participants = ParticipantsManager::participantsManager;
    const int count = participants.getParticipantsCount();
    for (int index = 0; index < count; ++index) {
        const QSharedPointer<ParticipantInfo> participant = participants.getParticipant(index);
        // Null participants and the presenter's own id get no entry.
        if (participant && participant->id != ownId)
            addParticipant(participant);
    }
}

QAction* HighlightToolbar::getAllUsersAction() const {
    if (!participantsMenu)
        return nullptr;
    // The first action with data 0 that is not a separator.
    for (QAction* action : participantsMenu->actions())
        if (!action->isSeparator() && action->data().toInt() == 0)
            return action;
    return nullptr;
}

QList<QAction*> HighlightToolbar::participantActions() const {
    QList<QAction*> entries;
    if (!participantsMenu)
        return entries;
    for (QAction* action : participantsMenu->actions())
        if (!action->isSeparator() && action->data().toInt() != 0)
            entries << action;
    return entries;
}

// Id 0 is the "All users" entry and never matches a participant.
QAction* HighlightToolbar::participantAction(int participantId) const {
    if (participantId == 0)
        return nullptr;
    for (QAction* action : participantActions())
        if (action->data().toInt() == participantId)
            return action;
    return nullptr;
}

bool HighlightToolbar::isDrawingAllowed(int participantId) const {
    const QAction* entry = participantAction(participantId);
    // A missing or disabled entry is never allowed, even while "All users" is checked.
    if (!entry || !entry->isEnabled())
        return false;
    const QAction* all = getAllUsersAction();
    // Allowed by its own mark or by "All users" being checked.
    return entry->isChecked() || (all && all->isChecked());
}

void HighlightToolbar::addParticipant(QSharedPointer<ParticipantInfo> participant) {
    if (!participant || !participantsMenu)
        return;
    QAction* all = getAllUsersAction();
    if (all && all->isChecked()) {
        // The participants already let draw stay so, now marked one by one; an entry without
        // the right was never sent the grant, so it stays unmarked.
        all->setChecked(false);
        for (QAction* entry : participantActions())
            entry->setChecked(entry->isEnabled());
    }
    // Added unchecked; because "All users" was turned into single marks above, the newcomer is not
    // covered by a grant it was never sent.
    QAction* entry = participantsMenu->addAction(participant->name);
    entry->setData(participant->id);
    entry->setCheckable(true);
    // Enabled only for participants with the multi-user whiteboard right; disabled entries are
    // skipped by the grants below.
    entry->setEnabled(participant->canMultiUserWhiteboard);
}

void HighlightToolbar::removeParticipant(QSharedPointer<ParticipantInfo> participant) {
    if (!participant || !participantsMenu)
        return;
    QAction* entry = participantAction(participant->id);
    if (!entry)
        return;
    // Checked before removal, while the entry can still be found.
    const bool wasAllowed = isDrawingAllowed(participant->id);
    participantsMenu->removeAction(entry);
    // removeAction only detaches the action; the menu still owns it, so it is deleted here.
    delete entry;
    // The departing participant is sent nothing; only the local signal reports the lost right.
    if (wasAllowed)
        emit drawingRightWithdrawn(participant->id);
}

void HighlightToolbar::renameParticipant(QSharedPointer<ParticipantInfo> participant) {
    if (!participant)
        return;
    if (QAction* entry = participantAction(participant->id))
        entry->setText(participant->name);
}

void HighlightToolbar::sendDrawingRight(int participantId, bool allowed) {
    // The messages carry no payload: a null pointer and a length of 0.
    WhiteboardServices::send(allowed ? kViewerEnable : kViewerDisable, participantId, nullptr, 0);
    // A withdrawal is also reported locally; a grant is not.
    if (!allowed)
        emit drawingRightWithdrawn(participantId);
}

void HighlightToolbar::withdrawDrawingRights() {
    QAction* all = getAllUsersAction();
    if (!all)
        return;
    // With "All users" checked every entry is sent the withdrawal, marked or not; otherwise only
    // the marked ones are, and their marks are cleared.
    const bool everyone = all->isChecked();
    // Leaving "All users" first, so the withdrawn participants read as not allowed.
    all->setChecked(false);
    for (QAction* entry : participantActions()) {
        if (everyone) {
            sendDrawingRight(entry->data().toInt(), false);
        } else if (entry->isChecked()) {
            entry->setChecked(false);
            sendDrawingRight(entry->data().toInt(), false);
        }
    }
}

// Only the right edge is checked: on a screen from x 0 to 1919, a 200-wide menu asked for at x
// 1800 moves to 1719.
QPoint HighlightToolbar::menuPosition(QPoint at, int width, const QRect& screen) {
    const int rightEdge = screen.left() + screen.width() - 1;
    if (at.x() + width > rightEdge)
        at.setX(rightEdge - width);
    return at;
}

// Example: in an area of 1920 x 1080 at the origin, a 300 x 200 pop-up wanted at (1800, 1000) goes
// to (1620, 880).
QPoint HighlightToolbar::popupPosition(QPoint wanted, QSize size, const QRect& area) {
    // Right or bottom edge first; a pop-up larger than the area keeps its top-left corner on it.
    const int x =
        std::max(area.left(), std::min(wanted.x(), area.left() + area.width() - size.width()));
    const int y =
        std::max(area.top(), std::min(wanted.y(), area.top() + area.height() - size.height()));
    return {x, y};
}

void HighlightToolbar::onBtnParticipantsClicked() {
    MainWindow::Instance()->updateMacActivationPolicy();
    // The other pop-ups close before the null check, so they close even when there is no menu.
    hidePopups(participantsMenu.get());
    if (!participantsMenu)
        return;
    const QPoint wanted = ui.m_btnParticipants->mapToGlobal(QPoint(10, 10));
    QScreen* screen = QGuiApplication::screenAt(wanted);
    // The whole screen here, not only its available area as for the other pop-ups.
    const QRect area = screen ? screen->geometry() : QGuiApplication::primaryScreen()->geometry();
    // The size hint gives the width before the menu has ever been shown.
    const QPoint at = menuPosition(wanted, participantsMenu->sizeHint().width(), area);
    platform::set_mac_CollectionBehaviorActiveSpace(participantsMenu->winId(), false);
    participantsMenu->popup(at);
    participantsMenu->raise();
}

// The action's check mark has already been toggled when triggered arrives, so isChecked is the new
// state.
void HighlightToolbar::onParticipantActionTriggered(QAction* action) {
    QAction* all = getAllUsersAction();
    if (!action || !all)
        return;
    const QList<QAction*> entries = participantActions();
    // "All users" unchecked: every entry loses its mark and is sent the withdrawal. Checked:
    // entries marked by themselves lose the mark and keep the right, and the other enabled entries
    // are sent the grant.
    if (action == all) {
        for (QAction* entry : entries) {
            const int id = entry->data().toInt();
            if (!all->isChecked()) {
                entry->setChecked(false);
                sendDrawingRight(id, false);
            } else if (entry->isChecked()) {
                // Already let draw: the mark moves to "All users", nothing is sent.
                entry->setChecked(false);
            } else if (entry->isEnabled()) {
                // Only participants with the multi-user whiteboard right are let draw.
                sendDrawingRight(id, true);
            }
        }
        return;
    }
    const int id = action->data().toInt();
    // An entry unchecked on its own is sent the withdrawal.
    if (!action->isChecked()) {
        sendDrawingRight(id, false);
        return;
    }
    if (all->isChecked()) {
        // Everyone but this participant loses the right it had through "All users".
        all->setChecked(false);
        for (QAction* entry : entries)
            if (entry != action)
                sendDrawingRight(entry->data().toInt(), false);
        // The chosen participant had the right through "All users" and keeps it by its own mark,
        // so it is sent nothing.
        return;
    }
    // Otherwise the newly marked participant is sent the grant.
    sendDrawingRight(id, true);
}

void HighlightToolbar::onBtnRollPanel() {
    // Rolling the panel up or down closes the pop-ups.
    hidePopups();
}

void HighlightToolbar::onToolsMapperMapped(int tool) {
    if (overlay)
        overlay->setUsedTool(tool);
    // The tools pop-up closes after the choice, and the tools button takes the chosen tool's
    // picture.
    toolsPopup->hide();
    setToolIcon(tool);
}

void HighlightToolbar::onEraseAllClicked() {
    if (overlay)
        overlay->setUsedTool(13);
    // The eraser menu closes after either choice.
    erasersMenu->hide();
}

void HighlightToolbar::onEraserClicked() {
    if (overlay)
        overlay->setUsedTool(12);
    erasersMenu->hide();
}

QString HighlightToolbar::saveFilterText() {
    QString filter;
    // One entry per writable format: png and jpg give ";;PNG (*.png);;JPG (*.jpg)".
    for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
        const QString name = QString::fromLatin1(format);
        filter += QStringLiteral(";;%1 (*.%2)").arg(name.toUpper(), name.toLower());
    }
    return filter;
}

QString HighlightToolbar::withSaveSuffix(const QString& file, const QString& selectedFilter) {
    // A name that already has a suffix is kept as typed.
    if (!QFileInfo(file).suffix().isEmpty())
        return file;
    if (selectedFilter.isEmpty())
        return file + QStringLiteral(".png");
    // The first word of the chosen filter, lowercased: "notes" with "JPG (*.jpg)" gives
    // "notes.jpg".
    return file + QLatin1Char('.') +
           selectedFilter.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toLower();
}

QPixmap HighlightToolbar::pictureToSave() const {
    if (overlay && overlay->isPresenterMode()) {
        // The drawing belongs in the picture: the overlay shown again must be on the server and
        // composited first, which takes a few round trips more than one pass of the events.
        QElapsedTimer clock;
        clock.start();
        // Waits until the overlay window is exposed, for at most 150 ms, and stops at once if the
        // overlay is hidden.
        while (overlay->isVisible() && clock.elapsed() < OVERLAY_SETTLE_MS &&
               !(overlay->windowHandle() && overlay->windowHandle()->isExposed()))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Then waits out the rest of the 150 ms: exposed after 40 ms, this loop runs for about 110
        // ms more.
        while (overlay->isVisible() && clock.elapsed() < OVERLAY_SETTLE_MS)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The root window: every screen, with the drawing the compositing manager blends in.
        QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->grabWindow(0) : QPixmap();
    }
    // On the viewer side the picture is the viewer window's screen picture; without that window a
    // null pixmap is returned, and saving it fails.
    const ViewerDlg* viewer = WhiteboardServices::getViewerWindow();
    return viewer ? viewer->screenPixmap() : QPixmap();
}

void HighlightToolbar::onBtnSaveClicked() {
    MainWindow::Instance()->updateMacActivationPolicy();
    hidePopups();
    ConfigurationManager* configuration = WhiteboardServices::getConfiguration();
    // The last folder from the configuration, or the desktop when none is set.
    QString folder = configuration ? configuration->getWhiteboardFolder() : QString();
    if (folder.isEmpty())
        folder = defaultSaveFolder;
    const QString proposed = folder + QDir::separator() + QStringLiteral("Untitled");
    // The overlay is hidden while the dialog is open and shown again afterwards, whether a file
    // was chosen or not.
    if (overlay) {
        overlay->prehide();
        overlay->setVisible(false);
    }
    QString selectedFilter;
    QString file = MessagePrompt::chooseSaveFile(nullptr, tr("Save File"), proposed,
                                                 saveFilterText(), &selectedFilter,
                                                 QFileDialog::DontUseNativeDialog);
    if (overlay)
        overlay->showLayeredWindow();
    QCoreApplication::processEvents();
    // A cancelled dialog returns an empty name, and nothing is saved.
    if (file.isEmpty())
        return;
    // The chosen folder, in native separators, is proposed at the next save.
    if (configuration)
        configuration->setWhiteboardFolder(
            QDir::toNativeSeparators(QFileInfo(file).absolutePath()));
    logDebug(QStringLiteral("HighlightToolbar::onBtnSaveClicked: Selected format: %1")
                 .arg(selectedFilter));
    file = withSaveSuffix(file, selectedFilter);
    // Writing can fail (no write access, a suffix no writer handles): the user must not believe
    // the picture is saved.
    if (!pictureToSave().save(file)) {
        logWarning(QStringLiteral("HighlightToolbar::onBtnSaveClicked: could not write %1")
                       .arg(file));
        MessagePrompt::ask(nullptr, tr("Save File"), tr("The picture could not be saved."),
                           QMessageBox::Warning, QMessageBox::Ok);
    }
}

QString HighlightToolbar::pricingAddress() {
    ConfigurationManager* configuration = WhiteboardServices::getConfiguration();
    const QString host = configuration ? configuration->getAddressOfSignUp() : QString();
    // The sign-up host plus the pricing path, with the interface language appended by
    // TextTemplates.
    return TextTemplates::Instance()->appendUilangToURL(host + QLatin1String(PRICING_PATH));
}

void HighlightToolbar::disableAllExceptMFMessageBox(bool disable) {
    // Matched by object name: every child widget whose name contains "m_frame" is disabled or
    // enabled.
    for (QWidget* widget : findChildren<QWidget*>())
        if (widget->objectName().contains(QLatin1String("m_frame")))
            widget->setDisabled(disable);
    showNoticeText();
    // When enabling, fitNotice gets false and removes any growth it had added.
    fitNotice(disable);
    handleEnableVisibleFrame(ui.m_frameMFMessageBox, disable);
}

void HighlightToolbar::showNoticeText() {
    QString text = tr("To enable this feature please <a href=\"[url_pricing]\">click here</a> to "
                      "choose a business plan.");
    // The translated text holds only the placeholder, so the address is put in after translation.
    text.replace(QLatin1String("[url_pricing]"), pricingAddress());
    ui.m_MFMessageBox->setText(text);
}

void HighlightToolbar::fitNotice(bool shown) {
    QLabel* notice = ui.m_MFMessageBox;
    // Measured in the font and border its style sheet gives it.
    notice->ensurePolished();
    // Growth is measured from the designed height: a notice designed 40 high that needs 58 grows
    // by 18; hidden, it grows by 0.
    const int growth = shown ? LabelFit::growthToFit(*notice, noticeDesignHeight) : 0;
    notice->resize(notice->width(), noticeDesignHeight + growth);
    // noticeGrowth holds the growth already applied, so only the difference resizes the frame and
    // the toolbar: growing by 18 and later hiding moves them by +18 and then -18.
    const int by = growth - noticeGrowth;
    if (by == 0)
        return;
    noticeGrowth = growth;
    ui.m_frameMFMessageBox->resize(ui.m_frameMFMessageBox->width(),
                                   ui.m_frameMFMessageBox->height() + by);
    // The notice stands at the toolbar's bottom: the toolbar grows downward with it.
    const int oldHeight = height();
    setOriginalHeight(originalHeight + by);
    // A rolled-up panel, or one rolling, reaches its new full height when it unrolls.
    if (panel && (panel->isRolledUp() || panel->isProcessing()))
        return;
    setCurrentHeight(originalHeight);
    // The main window counts its stack of panels by their heights.
    reportHeightChange(panel, oldHeight, originalHeight);
}

void HighlightToolbar::retranslate() {
    ui.retranslateUi(this);
    // The form's notice names its address only by a placeholder.
    showNoticeText();
    // isHidden reflects only the notice frame's own hide, so the fit is right even while the
    // toolbar itself is not shown.
    fitNotice(!ui.m_frameMFMessageBox->isHidden());
    // Marked for translation only; tr below translates them each time the language changes.
    const std::pair<QPushButton*, const char*> tooltips[] = {
        {ui.m_btnTools, QT_TR_NOOP("Tools")},       {ui.m_btnColor, QT_TR_NOOP("Color")},
        {ui.m_btnStrength, QT_TR_NOOP("Strength")}, {ui.m_btnText, QT_TR_NOOP("Text")},
        {ui.m_btnEraser, QT_TR_NOOP("Eraser")},     {ui.m_btnSave, QT_TR_NOOP("Save")},
        {ui.m_btnParticipants, QT_TR_NOOP("Participants")},
    };
    for (const auto& [button, text] : tooltips)
        button->setToolTip(tr(text));
    // Each action's data, its tool number, finds the row whose tooltip is translated.
    for (QAction* action : toolsPopup->actions())
        if (const ToolRow* row = toolRow(action->data().toInt()))
            action->setToolTip(tr(row->tooltip));
    for (QAction* action : erasersMenu->actions()) {
        const int index = action->data().toInt();
        // Only data 0 and 1 index ERASERS; any other value is left alone.
        if (index == 0 || index == 1)
            action->setText(tr(ERASERS[index]));
    }
    if (QAction* all = getAllUsersAction())
        all->setText(tr("All users"));
    retranslateBalloon();
    ui.m_frTitle->setTitle(tr("Whiteboard"));
}

void HighlightToolbar::retranslateBalloon() {
    setBalloon(new BalloonTooltip(getTranslatedText(), this, this));
}

void HighlightToolbar::formatBalloonText(QString& text) {
    // "[newline][newline]" becomes "<br/><br/>".
    text.replace(QLatin1String("[newline]"), QLatin1String("<br/>"));
}

QString HighlightToolbar::getBalloonConfigItem() {
    return ConfigurationManager::BalloonTooltips::ITEM_SHOW_WHITEBOARD;
}

QString HighlightToolbar::getTranslatedText() {
    QString text = tr(BALLOON_TEXT_WHITEBOARD);
    formatBalloonText(text);
    return text;
}

PanelTitle* HighlightToolbar::getWidgetTitle() {
    return ui.m_frTitle;
}

// In global coordinates: the toolbar's own rectangle from its mapped origin, the pop-ups by their
// frame geometry as top-level windows.
QRegion HighlightToolbar::ownScreenAreas() const {
    QRegion areas;
    if (isVisible())
        areas += QRect(mapToGlobal(QPoint(0, 0)), size());
    for (QWidget* popup : popups())
        if (popup && popup->isVisible())
            areas += popup->frameGeometry();
    return areas;
}

bool HighlightToolbar::eventFilter(QObject* watched, QEvent* event) {
    // The mouse leaving a pop-up closes it; the window holding the toolbar is watched too but is
    // not among the pop-ups, so it is never hidden here.
    if (event->type() == QEvent::Leave)
        for (QWidget* popup : popups())
            if (popup && watched == popup)
                popup->hide();
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        // A pop-up or the window holding this toolbar changed where it sits on the screen.
        if (overlay)
            overlay->updatePassThrough();
        break;
    default:
        break;
    }
    // Nothing is filtered out here: every event goes on to the base class's filter.
    return IPanelWidget::eventFilter(watched, event);
}

void HighlightToolbar::moveEvent(QMoveEvent* event) {
    IPanelWidget::moveEvent(event);
    // The toolbar's own moves and resizes change its screen area, which the overlay reads again.
    if (overlay)
        overlay->updatePassThrough();
}

void HighlightToolbar::resizeEvent(QResizeEvent* event) {
    IPanelWidget::resizeEvent(event);
    if (overlay)
        overlay->updatePassThrough();
}

void HighlightToolbar::enterEvent(QEvent* event) {
    QWidget::enterEvent(event);
}

void HighlightToolbar::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
}

void HighlightToolbar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window this toolbar sits in may move it on the screen.
    if (window() != this)
        window()->installEventFilter(this);
    if (overlay)
        overlay->updatePassThrough();
}

void HighlightToolbar::hideEvent(QHideEvent* event) {
    IPanelWidget::hideEvent(event);
    // Hiding the toolbar closes its pop-ups too.
    hidePopups();
    if (overlay)
        overlay->updatePassThrough();
}

void HighlightToolbar::changeEvent(QEvent* event) {
    // A language change retranslates the texts and is not passed on to QWidget.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
}
