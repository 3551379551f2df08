#pragma once

#include "net/proxy/proxyinfo.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

#include <mutex>

// The connection configurations that worked, newest first, kept in the file "connections.ini"
// so that the next attempt, in this run or the next, tries the last working way first.
//
// One line per configuration, eight fields joined by ";":
//     type=4;source=3;host=10.1.2.3;port=8080;username=;password=;domain=;script=
// with the user name and password in their stored-password form. The file is UTF-8, written
// 0600 through a temporary file that replaces it. Values are not escaped, so a configuration
// whose host, domain or script holds ";" or a control character is refused rather than stored.
//
// Every operation takes the pool's mutex for itself. Entries are handed out as copies, so no
// caller ever sees an entry change under it, and a walk over the pool belongs to its caller.
class ConfigurationsPool {
public:
    // A caller's walk over the pool: copies of the entries as they were when the walk (re)started,
    // with a position of its own. Other threads' walks and changes of the pool do not move it.
    // The pool must outlive its walks.
    class Walk {
    public:
        explicit Walk(const ConfigurationsPool& pool);
        // Takes the pool's entries afresh and puts the position at the front.
        void goFirst();
        bool hasMore() const { return position < entries.size(); }
        // The entry at the position, which moves one on; null at the end.
        QSharedPointer<ProxyInfo> next();
        // goFirst, then next: the newest entry, or null for an empty pool.
        QSharedPointer<ProxyInfo> first();

    private:
        const ConfigurationsPool* pool;
        QList<QSharedPointer<ProxyInfo>> entries;
        int position = 0;
    };

    // Count at which `add` drops the oldest entry.
    static constexpr int LIMIT = 6;

    ConfigurationsPool();
    ~ConfigurationsPool();
    ConfigurationsPool(const ConfigurationsPool&) = delete;
    ConfigurationsPool& operator=(const ConfigurationsPool&) = delete;

    // Joins folder and file name into the path and loads the file; a null file name does nothing.
    void initialize(const QString& folder, const QString& fileName);
    // Sets the path; loads nothing.
    void setFileName(const QString& path);
    // Replaces the entries by those of the file (none when it is missing or unreadable).
    void load();
    // Writes the entries when they changed since the last load or write. True when written; a
    // write that failed is tried again by the next save.
    bool save();

    void clear();
    // Puts a copy of `p` at the front, dropping an equal older entry and, at the limit, the
    // oldest. False for a null or refused configuration.
    bool add(const QSharedPointer<ProxyInfo>& p);
    // Removes every entry equal to `p`.
    void remove(const QSharedPointer<ProxyInfo>& p);
    void removeLast();
    bool contains(const QSharedPointer<ProxyInfo>& p) const;
    int size() const;
    bool isEmpty() const;
    // A copy of the entry at `index` (0 is the newest); null outside the list.
    QSharedPointer<ProxyInfo> item(int index) const;
    // A copy of the newest entry; null when the pool is empty.
    QSharedPointer<ProxyInfo> first() const;
    // A walk from the newest entry.
    Walk walk() const { return Walk(*this); }

    // Records a configuration that worked (its source is normalised in the caller's object) and
    // writes the file. False when nothing was stored: a null, refused or script-sourced
    // configuration without script, one equal to the newest entry, or a failed write.
    bool saveConnectionConfiguration(const QSharedPointer<ProxyInfo>& p);
    // Gives the credentials of `info` to every entry of the same host and port and basically the
    // same type, then writes the file; false when nothing matched or the write failed.
    bool updateConnectionConfigurationCredentials(const ProxyInfo& info);
    bool configurationsPoolFileExists() const;

    // Whether a configuration can be written as one line of the file: its host, domain and script
    // hold no ";" and no control character.
    static bool isStorable(const ProxyInfo& p);

private:
    // The steps below expect the mutex held.
    QSharedPointer<ProxyInfo> newestLocked() const;
    bool containsLocked(const ProxyInfo& p) const;
    bool addLocked(const ProxyInfo& p, const char* caller);
    bool saveLocked();
    QList<QSharedPointer<ProxyInfo>> copiesLocked() const;

    mutable std::mutex mutex;
    QList<QSharedPointer<ProxyInfo>> configurations;
    QString path;
    bool modified = false;
};
