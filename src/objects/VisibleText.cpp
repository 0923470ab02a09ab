/*
 * Cuts a text too long for its box down to the part that can show.
 */
#include "VisibleText.h"

#include <algorithm>

namespace visibletext {

QString part(const QString& text, qsizetype extent, Anchor anchor)
{
    // An extent of 100 allows 464 characters; a negative extent counts as 0, leaving 64.
    const qsizetype most = 4 * std::max<qsizetype>(extent, 0) + 64;
    if (text.size() <= most) return text;
    switch (anchor) {
    case Anchor::End:
        return text.right(most);
    case Anchor::Middle:
        return text.mid((text.size() - most) / 2, most);
    case Anchor::Start:
        break;
    }
    return text.left(most);
}

} // namespace visibletext
