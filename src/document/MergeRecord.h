#pragma once
// One record of a data file being merged: its values found by column name. The column names are
// shared by every record of a file, so a record costs only its values.
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class MergeRecord {
public:
    // A file's column names, looked up without regard to case or surrounding blanks.
    class Columns {
    public:
        explicit Columns(const QStringList& names);
        const QStringList& Names() const { return names; }
        // The column's index, or -1.
        int IndexOf(const QString& name) const;
        static QString key(const QString& name) { return name.trimmed().toCaseFolded(); }

    private:
        QStringList names;
        QHash<QString, int> index;
    };

    MergeRecord() = default;
    MergeRecord(std::shared_ptr<const Columns> columns, QStringList values)
        : columns(std::move(columns)), values(std::move(values))
    {
    }

    // The value of the named column (empty for a column the record is short of); nothing for a
    // column the file does not have.
    std::optional<QString> Value(const QString& name) const;
    const QStringList& Values() const { return values; }
    bool HasColumns() const { return columns != nullptr; }

private:
    std::shared_ptr<const Columns> columns;
    QStringList values;
};
