#include "CommonDialogs.h"

#include "platform/ModalRunner.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>

namespace sw {

std::optional<StoredFont> chooseFont(const StoredFont& initial)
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
    QFontDialog dialog(font, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Font"));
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
