// One running copy: a later start hands its file to the first and ends.
#include "platform/SingleInstance.h"
#include "platform/ProgramDirectory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Both objects get the key derived from one directory, so they compete for one lock. The first
// becomePrimary wins, and the second returns false while `first` is still alive. A key from a
// different directory is a separate lock and succeeds at the same time.
TEST(SingleInstance, OnlyTheFirstCopyHoldsTheLock)
{
    QTemporaryDir dir;
    const QString key = sw::SingleInstance::keyFor(dir.path());
    sw::SingleInstance first(key);
    ASSERT_TRUE(first.becomePrimary());
    sw::SingleInstance second(key);
    EXPECT_FALSE(second.becomePrimary());
    // Another program directory is another installation.
    sw::SingleInstance elsewhere(sw::SingleInstance::keyFor(dir.path() + "/other"));
    EXPECT_TRUE(elsewhere.becomePrimary());
}

TEST(SingleInstance, NobodyAnswersWhenNoCopyRuns)
{
    QTemporaryDir dir;
    sw::SingleInstance lonely(sw::SingleInstance::keyFor(dir.path()));
    // No object holds this key, so sendToPrimary finds nobody to deliver to and returns false
    // instead of succeeding.
    EXPECT_FALSE(lonely.sendToPrimary("/x.SW", 200));
}

TEST(SingleInstance, ASecondStartOfTheProgramHandsItsFileOverAndEnds)
{
    QTemporaryDir home;
    const QString key = sw::SingleInstance::keyFor(home.path());
    sw::SingleInstance first(key);
    ASSERT_TRUE(first.becomePrimary());
    // The spy records every activationRequested emission with its file argument; exactly one
    // emission is expected after the child runs.
    QSignalSpy handed(&first, &sw::SingleInstance::activationRequested);

    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // STICKWELL_HOME points the child at the same directory, so it derives the same key as
    // `first`. The offscreen platform lets it start without a display.
    env.insert("STICKWELL_HOME", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(env);
    second.setWorkingDirectory(home.path());
    // The file name is relative, so it is resolved against the child's working directory; that is
    // why the emitted path must equal home.filePath of it.
    second.start(STICKWELL_EXECUTABLE, {"relative name.SW"});
    ASSERT_TRUE(second.waitForStarted(5000));
    QElapsedTimer timer;
    timer.start();
    // The first copy must keep answering while the second waits for it.
    while (second.state() != QProcess::NotRunning && timer.elapsed() < 10000) {
        // processEvents lets `first`, which lives in this thread, serve the child's request.
        // Blocking in waitForFinished alone would leave the child waiting for an answer it never
        // gets.
        QCoreApplication::processEvents();
        second.waitForFinished(20);
    }
    ASSERT_EQ(second.state(), QProcess::NotRunning) << "the second copy did not end";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed[0][0].toString(), home.filePath("relative name.SW"));
}

TEST(SingleInstance, TheLockOfACopyThatDiedIsTakenOver)
{
    QTemporaryDir home;
    const QString key = sw::SingleInstance::keyFor(home.path());
    QProcess crashing;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("STICKWELL_HOME", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    crashing.setProcessEnvironment(env);
    crashing.start(STICKWELL_EXECUTABLE, {});
    ASSERT_TRUE(crashing.waitForStarted(5000));
    // Once the running copy answers, it holds the lock.
    sw::SingleInstance probe(key);
    QElapsedTimer timer;
    timer.start();
    bool answered = false;
    while (!answered && timer.elapsed() < 10000)
        answered = probe.sendToPrimary(QString(), 500);
    ASSERT_TRUE(answered);
    EXPECT_FALSE(probe.becomePrimary());
    // kill ends the child with no orderly shutdown, so the next object shows that a lock left by a
    // copy that never released it can be taken.
    crashing.kill();
    crashing.waitForFinished(5000);
    sw::SingleInstance next(key);
    EXPECT_TRUE(next.becomePrimary());
}

} // namespace
