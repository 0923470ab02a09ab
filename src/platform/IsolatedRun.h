#pragma once
// Runs a piece of work that trusts its input more than it should (a third-party converter fed
// with a file from anywhere) in a child process of its own: whatever the work does wrong (a crash,
// a hang, a runaway allocation) ends the child, never the program or the user's design.
#include <QByteArray>
#include <functional>
#include <optional>

namespace sw {

struct IsolationLimits {
    int milliseconds = 10'000;                 // the child is killed after this long
    qint64 resultBytes = 64 * 1024 * 1024;     // a longer result is refused
    qint64 memoryBytes = 1024LL * 1024 * 1024; // address space the child may add to the program's
};

// What `work` returned in the child; nothing when the child failed, crashed, ran out of time or
// memory, or returned more than the limit.
std::optional<QByteArray> runIsolated(const std::function<QByteArray()>& work,
                                      const IsolationLimits& limits = {});

} // namespace sw
