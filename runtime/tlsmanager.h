#pragma once

#include "runtime/array.h"

class Thread;

// One registry entry: a thread object and the OS id it stands for, copied when the entry is made.
class ThreadLocalStorage {
public:
    explicit ThreadLocalStorage(Thread* thread);

    Thread* thread;
    unsigned long long id;
};

class TLSManagerImpl;

// The process-wide registry that maps each OS thread to its `Thread` object, so that static
// operations act on the calling thread. Every operation runs under the registry's lock.
class TLSManager {
public:
    virtual ~TLSManager() = default;

    // The calling thread's object; an OS thread without an entry gets a new `DummyThread`, which
    // answers for it until that OS thread ends.
    static Thread* getCurrentThread();
    // Registers the thread under its OS id, unless that id has an entry already.
    static void addThread(Thread* thread);
    static void removeThread(Thread* thread);
    static TLSManagerImpl* getTLSManager();
    // Installs another registry, which takes over every entry of the one before (deleted).
    static void setTLSManager(TLSManagerImpl* manager);
};

class TLSManagerImpl : public TLSManager {
public:
    ~TLSManagerImpl() override;

    // An entry for `thread`; a null thread stands for the calling OS thread, which gets a new
    // `DummyThread`.
    virtual ThreadLocalStorage* createThreadLocalStorage(Thread* thread);
    // Removes (and deletes) the first entry of this thread object, keeping the order.
    virtual void removeThreadInternal(Thread* thread);
    // The first entry with this OS id, or null.
    virtual ThreadLocalStorage* findThread(unsigned long long id);
    void copyThreadLocalStorages(TLSManagerImpl* other);

    int getCount() const { return entries.getCount(); }

private:
    Array<ThreadLocalStorage*, int> entries;
};
