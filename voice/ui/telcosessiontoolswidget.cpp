/*
 * Shows a running telephone conference's dial-in details: a combo of countries from TelcoList that
 * fills the number field, the session key as access code, and key caps with labels laid out by
 * role. retranslate rebuilds everything in order: form texts, balloon, instructions link, country
 * list, preselected row, access code and key layout. displayFeatureKeys returns the height the
 * content needs, and updatePanelHeight turns that into the fixed height and reports it to the
 * owning panel. For the starter, the end button asks for confirmation and then emits
 * telcoSessionEnd.
 */
#include "voice/ui/telcosessiontoolswidget.h"

#include "config/configurationmanager.h"
#include "model/telcolist.h"
#include "model/texttemplates.h"
#include "ui/shell/balloontooltip.h"
#include "ui/shell/controlfit.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/fixedforms.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/panel.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/tools.h"
#include "voice/ui/endtelcodialog.h"
#include "voice/ui/voiceform.h"
#include "voice/ui/voiceservices.h"

#include "ui_telcosessiontoolswidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QLocale>

#include <algorithm>
#include <functional>

using Keys = ConfigurationManager::ApplicationSettings;

namespace {

// The look of every key cap that is shown, the access-code cap included: a light grey, outset,
// round-cornered button.
const char* const kCapStyle = "background-color: rgb(224, 224, 224);\nborder-style: outset;\n"
                              "border-width: 2px;\nborder-radius: 10px;\nborder-color: grey;";

// A fresh copy of one of the dial-in list's columns, with the empty row 0 in front.
QStringList withEmptyRow(const QList<QString>& column) {
    // Row 0 is the combo's prompt row, so index i means the same country in the combo and in every
    // copied column. Example: names {A, B} become {"", A, B}, and combo row 2 is B.
    QStringList rows{QString()};
    rows.append(column);
    return rows;
}

// The country part of the system locale's name ("ch" of "de_CH"); empty for "C" or "POSIX".
QString systemCountryCode() {
    const QString name = QLocale().name();
    const int separator = name.indexOf(QLatin1Char('_'));
    return separator < 0 ? QString() : name.mid(separator + 1).toLower();
}

} // namespace

// The two hints differ only in the key after the access code: "*" for the starter and "#" for
// everybody else, the same key the access cap shows. tr translates them in getTranslatedText.
const char* const TelcoSessionToolsWidget::BALLOON_TEXT_TELCO_SESSION_TELCOMASTER =
    QT_TRANSLATE_NOOP("TelcoSessionToolsWidget",
                      "To join the conference call, dial the number of the country you are "
                      "located in and enter the access code followed by the * key.");
const char* const TelcoSessionToolsWidget::BALLOON_TEXT_TELCO_SESSION_NORMAL_USER =
    QT_TRANSLATE_NOOP("TelcoSessionToolsWidget",
                      "To join the conference call, dial the number of the country you are "
                      "located in and enter the access code followed by the # key.");

// Both connections are queued, so the end button's modal dialog and the combo handler's own
// setCurrentIndex run only after the emitting call has returned. The roll button is wired only
// when a panel was given.
TelcoSessionToolsWidget::TelcoSessionToolsWidget(QSharedPointer<Panel> owner, bool starter,
                                                 QWidget* parent)
    : IPanelWidget(parent), ui(std::make_unique<Ui::TelcoSessionToolsWidget>()),
      panel(std::move(owner)), isMaster(starter) {
    ui->setupUi(this);
    setupObjectsWithScaleFactorDPI();
    connect(ui->m_frTitle, &PanelTitle::btnClosePanel, this, &TelcoSessionToolsWidget::onBtnClose);
    if (panel)
        connect(ui->m_frTitle, &PanelTitle::btnRollPanel, panel.data(), &Panel::onBtnRollPanel);
    connect(ui->m_btnTelcoSessionEnd, &QPushButton::clicked, this,
            &TelcoSessionToolsWidget::onTelcoSessionEnd, Qt::QueuedConnection);
    connect(ui->m_countryDropdown, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TelcoSessionToolsWidget::onComboCountryItemClicked, Qt::QueuedConnection);
    // The instructions link starts hidden and disabled; displayFeatureKeys only moves it.
    ui->m_instructionsLabel->setVisible(false);
    ui->m_instructionsLabel->setEnabled(false);
    // The layout and height are set for the first role before retranslate fills the country combo
    // and lays the keys out again.
    updatePanelHeight(isMaster);
    retranslate();
}

TelcoSessionToolsWidget::~TelcoSessionToolsWidget() {
    ui->m_countryDropdown->clear();
}

PanelTitle* TelcoSessionToolsWidget::getWidgetTitle() {
    return ui->m_frTitle;
}

QString TelcoSessionToolsWidget::getBalloonConfigItem() {
    return ConfigurationManager::BalloonTooltips::ITEM_SHOW_TELCO_SESSION;
}

QString TelcoSessionToolsWidget::getTranslatedText() {
    return isMaster ? tr(BALLOON_TEXT_TELCO_SESSION_TELCOMASTER)
                    : tr(BALLOON_TEXT_TELCO_SESSION_NORMAL_USER);
}

// Design sizes scale by the DPI factors: with h = 1.5 the full height is 495. Only widgets placed
// directly on the form or in the keys group are scaled, and the title bar and its children are
// skipped. endDesign is read after scaling, so it holds the end button's scaled design size.
void TelcoSessionToolsWidget::setupObjectsWithScaleFactorDPI() {
    const double w = DPITools::getWScaleFactorDPI();
    const double h = DPITools::getHScaleFactorDPI();
    fullHeight = int(330 * h);
    setFixedSize(int(250 * w), fullHeight);
    originalHeight = fullHeight;
    currentHeight = fullHeight;
    // The title bar fixes its own height; the form's 23 px is the design size that scales.
    ui->m_frTitle->setFixedSize(int(250 * w), int(23 * h));
    labelHeight = ui->m_frTitle->height();
    for (QWidget* control : findChildren<QWidget*>()) {
        if (control == ui->m_frTitle || control->parentWidget() == ui->m_frTitle)
            continue;
        // The combo's and the group's own parts lay themselves out.
        if (control->parentWidget() != this && control->parentWidget() != ui->m_keysGroup)
            continue;
        voiceform::scale(control);
    }
    endDesign = ui->m_btnTelcoSessionEnd->size();
}

// Texts

void TelcoSessionToolsWidget::retranslate() {
    // The link's placeholder becomes the sign-up host plus "/jump/telco" with the interface
    // language appended; with no settings store the host is empty. The link opens in the external
    // browser. The country list is rebuilt for the new language before the combo is refilled, and
    // the key layout, which fits the end button's new text, runs last.
    ui->retranslateUi(this);
    voiceform::fitGroupTitles(this);
    retranslateBalloon();
    ui->m_frTitle->setTitle(tr("Voice Conferencing"));
    QString link = QStringLiteral("<a href=\"<url_telco>\"> ") +
                   tr("Click here for conference instructions") + QStringLiteral("</a>");
    ConfigurationManager* settings = VoiceServices::store();
    const QString host = settings ? settings->getAddressOfSignUp() : QString();
    link.replace(QLatin1String("<url_telco>"),
                 TextTemplates::Instance()->appendUilangToURL(host + QStringLiteral("/jump/telco")));
    ui->m_instructionsLabel->setTextFormat(Qt::RichText);
    ui->m_instructionsLabel->setText(link);
    ui->m_instructionsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                                     Qt::LinksAccessibleByMouse |
                                                     Qt::LinksAccessibleByKeyboard);
    ui->m_instructionsLabel->setOpenExternalLinks(true);
    TelcoList::Instance()->rebuildCountryListDueToTranslations();
    addComboboxContents();
    reapplyCurrentRow();
    displayAccessCode();
    displayFeatureKeys();
}

void TelcoSessionToolsWidget::retranslateBalloon() {
    // A new tooltip is built with the role's text each time the language or the role changes.
    setBalloon(new BalloonTooltip(getTranslatedText(), this, this));
}

void TelcoSessionToolsWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    IPanelWidget::changeEvent(event);
}

// Closing only hides the panel and emits nothing.
void TelcoSessionToolsWidget::onBtnClose() {
    if (panel)
        panel->hidePanel();
}

// The country list

void TelcoSessionToolsWidget::addComboboxContents() {
    // Signals are blocked while the combo is cleared and filled, so the queued index handler isn't
    // triggered for each row; preselectSystemCountry then sets the row. Rows beyond the flag list,
    // or with an empty path, get no icon.
    const QSharedPointer<TelcoList> list = TelcoList::Instance();
    const QStringList names = withEmptyRow(list->countryNames);
    const QStringList flags = withEmptyRow(list->flagPaths);
    QComboBox* combo = ui->m_countryDropdown;
    combo->blockSignals(true);
    combo->clear();
    for (int i = 0; i < names.size(); ++i) {
        const QString flag = i < flags.size() ? flags[i] : QString();
        combo->addItem(flag.isEmpty() ? QIcon() : QIcon(flag), QStringLiteral("   ") + names[i]);
    }
    combo->blockSignals(false);
    preselectSystemCountry();
}

// A stored flag path wins. Failing that, the system locale's country code is matched against the
// lower-cased abbreviations: locale "fr_BE" gives "be", which matches the row whose abbreviation
// is "BE". Rows without a flag are never chosen. With no match, row 0 shows the prompt and is
// selected, which clears the number field.
void TelcoSessionToolsWidget::preselectSystemCountry() {
    const QSharedPointer<TelcoList> list = TelcoList::Instance();
    const QStringList flags = withEmptyRow(list->flagPaths);
    const QStringList codes = withEmptyRow(list->abbreviations);
    const int rows = ui->m_countryDropdown->count();
    // Whole paths and whole country codes only: a part of one ("c.png") would pick another
    // country ("ec.png").
    const auto firstRow = [&](const std::function<bool(int)>& matches) {
        // The search starts after the empty row 0 and stops at the shortest of the combo and the
        // two lists.
        for (int row = 1; row < rows && row < flags.size() && row < codes.size(); ++row)
            if (!flags[row].isEmpty() && matches(row))
                return row;
        return -1;
    };
    const QString stored = VoiceServices::storedText(Keys::ITEM_TELCO_COUNTRY, QString());
    int row = stored.isEmpty() ? -1 : firstRow([&](int r) { return flags[r] == stored; });
    if (row < 0) {
        // The row whose flag is that country's.
        const QString code = systemCountryCode();
        row = code.isEmpty() ? -1 : firstRow([&](int r) { return codes[r].toLower() == code; });
    }
    if (row >= 1) {
        onComboCountryItemClicked(row);
        return;
    }
    ui->m_countryDropdown->setItemText(
        0, QString(8, QLatin1Char(' ')) +
               QCoreApplication::translate("QObject", "Choose your country"));
    onComboCountryItemClicked(0);
}

// It is also called directly, so it sets the combo's current index itself. Row 0 shows no number
// and stores nothing. A real row clears row 0's prompt and, when it has a flag, stores the flag
// path that preselectSystemCountry looks for next time.
void TelcoSessionToolsWidget::onComboCountryItemClicked(int index) {
    const QSharedPointer<TelcoList> list = TelcoList::Instance();
    const QStringList numbers = withEmptyRow(list->phoneNumbers);
    const QStringList flags = withEmptyRow(list->flagPaths);
    QComboBox* combo = ui->m_countryDropdown;
    if (index < 0 || index >= combo->count())
        return;
    combo->setCurrentIndex(index);
    // A row beyond a list that changed since the combo was filled shows and stores nothing.
    ui->m_numberField->setText(index < numbers.size() ? numbers[index] : QString());
    if (index < 1)
        return;
    combo->setItemText(0, QString());
    if (index < flags.size() && !flags[index].isEmpty())
        VoiceServices::storeValue(Keys::ITEM_TELCO_COUNTRY, flags[index]);
}

void TelcoSessionToolsWidget::reapplyCurrentRow() {
    if (ui->m_countryDropdown->count() > 0)
        onComboCountryItemClicked(ui->m_countryDropdown->currentIndex());
}

// Access code and feature keys

QString TelcoSessionToolsWidget::accessCodeText(const QString& sessionKey) {
    // Example: "123-456-789" loses its dashes, gets a blank at 6 ("123456 789") and then one at 3
    // ("123 456 789"); inserting at 6 first leaves position 3 where it was. "12" is padded to six
    // characters and ends as "12" followed by six blanks.
    QString code = sessionKey;
    code.remove(QLatin1Char('-'));
    if (code.size() < 6)
        code = code.leftJustified(6, QLatin1Char(' '));
    code.insert(6, QLatin1Char(' '));
    code.insert(3, QLatin1Char(' '));
    return code;
}

// The starter's cap shows a normal "*", everybody else's a bold "#", matching the balloon texts.
void TelcoSessionToolsWidget::displayAccessCode() {
    ui->m_accessCodeField->setText(accessCodeText(VoiceServices::currentSessionKey()));
    QPushButton* cap = ui->PhoneButtonAccessCode;
    QFont font = cap->font();
    font.setWeight(isMaster ? QFont::Normal : QFont::Bold);
    cap->setFont(font);
    cap->setText(isMaster ? QStringLiteral("*") : QStringLiteral("#"));
}

// The mute label's y less rowsShift is the rows' design top. It goes to Tools::keepRowsBelowTitle
// together with the group's direct children and rowsShift.
void TelcoSessionToolsWidget::keepRowsBelowTitle() {
    // The form's rows start where the designer's smaller title ended.
    QGroupBox* group = ui->m_keysGroup;
    Tools::keepRowsBelowTitle(group, ui->m_muteLabel->y() - rowsShift,
                              group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly),
                              rowsShift);
}

// Distances scale with the DPI factors. With factors of 1.25, caps are 8 px wider than the first
// design cap, a pair's second cap sits 37 px to the right, rows are 50 and 100 px apart, and the
// gap is 6 px.
int TelcoSessionToolsWidget::displayFeatureKeys() {
    const double w = DPITools::getWScaleFactorDPI();
    const double h = DPITools::getHScaleFactorDPI();
    const int widen = int(7 * w);
    const int dx = int(30 * w);
    const int gap = int(5 * h);
    const int secondRow = int(40 * h);
    const int thirdRow = int(80 * h);
    keepRowsBelowTitle();
    // The keys are placed as in a left-to-right language; in a group mirrored for a right-to-left
    // one already (a language changed while the panel shows), each place is mirrored in turn.
    QGroupBox* group = ui->m_keysGroup;
    const bool mirrored = group->property(fixedforms::kMirrored).toBool();
    // Mirroring maps x to group width minus x minus place width: in a group 200 wide, a place at x
    // 20 that is 30 wide moves to x 150.
    const auto across = [&](QRect place) {
        if (mirrored)
            place.moveLeft(group->width() - place.x() - place.width());
        return place;
    };
    const QRect first = across(ui->PhoneButton11->geometry());
    const QSize capSize(first.width() + widen, first.height());
    const QFont capFont(QStringLiteral("Verdana"), 18);

    QPushButton* access = ui->PhoneButtonAccessCode;
    for (QPushButton* cap : ui->m_keysGroup->findChildren<QPushButton*>()) {
        cap->setFont(capFont);
        cap->hide();
    }
    // The access-code cap keeps the weight of its role, so "#" stays bold.
    QFont accessFont = capFont;
    accessFont.setWeight(isMaster ? QFont::Normal : QFont::Bold);
    access->setFont(accessFont);
    access->resize(capSize);
    access->setStyleSheet(QLatin1String(kCapStyle));

    const auto place = [&](QPushButton* star, QPushButton* digit, const char* key, int y) {
        star->setGeometry(across(QRect(QPoint(first.x(), y), capSize)));
        digit->setGeometry(across(QRect(QPoint(first.x() + dx, y), capSize)));
        star->setText(QStringLiteral("*"));
        digit->setText(QLatin1String(key));
        for (QPushButton* cap : {star, digit}) {
            cap->setStyleSheet(QLatin1String(kCapStyle));
            cap->show();
        }
    };
    QLabel* mute = ui->m_muteLabel;
    QLabel* self = ui->m_selfmuteLabel;
    QLabel* lock = ui->m_lockLabel;
    QLabel* last = self;
    // The starter gets three pairs for keys 5, 6 and 7, the self-mute label one row below mute,
    // and the lock label. Everybody else gets the single "6" pair on the first row, with the
    // self-mute label in mute's place.
    if (isMaster) {
        place(ui->PhoneButton12, ui->PhoneButton13, "5", first.y());
        place(ui->PhoneButton22, ui->PhoneButton23, "6", first.y() + secondRow);
        place(ui->PhoneButton32, ui->PhoneButton33, "7", first.y() + thirdRow);
        self->move(self->x(), mute->y() + secondRow);
        mute->show();
        lock->show();
        last = lock;
    } else {
        place(ui->PhoneButton22, ui->PhoneButton23, "6", first.y());
        self->move(self->x(), mute->y());
        mute->hide();
        lock->hide();
    }
    // The group ends one gap below its last visible label, and the instructions sit one gap below
    // the group.
    group->resize(group->width(), last->y() + last->height() + gap);
    QLabel* instructions = ui->m_instructionsLabel;
    instructions->move(instructions->x(), group->y() + group->height() + gap);
    QPushButton* end = ui->m_btnTelcoSessionEnd;
    // Without the end button, the height the content needs ends one gap below the instructions.
    if (!isMaster) {
        end->hide();
        return instructions->y() + instructions->height() + gap;
    }
    // The end button's text is fitted against its scaled design size, and the button is placed
    // halfway down the instructions link.
    if (endDesign.isValid())
        ControlFit::showTextWhole(end, endDesign.width(), endDesign.height());
    end->move(end->x(), instructions->y() + instructions->height() / 2);
    end->show();
    return end->y() + end->height() + gap;
}

// Refreshes the number and the access code without laying out the keys again or changing the
// height.
void TelcoSessionToolsWidget::redisplayDynamicallyChangedElements() {
    reapplyCurrentRow();
    displayAccessCode();
}

// Height and role

void TelcoSessionToolsWidget::updatePanelHeight(bool full) {
    // Example: with a full height of 330 and content needing 360, the form becomes 360. When not
    // full, it takes exactly what the content needs. The previous height goes to
    // reportHeightChange together with the new one.
    reapplyCurrentRow();
    displayAccessCode();
    const int needed = displayFeatureKeys();
    // A taller end button lengthens even the full form.
    const int newHeight = full ? qMax(fullHeight, needed) : needed;
    const int oldHeight = originalHeight;
    originalHeight = newHeight;
    currentHeight = newHeight;
    setFixedHeight(newHeight);
    reportHeightChange(panel, oldHeight, newHeight);
}

// Only a role change rebuilds the balloon, the key layout and the height. The country combo is
// refilled on every call from the current TelcoList.
void TelcoSessionToolsWidget::onUpdateTelcoWidgetDisplay(bool starter) {
    if (starter != isMaster) {
        isMaster = starter;
        retranslateBalloon();
        updatePanelHeight(isMaster);
    }
    addComboboxContents();
    reapplyCurrentRow();
    displayAccessCode();
}

// Ending

void TelcoSessionToolsWidget::onTelcoSessionEnd() {
    // The button stays disabled while the confirmation runs, so a second one can't open. The
    // dialog lives in its own block and is destroyed before the button is enabled again.
    ui->m_btnTelcoSessionEnd->setEnabled(false);
    {
        EndTelcoDialog confirmation(this);
        if (MessagePrompt::run(confirmation) == QDialog::Accepted)
            emit telcoSessionEnd();
    }
    ui->m_btnTelcoSessionEnd->setEnabled(true);
}
