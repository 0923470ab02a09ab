#pragma once
// Reads RTF (what rich-text controls on Windows write and what other programs paste) into a
// QTextDocument: fonts with their code pages, colours, bold, italic, underline, strike-out, sizes,
// highlights, paragraph alignment, indents and spacing, tabs and line breaks, \'hh and \uN text.
// Whatever else the text holds (pictures, tables' layout, fields' codes, style sheets, unknown
// words and ignorable groups) is passed over. Safe on hostile input: one pass over the bytes,
// group nesting beyond MaxDepth shares its parent's state, numbers are clamped, \bin is bounded by
// the input, and the document grows no faster than the input.
#include "RtfCodePage.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QTextCursor>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

class QTextDocument;
class QTextCharFormat;

class RtfReader {
public:
    static constexpr int MaxDepth = 100;
    // Sizes are clamped to what a rich-text control on Windows accepts, in half points.
    static constexpr int MaxHalfPoints = 3276;
    // Indents and spacing, in twips: 22 inches, beyond any label.
    static constexpr int MaxTwips = 31680;

    struct Result {
        // False when the text is not RTF (then read as plain text) or is cut short (its groups
        // not closed); what could be read is in the document either way.
        bool complete = true;
    };

    // Replaces the document's content by the RTF's. Never fails.
    static Result read(const QByteArray& rtf, QTextDocument& document);

private:
    struct CharState {
        int font = -1;
        int halfPoints = 24;
        bool bold = false, italic = false, underline = false, strike = false;
        int color = 0, highlight = 0;
        bool operator==(const CharState&) const = default;
    };
    struct ParaState {
        char align = 'l';
        int left = 0, right = 0, first = 0, before = 0, after = 0;
    };
    enum class Destination { Text, FontTable, ColorTable, Skip };
    struct Group {
        CharState chars;
        ParaState para;
        Destination destination = Destination::Text;
        int unicodeSkip = 1;
    };
    struct Font {
        QString name;
        int codePage = 0;
        bool named = false;
    };

    RtfReader(const QByteArray& rtf, QTextDocument& document);
    bool run();

    // Tokens.
    void controlWord();
    void controlSymbol();
    void hexByte();
    void openGroup();
    void closeGroup();
    void textByte(unsigned char byte);
    void word(std::string_view name, bool hasParam, int param);
    bool formattingWord(std::string_view name, bool hasParam, int param);
    bool paragraphWord(std::string_view name, int param);
    bool documentWord(std::string_view name, bool hasParam, int param);
    bool textWord(std::string_view name, int param);

    // Text.
    void appendByte(char byte);
    void appendText(const QString& text);
    void beginRun();
    void flushBytes();
    void flushRun();
    void endParagraph();
    void finishParagraph();
    QTextCharFormat charFormat(const CharState& state) const;
    int codePageOf(int font) const;

    // Font and colour tables.
    // A byte of a font's name; a ';' ends the name unless it came as \'3b.
    void fontNameByte(char byte, bool literal = false);
    void flushFontNameBytes();
    void finishFontName();
    void finishColor();

    Group& group() { return groups.back(); }

    const char* data;
    qsizetype size;
    qsizetype pos = 0;
    QTextCursor cursor;
    RtfCodePage codePages;

    std::vector<Group> groups;
    int excessDepth = 0; // groups opened beyond MaxDepth, sharing the innermost state
    bool closedRoot = false;
    int skipFallback = 0; // \uN fallback characters still to pass over

    int ansiCodePage = RtfCodePage::Windows1252;
    int defaultFont = -1;
    std::map<int, Font> fonts;
    int tableFont = -1;
    QByteArray fontNameBytes;
    QString fontNameText;
    std::vector<std::optional<QColor>> colors;
    int red = 0, green = 0, blue = 0;
    bool colorGiven = false;

    CharState runState;
    QByteArray runBytes;
    QString runText;
    bool paragraphPending = false;
};
