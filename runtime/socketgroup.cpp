/*
 * Keeps member sockets and their poll records in two arrays that share indices; each select
 * refreshes the records' descriptors, waits through SocketSystem::waitReady, and the answers are
 * then read from the records' revents until the next select.
 */
#include "runtime/socketgroup.h"

#include "runtime/socketsystem.h"

bool SocketGroup::add(int socket) {
    // A full group refuses; members may repeat, each copy getting its own record.
    if (members.getCount() >= MaxMembers)
        return false;
    members.append(socket);
    results.append(pollfd{socket, 0, 0});
    return true;
}

void SocketGroup::remove(int socket) {
    for (int i = 0; i < members.getCount(); ++i) {
        if (members[i] == socket) {
            // Both arrays drop the same index so they stay aligned; only the first copy of a
            // repeated socket goes.
            members.remove(i, 1);
            results.remove(i, 1);
            return;
        }
    }
}

void SocketGroup::clear() {
    members.clear();
    results.clear();
}

int SocketGroup::selectSets(unsigned char sets) {
    for (int i = 0; i < members.getCount(); ++i)
        results[i].fd = members[i];
    int ready = SocketSystem::waitReady(results.items, results.getCount(), sets, timeout);
    if (ready == 0)
        return 0;
    // Like select(), count marks per descriptor: a member listed twice counts once.
    int marks = 0;
    for (int i = 0; i < results.getCount(); ++i) {
        unsigned char set = static_cast<unsigned char>(results[i].revents);
        if (!set)
            continue;
        bool seen = false;
        for (int j = 0; j < i && !seen; ++j)
            seen = members[j] == members[i];
        // Each of the three lowest revents bits counts as one mark: members 5, 7, 5 with 5
        // readable and writable give 2 for 5, the second 5 adding none.
        if (!seen)
            marks += (set & 1) + ((set >> 1) & 1) + ((set >> 2) & 1);
    }
    return marks;
}

int SocketGroup::select() {
    return selectSets(SocketSystem::ReadSet | SocketSystem::WriteSet | SocketSystem::ExceptionSet);
}
int SocketGroup::selectRead() {
    return selectSets(SocketSystem::ReadSet);
}
int SocketGroup::selectWrite() {
    return selectSets(SocketSystem::WriteSet);
}
int SocketGroup::selectException() {
    return selectSets(SocketSystem::ExceptionSet);
}

void SocketGroup::collect(unsigned char set, Array<int, int>& into) const {
    // Unlike the mark count, a repeated member is appended once per listing.
    for (int i = 0; i < members.getCount(); ++i)
        if (results[i].revents & set)
            into.append(members[i]);
}

int SocketGroup::select(Array<int, int>& read, Array<int, int>& write, Array<int, int>& exception) {
    read.clear();
    write.clear();
    exception.clear();
    select();
    collect(SocketSystem::ReadSet, read);
    collect(SocketSystem::WriteSet, write);
    collect(SocketSystem::ExceptionSet, exception);
    // A socket ready in two sets is counted in both arrays, so the sum can exceed the number of
    // sockets.
    return read.getCount() + write.getCount() + exception.getCount();
}

int SocketGroup::selectRead(Array<int, int>& read) {
    read.clear();
    // The revents that collect reads are the ones this call just wrote.
    selectRead();
    collect(SocketSystem::ReadSet, read);
    return read.getCount();
}

int SocketGroup::selectWrite(Array<int, int>& write) {
    write.clear();
    selectWrite();
    collect(SocketSystem::WriteSet, write);
    return write.getCount();
}

int SocketGroup::selectException(Array<int, int>& exception) {
    exception.clear();
    selectException();
    collect(SocketSystem::ExceptionSet, exception);
    return exception.getCount();
}

unsigned char SocketGroup::resultOf(int socket) const {
    // Answers from the first record of that socket as left by the last select; a socket not in the
    // group gives 0.
    for (int i = 0; i < members.getCount(); ++i)
        if (members[i] == socket)
            return static_cast<unsigned char>(results[i].revents);
    return 0;
}

bool SocketGroup::isSetRead(int socket) const {
    return resultOf(socket) & SocketSystem::ReadSet;
}
bool SocketGroup::isSetWrite(int socket) const {
    return resultOf(socket) & SocketSystem::WriteSet;
}
bool SocketGroup::isSetException(int socket) const {
    return resultOf(socket) & SocketSystem::ExceptionSet;
}
bool SocketGroup::isSet(int socket) const {
    return resultOf(socket) != 0;
}
