/*
 * Builds the start-session panel's main page and the start strip inside it. The page stacks a
 * profile strip, the start strip and a today strip with two divider labels between them. It lays
 * them out top to bottom and fixes its own height to the sum, m_contentHeight, then reports any
 * change through reportHeightChange. The start button runs the page's onBtnStartSession, as does
 * Return or Enter on the page. That slot stores the chosen profile and emits
 * startSessionUseProfile. m_layingOut stops a layout from re-entering while another is under way.
 */
#include "ui/start/startsession/startsessioninstantsessionswidget.h"

#include "config/configurationmanager.h"
#include "ui/shell/balloontooltip.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/formscale.h"
#include "ui/shell/mainwindow.h"
#include "ui/start/startsession/ssprofilewidget.h"
#include "ui/start/startsession/sstodaywidget.h"
#include "ui/start/startsession/startsessionpanel.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
// One pixmap resource shared by the start strip's splitter label and the page's two dividers.
const char* const kDivider = ":/images/decoration/divider.png";
}

// Start strip

SSStartWidget::SSStartWidget(QSharedPointer<Panel> panel, QWidget* parent)
    : QWidget(parent), m_panel(std::move(panel)), m_btnStartSession(new QPushButton(this)),
      m_frLicense(new QFrame(this)), m_lblSplitterLicense(new QLabel(m_frLicense)),
      m_lblLicenseeTxt(new QLabel(m_frLicense)), m_lblLicensee(new QLabel(m_frLicense)) {
    setObjectName(QStringLiteral("SsStartWidget"));
    setFocusPolicy(Qt::StrongFocus);
    m_btnStartSession->setObjectName(QStringLiteral("m_btnStartSession"));
    m_btnStartSession->setDefault(true);
    m_frLicense->setObjectName(QStringLiteral("m_frLicense"));
    m_frLicense->setFrameShape(QFrame::StyledPanel);
    m_frLicense->setFrameShadow(QFrame::Raised);
    m_lblSplitterLicense->setObjectName(QStringLiteral("m_lblSplitterLicense"));
    m_lblSplitterLicense->setAlignment(Qt::AlignCenter);
    m_lblLicenseeTxt->setObjectName(QStringLiteral("m_lblLicenseeTxt"));
    m_lblLicenseeTxt->setWordWrap(true);
    m_lblLicensee->setObjectName(QStringLiteral("m_lblLicensee"));
    // The licensee font starts as a copy of the label's own font, so the family is kept; only the
    // size and weight change.
    QFont small = m_lblLicensee->font();
    small.setPointSize(8);
    small.setWeight(QFont::Normal);
    m_lblLicensee->setFont(small);
    m_lblLicensee->setWordWrap(true);
    m_lblLicensee->setOpenExternalLinks(true);

    const FormScale scale;
    // The full height follows the width factor, as the form has it.
    m_fullHeight = scale.x(FORM_HEIGHT);
    setFixedWidth(scale.x(FORM_WIDTH));
    scale.place(m_frLicense, 0, 36, 250, 40);
    scale.place(m_lblLicensee, 105, 0, 145, 40);
    scale.place(m_lblLicenseeTxt, 5, 0, 100, 40);
    scale.place(m_btnStartSession, 10, 6, 130, 24);
    // The divider line is twice as high as the form has it.
    FormScale(DPITools::getWScaleFactorDPI(), 2 * DPITools::getHScaleFactorDPI())
        .place(m_lblSplitterLicense, 0, 0, 250, 1);

    // The button starts in whatever enabled state the StartSessionPanel remembers. Without a main
    // window, or when the registered panel is not a StartSessionPanel, it keeps the QPushButton
    // default of enabled.
    if (MainWindow::exists())
        if (auto* start = qobject_cast<StartSessionPanel*>(
                MainWindow::Instance()->getPanel(Panel::PanelID::StartSession).data()))
            m_btnStartSession->setEnabled(start->isStartButtonEnabled());
    // This is a string-based connect, resolved at run time, so the parent must have an
    // onBtnStartSession() slot; the instant-sessions page passes itself. With a null parent the
    // button is left unconnected.
    if (parent)
        connect(m_btnStartSession, SIGNAL(clicked()), parent, SLOT(onBtnStartSession()));
    m_lblSplitterLicense->setPixmap(QPixmap(QLatin1String(kDivider)));
    // retranslate runs before fitToButton, which then empties the licensee text again.
    retranslate();
    fitToButton();
}

// Drops the strip to the button's row. The frame keeps its placed height while hidden, so the
// result is the full height minus that height: at scale factor 1 this is 75 - 40 = 35. It runs at
// construction and on every profile-list change.
void SSStartWidget::fitToButton() {
    m_frLicense->hide();
    m_lblLicensee->setText(QString());
    setFixedSize(width(), m_fullHeight - m_frLicense->height());
}

void SSStartWidget::retranslate() {
    setWindowTitle(QString());
    m_btnStartSession->setText(tr("Start Session"));
    m_lblLicenseeTxt->setText(tr("Account Holder:"));
}

void SSStartWidget::enableStartButton() {
    m_btnStartSession->setEnabled(true);
}

void SSStartWidget::disableStartButton() {
    m_btnStartSession->setEnabled(false);
}

void SSStartWidget::setStartButtonFocus() {
    m_btnStartSession->setFocus(Qt::OtherFocusReason);
}

void SSStartWidget::onProfileListChanged() {
    ConfigurationManager* store = MainWindow::settingsStore();
    // The button is enabled only when a settings store exists and it holds at least one profile; a
    // missing store disables it.
    m_btnStartSession->setEnabled(store && !store->getProfileList().isEmpty());
    fitToButton();
}

// Language changes re-read the translated texts, then the event still reaches QWidget.
void SSStartWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Instant-sessions page

const char* const StartSessionInstantSessionsWidget::BALLOON_TEXT = QT_TRANSLATE_NOOP(
    "StartSessionInstantSessionsWidget",
    "To start a session, select your preferred type of session from the drop-down menu, and "
    "then click on the \"Start Session\" button.");

// The two dividers must exist before updatePanelWidgets runs, because it moves them and sets their
// visibility.
StartSessionInstantSessionsWidget::StartSessionInstantSessionsWidget(QSharedPointer<Panel> panel,
                                                                     QWidget* parent)
    : IPanelWidget(parent), m_panel(std::move(panel)) {
    setObjectName(QStringLiteral("StartSessionInstantSessionsWidget"));
    const FormScale scale;
    // Each divider is a full-width label whose height is capped at one scaled unit, with the
    // divider pixmap centred horizontally.
    auto divider = [this, &scale](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setMaximumHeight(scale.y(1));
        label->setFixedWidth(scale.x(FORM_WIDTH));
        label->setAlignment(Qt::AlignHCenter);
        label->setPixmap(QPixmap(QLatin1String(kDivider)));
        return label;
    };
    m_divider1 = divider("m_divider1");
    m_divider2 = divider("m_divider2");
    setFixedWidth(scale.x(FORM_WIDTH));
    m_contentHeight = 0;
    // The first layout creates all three strips and fixes the first content height.
    updatePanelWidgets();
    // originalHeight starts at the first content height, so the first updatePanelHeight measures
    // its change from here.
    originalHeight = m_contentHeight;
    labelHeight = m_profileWidget->getLabelHeight();
    // The balloon text is translated at this moment; retranslateBalloon builds a new balloon when
    // the language changes.
    setBalloon(new BalloonTooltip(getTranslatedText(), this, this));
    m_startInProgress = false;
}

PanelTitle* StartSessionInstantSessionsWidget::getWidgetTitle() {
    return m_profileWidget ? m_profileWidget->getWidgetTitle() : nullptr;
}

BalloonTooltip* StartSessionInstantSessionsWidget::getBalloon() {
    // The balloon is offered only while a profile strip exists and reports itself expanded.
    return m_profileWidget && m_profileWidget->isExpanded() ? IPanelWidget::getBalloon() : nullptr;
}

QString StartSessionInstantSessionsWidget::getBalloonConfigItem() {
    return ConfigurationManager::BalloonTooltips::ITEM_SHOW_START_SESSION;
}

QString StartSessionInstantSessionsWidget::getTranslatedText() {
    return tr(BALLOON_TEXT);
}

// The today strip is created once, from the layout or from clearSessionsList, so clearing works
// even before the first layout. Its startTodaySession signal is relayed as this page's signal of
// the same name.
void StartSessionInstantSessionsWidget::ensureTodayStrip() {
    if (m_todayWidget)
        return;
    m_todayWidget = new SSTodayWidget(m_panel, this);
    connect(m_todayWidget, &SSTodayWidget::startTodaySession, this,
            &StartSessionInstantSessionsWidget::startTodaySession);
}

void StartSessionInstantSessionsWidget::updatePanelWidgets() {
    // A strip that sorts itself when first shown asks for a layout from inside this one.
    if (m_layingOut)
        return;
    // The flag is cleared again at the end of this method, so the early return only holds during
    // the layout itself.
    m_layingOut = true;
    if (!m_profileWidget)
        m_profileWidget = new SSProfileWidget(m_panel, this);
    if (!m_startWidget)
        m_startWidget = new SSStartWidget(m_panel, this);
    ensureTodayStrip();
    for (QWidget* strip : {static_cast<QWidget*>(m_profileWidget),
                           static_cast<QWidget*>(m_startWidget),
                           static_cast<QWidget*>(m_todayWidget)})
        strip->show();
    // The dividers count whether they are shown or not.
    int y = 0;
    // Each part is placed at the running total of the heights above it. With a profile strip of
    // 60, dividers of 1, a start strip of 35 and a today strip of 0, the y values are 0, 60, 61,
    // 96 and 97, and the content height is 97.
    for (QWidget* part : {static_cast<QWidget*>(m_profileWidget), static_cast<QWidget*>(m_divider1),
                          static_cast<QWidget*>(m_startWidget), static_cast<QWidget*>(m_divider2),
                          static_cast<QWidget*>(m_todayWidget)}) {
        part->move(0, y);
        y += part->height();
    }
    m_contentHeight = y;
    // The second divider is shown only when the today strip has a height to separate from the
    // start strip.
    m_divider2->setVisible(m_todayWidget->height() > 0);
    setFixedHeight(m_contentHeight);
    m_layingOut = false;
}

// Nested calls made during a layout are dropped. Otherwise the strips are laid out again and
// currentHeight is moved by the difference. For example, going from 97 to 130 adds 33, stores 130
// and reports the change from 97 to 130.
void StartSessionInstantSessionsWidget::updatePanelHeight() {
    if (m_layingOut)
        return;
    updatePanelWidgets();
    const int old = originalHeight;
    currentHeight += m_contentHeight - old;
    originalHeight = m_contentHeight;
    reportHeightChange(m_panel, old, m_contentHeight);
}

int StartSessionInstantSessionsWidget::getCurrentProfileId() const {
    // Returns 0 while no profile strip exists.
    return m_profileWidget ? m_profileWidget->getCurrentProfileId() : 0;
}

void StartSessionInstantSessionsWidget::onBtnClose() {
    if (m_panel)
        m_panel->hidePanel();
}

// m_startInProgress turns away a second start, from the button or from Return, that arrives while
// receivers of startSessionUseProfile are still running. The selected profile is written to the
// store before the signal, so receivers read the new choice.
void StartSessionInstantSessionsWidget::onBtnStartSession() {
    if (m_startInProgress)
        return;
    m_startInProgress = true;
    if (ConfigurationManager* store = MainWindow::settingsStore())
        store->setSelectedProfile(getCurrentProfileId());
    emit startSessionUseProfile(false);
    m_startInProgress = false;
}

// Each strip is refreshed first, top to bottom. Only then is the page laid out again and its
// height reported, because the strips may have changed their heights.
void StartSessionInstantSessionsWidget::onProfileListChanged() {
    m_profileWidget->onProfileListChanged();
    m_startWidget->onProfileListChanged();
    m_todayWidget->onProfileListChanged();
    updatePanelHeight();
}

void StartSessionInstantSessionsWidget::clearSessionsList() {
    ensureTodayStrip();
    m_todayWidget->clearSessionsList();
}

void StartSessionInstantSessionsWidget::retranslate() {
    setWindowTitle(QString());
    retranslateBalloon();
}

void StartSessionInstantSessionsWidget::retranslateBalloon() {
    // The new balloon carries the text in the current language.
    setBalloon(new BalloonTooltip(getTranslatedText(), this, this));
}

void StartSessionInstantSessionsWidget::showEvent(QShowEvent* event) {
    IPanelWidget::showEvent(event);
    // The strips refilled themselves on show (children first): the page follows their heights.
    updatePanelHeight();
    // Focus goes to the start button after the layout, so keys reach the page's strips straight
    // away.
    m_startWidget->setStartButtonFocus();
}

void StartSessionInstantSessionsWidget::keyPressEvent(QKeyEvent* event) {
    // Return and Enter go through the same guarded start path as the button; every other key is
    // handled by IPanelWidget.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        onBtnStartSession();
        return;
    }
    IPanelWidget::keyPressEvent(event);
}

// On a language change only the balloon text is renewed; the strips handle their own language
// change.
void StartSessionInstantSessionsWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
