#pragma once
// The print dialog's "Data" row: the data file whose records the labels are printed from (chosen,
// or remembered for the design in SW.INI), its record count and columns, how it is read
// (delimiter, header line) and which records print: all, or a range. Without a file the labels
// print as designed. A refused file is said in a message naming its line and column; the row then
// keeps the file it had.
#include "document/MergeData.h"
#include "document/MergeMemory.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

class MergeDataRow : public QWidget {
    Q_OBJECT
public:
    explicit MergeDataRow(QWidget* parent = nullptr);

    // Where the choice is remembered; reads the remembered file (quietly: a file that no longer
    // reads only says so in the row).
    void SetMemory(const MergeMemory& value);
    // Reads the file with the row's delimiter and header settings; false (after the message)
    // when it is refused.
    bool SetDataFile(const QString& path);
    // Prints the labels as designed again.
    void ClearData();
    const std::optional<MergeData>& Data() const { return data; }
    // The records chosen, 1-based and inclusive.
    std::pair<qint64, qint64> Range() const;
    // How many labels one sheet prints, for the sheet count shown.
    void SetLabelsPerSheet(qint64 value);

    // Handlers, also called by tests as the user's actions.
    void ChooseClick();
    void OptionsChanged();

    QLabel* FileCaption() const { return fileCaption; }
    QLabel* InfoCaption() const { return infoCaption; }
    QComboBox* DelimiterCombo() const { return delimiterCombo; }
    QCheckBox* HeaderCheck() const { return headerCheck; }
    QRadioButton* AllRecords() const { return allRecords; }
    QRadioButton* SomeRecords() const { return someRecords; }
    QSpinBox* FromSpin() const { return fromSpin; }
    QSpinBox* ToSpin() const { return toSpin; }
    QPushButton* ChooseButton() const { return chooseButton; }
    QPushButton* ClearButton() const { return clearButton; }

signals:
    void dataChanged();

private:
    CsvReader::Options options() const;
    void showOptions(const CsvReader::Options& value);
    bool load(const QString& path, bool quiet);
    void refresh();
    void remember() const;

    MergeMemory memory{QString(), QString()};
    std::optional<MergeData> data;
    QString notice;
    qint64 labelsPerSheet = 0;

    QLabel* fileCaption = nullptr;
    QLabel* infoCaption = nullptr;
    QComboBox* delimiterCombo = nullptr;
    QCheckBox* headerCheck = nullptr;
    QRadioButton* allRecords = nullptr;
    QRadioButton* someRecords = nullptr;
    QSpinBox* fromSpin = nullptr;
    QSpinBox* toSpin = nullptr;
    QPushButton* chooseButton = nullptr;
    QPushButton* clearButton = nullptr;
};
