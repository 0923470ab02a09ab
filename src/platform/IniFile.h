#pragma once
// A Windows-style initialisation file ("private profile", SW.INI): sections in brackets, key=value
// lines. Section and key names compare without regard to case and surrounding blanks, may contain
// blanks, and the first occurrence wins; keys keep their order; integers read in decimal or as
// "0x"/"0X" hexadecimal, and an unreadable number gives the caller's default. Lines this class
// does not understand are kept as they are when the file is written back.
//
// The file is read once at construction; writes change the copy in memory and save() writes it
// through a temporary file, so a failed save never destroys the previous one.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace sw {

// "Unable to write to <file>".
class IniWriteError : public std::runtime_error {
public:
    explicit IniWriteError(const QString& fileName);
    const QString& message() const { return text; }

private:
    QString text;
};

class IniFile {
public:
    // Text values are read up to this many characters.
    static constexpr int MaxValueLength = 1023;
    // A larger file, or one holding NUL bytes, is not a preferences file: it is treated as damaged.
    // Only a regular file is read (a pipe would block, a device never end).
    static constexpr qint64 MaxFileSize = 1024 * 1024;

    explicit IniFile(const QString& fileName);

    const QString& fileName() const { return path; }
    // The file was read but is no preferences file (binary or far too large); reads give the
    // defaults, and save() keeps it aside under damagedCopyName() before writing a fresh one.
    bool isDamaged() const { return damaged; }
    // Something of that name exists but could not be read (no permission, a directory, a pipe, a
    // dangling link); reads give the defaults and save() never writes over it.
    bool isUnreadable() const { return unreadable; }
    // Either: the user's settings are not in effect.
    bool couldNotRead() const { return damaged || unreadable; }
    // Where the damaged file is kept: the first free name of "SW.INI.damaged", "SW.INI.damaged.2",
    // ... (earlier copies are kept), or after save() the name it was kept under.
    QString damagedCopyName() const;

    bool sectionExists(const QString& section) const;
    QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;
    // Key names of the section in file order.
    QStringList readSection(const QString& section) const;
    // Every key of the section in file order with its value (text after the first "=").
    QList<QPair<QString, QString>> readSectionValues(const QString& section) const;

    // Values must fit on one line: a line break throws std::invalid_argument.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);
    void eraseSection(const QString& section);

    bool isModified() const { return modified; }
    // Writes the file when something changed; throws IniWriteError when the system refuses.
    // Writes nothing over a file that could not be read.
    void save();

    // "12", " -3 ", "0x0C" and "0X0c" read; anything else (empty, "12abc", out of range) does not.
    static std::optional<int> parseInteger(const QString& text);

private:
    // Index of the first header line of the section, or -1.
    int findSection(const QString& section) const;
    // The end of the section's body (next header or end of file).
    int sectionEnd(int headerIndex) const;
    int findKey(int headerIndex, const QString& key) const;
    static bool isHeader(const QString& line, QString* name = nullptr);
    static bool splitKey(const QString& line, QString* key, QString* value);
    void keepDamagedCopy();

    QString path;
    QStringList lines;
    QString newline = QStringLiteral("\n");
    bool damaged = false;
    bool unreadable = false;
    QString keptAs;
    bool modified = false;
};

} // namespace sw
