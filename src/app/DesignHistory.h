#pragma once
// Undo and redo for the open design, and its automatic recovery copy. Every change the main
// window records (SetChangesMade) schedules a snapshot of the design for when the current event
// is over and no dialog is open, so one drag, one command or one dialog is one step. Opening or
// starting a design begins a fresh history. While the design has unsaved changes, a copy is kept
// in the program directory (RecoveryFile) and offered back if the program did not end normally.
#include "UndoHistory.h"

#include <QObject>
#include <QTimer>

class TSWMainScreen;

class DesignHistory : public QObject {
    Q_OBJECT
public:
    // The recovery copy is written this long after the last change, but never later than
    // RecoveryMaxDelayMs after the first change it would hold, however busy the user keeps.
    static constexpr int RecoveryDelayMs = 2000;
    static constexpr int RecoveryMaxDelayMs = 5000;
    static constexpr int DialogRetryMs = 100;

    explicit DesignHistory(TSWMainScreen& window);

    // A fresh history whose only step is the design as it stands; clean when it matches its file.
    void Reset(bool clean);
    // From SetChangesMade: a change schedules a snapshot; no changes means the design was saved.
    void ChangesMadeChanged(bool changed);
    // Takes a scheduled snapshot now.
    void Flush();
    void Undo();
    void Redo();
    const UndoHistory& Steps() const { return steps; }
    bool SnapshotPending() const { return capturePending; }
    // Milliseconds until the recovery copy is due, as last scheduled; -1 when none is due.
    int RecoveryDueInMs() const { return recoveryTimer.isActive() ? recoveryTimer.interval() : -1; }

    // At start-up: a recovery copy left by a run that did not end is offered back.
    void OfferRecovery();
    // The window closes normally: whatever was not saved was not wanted.
    void Discard();
    // Writes the recovery copy now (normally a little after the last change).
    void WriteRecovery();

private:
    void scheduleCapture();
    void capture();
    void restore(const DesignSnapshot& state);
    void updateActions();
    void removeRecovery();
    void scheduleRecovery();
    void cancelRecovery();

    TSWMainScreen& w;
    UndoHistory steps;
    bool capturePending = false;
    bool restoring = false;
    bool recoveryOffered = false;
    QTimer recoveryTimer;
    uint32_t recoveryPendingSince = 0; // tick of the first change the next copy will hold
    QTimer retryTimer;
};
