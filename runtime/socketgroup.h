#pragma once

#include "runtime/array.h"

#include <poll.h>

// A select() over many sockets at once: members are waited for together, and after a select the
// result sets tell which members are ready to read, to write or have an exceptional condition.
// Any descriptor value can be a member; a group takes at most 1024 members.
class SocketGroup {
public:
    static constexpr int MaxMembers = 1024;

    SocketGroup() = default;
    virtual ~SocketGroup() = default;

    // False when the group is full; duplicates are not checked.
    bool add(int socket);
    // Removes the first occurrence.
    void remove(int socket);
    // Empties the group and its results; the time-out stays.
    void clear();
    bool isEmpty() const { return members.isEmpty(); }

    // Waits up to `timeout` for any member in any of the three sets (or in the one set); returns
    // the number of marks in the result sets, 0 on time-out. Throws `SocketException`.
    int select();
    int selectRead();
    int selectWrite();
    int selectException();
    // As above, then lists the ready members (in the order added); returns the sum of the counts.
    int select(Array<int, int>& read, Array<int, int>& write, Array<int, int>& exception);
    int selectRead(Array<int, int>& read);
    int selectWrite(Array<int, int>& write);
    int selectException(Array<int, int>& exception);

    bool isSetRead(int socket) const;
    bool isSetWrite(int socket) const;
    bool isSetException(int socket) const;
    bool isSet(int socket) const;

    // Milliseconds a select waits: -1 without limit, 0 polls. Callers set it directly.
    int timeout = 0;

private:
    int selectSets(unsigned char sets);
    unsigned char resultOf(int socket) const;
    void collect(unsigned char set, Array<int, int>& into) const;

    Array<int, int> members;
    // One entry per member; after a select, `revents` holds the sets the member is ready for.
    Array<pollfd, int> results;
};
