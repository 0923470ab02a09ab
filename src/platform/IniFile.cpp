/*
 * Reads a Windows-style settings file once into a list of text lines, answers every read by
 * scanning that list, and makes writes by editing it in place so that lines it does not understand
 * survive. A section is found by the index of its header line, and its body runs to the next
 * header; keys are looked up only inside that body. Files that cannot be read, or that look
 * damaged, set flags at construction that later steer save(): an unreadable one is never
 * overwritten, and a damaged one is renamed aside first. save() writes the lines with the newline
 * style found on reading, through a QSaveFile commit.
 */
#include "IniFile.h"

#include "RegularFile.h"
#include "Win1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace sw {

IniWriteError::IniWriteError(const QString& fileName)
    : std::runtime_error(QStringLiteral("Unable to write to %1").arg(fileName).toStdString()),
      text(QStringLiteral("Unable to write to %1").arg(fileName))
{
}

namespace {
bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Files written on Windows are in the ANSI code page; ours are UTF-8.
QString decode(const QByteArray& bytes)
{
    // The whole file is tried as UTF-8 first; a single invalid sequence sends all of it through
    // the Windows-1252 decoding, so a file is never decoded half one way and half the other.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    return decodeWin1252(bytes);
}
} // namespace

IniFile::IniFile(const QString& fileName) : path(fileName)
{
    using Status = RegularFile::Status;
    const auto file = RegularFile::read(path, MaxFileSize);
    // A missing file sets no flag and leaves no lines, so reads give the defaults and a save
    // creates the file.
    if (file.status == Status::Missing) return;
    if (file.status == Status::NotRegular || file.status == Status::Unreadable) {
        unreadable = true;
        return;
    }
    const QByteArray& bytes = file.bytes;
    // The lines stay empty here too, so every read gives the caller's default.
    if (file.status == Status::TooLarge || bytes.contains('\0')) {
        damaged = true;
        return;
    }
    // A CRLF anywhere makes save() end every line with CRLF.
    if (bytes.contains("\r\n")) newline = QStringLiteral("\r\n");
    QString text = decode(bytes);
    // Byte-order marks before the first line are no part of it, however many there are: keeping
    // one would hide the first section until a save wrote the file without it.
    while (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CRLF goes first, then a lone CR, so each break of either style becomes one "\n": "a\r\nb\rc"
    // splits into a, b and c.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines = text.split(QLatin1Char('\n'));
    // The final line break does not start another line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
}

// Any line starting with '[' after trimming is a header, even without ']'; the name is the trimmed
// text up to the first ']' or the line's end, so "[ Main ] x" names "Main".
bool IniFile::isHeader(const QString& line, QString* name)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('['))) return false;
    if (name) {
        const qsizetype close = t.indexOf(QLatin1Char(']'));
        *name = t.mid(1, close < 0 ? -1 : close - 1).trimmed();
    }
    return true;
}

bool IniFile::splitKey(const QString& line, QString* key, QString* value)
{
    // Only the first '=' splits, so "a = b=c" gives key "a" and value "b=c"; a line without '=' is
    // no key.
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) return false;
    if (key) *key = line.left(eq).trimmed();
    if (value) *value = line.mid(eq + 1).trimmed();
    return true;
}

int IniFile::findSection(const QString& section) const
{
    QString name;
    // The first match wins, so reads never see a later section of the same name.
    for (int i = 0; i < lines.size(); ++i)
        if (isHeader(lines[i], &name) && sameName(name, section.trimmed())) return i;
    return -1;
}

int IniFile::sectionEnd(int headerIndex) const
{
    int i = headerIndex + 1;
    while (i < lines.size() && !isHeader(lines[i]))
        ++i;
    return i;
}

int IniFile::findKey(int headerIndex, const QString& key) const
{
    // A missing section (-1) yields -1, which lets callers write findKey(findSection(...)).
    if (headerIndex < 0) return -1;
    const int end = sectionEnd(headerIndex);
    QString name;
    for (int i = headerIndex + 1; i < end; ++i)
        if (splitKey(lines[i], &name, nullptr) && sameName(name, key.trimmed())) return i;
    return -1;
}

bool IniFile::sectionExists(const QString& section) const
{
    return findSection(section) >= 0;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const int at = findKey(findSection(section), key);
    if (at < 0) return defaultValue;
    QString value;
    splitKey(lines[at], nullptr, &value);
    // A value in matching quotes is read without them.
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value.left(MaxValueLength);
}

std::optional<int> IniFile::parseInteger(const QString& text)
{
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negative = t.front() == QLatin1Char('-');
        t.remove(0, 1);
    }
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    qint64 magnitude = 0;
    // Up to eight digits as a raw 32-bit pattern: "0xFFFFFFFF" gives -1, and "-0x10" gives -16.
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const QString digits = t.mid(2);
        // Up to eight hex digits, taken as a 32-bit pattern (0xFFFFFFFF is -1).
        if (digits.isEmpty() || digits.size() > 8) return std::nullopt;
        const uint32_t bits = digits.toUInt(&ok, 16);
        if (!ok) return std::nullopt;
        const int32_t value = int32_t(bits);
        return negative ? int(-int64_t(value)) : value;
    }
    // QChar::isDigit also accepts digits of other scripts; the test against '9' lets only ASCII
    // 0-9 through.
    for (const QChar c : t)
        if (!c.isDigit() || c.unicode() > '9') return std::nullopt;
    magnitude = t.toLongLong(&ok);
    if (!ok) return std::nullopt;
    const qint64 value = negative ? -magnitude : magnitude;
    // 2147483648 is refused, while -2147483648 still fits.
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return int(value);
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    const int at = findKey(findSection(section), key);
    // A missing key and text that is not a number both fall back to the default.
    if (at < 0) return defaultValue;
    return parseInteger(readString(section, key)).value_or(defaultValue);
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    // Any non-zero number reads as true; text that is not a number gives the default.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

QStringList IniFile::readSection(const QString& section) const
{
    QStringList keys;
    for (const auto& entry : readSectionValues(section))
        keys << entry.first;
    return keys;
}

QList<QPair<QString, QString>> IniFile::readSectionValues(const QString& section) const
{
    QList<QPair<QString, QString>> out;
    const int header = findSection(section);
    if (header < 0) return out;
    const int end = sectionEnd(header);
    QString key, value;
    for (int i = header + 1; i < end; ++i)
        if (splitKey(lines[i], &key, &value) && !key.isEmpty()) out.append({key, value.left(MaxValueLength)});
    return out;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    // The check runs before anything changes, so a refused value leaves the lines untouched.
    for (const QString* s : {&section, &key, &value})
        if (s->contains(QLatin1Char('\n')) || s->contains(QLatin1Char('\r')))
            throw std::invalid_argument("a preferences value must fit on one line");
    const QString line = key.trimmed() + QLatin1Char('=') + value;
    int header = findSection(section);
    // A new section goes at the end, after one blank line unless the file is empty or already ends
    // in a blank line.
    if (header < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines.append(QString());
        lines.append(QLatin1Char('[') + section.trimmed() + QLatin1Char(']'));
        lines.append(line);
        modified = true;
        return;
    }
    const int at = findKey(header, key);
    if (at >= 0) {
        // The key keeps its original spelling and case; writing the same value again sets no
        // modified flag, so save() then writes nothing.
        QString oldKey;
        splitKey(lines[at], &oldKey, nullptr);
        const QString replaced = oldKey + QLatin1Char('=') + value;
        if (lines[at] != replaced) {
            lines[at] = replaced;
            modified = true;
        }
        return;
    }
    // After the section's last non-blank line, so a blank line between sections stays.
    int insertAt = sectionEnd(header);
    // With [A], k=1, a blank line and [B] at indices 0 to 3, the section end is 3, and stepping
    // back over the blank gives 2, so the new key lands before the blank line.
    while (insertAt > header + 1 && lines[insertAt - 1].trimmed().isEmpty())
        --insertAt;
    lines.insert(insertAt, line);
    modified = true;
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::eraseSection(const QString& section)
{
    // The search is repeated after each erase because indices shift; every section of that name
    // goes, header and body.
    for (int header = findSection(section); header >= 0; header = findSection(section)) {
        lines.erase(lines.begin() + header, lines.begin() + sectionEnd(header));
        modified = true;
    }
}

// Once a copy has been made, its name is returned. Otherwise the first free name of .damaged,
// .damaged.2, .damaged.3 and so on; a dangling link counts as taken.
QString IniFile::damagedCopyName() const
{
    if (!keptAs.isEmpty()) return keptAs;
    const QString first = path + QStringLiteral(".damaged");
    if (!QFileInfo::exists(first) && !QFileInfo(first).isSymLink()) return first;
    QString next;
    for (int n = 2; n < 100000; ++n) {
        next = first + QLatin1Char('.') + QString::number(n);
        if (!QFileInfo::exists(next) && !QFileInfo(next).isSymLink()) break;
    }
    return next;
}

void IniFile::keepDamagedCopy()
{
    // Keep what was there, beside every earlier copy; the user may want it back.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString copy = damagedCopyName();
        // rename() never replaces an existing file; another copy made meanwhile just takes the next number.
        if (QFile::rename(path, copy)) {
            keptAs = copy;
            return;
        }
        // If the file itself has gone there is nothing left to keep; after 100 failed renames the
        // write error is thrown.
        if (!QFileInfo::exists(path)) return;
    }
    throw IniWriteError(path);
}

void IniFile::save()
{
    if (!modified) return;
    // The user's settings may still be in there: only they decide what becomes of that file.
    if (unreadable) return;
    if (damaged && QFileInfo::exists(path)) {
        keepDamagedCopy();
        // Cleared so that a later save does not rename the freshly written file aside again.
        damaged = false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw IniWriteError(path);
    QByteArray bytes;
    for (const QString& l : lines)
        bytes += l.toUtf8() + newline.toLatin1();
    // On failure modified stays set, so a later save() tries again.
    if (file.write(bytes) != bytes.size() || !file.commit()) throw IniWriteError(path);
    modified = false;
}

} // namespace sw
