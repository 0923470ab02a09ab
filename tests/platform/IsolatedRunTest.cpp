// Work run in a child process: its result comes back whole, and whatever goes wrong in it (a crash,
// a hang, too much output) ends only the child.
#include "platform/IsolatedRun.h"

#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(IsolatedRun, ResultComesBackWhole)
{
    QByteArray big(3 * 1024 * 1024, 'x'); // more than a pipe holds at once
    big[12345] = 'y';
    EXPECT_EQ(sw::runIsolated([&big] { return big; }), big);
    EXPECT_EQ(sw::runIsolated([] { return QByteArray(); }), QByteArray());
}

TEST(IsolatedRun, FailuresEndOnlyTheChild)
{
    sw::IsolationLimits limits;
    limits.milliseconds = 300;
    limits.resultBytes = 1000;
    const struct {
        const char* what;
        std::function<QByteArray()> work;
    } cases[] = {
        {"crash",
         [] {
             ::raise(SIGSEGV);
             return QByteArray("never");
         }},
        {"abort",
         [] {
             std::abort();
             return QByteArray("never");
         }},
        {"exit with failure",
         [] {
             ::_exit(3);
             return QByteArray("never");
         }},
        {"hang",
         [] {
             for (;;)
                 ::pause();
             return QByteArray("never");
         }},
        {"too much", [] { return QByteArray(1001, 'x'); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(sw::runIsolated(c.work, limits));
    }
    EXPECT_EQ(sw::runIsolated([] { return QByteArray("still here"); }, limits), QByteArray("still here"));
}
