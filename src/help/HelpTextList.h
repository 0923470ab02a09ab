#pragma once
// The what's-this notes of one window: one string per control name, each with an optional entry.
// Stored as a string list plus the binary "HelpData" (little-endian: count; per string a presence
// byte, then value, text length with its zero byte, the text, flag and topic). A note "->Name" sends
// the lookup on to another control's entry.
#include "HelpEntry.h"

#include <QList>
#include <QString>
#include <QStringList>

class HelpTextList {
public:
    // Redirects followed before a lookup gives up, so a loop in the data ends.
    static constexpr int MaxRedirects = 16;

    void Append(const QString& name, std::optional<HelpEntry> entry);
    // Appends the strings of another list (later strings lose to earlier ones of the same name).
    void Append(const HelpTextList& other);
    const QStringList& Strings() const { return strings; }
    const std::optional<HelpEntry>& EntryAt(qsizetype i) const { return entries[i]; }
    qsizetype Count() const { return strings.size(); }

    QByteArray HelpData() const;
    // All or nothing: a blob that does not match the strings or ends early gives no list.
    static std::optional<HelpTextList> FromHelpData(const QStringList& strings, const QByteArray& data,
                                                    QString* error = nullptr);

    // The first entry with a text for `name`, following redirects; none when there is no such entry,
    // a redirect leads nowhere or the redirects go round in a circle.
    const HelpEntry* Find(const QString& name) const;
    // The entry's note as the user reads it.
    static QString NoteText(const HelpEntry& entry);

    // The notes as written in the program's resources, one control a line:
    //   Name: text          or   Name #topic: text
    // A line starting with blanks continues the note before it; an empty line inside a note starts
    // a new paragraph; "#" at the start of a line is a comment.
    static HelpTextList FromNotes(const QString& source);

private:
    const HelpEntry* findText(const QString& name) const;

    QStringList strings;
    QList<std::optional<HelpEntry>> entries;
};
