#pragma once
// Millisecond tick count (the click, drag-start and paste rules are timed with it). Tests replace it.
#include <cstdint>
#include <functional>

namespace sw {

uint32_t ticks();
// An empty function returns to the real clock.
void setTickSource(std::function<uint32_t()> source);

} // namespace sw
