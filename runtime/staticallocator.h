#pragma once

// Holder of a process-wide object made on first use, which decides whether the object is
// destroyed at process exit. The user keeps its own pointer and creates the object when it finds
// that pointer null; the holder refers to that pointer and never creates anything:
//
//     static Lock* registryLock = nullptr;
//     static Lock& registryLockInstance() {
//         if (!registryLock)
//             registryLock = new Lock;
//         return *registryLock;
//     }
//     static StaticAllocator<Lock> registryLock_Allocator(registryLock, true);
//
// Holders are globals of static storage, so their destructors run at process exit. A holder
// with `keep` set leaves the object alone there (for objects that threads ending during exit
// still use); otherwise it deletes the object and sets the user's pointer back to null, so a
// late user finds no dangling object.
template <class T> class StaticAllocator {
public:
    constexpr StaticAllocator(T*& object, bool keep) : object(&object), keep(keep) {}
    ~StaticAllocator() {
        if (keep || !*object)
            return;
        T* held = *object;
        *object = nullptr;
        delete held;
    }
    StaticAllocator(const StaticAllocator&) = delete;
    StaticAllocator& operator=(const StaticAllocator&) = delete;

    T* get() const { return *object; }
    bool keepsObject() const { return keep; }

private:
    T** object;
    bool keep;
};
