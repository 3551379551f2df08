// The interface languages: the tables from the language lists and the two translators.
#include "app/controller/vesk.h"

#include "model/texttemplates.h"
#include "runtime/log.h"
#include "ui/shell/labelfit.h"
#include "ui/shell/righttoleftmirror.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>

namespace {

// Qt lays the windows out right to left when the translation installed on a language change
// translates this text of its own as "RTL" (Arabic); every other language translates it as "LTR".
// Named here, with Qt's own context and comment, so the update script keeps it in every general
// file.
[[maybe_unused]] const char* const kLayoutDirection[2] = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

bool parseList(const QString& path, QDomDocument& document) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    return document.setContent(&file);
}

} // namespace

void Vesk::initializeTranslationData() {
    currentLanguageIndex = -1;
    translations.clear();
    customTranslations.clear();
    QDomDocument custom;
    QDomDocument general;
    const bool customParsed = parseList(languageRoot + QStringLiteral("CustomLanguages.xml"), custom);
    if (!parseList(languageRoot + QStringLiteral("Languages.xml"), general)) {
        logError(QStringLiteral("Vesk::initializeTranslationData: no language list"));
        return;
    }
    const QDomElement root = customParsed && custom.documentElement().tagName() == QLatin1String("languages")
                                 ? custom.documentElement()
                                 : general.documentElement();
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // Comments are the languages not offered.
        const QDomElement element = node.toElement();
        const QString code = element.isNull() ? QString() : element.tagName();
        if (code.isEmpty())
            continue;
        QString localName;
        QString englishName;
        for (QDomElement child = element.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            if (child.tagName() == QLatin1String("localName"))
                localName = child.text();
            else if (child.tagName() == QLatin1String("englishName"))
                englishName = child.text();
        }
        const QString name = localName + QStringLiteral(" (") + englishName + QStringLiteral(")");
        translations.append({name, code, languageRoot + QStringLiteral("vesk_") + code + QStringLiteral(".qm")});
        customTranslations.append(
            {name, code, languageRoot + QStringLiteral("custom_") + code + QStringLiteral(".qm")});
    }
}

int Vesk::getLanguageIndex() {
    const QLocale::Language language = systemLocale().language();
    // The C locale names no language; its name "C" would match the first entry holding a c.
    if (language != QLocale::C && language != QLocale::AnyLanguage) {
        const QString name = QLocale::languageToString(language);
        for (int i = 0; i < translations.getCount(); ++i)
            if (translations[i].displayName.contains(name, Qt::CaseInsensitive))
                return i;
    }
    for (int i = 0; i < translations.getCount(); ++i)
        if (translations[i].displayName.contains(QLatin1String("English"), Qt::CaseInsensitive))
            return i;
    return -1;
}

int Vesk::getLanguageIndexFromConfig() {
    const QString stored =
        configurationManager.getAppSettingString(ConfigurationManager::ApplicationSettings::ITEM_LANGUAGE, QString(), QString());
    for (int i = 0; i < translations.getCount(); ++i)
        if (translations[i].code == stored)
            return i;
    const int index = getLanguageIndex();
    // An empty table has nothing to store: the interface stays in English.
    if (index < 0)
        return index;
    configurationManager.setAppSetting(ConfigurationManager::ApplicationSettings::ITEM_LANGUAGE, translations[index].code, QString());
    TextTemplates::Instance()->setCurrentLanguage(translations[index].code);
    return index;
}

void Vesk::onSetDefaultLanguage() {
    const int index = getLanguageIndexFromConfig();
    if (index < 0 || index >= translations.getCount())
        return;
    TextTemplates::Instance()->setCurrentLanguage(translations[index].code);
    setLanguage(index);
}

void Vesk::setLanguage(int index) {
    if (index < 0 || index >= translations.getCount())
        return;
    currentLanguageIndex = index;
    logInfo(QStringLiteral("Vesk::setLanguage: %1").arg(translations[index].code));
    QCoreApplication::removeTranslator(&toolkitTranslator);
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::removeTranslator(&customTranslator);
    // The toolkit's own texts first, so that both of the program's files win where they translate
    // the same text.
    const QString toolkitFile = toolkitTranslationFile(translations[index].code);
    if (!toolkitFile.isEmpty() && toolkitTranslator.load(toolkitFile))
        QCoreApplication::installTranslator(&toolkitTranslator);
    if (translator.load(translations[index].qmFile))
        QCoreApplication::installTranslator(&translator);
    // Installed later, so the program's own wording wins where both translate a text.
    if (customTranslator.load(customTranslations[index].qmFile))
        QCoreApplication::installTranslator(&customTranslator);
    retranslateOwnParts();
}

void Vesk::retranslateOwnParts() {
    curtainManager.retranslate();
    trayManager.retranslate();
}

QString Vesk::toolkitTranslationFile(const QString& code) {
    // The toolkit names a language by its locale where the tables' codes are the program's own.
    static const QHash<QString, QString> kLocaleOf = {
        {QStringLiteral("zh"), QStringLiteral("zh_CN")},  {QStringLiteral("tw"), QStringLiteral("zh_TW")},
        {QStringLiteral("pt"), QStringLiteral("pt_BR")},  {QStringLiteral("ptp"), QStringLiteral("pt_PT")},
        {QStringLiteral("no"), QStringLiteral("nb")},
    };
    if (code.isEmpty())
        return {};
    const QString file = QLibraryInfo::location(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_") + kLocaleOf.value(code, code) +
                         QStringLiteral(".qm");
    return QFileInfo::exists(file) ? file : QString();
}

int Vesk::getCurrentLanguageIndex() {
    if (currentLanguageIndex == -1)
        currentLanguageIndex = getLanguageIndexFromConfig();
    return currentLanguageIndex;
}

void Vesk::initializeLanguages() {
    initializeTranslationData();
    // Arabic lays the windows out right to left, the fixed-placed controls of the forms included;
    // a translation longer than its English text grows its label into the room of its form.
    RightToLeftMirror::install();
    LabelFit::install();
    // Queued: the stored language is applied once the event loop runs, after the rest of the
    // initialisation, and after a session's end step has finished.
    connect(this, &Vesk::setDefaultLanguage, this, &Vesk::onSetDefaultLanguage,
            static_cast<Qt::ConnectionType>(Qt::UniqueConnection | Qt::QueuedConnection));
    emit setDefaultLanguage();
}
