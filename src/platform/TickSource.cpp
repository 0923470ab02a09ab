#include "TickSource.h"

#include <QElapsedTimer>

namespace sw {

namespace {
std::function<uint32_t()>& source()
{
    static std::function<uint32_t()> s;
    return s;
}
} // namespace

uint32_t ticks()
{
    if (source()) return source()();
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // Starts above zero: a stored tick of 0 means "never".
    return uint32_t(timer.elapsed()) + 1000u;
}

void setTickSource(std::function<uint32_t()> s)
{
    source() = std::move(s);
}

} // namespace sw
