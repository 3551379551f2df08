/*
 * Keeps a short, newest-first list of connection configurations behind one mutex and mirrors it in
 * a line-per-entry text file. parseLine reads a line field by field and lineOf writes it back.
 * load swaps a freshly read list in whole, and saveLocked writes only while the modified flag is
 * set. Public methods lock and then call the Locked helpers, which assume the lock is held.
 * Entries leave the pool only as unshared copies, and Walk walks a snapshot of such copies, so it
 * needs no lock while it advances.
 */
#include "net/proxy/configurationspool.h"

#include "net/http/internettools.h"
#include "net/proxy/unshared.h"
#include "runtime/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

namespace {

// Far beyond what a pool of a few lines can reach; a bigger file is not ours.
constexpr qint64 MAX_FILE_SIZE = 64LL * 1024 * 1024;

// lineOf writes values unescaped, so a ';' would split the field when the file is read back and a
// line break would split the line.
bool holdsSeparatorOrControl(const QString& text) {
    for (const QChar c : text) {
        if (c == QLatin1Char(';') || c.category() == QChar::Other_Control ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

// A decimal number; 0 for anything else.
int readInt(const QString& value) {
    bool ok = false;
    // Anything toInt rejects, such as "4x" or an empty value, gives 0, the same as a written 0.
    const int number = value.toInt(&ok, 10);
    return ok ? number : 0;
}

// A port outside 0-65535 is refused like a value that is no number.
quint16 readPort(const QString& value) {
    bool ok = false;
    // The value is read as a long long so that "70000" counts as out of range and gives 0, instead
    // of wrapping to 4464 in a quint16.
    const qlonglong number = value.toLongLong(&ok, 10);
    return ok && number >= 0 && number <= 0xFFFF ? static_cast<quint16>(number) : 0;
}

QSharedPointer<ProxyInfo> parseLine(const QString& line) {
    QSharedPointer<ProxyInfo> p = QSharedPointer<ProxyInfo>::create();
    // This checks the whole line before splitting: a line with a source field keeps the source it
    // stores, and only a line without one gets a source derived below.
    const bool hasSource = line.contains(QLatin1String("source="), Qt::CaseInsensitive);
    const QStringList parts = line.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    for (const QString& part : parts) {
        const int equals = part.indexOf(QLatin1Char('='));
        // Pieces without '=' and unknown keys are skipped, so an empty piece or an unknown field
        // leaves the rest of the line readable.
        if (equals < 0)
            continue;
        // Only the first '=' splits the piece, so a value may hold '=' itself. Only the key is
        // lowercased.
        const QString key = part.left(equals).trimmed().toLower();
        const QString value = part.mid(equals + 1).trimmed();
        if (key == QLatin1String("type"))
            p->type = static_cast<ProxyInfo::ProxyType>(readInt(value));
        else if (key == QLatin1String("source"))
            p->source = static_cast<ProxyInfo::ProxySource>(readInt(value));
        else if (key == QLatin1String("host"))
            p->host = value;
        else if (key == QLatin1String("port"))
            p->port = readPort(value);
        else if (key == QLatin1String("username"))
            p->name = InternetTools::decodePassword(value);
        else if (key == QLatin1String("password"))
            p->password = InternetTools::decodePassword(value);
        else if (key == QLatin1String("domain"))
            p->setDomain(value);
        else if (key == QLatin1String("script"))
            p->script = value;
    }
    if (!hasSource)
        p->source = p->host.isEmpty() ? ProxyInfo::PS_AUTO : ProxyInfo::PS_MANUAL;
    // Every non-empty line yields a non-null configuration, even one whose keys were all unknown.
    p->isNull = false;
    return p;
}

QString lineOf(const ProxyInfo& p) {
    // The fields go out in a fixed order and are read back by name. Only the name and password are
    // encoded, which is why isStorable must hold for the other text fields.
    return QStringLiteral("type=%1;source=%2;host=%3;port=%4;username=%5;password=%6;domain=%7;"
                          "script=%8\n")
        .arg(static_cast<int>(p.type))
        .arg(static_cast<int>(p.source))
        .arg(p.host)
        .arg(p.port)
        .arg(InternetTools::encodePassword(p.name), InternetTools::encodePassword(p.password),
             p.domain, p.script);
}

} // namespace

ConfigurationsPool::Walk::Walk(const ConfigurationsPool& pool) : pool(&pool) {
    goFirst();
}

void ConfigurationsPool::Walk::goFirst() {
    // The snapshot is taken under the pool's lock. Walking it afterwards needs no lock, because
    // entries holds copies.
    std::lock_guard<std::mutex> hold(pool->mutex);
    entries = pool->copiesLocked();
    position = 0;
}

QSharedPointer<ProxyInfo> ConfigurationsPool::Walk::next() {
    if (position >= entries.size())
        return QSharedPointer<ProxyInfo>();
    return entries.at(position++);
}

QSharedPointer<ProxyInfo> ConfigurationsPool::Walk::first() {
    goFirst();
    return next();
}

ConfigurationsPool::ConfigurationsPool() = default;

ConfigurationsPool::~ConfigurationsPool() = default;

void ConfigurationsPool::initialize(const QString& folder, const QString& fileName) {
    // A null file name leaves the path as it was, so nothing is loaded.
    if (fileName.isNull())
        return;
    QString joined = folder;
    // For example, folder "/data/conf" and "connections.ini" give "/data/conf/connections.ini". A
    // folder already ending in the separator gets none added.
    if (!joined.endsWith(QDir::separator()))
        joined += QDir::separator();
    setFileName(joined + fileName);
    load();
}

void ConfigurationsPool::setFileName(const QString& newPath) {
    std::lock_guard<std::mutex> hold(mutex);
    path = unshared(newPath);
}

void ConfigurationsPool::load() {
    QString file;
    {
        std::lock_guard<std::mutex> hold(mutex);
        if (path.isEmpty())
            return;
        // The path is copied under the lock and the file is read without it, so a slow read does
        // not hold up other threads.
        file = unshared(path);
    }
    // The list is built aside and swapped in whole, so other threads see the old or the new one.
    QList<QSharedPointer<ProxyInfo>> loaded;
    QFile input(file);
    // A missing, oversized or unreadable file leaves loaded empty, so the swap below empties the
    // pool.
    if (input.size() > MAX_FILE_SIZE) {
        logError(
            QStringLiteral("ConfigurationsPool::load: %1 is too big to be a pool file").arg(file));
    } else if (input.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream stream(&input);
        stream.setCodec("UTF-8");
        while (!stream.atEnd()) {
            // Lines are trimmed and blank ones skipped, so stray spaces and empty lines in the
            // file are ignored.
            const QString line = stream.readLine().trimmed();
            if (!line.isEmpty())
                loaded.append(parseLine(line));
        }
    }
    std::lock_guard<std::mutex> hold(mutex);
    configurations.swap(loaded);
    // Clearing modified means the next save does not rewrite what was just read.
    modified = false;
}

bool ConfigurationsPool::save() {
    std::lock_guard<std::mutex> hold(mutex);
    return saveLocked();
}

bool ConfigurationsPool::saveLocked() {
    // With no change since the last load or write, nothing is written and the result is false, the
    // same as for a failed write.
    if (path.isEmpty() || !modified)
        return false;
    // QSaveFile writes a temporary file and replaces the target only on commit, so a failed write
    // leaves the old file in place.
    QSaveFile output(QFileInfo(path).absoluteFilePath());
    // The file holds proxy credentials: only its owner reads it, from the first byte on.
    bool written = output.open(QIODevice::WriteOnly | QIODevice::Text) &&
                   output.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (written) {
        QTextStream stream(&output);
        stream.setCodec("UTF-8");
        stream.setGenerateByteOrderMark(false);
        for (const QSharedPointer<ProxyInfo>& p : qAsConst(configurations))
            stream << lineOf(*p);
        stream.flush();
        // commit is tried only when the stream reported no error. Otherwise the QSaveFile is
        // destroyed without committing.
        written = stream.status() == QTextStream::Ok && output.commit();
    }
    if (!written) {
        // Still modified: the next save tries again.
        logError(QStringLiteral("ConfigurationsPool::save: cannot write %1").arg(path));
        return false;
    }
    modified = false;
    return true;
}

void ConfigurationsPool::clear() {
    std::lock_guard<std::mutex> hold(mutex);
    configurations.clear();
    // The pool is marked modified even if it was already empty, so the next save writes an empty
    // file.
    modified = true;
}

bool ConfigurationsPool::isStorable(const ProxyInfo& p) {
    return !holdsSeparatorOrControl(p.host) && !holdsSeparatorOrControl(p.domain) &&
           !holdsSeparatorOrControl(p.script);
}

bool ConfigurationsPool::add(const QSharedPointer<ProxyInfo>& p) {
    if (!p)
        return false;
    std::lock_guard<std::mutex> hold(mutex);
    return addLocked(*p, "ConfigurationsPool::add");
}

bool ConfigurationsPool::addLocked(const ProxyInfo& p, const char* caller) {
    if (!isStorable(p)) {
        logError(QStringLiteral("%1: configuration refused: its host, domain or script holds a "
                                "separator or a control character")
                     .arg(QLatin1String(caller)));
        return false;
    }
    // Walking backwards keeps the indices valid while removing, and it removes every equal entry,
    // not just the first.
    for (int i = configurations.size() - 1; i >= 0; --i) {
        if (configurations.at(i)->isEqual(p))
            configurations.removeAt(i);
    }
    configurations.prepend(unsharedCopy(p));
    // For example, with five entries present and none equal, the prepend makes six, which reaches
    // LIMIT and drops the oldest; after an add at most five remain.
    if (configurations.size() >= LIMIT)
        configurations.removeLast();
    modified = true;
    return true;
}

void ConfigurationsPool::remove(const QSharedPointer<ProxyInfo>& p) {
    if (!p)
        return;
    std::lock_guard<std::mutex> hold(mutex);
    for (int i = configurations.size() - 1; i >= 0; --i) {
        if (configurations.at(i)->isEqual(*p))
            configurations.removeAt(i);
    }
}

void ConfigurationsPool::removeLast() {
    std::lock_guard<std::mutex> hold(mutex);
    if (!configurations.isEmpty())
        configurations.removeLast();
    modified = true;
}

bool ConfigurationsPool::contains(const QSharedPointer<ProxyInfo>& p) const {
    if (!p)
        return false;
    std::lock_guard<std::mutex> hold(mutex);
    return containsLocked(*p);
}

bool ConfigurationsPool::containsLocked(const ProxyInfo& p) const {
    for (const QSharedPointer<ProxyInfo>& entry : configurations) {
        if (entry->isEqual(p))
            return true;
    }
    return false;
}

int ConfigurationsPool::size() const {
    std::lock_guard<std::mutex> hold(mutex);
    return configurations.size();
}

bool ConfigurationsPool::isEmpty() const {
    std::lock_guard<std::mutex> hold(mutex);
    return configurations.isEmpty();
}

QSharedPointer<ProxyInfo> ConfigurationsPool::item(int index) const {
    std::lock_guard<std::mutex> hold(mutex);
    if (index < 0 || index >= configurations.size())
        return QSharedPointer<ProxyInfo>();
    // Because the caller gets a copy, editing the result cannot change the pool's entry.
    return unsharedCopy(*configurations.at(index));
}

QSharedPointer<ProxyInfo> ConfigurationsPool::first() const {
    std::lock_guard<std::mutex> hold(mutex);
    return newestLocked();
}

QSharedPointer<ProxyInfo> ConfigurationsPool::newestLocked() const {
    if (configurations.isEmpty())
        return QSharedPointer<ProxyInfo>();
    return unsharedCopy(*configurations.first());
}

QList<QSharedPointer<ProxyInfo>> ConfigurationsPool::copiesLocked() const {
    QList<QSharedPointer<ProxyInfo>> copies;
    copies.reserve(configurations.size());
    for (const QSharedPointer<ProxyInfo>& entry : configurations)
        copies.append(unsharedCopy(*entry));
    return copies;
}

bool ConfigurationsPool::saveConnectionConfiguration(const QSharedPointer<ProxyInfo>& p) {
    if (!p)
        return false;
    // With neither host nor port, the source becomes PS_AUTO, whatever it said before.
    if (p->port == 0 && p->host.isEmpty())
        p->source = ProxyInfo::PS_AUTO;
    // Outside OS settings, a script makes the source PS_SCRIPT, and a script source without a
    // script is refused. These changes land in the caller's object.
    if (p->source != ProxyInfo::PS_OS_SETTINGS) {
        if (!p->script.isEmpty())
            p->source = ProxyInfo::PS_SCRIPT;
        else if (p->source == ProxyInfo::PS_SCRIPT)
            return false;
    }
    std::lock_guard<std::mutex> hold(mutex);
    // A configuration equal to the newest entry would change nothing, so it is neither added nor
    // written.
    if (!configurations.isEmpty() && configurations.first()->isEqual(*p))
        return false;
    if (!addLocked(*p, "ConfigurationsPool::saveConnectionConfiguration"))
        return false;
    // saveLocked is used because the mutex is already held; save would lock the non-recursive
    // std::mutex a second time.
    return saveLocked();
}

bool ConfigurationsPool::updateConnectionConfigurationCredentials(const ProxyInfo& info) {
    std::lock_guard<std::mutex> hold(mutex);
    // Only the domain is checked here, because it is the one stored text field that these
    // credentials change without encoding.
    if (holdsSeparatorOrControl(info.domain)) {
        logError("ConfigurationsPool::updateConnectionConfigurationCredentials: credentials "
                 "refused: the domain holds a separator or a control character");
        return false;
    }
    for (const QSharedPointer<ProxyInfo>& entry : qAsConst(configurations)) {
        // Every entry with the same host and port and basically the same type is updated, not only
        // the first.
        if (entry->hasEqualHostPort(info) && entry->hasBasiclySameType(info)) {
            entry->name = unshared(info.name);
            entry->password = unshared(info.password);
            entry->setDomain(unshared(info.domain));
            modified = true;
        }
    }
    // With no match and no earlier change, modified stays false and saveLocked returns false
    // without writing.
    return saveLocked();
}

bool ConfigurationsPool::configurationsPoolFileExists() const {
    std::lock_guard<std::mutex> hold(mutex);
    if (path.isEmpty())
        return false;
    return QFileInfo::exists(QFileInfo(path).absoluteFilePath());
}
