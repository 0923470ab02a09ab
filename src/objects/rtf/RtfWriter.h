#pragma once
// Writes a QTextDocument as compact, standard RTF 1.x that rich-text controls on Windows read:
// Windows-1252 text with \uN (and a '?' for readers without Unicode) for what 1252 cannot hold,
// a font table and a colour table of what the text uses in order of first use, and only the
// formatting that changes from run to run and from paragraph to paragraph. Reading the result
// back with RtfReader gives a document that writes the same bytes again.
#include <QByteArray>
#include <QColor>
#include <QStringList>
#include <vector>

class QTextBlock;
class QTextBlockFormat;
class QTextCharFormat;
class QTextDocument;

class RtfWriter {
public:
    static QByteArray write(const QTextDocument& document);
    // Plain text as it stands in an RTF body: the RTF characters escaped, line breaks as \line,
    // Windows-1252 as \'hh, the rest as \uN?.
    static QByteArray escapedText(const QString& text);

private:
    // The formatting of a run as RTF states it.
    struct Chars {
        int font = 0, halfPoints = 24, color = 0, highlight = 0;
        bool bold = false, italic = false, underline = false, strike = false;
        bool operator==(const Chars&) const = default;
    };
    struct Paragraph {
        char align = 'l';
        int left = 0, right = 0, first = 0, before = 0, after = 0;
        bool operator==(const Paragraph&) const = default;
    };

    explicit RtfWriter(const QTextDocument& document);
    void collectTables();
    QByteArray header() const;
    void writeBlock(const QTextBlock& block);
    void writeChars(const Chars& next);
    void writeText(const QString& text);
    static QByteArray escapedName(const QString& name);
    Chars charsOf(const QTextCharFormat& format);
    static Paragraph paragraphOf(const QTextBlockFormat& format);
    QString familyOf(const QTextCharFormat& format) const;
    int fontIndex(const QString& family);
    int colorIndex(const QColor& color);

    const QTextDocument& document;
    QStringList fonts;
    std::vector<QColor> colors; // from index 1; 0 is the automatic colour
    QByteArray body;
    Chars current; // what a reader assumes at the start: font 0, 12 points, plain
    Paragraph paragraph;
    bool needsDelimiter = false; // a control word was written last
};
