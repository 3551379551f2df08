/*
 * Builds the fixed-layout proxy dialog shown after a failed connection. It fills the form from the
 * stored last-config proxy settings and writes the chosen option back on OK. Three radio buttons
 * in an exclusive group pick automatic detection, a configuration script or a manual proxy, and
 * their toggled slots enable the matching fields. At construction the script option is hidden, the
 * widgets under it move up, and the stored option gets a red "!" and failure note. Texts carry
 * placeholders that retranslate fills after each language or direction change. The fit methods
 * then let the title, notes and description grow into the free band at the form's bottom without
 * changing the form's size.
 */
#include "ui/session/dialogs/connectionfailurenotificationdialog.h"

#include "config/configurationmanager.h"
#include "model/texttemplates.h"
#include "ui/session/dialogs/fixedformscale.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/labelfit.h"
#include "ui/shell/qcustomcombobox.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QIntValidator>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

using AP = ConfigurationManager::ApplicationSettings;

// The design size of the form.
constexpr int kConnectionFailureFormWidth = 298;
constexpr int kConnectionFailureFormHeight = 660;

// A port from 1 to 65535, or nothing yet: what could not become one (a leading zero, a sign, a
// letter, a number above the range) is refused at the keystroke.
class PortValidator : public QIntValidator {
public:
    // The range matters only for top(); validate applies its own checks for the rest.
    explicit PortValidator(QObject* parent) : QIntValidator(1, 65535, parent) {}
    State validate(QString& input, int&) const override {
        // An empty field is Intermediate, so the user can clear it and type again.
        if (input.isEmpty())
            return Intermediate;
        // A leading zero refuses "0" and "080" alike; more than five characters can never be a
        // port.
        if (input.startsWith(QLatin1Char('0')) || input.size() > 5)
            return Invalid;
        for (const QChar c : input)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Invalid;
        // Only digits are left here, so toInt succeeds: "8080" is Acceptable, "65536" is above
        // top() and Invalid.
        return input.toInt() <= top() ? Acceptable : Invalid;
    }
};

// The combo's item for a stored proxy type; unknown types show "No Proxy".
int comboIndexOfType(int type) {
    // Indexes follow the constructor's addItem order: 0 No Proxy, 1 HTTP, 2 HTTPS, 3 SOCKS4, 4
    // SOCKS5; the -1 read for a missing type falls to 0.
    switch (type) {
    case ProxyInfo::PT_HTTPS:
        return 2;
    case ProxyInfo::PT_SOCKS4:
        return 3;
    case ProxyInfo::PT_SOCKS5:
        return 4;
    case ProxyInfo::PT_HTTP_WEB:
        return 1;
    default:
        return 0;
    }
}

// A right-aligned field label.
QLabel* makeFieldLabel(QWidget* parent, const char* name, const QRect& geometry) {
    QLabel* label = placeNew<QLabel>(parent, name, geometry);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setWordWrap(true);
    return label;
}

// The red "!" before a failed option.
QLabel* makeExclamation(QWidget* parent, const char* name, const QRect& geometry) {
    QLabel* label = placeNew<QLabel>(parent, name, geometry);
    QFont font = label->font();
    font.setPointSize(12);
    font.setWeight(75);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color:red"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// The red line under a failed option.
QLabel* makeFailure(QWidget* parent, const char* name, const QRect& geometry) {
    QLabel* label = placeNew<QLabel>(parent, name, geometry);
    label->setStyleSheet(QStringLiteral("color:red"));
    label->setWordWrap(true);
    return label;
}

// A rich-text label whose links open in the browser.
QLabel* makeLinkText(QWidget* parent, const char* name, const QRect& geometry,
                     Qt::Alignment alignment) {
    QLabel* label = placeNew<QLabel>(parent, name, geometry);
    label->setTextFormat(Qt::RichText);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    // Clicking a link opens it outside the dialog; the label does not report it to the dialog.
    label->setOpenExternalLinks(true);
    return label;
}

} // namespace

ConnectionFailureNotificationDialog::ConnectionFailureNotificationDialog(
    ConfigurationManager& settings, QWidget* parent)
    : QDialog(parent), settings(settings) {
    setupUi();
    setupObjectsWithScaleFactorDPI();
    setWindowTitle(QObject::tr("Pandello+"));
    // Parented to the field, the validator is destroyed with it.
    m_editProxyPort->setValidator(new PortValidator(m_editProxyPort));
    // Each item carries its ProxyInfo type as data; getProxyType reads that data, not the index.
    m_comboProxyType->addItem(QStringLiteral("No Proxy"), int(ProxyInfo::PT_DIRECT));
    m_comboProxyType->addItem(QStringLiteral("HTTP"), int(ProxyInfo::PT_HTTP_WEB));
    m_comboProxyType->addItem(QStringLiteral("HTTPS"), int(ProxyInfo::PT_HTTPS));
    m_comboProxyType->addItem(QStringLiteral("SOCKS4"), int(ProxyInfo::PT_SOCKS4));
    m_comboProxyType->addItem(QStringLiteral("SOCKS5"), int(ProxyInfo::PT_SOCKS5));

    connect(m_btnOk, &QPushButton::clicked, this, &ConnectionFailureNotificationDialog::onBtnOk);
    connect(m_btnCancel, &QPushButton::clicked, this,
            &ConnectionFailureNotificationDialog::onBtnCancel);
    // These connections exist before initProxyInfo checks the stored option, so that check already
    // enables the matching fields.
    connect(m_radioButtonUseManualProxy, &QRadioButton::toggled, this,
            &ConnectionFailureNotificationDialog::onRadioButtonUseManualProxyToggled);
    connect(m_radioButtonUseScriptProxy, &QRadioButton::toggled, this,
            &ConnectionFailureNotificationDialog::onRadioButtonUseUseScriptProxyToggled);
    connect(m_radioButtonUseAutomaticProxy, &QRadioButton::toggled, this,
            &ConnectionFailureNotificationDialog::onRadioButtonUseUseAutomaticProxyToggled);
    // Ids 0 manual, 1 script, 2 automatic; checking one unchecks the others, which sends
    // toggled(false) to the previous option's slot.
    options = new QButtonGroup(this);
    options->setExclusive(true);
    options->addButton(m_radioButtonUseManualProxy, 0);
    options->addButton(m_radioButtonUseScriptProxy, 1);
    options->addButton(m_radioButtonUseAutomaticProxy, 2);

    // Centring and staying on top are the controller's, which runs the dialog.
    initProxyInfo();
    // Runs last because it measures and moves widgets that initProxyInfo has already hidden and
    // moved.
    retranslate();
}

void ConnectionFailureNotificationDialog::setupUi() {
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ConnectionFailureNotificationDialog"));
    resize(kConnectionFailureFormWidth, kConnectionFailureFormHeight);
    // Geometries are design coordinates of the 298 by 660 form.
    m_lblTitle =
        makeLinkText(this, "m_lblTitle", QRect(10, 10, 281, 221), Qt::AlignLeft | Qt::AlignTop);
    m_lblProxyAddress = makeFieldLabel(this, "m_lblProxyAddress", QRect(10, 362, 101, 25));
    m_lblProxyPort = makeFieldLabel(this, "m_lblProxyPort", QRect(10, 390, 101, 25));
    m_editProxyAddress =
        placeNew<QCustomLineEdit>(this, "m_editProxyAddress", QRect(119, 364, 161, 20));
    // URL-character input hint for on-screen keyboards; the text itself is not checked.
    m_editProxyAddress->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    m_editProxyPort = placeNew<QCustomLineEdit>(this, "m_editProxyPort", QRect(120, 392, 71, 20));
    m_editProxyPort->setInputMethodHints(Qt::ImhPreferNumbers);
    m_btnOk = placeNew<QPushButton>(this, "m_btnOk", QRect(60, 470, 101, 25));
    m_lblDescription = makeLinkText(this, "m_lblDescription", QRect(10, 500, 271, 151),
                                    Qt::AlignLeft | Qt::AlignBottom);
    m_lblProxyType = makeFieldLabel(this, "m_lblProxyType", QRect(10, 418, 101, 25));
    // The type list sits just under the port field and above the manual option's failure note.
    m_comboProxyType =
        placeNew<ElidingComboBox>(this, "m_comboProxyType", QRect(120, 420, 161, 22));
    m_radioButtonUseScriptProxy =
        placeNew<QRadioButton>(this, "m_radioButtonUseScriptProxy", QRect(10, 273, 271, 18));
    m_lblScript = makeFieldLabel(this, "m_lblScript", QRect(11, 293, 101, 25));
    m_editScript = placeNew<QCustomLineEdit>(this, "m_editScript", QRect(120, 295, 161, 20));
    m_editScript->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    m_radioButtonUseManualProxy =
        placeNew<QRadioButton>(this, "m_radioButtonUseManualProxy", QRect(10, 341, 271, 18));
    m_btnCancel = placeNew<QPushButton>(this, "m_btnCancel", QRect(180, 470, 101, 25));
    m_radioButtonUseAutomaticProxy =
        placeNew<QRadioButton>(this, "m_radioButtonUseAutomaticProxy", QRect(10, 233, 271, 18));
    m_lblExlamationUseManualProxy =
        makeExclamation(this, "m_lblExlamationUseManualProxy", QRect(0, 341, 10, 18));
    m_lblExlamationUseScriptProxy =
        makeExclamation(this, "m_lblExlamationUseScriptProxy", QRect(0, 273, 10, 18));
    m_lblExlamationUseAutomaticProxy =
        makeExclamation(this, "m_lblExlamationUseAutomaticProxy", QRect(0, 233, 10, 18));
    m_lblErrUseAutomaticProxy =
        makeFailure(this, "m_lblErrUseAutomaticProxy", QRect(30, 252, 251, 22));
    m_lblErrUseScriptProxy = makeFailure(this, "m_lblErrUseScriptProxy", QRect(30, 318, 251, 22));
    m_lblErrUseManualProxy = makeFailure(this, "m_lblErrUseManualProxy", QRect(30, 444, 251, 22));
    // Tab runs from address to port to type to OK.
    setTabOrder(m_editProxyAddress, m_editProxyPort);
    setTabOrder(m_editProxyPort, m_comboProxyType);
    setTabOrder(m_comboProxyType, m_btnOk);
    retranslateUi();
}

void ConnectionFailureNotificationDialog::retranslateUi() {
    // The texts keep [app_name], [url_firewalls] and [url_help] placeholders; retranslate replaces
    // them, so it must follow this each time.
    m_lblTitle->setText(
        tr("[app_name] could not connect. Please verify that you are connected to the Internet.\n"
           "<br><br>\n"
           "If you use a personal firewall software on your computer, please ensure that "
           "[app_name] is enabled and allowed to connect to the Internet.\n"
           "<br><br>\n"
           "If you need instructions on how to enable [app_name] in your personal firewall, "
           "please visit the following website:\n"
           "<br><br>\n"
           "<a href=\"[url_firewalls]\">[url_firewalls]</a>\n"
           "<br><br>\n"
           "If you don't have a personal firewall, you probably work in a corporate network and "
           "[app_name] was not able to detect the proxy configuration automatically. In this "
           "case, please enter the proxy information manually."));
    m_lblProxyAddress->setText(tr("Proxy Address"));
    m_lblProxyPort->setText(tr("Proxy Port"));
    m_btnOk->setText(tr("OK"));
    m_lblDescription->setText(
        tr("If you do not know the proxy information for your corporate network, please contact "
           "your system administrator or IT helpdesk.\n"
           "<br/><br/>\n"
           "If you are still unable to connect, please search for a solution in the Support "
           "section on our website or contact the [app_name] Support Team.\n"
           "<br/><br/>\n"
           "<a href=\"[url_help]\">[url_help]</a>"));
    m_lblProxyType->setText(tr("Proxy Type"));
    m_radioButtonUseScriptProxy->setText(tr("Use automatic configuration script"));
    m_lblScript->setText(tr("Address"));
    m_radioButtonUseManualProxy->setText(tr("Use a proxy server"));
    m_btnCancel->setText(tr("Cancel"));
    m_radioButtonUseAutomaticProxy->setText(tr("Automatically detect settings"));
    // All three marks and all three notes get the same text; initProxyInfo and setProxySource
    // decide which pair is visible.
    for (QLabel* mark : {m_lblExlamationUseManualProxy, m_lblExlamationUseScriptProxy,
                         m_lblExlamationUseAutomaticProxy})
        mark->setText(tr("!"));
    for (QLabel* failure :
         {m_lblErrUseAutomaticProxy, m_lblErrUseScriptProxy, m_lblErrUseManualProxy})
        failure->setText(tr("This option has failed. Please try a different one."));
}

void ConnectionFailureNotificationDialog::setupObjectsWithScaleFactorDPI() {
    scaleFixedForm(this, {m_lblTitle,
                          m_lblProxyAddress,
                          m_lblProxyPort,
                          m_editProxyAddress,
                          m_editProxyPort,
                          m_btnOk,
                          m_lblDescription,
                          m_lblProxyType,
                          m_comboProxyType,
                          m_radioButtonUseScriptProxy,
                          m_lblScript,
                          m_editScript,
                          m_radioButtonUseManualProxy,
                          m_btnCancel,
                          m_radioButtonUseAutomaticProxy,
                          m_lblExlamationUseManualProxy,
                          m_lblExlamationUseScriptProxy,
                          m_lblExlamationUseAutomaticProxy,
                          m_lblErrUseAutomaticProxy,
                          m_lblErrUseScriptProxy,
                          m_lblErrUseManualProxy});
}

// The six widgets of the manual option, enabled, disabled and moved as one.
QList<QWidget*> ConnectionFailureNotificationDialog::manualProxyWidgets() const {
    return {m_lblProxyAddress, m_editProxyAddress, m_lblProxyPort,
            m_editProxyPort,   m_lblProxyType,     m_comboProxyType};
}

void ConnectionFailureNotificationDialog::initProxyInfo() {
    // Every option's fields start disabled and every mark hidden; setProxySource then enables and
    // marks only the stored option.
    for (QWidget* field : manualProxyWidgets())
        field->setEnabled(false);
    m_lblScript->setEnabled(false);
    m_editScript->setEnabled(false);
    const QList<QWidget*> hidden = {m_lblErrUseAutomaticProxy,
                                    m_lblErrUseScriptProxy,
                                    m_lblErrUseManualProxy,
                                    m_lblExlamationUseManualProxy,
                                    m_lblExlamationUseScriptProxy,
                                    m_lblExlamationUseAutomaticProxy,
                                    m_radioButtonUseScriptProxy,
                                    m_lblScript,
                                    m_editScript};
    for (QWidget* widget : hidden)
        widget->setVisible(false);

    // The manual option moves up into the script option's place.
    const int up = m_radioButtonUseManualProxy->y() - m_radioButtonUseScriptProxy->y();
    QList<QWidget*> moved = manualProxyWidgets();
    moved << m_radioButtonUseManualProxy << m_lblErrUseManualProxy << m_lblExlamationUseManualProxy
          << m_btnOk << m_btnCancel << m_lblDescription;
    for (QWidget* widget : moved)
        widget->move(widget->x(), widget->y() - up);
    m_lblDescription->setAlignment(Qt::AlignVCenter);

    // Every key is read from this group, the same one onBtnOk writes.
    const QString& group = AP::GROUP_LAST_CONFIG_SETTINGS;
    // -1 stands for a missing type and selects the No Proxy item.
    const int type = settings.getAppSettingInt(AP::ITEM_WEB_PROXY_TYPE, -1, group);
    int source = settings.getAppSettingInt(AP::ITEM_WEB_PROXY_SOURCE, ProxyInfo::PS_AUTO, group);
    // A stored type without a stored source counts as manual when it lies from PT_HTTPS to
    // PT_HTTP_WEB in ProxyInfo's order, else as automatic; with neither stored, PS_AUTO stands.
    if (settings.containsAppSetting(AP::ITEM_WEB_PROXY_TYPE, group) &&
        !settings.containsAppSetting(AP::ITEM_WEB_PROXY_SOURCE, group))
        source = type >= ProxyInfo::PT_HTTPS && type <= ProxyInfo::PT_HTTP_WEB
                     ? ProxyInfo::PS_MANUAL
                     : ProxyInfo::PS_AUTO;
    m_editProxyAddress->setText(
        settings.getAppSettingString(AP::ITEM_WEB_PROXY_HOST, QString(), group));
    m_editProxyPort->setText(
        settings.getAppSettingString(AP::ITEM_WEB_PROXY_PORT, QString(), group));
    m_comboProxyType->setCurrentIndex(comboIndexOfType(type));
    m_editScript->setText(
        settings.getAppSettingString(AP::ITEM_WEB_PROXY_SCRIPT, QString(), group));
    // Only here are radio buttons checked, so the toggled slots enable the stored option's fields.
    setProxySource(static_cast<ProxyInfo::ProxySource>(source));
}

void ConnectionFailureNotificationDialog::setProxySource(ProxyInfo::ProxySource source) {
    // PS_OS_SETTINGS counts as automatic; any source neither automatic nor script, unknown values
    // included, selects manual.
    const bool automatic = source == ProxyInfo::PS_AUTO || source == ProxyInfo::PS_OS_SETTINGS;
    const bool script = source == ProxyInfo::PS_SCRIPT;
    const bool manual = !automatic && !script;
    m_radioButtonUseManualProxy->setChecked(manual);
    m_radioButtonUseScriptProxy->setChecked(script);
    m_radioButtonUseAutomaticProxy->setChecked(automatic);
    // The stored option is the one in use when connecting failed, so its note and "!" are shown.
    if (automatic) {
        m_lblErrUseAutomaticProxy->setVisible(true);
        m_lblExlamationUseAutomaticProxy->setVisible(true);
    } else if (script) {
        // Taken out of the form, the script option has no place for its marks: shown, they
        // would stand beside the manual option and over its fields.
        if (m_radioButtonUseScriptProxy->isVisibleTo(this)) {
            m_lblErrUseScriptProxy->setVisible(true);
            m_lblExlamationUseScriptProxy->setVisible(true);
        }
    } else {
        m_lblErrUseManualProxy->setVisible(true);
        m_lblExlamationUseManualProxy->setVisible(true);
    }
}

ProxyInfo::ProxyType ConnectionFailureNotificationDialog::getProxyType() const {
    // Every option but manual reports PT_AUTO.
    if (!m_radioButtonUseManualProxy->isChecked())
        return ProxyInfo::PT_AUTO;
    return static_cast<ProxyInfo::ProxyType>(m_comboProxyType->currentData().toInt());
}

QString ConnectionFailureNotificationDialog::helpAddress(const QString& path) const {
    // The sign-up address plus the path, then the interface language added by TextTemplates.
    return TextTemplates::Instance()->appendUilangToURL(settings.getAddressOfSignUp() + path);
}

void ConnectionFailureNotificationDialog::retranslate() {
    // retranslateUi puts back the texts with placeholders, so each replacement below starts from
    // them again.
    retranslateUi();
    const QString appName = QObject::tr("Pandello+");
    setWindowTitle(appName);
    const QString language = TextTemplates::Instance()->currentLanguage;

    QString title = m_lblTitle->text();
    title.replace(QLatin1String("[url_firewalls]"), helpAddress(QStringLiteral("/jump/firewalls")));
    title.replace(QLatin1String("[app_name]"), appName);
    // These languages' longer sentences leave room for one line break before the link only.
    for (const char* code : {"ru", "da", "nl", "de", "el"}) {
        if (language.contains(QLatin1String(code))) {
            title.replace(QLatin1String("<br/><br/><a"), QLatin1String("<br/><a"));
            title.replace(QLatin1String("<br><br><a"), QLatin1String("<br/><a"));
            break;
        }
    }
    m_lblTitle->setText(keptInside(title));

    QString description = m_lblDescription->text();
    description.replace(QLatin1String("[url_help]"), helpAddress(QStringLiteral("/jump/support")));
    description.replace(QLatin1String("[app_name]"), appName);
    // Only this language shortens the description's break before the link.
    if (language.contains(QLatin1String("ru")))
        description.replace(QLatin1String("<br/><br/><a"), QLatin1String("<br/><a"));
    m_lblDescription->setText(keptInside(description));

    // Only the first item's text is translated; the others stay protocol names.
    m_comboProxyType->setItemText(0, tr("No Proxy"));
    // The title and the notes take the free band first; the description what is left of it.
    m_lblDescription->resize(m_lblDescription->width(),
                             m_lblDescription->height() - descriptionGrowth);
    descriptionGrowth = 0;
    // Order matters: title, then each note, then the description, which gets only what is left
    // below it.
    fitTitle();
    for (QLabel* note : {m_lblErrUseAutomaticProxy, m_lblErrUseScriptProxy, m_lblErrUseManualProxy})
        fitNote(note);
    fitDescription();
}

void ConnectionFailureNotificationDialog::fitDescription() {
    ensurePolished();
    // This is the design height because retranslate has just taken the last growth off.
    const int designHeight = m_lblDescription->height();
    // The free band is the distance from the description's bottom to the form's bottom.
    const int freeBelow = height() - (m_lblDescription->y() + designHeight);
    descriptionGrowth = LabelFit::growthToFit(*m_lblDescription, designHeight, freeBelow);
    // The growth is kept so the next retranslate can take it off again.
    m_lblDescription->resize(m_lblDescription->width(), designHeight + descriptionGrowth);
}

void ConnectionFailureNotificationDialog::fitNote(QLabel* note) {
    ensurePolished();
    // noteGrowth holds each note's last growth, 0 when absent, so a note 22 high that grew 14 is
    // 36 now and its design height is 22.
    const int grown = noteGrowth.value(note);
    const int designHeight = note->height() - grown;
    // Like the title, a note grows into the free band at the form's bottom, never past it: the
    // form keeps its size.
    const int freeBelow =
        height() - (m_lblDescription->y() + m_lblDescription->height()) + grown;
    // The note's own earlier growth is added back to the band, as it already used that space.
    const int growth = LabelFit::growthToFit(*note, designHeight, freeBelow);
    if (growth == grown)
        return;
    // Direct children starting at or below the note's old bottom, one pixel of tolerance, shift by
    // the difference: growth 14 after 0 moves them down 14, a later 0 moves them back up 14.
    const int by = growth - grown;
    const int oldBottom = note->y() + note->height();
    for (QWidget* widget : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (widget != note && widget->y() >= oldBottom - 1)
            widget->move(widget->x(), widget->y() + by);
    note->resize(note->width(), designHeight + growth);
    // Stored so the next call recovers the design height and band.
    noteGrowth.insert(note, growth);
}

QString ConnectionFailureNotificationDialog::keptInside(const QString& text) const {
    // Right to left, the toolkit sets each wrapped line of rich text a few pixels past the
    // label's right edge, which cuts its first letters off: a margin there keeps them inside.
    if (!isRightToLeft())
        return text;
    return QStringLiteral("<div style=\"margin-right:6px\">") + text + QStringLiteral("</div>");
}

void ConnectionFailureNotificationDialog::fitTitle() {
    // The form's design height holds the title in the designer's font; another font or a longer
    // translation would cut its last lines off.
    // Measured in the font the style sheet gives it, not the one it was built with.
    ensurePolished();
    // Design height and band are recovered from titleGrowth, as fitNote does from noteGrowth.
    const int designHeight = m_lblTitle->height() - titleGrowth;
    const int freeBelow =
        height() - (m_lblDescription->y() + m_lblDescription->height()) + titleGrowth;
    const int growth = LabelFit::growthToFit(*m_lblTitle, designHeight, freeBelow);
    // An unchanged growth moves nothing, so repeated calls in one language leave the layout as it
    // is.
    if (growth == titleGrowth)
        return;
    const int by = growth - titleGrowth;
    // Every other direct child lies below the title, so all of them move by the difference, hidden
    // ones included.
    for (QWidget* widget : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (widget != m_lblTitle)
            widget->move(widget->x(), widget->y() + by);
    m_lblTitle->resize(m_lblTitle->width(), designHeight + growth);
    titleGrowth = growth;
}

void ConnectionFailureNotificationDialog::changeEvent(QEvent* event) {
    // The direction follows the language a moment later: the rich texts are set again for it.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange)
        retranslate();
    QDialog::changeEvent(event);
}

void ConnectionFailureNotificationDialog::onBtnOk() {
    const QString& group = AP::GROUP_LAST_CONFIG_SETTINGS;
    // Manual writes type, source, host and port; script writes source and address; automatic
    // writes the source alone. Keys not written keep their stored values.
    if (m_radioButtonUseManualProxy->isChecked()) {
        settings.setAppSetting(AP::ITEM_WEB_PROXY_TYPE, int(getProxyType()), group);
        settings.setAppSetting(AP::ITEM_WEB_PROXY_SOURCE, int(ProxyInfo::PS_MANUAL), group);
        settings.setAppSetting(AP::ITEM_WEB_PROXY_HOST, m_editProxyAddress->text(), group);
        settings.setAppSetting(AP::ITEM_WEB_PROXY_PORT, m_editProxyPort->text(), group);
    } else if (m_radioButtonUseScriptProxy->isChecked()) {
        settings.setAppSetting(AP::ITEM_WEB_PROXY_SOURCE, int(ProxyInfo::PS_SCRIPT), group);
        settings.setAppSetting(AP::ITEM_WEB_PROXY_SCRIPT, m_editScript->text(), group);
    } else {
        settings.setAppSetting(AP::ITEM_WEB_PROXY_SOURCE, int(ProxyInfo::PS_AUTO), group);
    }
    // Sent before accept(), so receivers connected directly see the new settings while the dialog
    // is still open.
    emit proxySettingsStored();
    accept();
}

void ConnectionFailureNotificationDialog::onBtnCancel() {
    reject();
}

void ConnectionFailureNotificationDialog::onRadioButtonUseManualProxyToggled(bool checked) {
    // Also runs with false when another option is checked, disabling the manual fields again.
    for (QWidget* field : manualProxyWidgets())
        field->setEnabled(checked);
}

void ConnectionFailureNotificationDialog::onRadioButtonUseUseScriptProxyToggled(bool checked) {
    // The script fields follow their radio button like the manual ones.
    m_lblScript->setEnabled(checked);
    m_editScript->setEnabled(checked);
}

void ConnectionFailureNotificationDialog::onRadioButtonUseUseAutomaticProxyToggled(bool) {}
