/*
 * Keeps a process-wide registry that maps OS thread ids to Thread objects. Each TLSManager
 * operation holds the registry lock through RegistryGuard, which also creates the lock and the
 * registry when they are missing. Runtime threads enter through addThread when they start and
 * leave through removeThread when they finish. Any other OS thread gets a DummyThread on its first
 * getCurrentThread; a pthread key destructor removes and deletes that DummyThread when the OS
 * thread exits.
 */
#include "runtime/tlsmanager.h"

#include "runtime/lock.h"
#include "runtime/staticallocator.h"
#include "runtime/thread.h"

#include <pthread.h>

TLSManagerImpl* g_TLSManager_s_tlsManager = nullptr;
Lock* g_TLSManager_s_pLock = nullptr;

namespace {

// Uses the same conversion as ThreadLocalStorage's id, so lookups compare like with like.
unsigned long long currentId() {
    return static_cast<unsigned long long>(pthread_self());
}

// A foreign OS thread's substitute leaves the registry when that OS thread ends: the platform
// reuses thread ids, and a later thread must not inherit a dead thread's substitute (nor be kept
// out of the registry by it).
void releaseDummy(void* dummy) {
    Thread* thread = static_cast<Thread*>(dummy);
    TLSManager::removeThread(thread);
    delete thread;
}

pthread_key_t dummyKey() {
    // As a function-local static, the key is created once even when several threads call at the
    // same time; releaseDummy runs at the exit of each OS thread whose value for the key is set.
    static const pthread_key_t key = [] {
        pthread_key_t made;
        pthread_key_create(&made, releaseDummy);
        return made;
    }();
    return key;
}

// Holds the registry lock for one operation, creating the lock and the registry when missing.
class RegistryGuard {
public:
    RegistryGuard() {
        if (!g_TLSManager_s_pLock)
            g_TLSManager_s_pLock = new Lock();
        g_TLSManager_s_pLock->lock();
    }
    ~RegistryGuard() { g_TLSManager_s_pLock->unlock(); }
    RegistryGuard(const RegistryGuard&) = delete;
    RegistryGuard& operator=(const RegistryGuard&) = delete;

    TLSManagerImpl* registry() {
        if (!g_TLSManager_s_tlsManager)
            g_TLSManager_s_tlsManager = new TLSManagerImpl();
        return g_TLSManager_s_tlsManager;
    }
};

// Made by the unit's static initialisation unless an earlier use already did.
TLSManagerImpl*& registryAtStart() {
    RegistryGuard guard;
    guard.registry();
    return g_TLSManager_s_tlsManager;
}

// The registry and its lock outlive every thread during exit.
StaticAllocator<TLSManagerImpl> tlsManager_Allocator(registryAtStart(), true);
StaticAllocator<Lock> tlsManagerLock_Allocator(g_TLSManager_s_pLock, true);

} // namespace

ThreadLocalStorage::ThreadLocalStorage(Thread* thread)
    : thread(thread), id(static_cast<unsigned long long>(thread->threadId)) {}

// A first call from an unknown OS thread adds a DummyThread entry, and later calls from that
// thread find the entry by id.
Thread* TLSManager::getCurrentThread() {
    RegistryGuard guard;
    TLSManagerImpl* registry = guard.registry();
    ThreadLocalStorage* entry = registry->findThread(currentId());
    if (!entry)
        entry = registry->createThreadLocalStorage(nullptr);
    return entry->thread;
}

void TLSManager::addThread(Thread* thread) {
    RegistryGuard guard;
    TLSManagerImpl* registry = guard.registry();
    // When any entry already has this id, even one for a DummyThread, nothing is added and lookups
    // keep returning that entry.
    if (!registry->findThread(static_cast<unsigned long long>(thread->threadId)))
        registry->createThreadLocalStorage(thread);
}

void TLSManager::removeThread(Thread* thread) {
    RegistryGuard guard;
    guard.registry()->removeThreadInternal(thread);
}

TLSManagerImpl* TLSManager::getTLSManager() {
    RegistryGuard guard;
    return guard.registry();
}

// The new registry gets entries for the previous one's threads before the previous one is deleted.
// Passing null drops them all, and the next guard creates an empty registry.
void TLSManager::setTLSManager(TLSManagerImpl* manager) {
    RegistryGuard guard;
    TLSManagerImpl* previous = g_TLSManager_s_tlsManager;
    if (previous && previous != manager) {
        if (manager)
            manager->copyThreadLocalStorages(previous);
        delete previous;
    }
    g_TLSManager_s_tlsManager = manager;
}

TLSManagerImpl::~TLSManagerImpl() {
    // Deletes only the entries; their Thread objects are not deleted.
    for (ThreadLocalStorage* entry : entries)
        delete entry;
}

ThreadLocalStorage* TLSManagerImpl::createThreadLocalStorage(Thread* thread) {
    if (!thread) {
        thread = new DummyThread();
        thread->initialize();
        thread->assignToCurrentThread();
        // Tying the dummy to the key hands it to releaseDummy when this OS thread exits.
        pthread_setspecific(dummyKey(), thread);
    }
    auto* entry = new ThreadLocalStorage(thread);
    entries.append(entry);
    return entry;
}

void TLSManagerImpl::removeThreadInternal(Thread* thread) {
    for (int i = 0; i < entries.getCount(); ++i) {
        // Only the first entry for the thread is removed, and the Thread itself is kept.
        if (entries[i]->thread == thread) {
            ThreadLocalStorage* entry = entries[i];
            entries.remove(i, 1);
            delete entry;
            return;
        }
    }
}

ThreadLocalStorage* TLSManagerImpl::findThread(unsigned long long id) {
    for (ThreadLocalStorage* entry : entries)
        if (entry->id == id)
            return entry;
    return nullptr;
}

void TLSManagerImpl::copyThreadLocalStorages(TLSManagerImpl* other) {
    for (ThreadLocalStorage* entry : other->entries)
        createThreadLocalStorage(entry->thread);
}
