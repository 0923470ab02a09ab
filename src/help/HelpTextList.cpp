/*
 * Keeps the names and optional help entries of one window as two parallel lists, turns them into
 * and back from the little-endian HelpData blob, and builds them from the plain-text notes format.
 * Lookups go through findText, which takes the first name that has a text, and Find, which follows
 * "->" redirects from there. Notes are held as Windows-1252 bytes and decoded only when shown.
 */
#include "HelpTextList.h"

#include "platform/LittleEndian.h"
#include "platform/Win1252.h"

#include <QRegularExpression>

// Name and entry are pushed together, so index i of strings belongs to index i of entries.
void HelpTextList::Append(const QString& name, std::optional<HelpEntry> entry)
{
    strings << name;
    entries << std::move(entry);
}

void HelpTextList::Append(const HelpTextList& other)
{
    strings << other.strings;
    entries << other.entries;
}

QByteArray HelpTextList::HelpData() const
{
    QByteArray out;
    // The count comes from strings, which Append keeps the same length as entries.
    sw::le::put16(out, uint16_t(strings.size()));
    for (const std::optional<HelpEntry>& entry : entries) {
        // A 0 marker alone stands for a name without an entry; nothing else follows it.
        out.append(char(entry ? 1 : 0));
        if (!entry) continue;
        sw::le::put16(out, uint16_t(entry->value));
        if (entry->text) {
            // The length counts the closing zero byte: a text "Hi" is written as 3, then 'H', 'i',
            // 0. A length of 0 means no text, which readEntry turns back into an empty optional.
            sw::le::put16(out, uint16_t(entry->text->size() + 1));
            out.append(*entry->text);
            out.append('\0');
        } else {
            sw::le::put16(out, 0);
        }
        out.append(char(entry->flag));
        sw::le::put32(out, uint32_t(entry->topic));
    }
    return out;
}

namespace {

// Reads the blob front to back; every read checks what is left first.
class HelpDataReader {
public:
    explicit HelpDataReader(const QByteArray& data) : data(data) {}

    // n is checked against the bytes left after the read position; each reader below assumes a
    // passing take for its size.
    bool take(qsizetype n) { return n >= 0 && data.size() - at >= n; }
    uint8_t byte() { return uint8_t(data[at++]); }
    int16_t int16()
    {
        const auto v = int16_t(sw::le::u16(data, at));
        at += 2;
        return v;
    }
    int32_t int32()
    {
        const auto v = int32_t(sw::le::u32(data, at));
        at += 4;
        return v;
    }
    QByteArray bytes(qsizetype n)
    {
        const QByteArray v = data.mid(at, n);
        at += n;
        return v;
    }
    bool atEnd() const { return at == data.size(); }

private:
    const QByteArray& data;
    qsizetype at = 0;
};

// Reads one entry after its 1 marker: 4 bytes for value and length, the text, then 5 bytes for the
// flag byte and the 32-bit topic. On failure it leaves a reason in error and returns no entry.
std::optional<HelpEntry> readEntry(HelpDataReader& in, QString& error)
{
    HelpEntry entry;
    if (!in.take(4)) return error = QStringLiteral("an entry ends early"), std::nullopt;
    entry.value = in.int16();
    const int16_t length = in.int16();
    if (length < 0 || !in.take(length))
        return error = QStringLiteral("a note's length is wrong"), std::nullopt;
    if (length > 0) {
        QByteArray text = in.bytes(length);
        // The last byte must be the zero written by HelpData; it is dropped before the text is
        // kept.
        if (text.back() != '\0')
            return error = QStringLiteral("a note does not end with a zero byte"), std::nullopt;
        text.chop(1);
        entry.text = text;
    }
    if (!in.take(5)) return error = QStringLiteral("an entry ends early"), std::nullopt;
    entry.flag = in.byte();
    entry.topic = in.int32();
    return entry;
}

} // namespace

std::optional<HelpTextList> HelpTextList::FromHelpData(const QStringList& strings, const QByteArray& data,
                                                       QString* error)
{
    QString why;
    HelpDataReader in(data);
    HelpTextList list;
    // take(2) runs first so the count is never read past the end; an empty blob fails here.
    if (!in.take(2) || in.int16() != strings.size()) {
        why = QStringLiteral("the number of notes does not match the number of names");
    } else {
        for (const QString& name : strings) {
            if (!in.take(1)) {
                why = QStringLiteral("the notes end early");
                break;
            }
            const uint8_t present = in.byte();
            if (present > 1) {
                why = QStringLiteral("a note's marker is neither 0 nor 1");
                break;
            }
            std::optional<HelpEntry> entry;
            // readEntry has already filled why when it returns nothing, so breaking keeps its
            // reason.
            if (present && !(entry = readEntry(in, why))) break;
            list.Append(name, entry);
        }
        // Only a blob used up to its last byte counts, so trailing data fails the whole read.
        if (why.isEmpty() && !in.atEnd()) why = QStringLiteral("bytes follow the last note");
    }
    if (why.isEmpty()) return list;
    if (error) *error = why;
    return std::nullopt;
}

const HelpEntry* HelpTextList::findText(const QString& name) const
{
    for (qsizetype i = 0; i < strings.size(); ++i)
        if (strings[i] == name && entries[i] && entries[i]->text) return &*entries[i];
    return nullptr;
}

const HelpEntry* HelpTextList::Find(const QString& name) const
{
    const HelpEntry* entry = findText(name);
    // findText only returns entries with a text, so the dereference in the condition holds. With A
    // "->B" and B "->A" the lookup bounces until step reaches MaxRedirects and then gives nothing.
    for (int step = 0; entry && entry->text->startsWith("->"); ++step) {
        if (step == MaxRedirects) return nullptr;
        // The target name is the bytes after the arrow, read as Latin-1.
        entry = findText(QString::fromLatin1(entry->text->mid(2)));
    }
    return entry;
}

QString HelpTextList::NoteText(const HelpEntry& entry)
{
    return entry.text ? sw::decodeWin1252(*entry.text) : QString();
}

HelpTextList HelpTextList::FromNotes(const QString& source)
{
    // Captures the name, an optional topic after "#", and the rest as text: "OkButton #12: Saves
    // the file" gives OkButton, 12 and "Saves the file".
    static const QRegularExpression head(
        QStringLiteral(R"(^([A-Za-z_][A-Za-z0-9_]*)(?:\s*#(\d+))?:\s*(.*)$)"));
    HelpTextList list;
    QString pendingBreak;
    for (const QString& line : source.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#'))) continue;
        std::optional<HelpEntry>* last = list.entries.isEmpty() ? nullptr : &list.entries.last();
        if (line.trimmed().isEmpty()) {
            // Only remembered: the break is added by the next continuation line and dropped if a
            // head line or the end of the source comes first.
            pendingBreak = QStringLiteral("\n\n");
            continue;
        }
        // Entries made here get a text at their head line, so a continuation can append to it. An
        // indented line before any entry falls through to the pattern, which does not match
        // leading blanks, and is dropped.
        if (line.front().isSpace() && last) {
            const QString more = line.trimmed();
            QByteArray& text = *(*last)->text;
            text += sw::encodeWin1252((pendingBreak.isEmpty() ? QStringLiteral(" ") : pendingBreak) + more)
                        .value_or(QByteArray());
            pendingBreak.clear();
            continue;
        }
        pendingBreak.clear();
        const QRegularExpressionMatch m = head.match(line);
        if (!m.hasMatch()) continue;
        HelpEntry entry;
        // A text that cannot be encoded becomes empty rather than dropping the entry.
        entry.text = sw::encodeWin1252(m.captured(3).trimmed()).value_or(QByteArray());
        // An absent topic group converts to 0.
        entry.topic = m.captured(2).toInt();
        list.Append(m.captured(1), entry);
    }
    return list;
}
