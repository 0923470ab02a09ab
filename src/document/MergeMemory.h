#pragma once
// Which data file the user chose for a design, and how it is read: kept in SW.INI (section
// "Merge Data", keyed by the design's full path), never in the label file, so a design stays a
// file the Windows program reads. A design without a file name has nothing remembered.
#include "CsvReader.h"

#include <QString>
#include <optional>

struct MergeChoice {
    QString dataFile;
    CsvReader::Options options;
    bool operator==(const MergeChoice&) const = default;
};

class MergeMemory {
public:
    static const QString Section;

    MergeMemory(QString iniFile, QString design);
    bool CanRemember() const { return !iniFile.isEmpty() && !design.isEmpty(); }
    // The design's full path; empty for a design without a file name.
    const QString& Design() const { return design; }
    std::optional<MergeChoice> Recall() const;
    // Nothing forgets the design's data file. Throws as IniFile::save does.
    void Remember(const std::optional<MergeChoice>& choice) const;

    // The stored value: "DELIMITER|HEADER|FILE" (auto, comma, semicolon or tab; yes or no).
    static QString encode(const MergeChoice& choice);
    static std::optional<MergeChoice> decode(const QString& value);

private:
    QString iniFile, design;
};
