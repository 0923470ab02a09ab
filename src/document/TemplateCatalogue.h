#pragma once
// The template catalogue SWTPL.dat: a list tag, one 18-value layout record per label stock, an end
// tag. The template dialog and the command line read it through this class. Reading is all or
// nothing: a damaged catalogue leaves no records and an error message, never a half-filled list.
#include "LabelLayout.h"

#include <QByteArray>
#include <QList>
#include <QString>

class TemplateCatalogue {
public:
    // Larger files are refused before anything is allocated for them; the shipped catalogue is
    // about 30 KB and a catalogue of thousands of stocks stays well below this.
    static constexpr qint64 MaxFileSize = 8 * 1024 * 1024;

    static QString fileName() { return QStringLiteral("SWTPL.dat"); }
    // The catalogue compiled into the program (present when the program links the catalogue data).
    static QString builtInPath() { return QStringLiteral(":/catalogue/SWTPL.dat"); }
    // A copy in the program directory, when there is one, wins over the built-in catalogue.
    static QString programDirectoryPath();
    static QString activePath();

    // A file that does not exist is an empty catalogue, not an error.
    bool load(const QString& path);
    bool loadActive() { return load(activePath()); }
    bool decode(const QByteArray& bytes);
    static QByteArray encode(const QList<LabelLayout>& records);

    const QList<LabelLayout>& records() const { return table; }
    qsizetype size() const { return table.size(); }
    bool isEmpty() const { return table.isEmpty(); }
    const QString& path() const { return source; }

    // The message the user sees ("Stream read error", "Invalid property value"); empty after success.
    const QString& errorString() const { return error; }
    // Where reading stopped, for the command line: "record 3 at byte 210".
    QString errorLocation() const;

    // One JSON object per record and line, the 18 fields by name in their order. Floats that JSON
    // cannot hold (infinities, NaN from a hand-made file) are written as null.
    QByteArray toJsonLines() const;
    static QByteArray toJson(const LabelLayout& record);

private:
    QList<LabelLayout> table;
    QString source;
    QString error;
    qsizetype errorRecord = 0; // 1-based; 0 before the first record
    qsizetype errorOffset = 0;
};
