#include "CommonDialogs.h"

#include "platform/ModalRunner.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <cstdlib>
#include <limits>

namespace sw {

namespace {
// The dialog finds its style by name and opens on another one where the upright style has a name
// of its own ("Book" in DejaVu Sans, which stands in for the symbol fonts): it is given the
// family's own name of the style, closest in weight and slant; of equals the plainest name (not
// "Condensed").
QString matchingStyle(const QString& family, bool bold, bool italic)
{
    QString best;
    int bestDistance = std::numeric_limits<int>::max();
    for (const QString& style : QFontDatabase::styles(family)) {
        const QFont face = QFontDatabase::font(family, style, 12);
        if ((face.style() != QFont::StyleNormal) != italic) continue;
        const int distance =
            std::abs(QFontDatabase::weight(family, style) - (bold ? QFont::Bold : QFont::Normal));
        if (distance < bestDistance || (distance == bestDistance && style.size() < best.size())) {
            best = style;
            bestDistance = distance;
        }
    }
    return best;
}
} // namespace

std::optional<StoredFont> chooseFont(const StoredFont& initial, bool outlineOnly)
{
    // Fontconfig answers "Arial" with the face it stands for (Liberation Sans): the dialog is shown
    // on that face, so its styles are offered, and the name the user picked is what is kept.
    const QString shownFamily = QFontInfo(QFont(initial.Name)).family();
    QFont font(shownFamily);
    font.setPointSize(std::max(1, initial.pointSize()));
    font.setBold(initial.Style & fsBold);
    font.setItalic(initial.Style & fsItalic);
    font.setUnderline(initial.Style & fsUnderline);
    font.setStrikeOut(initial.Style & fsStrikeOut);
    font.setStyleName(matchingStyle(shownFamily, initial.Style & fsBold, initial.Style & fsItalic));
    QFontDialog dialog(font, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Font"));
    dialog.setOption(QFontDialog::ScalableFonts, outlineOnly);
    if (runModal(dialog) != QDialog::Accepted) return std::nullopt;
    const QFont chosen = dialog.selectedFont();
    StoredFont result = initial;
    result.Name = chosen.family() == shownFamily ? initial.Name : chosen.family();
    result.setPointSize(chosen.pointSize() > 0 ? chosen.pointSize() : initial.pointSize());
    result.Style = (chosen.bold() ? uint32_t(fsBold) : 0u) | (chosen.italic() ? uint32_t(fsItalic) : 0u) |
                   (chosen.underline() ? uint32_t(fsUnderline) : 0u) |
                   (chosen.strikeOut() ? uint32_t(fsStrikeOut) : 0u);
    return result;
}

std::optional<TColor> chooseColor(TColor initial)
{
    QColorDialog dialog(toQColor(initial), QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Color"));
    if (runModal(dialog) != QDialog::Accepted) return std::nullopt;
    return fromQColor(dialog.selectedColor());
}

} // namespace sw
