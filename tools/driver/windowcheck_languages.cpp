// The languages the windows are made in and checked in, the checked language's translation file,
// and the texts looked up that no translation answers.
#include "tools/driver/windowcheck_parts.h"

#include "model/texttemplates.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QPair>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace drivershell {

// Holds the checked language's translators. findingsIn removes them to show a window in English
// and then installs them again.
std::vector<QTranslator*>& languageTranslators() {
    static std::vector<QTranslator*> all;
    return all;
}

// findingsIn treats a non-empty list as meaning the windows were made in another language first.
std::vector<QTranslator*>& previousTranslators() {
    static std::vector<QTranslator*> all;
    return all;
}

// If the variable is unset, this is a null string.
QString checkedLanguage() {
    return QString::fromLatin1(std::getenv("PANDELLO_DRIVER_LANGUAGE"));
}

QString& previousLanguage() {
    static QString code;
    return code;
}

// The same variable names the translation file that checkedFile reads.
bool checking() {
    const char* file = std::getenv("PANDELLO_DRIVER_CHECK");
    return file && *file;
}

namespace {

// Reads translation-file XML in document order. Each source goes into collected under the last
// context name read. A translation counts only when it has no type attribute and is non-empty. A
// source whose translation equals it goes to kept instead. If the file cannot be opened, both sets
// are empty.
CheckedFile readCheckedFile(const QString& path) {
    CheckedFile held;
    QSet<QString> kept;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return held;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
            held.collected[context].insert(source);
        } else if (xml.name() == QLatin1String("translation")) {
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            // Including child elements means a plural translation's forms are read as one text.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!finished || text.isEmpty())
                continue;
            (text == source ? kept : held.translated).insert(source);
        }
    }
    // A source kept unchanged in any context is dropped from translated, even where another
    // context translates it.
    held.translated -= kept;
    return held;
}

std::unique_ptr<CheckedFile>& heldFile() {
    static std::unique_ptr<CheckedFile> held;
    return held;
}

// Records each non-empty lookup that reaches it and answers none of them. Qt asks installed
// translators from the most recently installed until one answers, so which lookups arrive depends
// on where this one is installed.
class MissedLookups : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (source && *source) {
            // translate is const and may run on several threads, hence the mutable set behind a
            // mutex.
            QMutexLocker hold(&mutex);
            missed.insert({QString::fromUtf8(context), QString::fromUtf8(source)});
        }
        return QString();
    }
    QSet<QPair<QString, QString>> take() {
        QMutexLocker hold(&mutex);
        // Taking and emptying the set happen under one lock, so each lookup is returned by exactly
        // one take.
        return std::exchange(missed, {});
    }

private:
    mutable QMutex mutex;
    mutable QSet<QPair<QString, QString>> missed;
};

MissedLookups& lookups() {
    // Never destroyed: it may be asked until the program's end.
    static MissedLookups* lookups = new MissedLookups;
    return *lookups;
}

std::vector<const std::function<void(const QString&)>*>& languageFollowers() {
    static std::vector<const std::function<void(const QString&)>*> all;
    return all;
}

} // namespace

// The file is read lazily on first use. A later useCheckedFile replaces it, and any reference
// returned before that then refers to a destroyed object.
const CheckedFile& checkedFile() {
    std::unique_ptr<CheckedFile>& held = heldFile();
    if (!held)
        held = std::make_unique<CheckedFile>(
            readCheckedFile(QFile::decodeName(std::getenv("PANDELLO_DRIVER_CHECK"))));
    return *held;
}

void useCheckedFile(const QString& path) {
    heldFile() = std::make_unique<CheckedFile>(readCheckedFile(path));
}

QTranslator& missedLookups() {
    return lookups();
}

QSet<QPair<QString, QString>> takeMissedLookups() {
    return lookups().take();
}

void settleLanguageChange() {
    // Events posted while one round is handled are delivered in the next, for up to three rounds.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

FollowLanguage::FollowLanguage(std::function<void(const QString&)> renew)
    : renew(std::move(renew)) {
    // The registered pointer points into this object and stays listed until the destructor removes
    // it.
    languageFollowers().push_back(&this->renew);
}

FollowLanguage::~FollowLanguage() {
    auto& all = languageFollowers();
    all.erase(std::remove(all.begin(), all.end(), &renew), all.end());
}

// Old translators are removed before the new ones are installed, then text templates and followers
// (in registration order) get the code. The widgets' language-change events run in
// settleLanguageChange before this returns.
void changeLanguage(const std::vector<QTranslator*>& from, const std::vector<QTranslator*>& to,
                    const QString& code) {
    for (QTranslator* translator : from)
        QCoreApplication::removeTranslator(translator);
    for (QTranslator* translator : to)
        QCoreApplication::installTranslator(translator);
    TextTemplates::Instance()->setCurrentLanguage(code);
    for (const std::function<void(const QString&)>* renew : languageFollowers())
        (*renew)(code);
    settleLanguageChange();
}

} // namespace drivershell
