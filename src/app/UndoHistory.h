#pragma once
// The steps a design went through, for undo and redo: a list of snapshots with a current
// position. Recording after an undo drops the redo steps. The oldest steps go when there are more
// than Limit, or when the snapshots together pass MemoryBudget (but the newest MinimumSteps stay).
// One step can be marked as the saved state, so undoing back to it leaves the design unchanged.
#include "DesignSnapshot.h"

#include <deque>
#include <optional>

class UndoHistory {
public:
    static constexpr int Limit = 200;
    static constexpr int MinimumSteps = 100;
    static constexpr qint64 MemoryBudget = 256LL * 1024 * 1024;

    // A fresh history whose only step is this state (which counts as saved when clean).
    void reset(const DesignSnapshot& state, bool clean);
    // The state after a change; a state equal to the current one is not a step.
    void record(const DesignSnapshot& state);
    // The current state is now what the file holds.
    void markClean() { cleanIndex = std::ptrdiff_t(position); }
    bool isClean() const { return cleanIndex == std::ptrdiff_t(position); }

    bool canUndo() const { return position > 0; }
    bool canRedo() const { return position + 1 < steps.size(); }
    // The state to restore; nothing when there is none.
    std::optional<DesignSnapshot> undo();
    std::optional<DesignSnapshot> redo();

    bool isEmpty() const { return steps.empty(); }
    const DesignSnapshot& current() const { return steps[position]; }
    int size() const { return int(steps.size()); }
    int undoSteps() const { return int(position); }

private:
    void dropOldest();

    std::deque<DesignSnapshot> steps;
    size_t position = 0;
    // Index of the saved state; -1 when it is no longer in the history.
    std::ptrdiff_t cleanIndex = -1;
    qint64 bytes = 0;
};
