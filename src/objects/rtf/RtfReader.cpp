/*
 * Reads RTF bytes into a QTextDocument through one cursor; input without the RTF signature is
 * shown as plain text instead. `run` scans byte by byte and dispatches to group open and close,
 * control words, control symbols and text bytes. Each group starts as a copy of its parent's
 * destination, character and paragraph state, so closing it restores the outer formatting. Text
 * bytes collect into a run with one character state, which is decoded in its font's code page,
 * cleaned and inserted when the state changes or the paragraph ends. Paragraph breaks stay pending
 * until text follows, so a closing \par leaves no empty last block.
 */
#include "RtfReader.h"

#include "platform/Win1252.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>
#include <algorithm>
#include <unordered_set>

namespace {

// Longest control word taken by name; a longer one is read whole but becomes "?", which matches
// nothing.
constexpr int MaxWordLength = 32;
// Only the first ten digits add to a parameter; further digits are consumed and dropped.
constexpr int MaxParamDigits = 10;
// Caps a font name, in bytes while it is collected and in characters once decoded.
constexpr int MaxFontName = 256;
constexpr qreal TwipsPerUnit = 15.0; // the document lays out at 96 units per inch

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Destinations whose content is not text of the document: passed over whole.
bool skippedDestination(std::string_view name)
{
    // clang-format off
    static const std::unordered_set<std::string_view> names{
        "pict", "object", "info", "stylesheet", "header", "headerl", "headerr", "headerf", "footer",
        "footerl", "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor", "xe", "tc", "txe",
        "rxe", "listtable", "listoverridetable", "revtbl", "rsidtbl", "generator", "themedata",
        "colorschememapping", "latentstyles", "datastore", "filetbl", "falt", "fldinst", "pn", "pntxta",
        "pntxtb", "bkmkstart", "bkmkend", "shp", "nonshppict", "template", "userprops", "docvar", "objdata",
        "mmathPr", "xmlnstbl", "pgdsctbl", "private", "panose", "fname", "shpinst", "do", "expandedcolortbl"};
    // clang-format on
    return names.count(name) != 0;
}

int clamped(int value, int lowest, int highest)
{
    return std::clamp(value, lowest, highest);
}

// Characters that would split or mark the document's blocks: never taken from the text.
QString cleaned(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    // Example: "a", a lone high surrogate, then "b" comes back as "a", U+FFFD, "b"; a raw newline
    // is dropped, while a tab is kept.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != '\t') || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFC ||
            u == 0xFFFF)
            continue;
        const bool paired = c.isHighSurrogate()  ? i + 1 < text.size() && text[i + 1].isLowSurrogate()
                            : c.isLowSurrogate() ? i > 0 && text[i - 1].isHighSurrogate()
                                                 : true;
        kept += paired ? c : QChar(0xFFFD);
    }
    return kept;
}

} // namespace

RtfReader::RtfReader(const QByteArray& rtf, QTextDocument& document)
    : data(rtf.constData()), size(rtf.size()), cursor(&document)
{
}

RtfReader::Result RtfReader::read(const QByteArray& rtf, QTextDocument& document)
{
    document.clear();
    if (!rtf.startsWith("{\\rtf")) {
        // Not RTF at all: shown as the text it is rather than lost.
        QStringList lines = sw::decodeWin1252(rtf).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
        // Lines are split before cleaning, since `cleaned` drops the newline along with every
        // control character except the tab.
        for (QString& line : lines)
            line = cleaned(line);
        document.setPlainText(lines.join(QLatin1Char('\n')));
        // The result is false here, and also when RTF input never closes its root group.
        return {false};
    }
    RtfReader reader(rtf, document);
    return {reader.run()};
}

bool RtfReader::run()
{
    cursor.beginEditBlock();
    // Stops at the root group's closing brace; anything after it is ignored.
    while (pos < size && !closedRoot) {
        const char c = data[pos];
        if (c == '{') {
            ++pos;
            openGroup();
        } else if (c == '}') {
            ++pos;
            closeGroup();
        } else if (c == '\\') {
            ++pos;
            if (pos < size && isLetter(data[pos]))
                controlWord();
            else
                controlSymbol();
        } else {
            ++pos;
            textByte(static_cast<unsigned char>(c));
        }
    }
    // The last run and paragraph are written out whether or not the root closed.
    flushRun();
    finishParagraph();
    cursor.endEditBlock();
    return closedRoot;
}

void RtfReader::openGroup()
{
    skipFallback = 0;
    if (groups.empty()) {
        groups.emplace_back();
        return;
    }
    // Groups beyond MaxDepth are only counted, not pushed: their contents use the deepest group's
    // state, and `closeGroup` cancels them first.
    if (int(groups.size()) >= MaxDepth) {
        ++excessDepth;
        return;
    }
    // A new group starts as a copy of the current one, so its changes vanish when it closes.
    groups.push_back(group());
}

void RtfReader::closeGroup()
{
    skipFallback = 0;
    if (excessDepth > 0) {
        --excessDepth;
        return;
    }
    if (groups.empty()) return;
    const Destination ending = group().destination;
    // A font table's last entry may lack its ';', so its name is taken when the group closes.
    if (ending == Destination::FontTable) finishFontName();
    // The outermost group stays: its state formats the last paragraph.
    if (groups.size() == 1) {
        closedRoot = true;
        return;
    }
    groups.pop_back();
    // A font entry in its own group ends with the group, ';' or not.
    if (ending == Destination::FontTable && !groups.empty() && group().destination != Destination::FontTable)
        tableFont = -1;
}

void RtfReader::controlWord()
{
    const qsizetype start = pos;
    // Example: "\fs24 Hello" gives the name "fs" and parameter 24, and the one space that delimits
    // the word is consumed.
    while (pos < size && isLetter(data[pos]))
        ++pos;
    const qsizetype length = pos - start;
    bool negative = false;
    // A '-' counts only when a digit follows it, so "\li-" has no parameter.
    if (pos + 1 < size && data[pos] == '-' && isDigit(data[pos + 1])) {
        negative = true;
        ++pos;
    }
    bool hasParam = false;
    int64_t value = 0;
    int digits = 0;
    while (pos < size && isDigit(data[pos])) {
        if (digits++ < MaxParamDigits) value = value * 10 + (data[pos] - '0');
        hasParam = true;
        ++pos;
    }
    if (pos < size && data[pos] == ' ') ++pos;
    value = std::min<int64_t>(value, 1'000'000'000);
    const int param = int(negative ? -value : value);
    // A word longer than any RTF word is nothing we know.
    const std::string_view name =
        length <= MaxWordLength ? std::string_view(data + start, size_t(length)) : std::string_view("?");
    word(name, hasParam, param);
}

void RtfReader::controlSymbol()
{
    if (pos >= size) return;
    const char c = data[pos++];
    if (c == '\'') return hexByte();
    if (groups.empty()) return;
    // A group marked with \* is passed over whole, whether or not its destination is known.
    if (c == '*') {
        group().destination = Destination::Skip;
        return;
    }
    if (group().destination == Destination::Skip) return;
    if (c == '\r' || c == '\n') return endParagraph();
    if (skipFallback > 0) {
        --skipFallback;
        return;
    }
    switch (c) {
    case '\\':
    case '{':
    case '}':
        // Escaped \, { and } go through textByte as ordinary bytes, so in a font table they become
        // part of the name.
        textByte(static_cast<unsigned char>(c));
        return;
    case '~':
        appendText(QString(QChar(0x00A0)));
        return;
    case '_':
        appendText(QString(QChar(0x2011)));
        return;
    case '\t':
        appendText(QStringLiteral("\t"));
        return;
    default:
        return; // \- optional hyphen, \| and others: nothing to show
    }
}

void RtfReader::hexByte()
{
    int value = 0, digits = 0;
    // At most two hex digits are read: "\'e9" is one byte, while "\'4x" gives 4 and leaves "x" as
    // text.
    while (digits < 2 && pos < size && hexValue(data[pos]) >= 0) {
        value = value * 16 + hexValue(data[pos++]);
        ++digits;
    }
    if (groups.empty() || digits == 0) return;
    if (skipFallback > 0) {
        --skipFallback;
        return;
    }
    switch (group().destination) {
    case Destination::Text:
        // Bytes are buffered and decoded later as one run, so the lead and trail bytes of a
        // multi-byte page stay together.
        appendByte(char(value));
        break;
    case Destination::FontTable:
        // Marked literal, so an escaped ';' stays part of the name instead of ending it.
        fontNameByte(char(value), true);
        break;
    default:
        break;
    }
}

void RtfReader::textByte(unsigned char byte)
{
    // Raw line breaks in RTF source are not text, and NUL bytes are dropped as well.
    if (groups.empty() || byte == '\r' || byte == '\n' || byte == 0) return;
    if (skipFallback > 0) {
        --skipFallback;
        return;
    }
    switch (group().destination) {
    case Destination::Text:
        if (byte == '\t')
            appendText(QStringLiteral("\t"));
        else
            appendByte(char(byte));
        break;
    case Destination::FontTable:
        fontNameByte(char(byte));
        break;
    case Destination::ColorTable:
        // Each ';' closes one colour entry; any other byte there is ignored.
        if (byte == ';') finishColor();
        break;
    case Destination::Skip:
        break;
    }
}

void RtfReader::word(std::string_view name, bool hasParam, int param)
{
    skipFallback = 0;
    if (name == "bin") {
        // Raw bytes follow: passed over whole, so a brace inside them means nothing.
        pos += std::clamp<qsizetype>(hasParam ? param : 0, 0, size - pos);
        return;
    }
    if (groups.empty()) return;
    Group& g = group();
    if (g.destination == Destination::Skip) return;
    if (skippedDestination(name)) {
        g.destination = Destination::Skip;
        return;
    }
    if (name == "fonttbl") {
        g.destination = Destination::FontTable;
        return;
    }
    if (name == "colortbl") {
        g.destination = Destination::ColorTable;
        // A second colour table replaces the first.
        colors.clear();
        return;
    }
    if (g.destination == Destination::FontTable) {
        if (name == "f") {
            // A new \f closes the previous entry even when that entry had no ';'.
            finishFontName();
            tableFont = param;
            // Creates the entry, so it exists before its \fcharset or \cpg is read.
            fonts[tableFont];
        } else if (name == "fcharset" && tableFont >= 0 && !fonts[tableFont].codePage) {
            fonts[tableFont].codePage = RtfCodePage::ofCharset(param);
        } else if (name == "cpg" && tableFont >= 0) {
            fonts[tableFont].codePage = clamped(param, 0, 65535);
        } else if (name == "u" && tableFont >= 0) {
            flushFontNameBytes();
            if (fontNameText.size() < MaxFontName)
                fontNameText += QChar(char16_t(std::clamp(param < 0 ? param + 65536 : param, 0, 65535)));
            skipFallback = g.unicodeSkip;
        }
        return;
    }
    if (g.destination == Destination::ColorTable) {
        // Components are clamped to 0..255; colorGiven tells an entry with no components apart
        // from black.
        const int component = clamped(param, 0, 255);
        if (name == "red") red = component, colorGiven = true;
        if (name == "green") green = component, colorGiven = true;
        if (name == "blue") blue = component, colorGiven = true;
        return;
    }
    // Anything else (tables' layout among it: cells and rows keep their text) is passed over.
    if (!documentWord(name, hasParam, param) && !formattingWord(name, hasParam, param))
        if (!paragraphWord(name, param)) textWord(name, param);
}

bool RtfReader::documentWord(std::string_view name, bool hasParam, int param)
{
    if (name == "ansicpg")
        ansiCodePage = clamped(param, 0, 65535);
    else if (name == "ansi")
        ansiCodePage = RtfCodePage::Windows1252;
    else if (name == "mac")
        ansiCodePage = RtfCodePage::Macintosh;
    else if (name == "pc")
        ansiCodePage = 437;
    else if (name == "pca")
        ansiCodePage = 850;
    else if (name == "deff") {
        defaultFont = param;
        // The current group takes the default font only if it names no font yet.
        if (group().chars.font < 0) group().chars.font = param;
    } else if (name == "uc")
        group().unicodeSkip = hasParam ? clamped(param, 0, 10) : 1;
    else
        return false;
    return true;
}

bool RtfReader::formattingWord(std::string_view name, bool hasParam, int param)
{
    // Changes land in the current group's character state, so they end with the group. The colour
    // words store colour-table indexes, with negatives as 0, which charFormat never applies.
    CharState& c = group().chars;
    // A toggle with no parameter or a nonzero one turns on: "\b" and "\b1" set bold, "\b0" clears
    // it.
    const bool on = !hasParam || param != 0;
    if (name == "plain") {
        // \plain resets to CharState's defaults but keeps the document's default font.
        c = CharState();
        c.font = defaultFont;
    } else if (name == "f")
        c.font = param;
    else if (name == "fs")
        c.halfPoints = clamped(hasParam ? param : 24, 2, MaxHalfPoints);
    else if (name == "b")
        c.bold = on;
    else if (name == "i")
        c.italic = on;
    else if (name == "strike" || name == "striked")
        c.strike = on;
    else if (name == "ulnone")
        c.underline = false;
    else if (name == "ulc")
        return true; // the underline's colour
    else if (name.substr(0, 2) == "ul")
        c.underline = on;
    else if (name == "cf")
        c.color = std::max(param, 0);
    else if (name == "highlight" || name == "cb" || name == "chcbpat")
        c.highlight = std::max(param, 0);
    else
        return false;
    return true;
}

bool RtfReader::paragraphWord(std::string_view name, int param)
{
    ParaState& p = group().para;
    // Indents and spacing are in twips clamped to ±MaxTwips, \sb and \sa never go below 0, and
    // \pard restores every default.
    const int twips = clamped(param, -MaxTwips, MaxTwips);
    if (name == "pard")
        p = ParaState();
    else if (name == "ql")
        p.align = 'l';
    else if (name == "qr")
        p.align = 'r';
    else if (name == "qc")
        p.align = 'c';
    else if (name == "qj")
        p.align = 'j';
    else if (name == "li")
        p.left = twips;
    else if (name == "ri")
        p.right = twips;
    else if (name == "fi")
        p.first = twips;
    else if (name == "sb")
        p.before = std::max(twips, 0);
    else if (name == "sa")
        p.after = std::max(twips, 0);
    else
        return false;
    return true;
}

bool RtfReader::textWord(std::string_view name, int param)
{
    // Section, page and table-row ends all start a new paragraph.
    if (name == "par" || name == "sect" || name == "page" || name == "row") {
        endParagraph();
        return true;
    }
    if (name == "u") {
        appendText(QString(QChar(char16_t(std::clamp(param < 0 ? param + 65536 : param, 0, 65535)))));
        skipFallback = group().unicodeSkip;
        return true;
    }
    // \line is a break within the paragraph (U+2028); a cell's end becomes a tab, so a row's cells
    // read as one tab-separated line.
    static const std::pair<std::string_view, char16_t> symbols[] = {
        {"line", 0x2028},    {"tab", '\t'},         {"cell", '\t'},        {"nestcell", '\t'},
        {"emdash", 0x2014},  {"endash", 0x2013},    {"bullet", 0x2022},    {"lquote", 0x2018},
        {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
        {"enspace", 0x2002}, {"qmspace", 0x2005},   {"zwj", 0x200D},       {"zwnj", 0x200C}};
    for (const auto& [word, symbol] : symbols)
        if (name == word) {
            appendText(QString(QChar(symbol)));
            return true;
        }
    return false;
}

int RtfReader::codePageOf(int font) const
{
    const auto found = fonts.find(font);
    // A font's own code page, from \cpg or \fcharset, takes precedence over the document's; an
    // unknown font uses the document's.
    if (found != fonts.end() && found->second.codePage) return found->second.codePage;
    return ansiCodePage;
}

void RtfReader::beginRun()
{
    // If the formatting is unchanged the run goes on; otherwise the previous run is written with
    // its own format first.
    if (group().chars == runState) return;
    flushRun();
    runState = group().chars;
}

void RtfReader::appendByte(char byte)
{
    beginRun();
    runBytes.append(byte);
}

void RtfReader::appendText(const QString& text)
{
    if (group().destination != Destination::Text) return;
    beginRun();
    flushBytes();
    runText += text;
}

void RtfReader::flushBytes()
{
    if (runBytes.isEmpty()) return;
    // Decoded in the code page of the run's font, which may differ from the document's.
    runText += codePages.decode(runBytes, codePageOf(runState.font));
    runBytes.clear();
}

void RtfReader::flushRun()
{
    flushBytes();
    const QString text = cleaned(runText);
    runText.clear();
    // An empty run inserts nothing, and a pending paragraph stays pending.
    if (text.isEmpty()) return;
    // The block for the previous \par is made only now that text follows it.
    if (paragraphPending) {
        cursor.insertBlock();
        paragraphPending = false;
    }
    cursor.insertText(text, charFormat(runState));
}

void RtfReader::endParagraph()
{
    if (groups.empty() || group().destination != Destination::Text) return;
    flushRun();
    // Pending here means the last paragraph had no text, so its block is made now and the empty
    // paragraph survives. Trace "a\par\par b": the first \par formats the block of "a", the second
    // makes and formats an empty block, and "b" gets a third.
    if (paragraphPending) cursor.insertBlock();
    paragraphPending = false;
    finishParagraph();
    // The next paragraph's block waits for its text or its end, so a final \par adds no empty
    // block.
    paragraphPending = true;
}

// The paragraph the cursor is in takes the formatting in force where it ends; an empty one also
// keeps the character formatting, which gives its line height.
void RtfReader::finishParagraph()
{
    // When pending, the cursor's block was already formatted by the \par that ended it.
    if (paragraphPending || groups.empty()) return;
    const ParaState& p = group().para;
    QTextBlockFormat format;
    switch (p.align) {
    case 'r':
        format.setAlignment(Qt::AlignRight);
        break;
    case 'c':
        format.setAlignment(Qt::AlignHCenter);
        break;
    case 'j':
        format.setAlignment(Qt::AlignJustify);
        break;
    default:
        format.setAlignment(Qt::AlignLeft);
        break;
    }
    // Twips become layout units: \li720 gives a 48-unit left margin.
    format.setLeftMargin(p.left / TwipsPerUnit);
    format.setRightMargin(p.right / TwipsPerUnit);
    format.setTextIndent(p.first / TwipsPerUnit);
    format.setTopMargin(p.before / TwipsPerUnit);
    format.setBottomMargin(p.after / TwipsPerUnit);
    cursor.setBlockFormat(format);
    if (cursor.block().length() <= 1) cursor.setBlockCharFormat(charFormat(group().chars));
}

QTextCharFormat RtfReader::charFormat(const CharState& state) const
{
    QTextCharFormat format;
    auto font = fonts.find(state.font);
    // Falls back to the \deff font; with neither, the document's default family applies.
    if (font == fonts.end()) font = fonts.find(defaultFont);
    if (font != fonts.end() && !font->second.name.isEmpty())
        format.setFontFamilies(QStringList{font->second.name});
    format.setFontPointSize(state.halfPoints / 2.0);
    format.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(state.italic);
    format.setFontUnderline(state.underline);
    format.setFontStrikeOut(state.strike);
    // Index 0 and entries with no components give no colour, so the text keeps its default.
    if (state.color > 0 && state.color < int(colors.size()) && colors[size_t(state.color)])
        format.setForeground(*colors[size_t(state.color)]);
    if (state.highlight > 0 && state.highlight < int(colors.size()) && colors[size_t(state.highlight)])
        format.setBackground(*colors[size_t(state.highlight)]);
    return format;
}

void RtfReader::fontNameByte(char byte, bool literal)
{
    if (tableFont < 0) return;
    // Bytes outside an open entry are ignored, and an unescaped ';' ends the name.
    if (byte == ';' && !literal) return finishFontName();
    if (byte != 0 && fontNameBytes.size() < MaxFontName) fontNameBytes.append(byte);
}

void RtfReader::flushFontNameBytes()
{
    if (fontNameBytes.isEmpty() || tableFont < 0) return;
    const Font& font = fonts[tableFont];
    fontNameText += codePages.decode(fontNameBytes, font.codePage ? font.codePage : ansiCodePage);
    fontNameBytes.clear();
}

void RtfReader::finishFontName()
{
    if (tableFont < 0) return;
    flushFontNameBytes();
    Font& font = fonts[tableFont];
    // Only the first name for an \f number is kept; a later entry with the same number leaves it
    // unchanged.
    if (!font.named) {
        // Tabs, control characters and surrounding spaces are removed.
        font.name = cleaned(fontNameText.left(MaxFontName)).remove(QLatin1Char('\t')).trimmed();
        font.named = true;
    }
    fontNameText.clear();
    tableFont = -1;
}

void RtfReader::finishColor()
{
    // An entry with no red, green or blue, such as one made by a lone ';', is stored empty and
    // gives no colour.
    if (colorGiven)
        colors.emplace_back(QColor(red, green, blue));
    else
        colors.emplace_back(std::nullopt);
    red = green = blue = 0;
    colorGiven = false;
}
