#pragma once
// Designs made on Windows use its symbol fonts ("Wingdings", "Webdings", "Symbol") and store the
// character's code in that font. Linux has no such faces, or a Wingdings with a few dozen glyphs.
// Files keep the font name and code exactly; only drawing changes: where the installed face does
// not show a code, the symbol that code stands for is drawn as its Unicode character in a fuller
// installed font. Every object that draws text asks here what to draw.
#include <QFont>
#include <QString>

namespace sw {

enum class SymbolSet { None, Wingdings, Webdings, Symbol };

// The Windows symbol font a face name stands for (case ignored); None for every other face.
SymbolSet symbolSetOf(const QString& family);
// The Unicode character that the symbol font shows at this code (32 to 255), or 0 where the
// font shows no symbol that Unicode has.
char32_t symbolCharacter(SymbolSet set, int code);

// The code (0 to 255) that a character of a label text has in a Windows font: label texts are
// Windows-1252 text. -1 for a character beyond that code page.
int windowsCode(QChar c);
// The character of a label text that stands for this code (0 to 255).
QChar characterOfCode(int code);

struct DrawnText {
    QString text;
    QFont font;
    // Drawn through the table with a substitute face, not with the font the object names.
    bool substituted = false;
};

// What to draw for a text in a font: the same text and font when the installed face shows every
// character of it; for a symbol font that it does not show (or codes above the ASCII range, where
// Linux finds a symbol font's glyphs by other positions than Windows), the symbols as Unicode
// characters (a blank where the code has none) in the first installed face that has them all.
// Measure what is drawn.
DrawnText drawnText(const QFont& font, const QString& text);

} // namespace sw
