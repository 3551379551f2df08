/*
 * Builds the fixed-layout request dialog, where Yes calls accept() and No calls reject(). When the
 * account allows application selection, a button folds the main window's back monitor widget in
 * and out beneath the answers. Unfolding reparents that widget into m_widgetApplicationSelection
 * and grows the dialog. Folding shrinks it to the height recorded before. The destructor hands a
 * widget still inside back to the main window's central widget. Every change event rebuilds texts
 * on a language change, gives Yes the focus and pulls the dialog back onto the screen.
 */
#include "ui/session/dialogs/becomepresenterrequestdialog.h"

#include "config/sessionsettings.h"
#include "config/userfeatures.h"
#include "ui/session/sharedscreen/applicationselectionpanel.h"
#include "ui/session/dialogs/fixedformscale.h"
#include "ui/session/sessionpanelshost.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/tools.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int kBecomePresenterFormWidth = 295;
constexpr int kBecomePresenterFormHeight = 200;

// Without session settings this is false, so the dialog shows neither the note nor the button.
bool applicationSelectionEnabled() {
    SessionSettings* settings = SessionPanelsHost::settings();
    return settings && settings->getUserFeatures()->isApplicationSelectionEnabled();
}

} // namespace

BecomePresenterRequestDialog::BecomePresenterRequestDialog(bool remoteControl)
    : QDialog(nullptr), withRemoteControl(remoteControl) {
    setupUi();
    setupObjectsWithScaleFactorDPI();
    // A dialog kept above the other windows; the window manager draws it as a dialog.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    connect(m_btnYes, &QPushButton::clicked, this, &BecomePresenterRequestDialog::onBtnOk);
    connect(m_btnNo, &QPushButton::clicked, this, &BecomePresenterRequestDialog::onBtnCancel);
    // The note and the button are shown, enabled and connected only together; while hidden, the
    // button never reaches onBtnApplicationSelection.
    const bool enabled = applicationSelectionEnabled();
    m_btnApplicationSelection->setVisible(enabled);
    m_btnApplicationSelection->setEnabled(enabled);
    label_2->setVisible(enabled);
    label_2->setEnabled(enabled);
    // Worked at design size: Yes spans y 80 to 103, so the folded height is 103 + 1 + 10 (its left
    // margin reused below) = 114.
    if (enabled)
        connect(m_btnApplicationSelection, &QPushButton::clicked, this,
                &BecomePresenterRequestDialog::onBtnApplicationSelection);
    else
        // Without the note and the button the dialog ends below the answers, with no empty band.
        setFixedHeight(m_btnYes->geometry().bottom() + 1 + m_btnYes->x());
    Tools::centerWidget(this, true, true);
    selectionShown = false;
    retranslate();
}

BecomePresenterRequestDialog::~BecomePresenterRequestDialog() {
    selectionShown = false;
    // A widget still inside would go with the dialog: it belongs to the main window's panel.
    if (applicationSelectionWidget && isAncestorOf(applicationSelectionWidget))
        applicationSelectionWidget->setNewParent(
            MainWindow::exists() ? MainWindow::Instance()->centralWidget() : nullptr, true);
    applicationSelectionPanel.reset();
}

void BecomePresenterRequestDialog::setupUi() {
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BecomePresenterRequestDialog"));
    resize(kBecomePresenterFormWidth, kBecomePresenterFormHeight);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    m_lblQuestion = placeNew<QLabel>(this, "m_lblQuestion", QRect(10, 0, 280, 80));
    m_lblQuestion->setWordWrap(true);
    m_btnNo = placeNew<QPushButton>(this, "m_btnNo", QRect(110, 80, 80, 24));
    m_btnNo->setAutoDefault(false);
    m_btnYes = placeNew<QPushButton>(this, "m_btnYes", QRect(10, 80, 80, 24));
    m_btnYes->setDefault(true);
    label_2 = placeNew<QLabel>(this, "label_2", QRect(10, 110, 280, 60));
    label_2->setWordWrap(true);
    m_btnApplicationSelection =
        placeNew<QPushButton>(this, "m_btnApplicationSelection", QRect(10, 170, 180, 24));
    m_widgetApplicationSelection =
        placeNew<QWidget>(this, "m_widgetApplicationSelection", QRect(0, 200, 291, 440));
    setTabOrder(m_btnYes, m_btnNo);
    setTabOrder(m_btnNo, m_btnApplicationSelection);
    retranslateUi();
}

void BecomePresenterRequestDialog::retranslateUi() {
    setWindowTitle(tr("Switch Presenter Request"));
    m_lblQuestion->setText(tr("You have been asked to become the presenter and allow remote "
                              "control. Do you accept?"));
    m_btnNo->setText(tr("No"));
    m_btnYes->setText(tr("Yes"));
    label_2->setText(
        tr("Before you accept by clicking \"Yes\", please close all confidential windows."));
    m_btnApplicationSelection->setText(tr("Application Selection"));
}

void BecomePresenterRequestDialog::setupObjectsWithScaleFactorDPI() {
    scaleFixedForm(this, {m_lblQuestion, m_btnYes, m_btnNo, m_btnApplicationSelection, label_2,
                          m_widgetApplicationSelection});
}

void BecomePresenterRequestDialog::retranslate() {
    retranslateUi();
    // Overrides the question retranslateUi just set with the wording that matches the request,
    // with or without remote control.
    QString question =
        withRemoteControl
            ? tr("You have been asked to become the presenter \nand allow remote control.Do you "
                 "accept?")
            : tr("You have been asked to become the presenter.\nDo you accept?");
    // Puts a space after a full stop that runs into the next sentence: "control.Do you" becomes
    // "control. Do you"; other text is unchanged.
    question.replace(QLatin1String(".Do"), QLatin1String(". Do"));
    m_lblQuestion->setText(question);
    // Overrides the label retranslateUi set; the button reads Back Monitor.
    m_btnApplicationSelection->setText(tr("Back Monitor"));
}

void BecomePresenterRequestDialog::onBtnOk() {
    accept();
}

void BecomePresenterRequestDialog::onBtnCancel() {
    reject();
}

void BecomePresenterRequestDialog::onBtnApplicationSelection() {
    // The flag flips before either branch, so it follows the clicks; an unfolding that returns
    // early still counts as shown.
    const bool wasShown = selectionShown;
    selectionShown = !selectionShown;
    if (wasShown) {
        setFixedHeight(collapsedHeight);
        if (applicationSelectionWidget)
            applicationSelectionWidget->hide();
        return;
    }
    // The height before unfolding is kept so the next click restores exactly it, including the
    // fixed height the constructor may have set.
    collapsedHeight = height();
    showApplicationSelection();
}

void BecomePresenterRequestDialog::showApplicationSelection() {
    if (!MainWindow::exists())
        return;
    // Without a main window or a back monitor panel nothing is borrowed and the dialog keeps its
    // size.
    const QSharedPointer<Panel> panel =
        MainWindow::Instance()->getPanel(Panel::PanelID::ApplicationSelection);
    if (!panel)
        return;
    // Held while the widget is borrowed; the destructor drops it only after the widget has left.
    applicationSelectionPanel = panel.objectCast<ApplicationSelectionPanel>();
    IPanelWidget* widget = panel->getWidget();
    if (!widget)
        widget = panel->createWidget(m_widgetApplicationSelection);
    auto* selection = qobject_cast<ApplicationSelectionWidget*>(widget);
    if (!selection)
        return;
    applicationSelectionWidget = selection;
    selection->setNewParent(m_widgetApplicationSelection, false);
    // The host hides the title row, so only the rest is added: original height 440, title row 20
    // and folded height 114 give 440 - 20 + 114 = 534.
    expandedHeight =
        selection->getOriginalHeight() - selection->getLabelHeight() + collapsedHeight;
    setFixedHeight(expandedHeight);
    // The title row lies above the host's top edge, out of sight.
    selection->move((m_widgetApplicationSelection->width() - selection->width()) / 2,
                    -selection->getLabelHeight());
    selection->show();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A dialog that would run past the usable area moves up until its bottom meets it: top 700,
    // height 534 and last row 1039 put the top at 505.
    const int lastRow = screen->availableGeometry().bottom();
    const QRect frame = frameGeometry();
    if (frame.top() + expandedHeight > lastRow)
        move(frame.left(), lastRow - expandedHeight);
}

void BecomePresenterRequestDialog::updateToNewHeight(int oldHeight, int newHeight) {
    // Applies the widget's change to the current height: 534 with old 420 and new 460 becomes 574.
    setFixedHeight(height() + newHeight - oldHeight);
}

void BecomePresenterRequestDialog::showEvent(QShowEvent* event) {
    if (event)
        QDialog::showEvent(event);
    QScreen* screen = QGuiApplication::primaryScreen();
    // Only a dialog whose bottom is past the primary screen's bottom is centred again.
    if (screen && frameGeometry().bottom() > screen->geometry().bottom())
        Tools::centerWidget(this, false, true);
    m_btnYes->setFocus(Qt::OtherFocusReason);
}

void BecomePresenterRequestDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QDialog::changeEvent(event);
    // Whatever changed (also a deactivation), Yes keeps the keyboard focus and the dialog stays
    // on the screen.
    showEvent(nullptr);
}
