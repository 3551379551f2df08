/*
 * Helpers the settings pages share: placing controls at design coordinates and scaling them by the
 * display factors, writing the help-balloon switch, filling the version line, and building the
 * language and presenter-scale lists. Language names, codes and the current index come from the
 * callbacks in SettingsWidget::services(); an unset callback counts as an empty list or index 0.
 * InSessionLanguage keeps the index it last showed and hands that language's code to
 * TextTemplates.
 */
#include "ui/settings/settingsform.h"

#include "config/configurationmanager.h"
#include "model/texttemplates.h"
#include "ui/settings/settingswidget.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/qcustomcombobox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidgetItem>

namespace settingsform {

QLabel* wrappedLabel(QWidget* parent, const char* name, int x, int y, int width, int height) {
    auto* label = place<QLabel>(parent, name, x, y, width, height);
    label->setWordWrap(true);
    return label;
}

// Sizes from the form's design size, not the title's current size, so a repeated call gives the
// same result.
void scaleTitle(QWidget* title, int formWidth, int formHeight) {
    title->setFixedSize(static_cast<int>(formWidth * DPITools::getWScaleFactorDPI()),
                        static_cast<int>(formHeight * DPITools::getHScaleFactorDPI()));
}

void scaleControls(QWidget* form, QWidget* title, const QList<QWidget*>& pages) {
    const double w = DPITools::getWScaleFactorDPI();
    const double h = DPITools::getHScaleFactorDPI();
    const QList<QWidget*> controls = form->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (!control->objectName().startsWith(QLatin1String("m_")) || pages.contains(control) ||
            (title && (control == title || title->isAncestorOf(control))))
            continue;
        const QRect g = control->geometry();
        control->setGeometry(static_cast<int>(g.x() * w), static_cast<int>(g.y() * h),
                             static_cast<int>(g.width() * w), static_cast<int>(g.height() * h));
    }
}

ConfigurationPreferences* preferences() {
    const SettingsServices& services = SettingsWidget::services();
    return services.preferences ? services.preferences() : nullptr;
}

void moveY(QWidget* widget, int y) {
    widget->move(widget->x(), y);
}

// A null store writes nothing. Turning the switch off clears only the master item; turning it on
// also sets all eleven per-panel items to true.
void writeHelpBalloons(ConfigurationManager* settings, bool on) {
    using AP = ConfigurationManager::ApplicationSettings;
    using BT = ConfigurationManager::BalloonTooltips;
    if (!settings)
        return;
    settings->setAppSetting(AP::ITEM_SHOWBALLOONHELP, on, QString());
    if (!on)
        return;
    for (const QString* key :
         {&BT::ITEM_SHOW_ACCOUNT_INFO, &BT::ITEM_SHOW_APPLICATION_SELECTION,
          &BT::ITEM_SHOW_FILE_TRANSFER, &BT::ITEM_SHOW_JOIN_SESSION, &BT::ITEM_SHOW_PROFILE_MANAGER,
          &BT::ITEM_SHOW_SCHEDULER, &BT::ITEM_SHOW_SESSION_INFO, &BT::ITEM_SHOW_START_SESSION,
          &BT::ITEM_SHOW_SYSTEM_TRAY, &BT::ITEM_SHOW_WHITEBOARD, &BT::ITEM_SHOW_TELCO_SESSION})
        settings->setBalloonSetting(*key, true);
}

QString withNameAndVersion(QString text, const QString& version) {
    return text.replace(QLatin1String("[app_name]"),
                        QCoreApplication::translate("QObject", "Pandello+"))
        .replace(QLatin1String("[version]"), version);
}

// A row's user data is its position in `names`, which languageCode() uses as an index into the
// codes, so both lists must share one order.
void fillLanguages(QCustomComboBox* combo, const QStringList& names) {
    combo->clear();
    for (int i = 0; i < names.size(); ++i) {
        auto* item = new QListWidgetItem;
        item->setText(names[i]);
        item->setData(Qt::UserRole, i);
        combo->addItem(item);
    }
}

// Row r carries 10 * (r + 1): row 0 is 10 %, row 9 is 100 %.
void fillZoomPercents(QCustomComboBox* combo) {
    combo->clear();
    combo->setMaxVisibleItems(10);
    for (int row = 0; row < 10; ++row) {
        const int percent = 10 * (row + 1);
        combo->addItem(QStringLiteral("%1 %").arg(percent), percent);
    }
}

// This is the inverse of the row formula: 40 gives row 3, while 45, 0 or 110 all give row 9.
int zoomRow(int percent) {
    if (percent >= 10 && percent <= 100 && percent % 10 == 0)
        return percent / 10 - 1;
    return 9;
}

namespace {

QStringList languageNames() {
    const SettingsServices& services = SettingsWidget::services();
    return services.languageNames ? services.languageNames() : QStringList();
}

QStringList languageCodes() {
    const SettingsServices& services = SettingsWidget::services();
    return services.languageCodes ? services.languageCodes() : QStringList();
}

} // namespace

void InSessionLanguage::create() {
    const QStringList names = languageNames();
    if (names.isEmpty())
        return;
    fillLanguages(combo, names);
    const SettingsServices& services = SettingsWidget::services();
    show(services.currentLanguageIndex ? services.currentLanguageIndex() : 0);
}

// An index outside the table leaves the shown text, `current` and the templates' language
// unchanged.
void InSessionLanguage::show(int index) {
    const QStringList names = languageNames();
    if (names.isEmpty() || index < 0 || index >= names.size())
        return;
    combo->setEditText(names[index]);
    combo->setCurrentIndex(index);
    current = index;
    TextTemplates::Instance()->setCurrentLanguage(languageCode(index));
}

// The setter callback runs before the display changes; when it is unset, only the list and the
// templates follow the choice.
void InSessionLanguage::choose(int index) {
    if (SettingsWidget::services().setLanguage)
        SettingsWidget::services().setLanguage(index);
    show(index);
}

QString languageCode(int index) {
    const QStringList codes = languageCodes();
    if (index < 0 || index >= codes.size())
        return QStringLiteral("en");
    return codes[index];
}

// An unknown code falls back to index 0, the first offered language.
int languageIndex(const QString& code) {
    const int index = languageCodes().indexOf(code);
    return index < 0 ? 0 : index;
}

} // namespace settingsform
