/*
 * Keeps snapshots in a deque, with position as the current step, bytes as the running total of
 * snapshot sizes and cleanIndex as the saved step. record() cuts off the redo steps, appends the
 * new state and calls dropOldest(). dropOldest() trims from the front and moves both indices down
 * with it.
 */
#include "UndoHistory.h"

void UndoHistory::reset(const DesignSnapshot& state, bool clean)
{
    steps.clear();
    steps.push_back(state);
    position = 0;
    cleanIndex = clean ? 0 : -1;
    bytes = state.bytes.size();
}

void UndoHistory::record(const DesignSnapshot& state)
{
    if (steps.empty()) {
        reset(state, false);
        return;
    }
    if (state.sameDesign(steps[position])) return;
    while (steps.size() > position + 1) {
        bytes -= steps.back().bytes.size();
        steps.pop_back();
    }
    // A saved state among the dropped redo steps is gone, so nothing counts as clean until
    // markClean() runs again.
    if (cleanIndex > std::ptrdiff_t(position)) cleanIndex = -1;
    steps.push_back(state);
    bytes += state.bytes.size();
    position = steps.size() - 1;
    dropOldest();
}

void UndoHistory::dropOldest()
{
    while (steps.size() > size_t(Limit) || (bytes > MemoryBudget && steps.size() > size_t(MinimumSteps))) {
        bytes -= steps.front().bytes.size();
        steps.pop_front();
        --position;
        cleanIndex = cleanIndex > 0 ? cleanIndex - 1 : -1;
    }
}

std::optional<DesignSnapshot> UndoHistory::undo()
{
    if (!canUndo()) return std::nullopt;
    return steps[--position];
}

std::optional<DesignSnapshot> UndoHistory::redo()
{
    if (!canRedo()) return std::nullopt;
    return steps[++position];
}
