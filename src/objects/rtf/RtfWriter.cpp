/*
 * Turns a QTextDocument into RTF in two passes. collectTables first walks every block and
 * fragment, so fonts and colours get their table indices in order of first use. writeBlock then
 * appends each paragraph to body, writing only the formatting that differs from the state kept in
 * `paragraph` and `current`. write puts the header in front of the body and closes the root group.
 * needsDelimiter carries across calls and records whether the last output was a control word that
 * a following letter or digit would run into.
 */
#include "RtfWriter.h"

#include "platform/Win1252.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <cmath>

namespace {

// At 1440 twips to the inch, 96 units per inch gives 15 twips a unit; 10 units is 150 twips.
constexpr qreal TwipsPerUnit = 15.0; // the document lays out at 96 units per inch

int twips(qreal units)
{
    // Rounds to nearest with halves away from zero: 0.5 unit is 7.5 twips and becomes 8, and -0.5
    // becomes -8.
    return int(std::lround(units * TwipsPerUnit));
}

} // namespace

RtfWriter::RtfWriter(const QTextDocument& document) : document(document) {}

QByteArray RtfWriter::write(const QTextDocument& document)
{
    RtfWriter writer(document);
    // Fills both tables before any body is written, so the charsOf calls made by writeBlock only
    // find indices that already exist.
    writer.collectTables();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        writer.writeBlock(block);
    // The header is built after the body, and the closing brace ends the group that header()
    // opens.
    return writer.header() + writer.body + "}\r\n";
}

// Fonts and colours in order of first use, so a document always gets the same tables.
void RtfWriter::collectTables()
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A block of length 1 holds only its separator and has no fragments, so its block
        // character format is counted instead. That way an empty paragraph's font and size are
        // still recorded.
        if (block.length() <= 1) charsOf(block.charFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it)
            charsOf(it.fragment().charFormat());
    }
    // Makes sure \deff0 names a font even when no format supplied one.
    if (fonts.isEmpty()) fontIndex(document.defaultFont().family());
}

QByteArray RtfWriter::header() const
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (int i = 0; i < fonts.size(); ++i) {
        // A font's \f number is its position in fonts, which is the index that fontIndex hands to
        // writeChars.
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
        out += escapedName(fonts[i]) + ";}";
    }
    out += "}\r\n";
    if (!colors.empty()) {
        // The lone ';' is entry 0, the automatic colour, so the entries from colorIndex line up
        // starting at 1.
        out += "{\\colortbl ;";
        for (const QColor& c : colors)
            out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) +
                   "\\blue" + QByteArray::number(c.blue()) + ';';
        out += "}\r\n";
    }
    return out;
}

void RtfWriter::writeBlock(const QTextBlock& block)
{
    const Paragraph next = paragraphOf(block.blockFormat());
    // \pard puts every paragraph property back to its default, so only non-zero amounts follow it.
    // The first block always gets one. For example, left 150 with everything else 0 writes
    // "\pard\li150".
    if (next != paragraph || block == document.begin()) {
        body += "\\pard";
        if (next.align != 'l') body += QByteArray("\\q") + next.align;
        const std::pair<const char*, int> amounts[] = {{"\\li", next.left},
                                                       {"\\ri", next.right},
                                                       {"\\fi", next.first},
                                                       {"\\sb", next.before},
                                                       {"\\sa", next.after}};
        for (const auto& [word, value] : amounts)
            if (value != 0) body += word + QByteArray::number(value);
        needsDelimiter = true;
        paragraph = next;
    }
    // Writes the empty paragraph's formatting so that it survives a read back.
    if (block.length() <= 1) writeChars(charsOf(block.charFormat()));
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        writeChars(charsOf(it.fragment().charFormat()));
        writeText(it.fragment().text());
    }
    // The CR after \par ends that word, so the next letter needs no space.
    body += "\\par\r\n";
    needsDelimiter = false;
}

void RtfWriter::writeChars(const Chars& next)
{
    // current is not reset at paragraph ends, so character formatting carries on until it changes.
    // Going from bold 12 pt to plain 14 pt writes "\fs28\b0".
    const Chars was = current;
    const auto number = [this](const char* word, int value) {
        body += word + QByteArray::number(value);
        needsDelimiter = true;
    };
    const auto toggle = [this](const char* on, const char* off, bool value) {
        body += value ? on : off;
        needsDelimiter = true;
    };
    if (next.font != was.font) number("\\f", next.font);
    if (next.halfPoints != was.halfPoints) number("\\fs", next.halfPoints);
    if (next.bold != was.bold) toggle("\\b", "\\b0", next.bold);
    if (next.italic != was.italic) toggle("\\i", "\\i0", next.italic);
    if (next.underline != was.underline) toggle("\\ul", "\\ulnone", next.underline);
    if (next.strike != was.strike) toggle("\\strike", "\\strike0", next.strike);
    if (next.color != was.color) number("\\cf", next.color);
    if (next.highlight != was.highlight) number("\\highlight", next.highlight);
    current = next;
}

void RtfWriter::writeText(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        QByteArray symbol;
        if (u == '\\' || u == '{' || u == '}')
            symbol = QByteArray("\\") + char(u);
        else if (u == '\t')
            symbol = "\\tab";
        else if (u == 0x2028)
            symbol = "\\line";
        else if (u == 0x00A0)
            symbol = "\\~";
        else if (u < 0x20 || u == 0xFFFC || u == 0xFDD0 || u == 0xFDD1)
            continue; // objects and frames of the document, not text
        else if (u < 0x80) {
            // A reader takes the space as the end of the previous control word, so it is written
            // only when needed: "\b" followed by "x" gives "\b x".
            if (needsDelimiter) body += ' ';
            body += char(u);
            needsDelimiter = false;
            continue;
        } else if (const auto cp = sw::encodeWin1252(QString(c)))
            symbol = "\\'" + cp->toHex();
        else
            symbol = "\\u" + QByteArray::number(int(int16_t(u))) + '?';
        const bool word = symbol.size() > 2 && symbol[1] != '\'' && symbol != "\\~" && !symbol.endsWith('?');
        body += symbol;
        needsDelimiter = word;
    }
}

// A font's name: what could end it or start a word goes as a byte (';' too), and nothing
// stands for a symbol, so the name reads back as it was.
QByteArray RtfWriter::escapedText(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\n')
            out += "\\line ";
        else if (u == '\\' || u == '{' || u == '}')
            out += '\\' + QByteArray(1, char(u));
        else if (u >= 0x20 && u < 0x80)
            out += char(u);
        else if (const auto cp = sw::encodeWin1252(QString(c)))
            out += "\\'" + cp->toHex();
        else
            out += "\\u" + QByteArray::number(int(int16_t(u))) + '?';
    }
    return out;
}

QByteArray RtfWriter::escapedName(const QString& name)
{
    QByteArray out;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        // ';' goes out as \'hh because the reader ends a name at a literal ';'.
        if (u >= 0x20 && u < 0x80 && u != '\\' && u != '{' && u != '}' && u != ';')
            out += char(u);
        else if (const auto cp = sw::encodeWin1252(QString(c)))
            out += "\\'" + cp->toHex();
        else
            out += "\\u" + QByteArray::number(int(int16_t(u))) + '?';
    }
    return out;
}

RtfWriter::Chars RtfWriter::charsOf(const QTextCharFormat& format)
{
    Chars c;
    c.font = fontIndex(familyOf(format));
    // A format without its own size takes the document's default size. Half points are clamped to
    // 2..3276, so 10.25 pt gives 21 and 0 pt gives 2.
    const qreal points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                        : document.defaultFont().pointSizeF();
    c.halfPoints = std::clamp(int(std::lround(points * 2)), 2, 3276);
    // RTF bold is only on or off, so DemiBold and anything heavier count as bold.
    c.bold = format.fontWeight() >= QFont::DemiBold;
    c.italic = format.fontItalic();
    c.underline = format.fontUnderline();
    c.strike = format.fontStrikeOut();
    // A missing brush or NoBrush leaves the index at 0, the automatic colour.
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
        c.color = colorIndex(format.foreground().color());
    if (format.hasProperty(QTextFormat::BackgroundBrush) && format.background().style() != Qt::NoBrush)
        c.highlight = colorIndex(format.background().color());
    return c;
}

RtfWriter::Paragraph RtfWriter::paragraphOf(const QTextBlockFormat& format)
{
    Paragraph p;
    // The checks run right, then centre, then justify. Left alignment or no alignment keeps 'l'.
    const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignRight)
        p.align = 'r';
    else if (align & Qt::AlignHCenter)
        p.align = 'c';
    else if (align & Qt::AlignJustify)
        p.align = 'j';
    p.left = twips(format.leftMargin());
    p.right = twips(format.rightMargin());
    // textIndent maps to \fi and keeps its sign, so a hanging indent is negative.
    p.first = twips(format.textIndent());
    p.before = twips(format.topMargin());
    p.after = twips(format.bottomMargin());
    return p;
}

QString RtfWriter::familyOf(const QTextCharFormat& format) const
{
    const QStringList families = format.fontFamilies().toStringList();
    // Only the first family is used; an empty list or an empty name falls back to the document's
    // default family.
    if (!families.isEmpty() && !families.first().isEmpty()) return families.first();
    return document.defaultFont().family();
}

int RtfWriter::fontIndex(const QString& family)
{
    // Matches names exactly, with case mattering, so "arial" and "Arial" get separate entries.
    const int found = int(fonts.indexOf(family));
    if (found >= 0) return found;
    fonts.append(family);
    return int(fonts.size()) - 1;
}

int RtfWriter::colorIndex(const QColor& color)
{
    // Compared through rgb(), which leaves out alpha, so colours that differ only in transparency
    // share one entry. Indices start at 1 because entry 0 is the automatic colour.
    const QColor rgb = color.toRgb();
    for (size_t i = 0; i < colors.size(); ++i)
        if (colors[i].rgb() == rgb.rgb()) return int(i) + 1;
    colors.push_back(rgb);
    return int(colors.size());
}
