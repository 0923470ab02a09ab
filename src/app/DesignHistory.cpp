/*
 * Keeps the undo history of the open design and its recovery copy in step with the main window.
 * ChangesMadeChanged queues one snapshot per event, which Flush records once no modal dialog is
 * open. Undo and Redo flush a pending snapshot before moving through the history. The restoring
 * flag stops the window's own SetChangesMade calls during a restore from being recorded as new
 * steps. Recovery copies are written by a single-shot timer, and nothing is removed before
 * OfferRecovery has run.
 */
#include "DesignHistory.h"

#include "RecoveryFile.h"
#include "TSWMainScreen.h"
#include "ZoomControl.h"
#include "platform/MessageService.h"
#include "platform/TickSource.h"
#include "surface/TGStickwellPanel32.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <algorithm>

// retryTimer polls capture every 100 ms while a modal dialog stays open. The first updateActions
// sets the buttons for the empty history.
DesignHistory::DesignHistory(TSWMainScreen& window) : QObject(&window), w(window)
{
    recoveryTimer.setSingleShot(true);
    recoveryTimer.setInterval(RecoveryDelayMs);
    connect(&recoveryTimer, &QTimer::timeout, this, &DesignHistory::WriteRecovery);
    retryTimer.setSingleShot(true);
    retryTimer.setInterval(DialogRetryMs);
    connect(&retryTimer, &QTimer::timeout, this, &DesignHistory::capture);
    updateActions();
}

// A clean reset (opened or cancelled design) deletes any copy. An unclean one (a recovered design)
// schedules a new one.
void DesignHistory::Reset(bool clean)
{
    capturePending = false;
    retryTimer.stop();
    steps.reset(DesignSnapshot::capture(*w.LabelPanel(), w.Layout()), clean);
    if (clean) {
        cancelRecovery();
        removeRecovery();
    } else {
        scheduleRecovery();
    }
    updateActions();
}

void DesignHistory::ChangesMadeChanged(bool changed)
{
    // Changes made while restoring, while busy (loading a file) or before the window is activated
    // are the program's own and are not recorded.
    if (restoring || w.Busy() || !w.Activated()) return;
    if (changed) {
        scheduleCapture();
        scheduleRecovery();
        return;
    }
    // Saved: the design as it now stands is what its file holds.
    if (!steps.isEmpty()) {
        // Marks a snapshot as pending so Flush records the saved state as a step before that step
        // is marked clean.
        capturePending = true;
        Flush();
        steps.markClean();
    }
    cancelRecovery();
    removeRecovery();
    updateActions();
}

void DesignHistory::scheduleCapture()
{
    // All changes within one event share a single queued capture, which runs once the event has
    // finished.
    if (capturePending) return;
    capturePending = true;
    QMetaObject::invokeMethod(this, &DesignHistory::capture, Qt::QueuedConnection);
    updateActions();
}

void DesignHistory::capture()
{
    if (!capturePending) return;
    // A dialog's changes are one step, taken when it has closed.
    if (QApplication::activeModalWidget()) {
        retryTimer.start();
        return;
    }
    Flush();
}

void DesignHistory::Flush()
{
    // Clearing the pending flag first makes a second Flush, or a late queued capture, a no-op.
    if (!capturePending) return;
    capturePending = false;
    retryTimer.stop();
    steps.record(DesignSnapshot::capture(*w.LabelPanel(), w.Layout()));
    updateActions();
}

void DesignHistory::Undo()
{
    Flush();
    if (const auto state = steps.undo()) restore(*state);
}

void DesignHistory::Redo()
{
    Flush();
    if (const auto state = steps.redo()) restore(*state);
}

void DesignHistory::restore(const DesignSnapshot& state)
{
    restoring = true;
    try {
        w.RestoreDesign(state);
    } catch (...) {
        restoring = false;
        updateActions();
        throw;
    }
    w.SetChangesMade(!steps.isClean());
    w.SetButtons();
    restoring = false;
    if (w.ChangesMade())
        scheduleRecovery();
    else
        removeRecovery();
    updateActions();
}

void DesignHistory::updateActions()
{
    const MainScreenUi& ui = w.Ui();
    if (!ui.Undo) return;
    // Undo is enabled while a snapshot is pending because Undo flushes it first, so there is then
    // a step to go back from.
    ui.Undo->setEnabled(steps.canUndo() || capturePending);
    ui.Redo->setEnabled(steps.canRedo() && !capturePending);
}

void DesignHistory::removeRecovery()
{
    if (recoveryOffered) RecoveryFile::remove();
}

void DesignHistory::scheduleRecovery()
{
    // The timer restarts on each change, but only until the first change has waited
    // RecoveryMaxDelayMs. E.g. a first change at 0 ms sets 2000; another at 4000 ms gets min(2000,
    // 5000 − 4000) = 1000, so the copy is due at 5000. Unsigned subtraction keeps the wait right
    // across tick wraparound.
    const uint32_t now = sw::ticks();
    if (!recoveryTimer.isActive()) recoveryPendingSince = now;
    const uint32_t waited = now - recoveryPendingSince;
    const int left = waited >= uint32_t(RecoveryMaxDelayMs) ? 0 : RecoveryMaxDelayMs - int(waited);
    recoveryTimer.start(std::min(RecoveryDelayMs, left));
}

void DesignHistory::cancelRecovery()
{
    recoveryTimer.stop();
}

void DesignHistory::WriteRecovery()
{
    recoveryTimer.stop();
    // The copy a crashed run left stays untouched until it has been offered.
    if (!recoveryOffered || !w.ChangesMade() || steps.isEmpty()) return;
    // Flushing first makes the copy hold the latest state, not the last recorded step.
    Flush();
    // A copy that cannot be written costs nothing but the safety net; the design itself is intact.
    RecoveryFile::write(w.FileName(), steps.current());
}

void DesignHistory::Discard()
{
    cancelRecovery();
    removeRecovery();
}

void DesignHistory::OfferRecovery()
{
    // The copy is offered once per run. An unreadable copy is deleted without asking.
    if (recoveryOffered) return;
    recoveryOffered = true;
    if (!RecoveryFile::exists()) return;
    const auto kept = RecoveryFile::read();
    if (!kept) {
        RecoveryFile::remove();
        return;
    }
    const QString what =
        kept->fileName.isEmpty() ? QStringLiteral("a new design") : QFileInfo(kept->fileName).fileName();
    // Only an explicit No throws the kept changes away; closing the box brings them back, where
    // the user can still cancel them.
    const sw::Answer answer = sw::messages().questionWithCancel(
        QStringLiteral("Stickwell did not close normally last time.\rThe unsaved changes to %1 were kept.\r\r"
                       "Do you want to restore them?")
            .arg(what),
        QStringLiteral("Recover Design"));
    if (answer == sw::Answer::No) {
        RecoveryFile::remove();
        return;
    }
    // restoring keeps the restore's own change notifications out of the history. If the restore
    // fails, the copy is deleted so it is not offered again, and the error is reported.
    restoring = true;
    try {
        w.RestoreDesign(kept->design);
    } catch (const std::exception& e) {
        restoring = false;
        RecoveryFile::remove();
        sw::messages().error(QString::fromUtf8(e.what()));
        return;
    }
    w.SetFileName(kept->fileName);
    restoring = false;
    // Reset(false) makes the recovered design the first, unsaved step and schedules a fresh copy
    // of it. The file name is set before this so the new copy carries it.
    Reset(false);
    w.Zoom().ShowZoom();
    w.SetChangesMade(true);
    w.SetButtons();
}
