#include "MergeMemory.h"

#include "platform/IniFile.h"

#include <QFileInfo>

namespace {
const QStringList delimiterNames{"auto", "comma", "semicolon", "tab"};
} // namespace

const QString MergeMemory::Section = QStringLiteral("Merge Data");

namespace {

// The design's path is the key of its line in SW.INI: a name that cannot be a key there (an "=",
// a line break, or a start that reads as a section or a comment) is not remembered.
QString keyOf(const QString& design)
{
    if (design.isEmpty()) return {};
    const QString path = QFileInfo(design).absoluteFilePath();
    if (path.contains(QLatin1Char('=')) || path.contains(QLatin1Char('\n')) ||
        path.contains(QLatin1Char('\r')) || path.startsWith(QLatin1Char('[')) ||
        path.startsWith(QLatin1Char(';')))
        return {};
    return path;
}

} // namespace

MergeMemory::MergeMemory(QString iniFile, QString design) : iniFile(std::move(iniFile)), design(keyOf(design))
{
}

QString MergeMemory::encode(const MergeChoice& choice)
{
    return QStringLiteral("%1|%2|%3")
        .arg(delimiterNames[int(choice.options.delimiter)], choice.options.header ? "yes" : "no",
             choice.dataFile);
}

std::optional<MergeChoice> MergeMemory::decode(const QString& value)
{
    const QStringList parts = value.split(QLatin1Char('|'));
    if (parts.size() < 3) return std::nullopt;
    const int delimiter = int(delimiterNames.indexOf(parts[0]));
    if (delimiter < 0 || (parts[1] != QLatin1String("yes") && parts[1] != QLatin1String("no")))
        return std::nullopt;
    MergeChoice choice;
    choice.options.delimiter = CsvReader::Delimiter(delimiter);
    choice.options.header = parts[1] == QLatin1String("yes");
    // The file name is the rest, whatever it holds.
    choice.dataFile = value.section(QLatin1Char('|'), 2);
    if (choice.dataFile.isEmpty()) return std::nullopt;
    return choice;
}

std::optional<MergeChoice> MergeMemory::Recall() const
{
    if (!CanRemember()) return std::nullopt;
    const sw::IniFile ini(iniFile);
    return decode(ini.readString(Section, design));
}

void MergeMemory::Remember(const std::optional<MergeChoice>& choice) const
{
    if (!CanRemember()) return;
    sw::IniFile ini(iniFile);
    // A line break in a name cannot be kept on one line; such a file is simply not remembered.
    const QString value = choice ? encode(*choice) : QString();
    if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'))) return;
    ini.writeString(Section, design, value);
    ini.save();
}
