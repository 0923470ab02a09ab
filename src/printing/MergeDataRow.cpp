/*
 * Builds the Data row of the print dialog: the chosen data file, how it is read (delimiter and
 * header line) and which records print. Loading goes through MergeData::Scan; a success resets the
 * record range, refreshes the captions and emits dataChanged, and the user's choices are written
 * back through MergeMemory. refresh redraws every caption and enabled state from `data`, `notice`
 * and `labelsPerSheet`, and follows each change.
 */
#include "MergeDataRow.h"

#include "platform/FileChooser.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Spin boxes count in int; a larger file prints all its records or a range within this.
constexpr qint64 MaxSpin = std::numeric_limits<int>::max();

QPushButton* smallButton(const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    // Not auto-default, so Enter in the dialog does not press these buttons.
    b->setAutoDefault(false);
    return b;
}

} // namespace

MergeDataRow::MergeDataRow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MergeDataRow"));
    auto* title = new QLabel(QStringLiteral("Data"));
    title->setObjectName(QStringLiteral("DataLabel"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    fileCaption = new QLabel;
    fileCaption->setObjectName(QStringLiteral("DataFileCaption"));
    fileCaption->setMinimumWidth(160);
    chooseButton = smallButton("DataChooseButton", QStringLiteral("C&hoose..."));
    clearButton = smallButton("DataClearButton", QStringLiteral("C&lear"));
    infoCaption = new QLabel;
    infoCaption->setObjectName(QStringLiteral("DataInfoCaption"));
    infoCaption->setWordWrap(true);
    infoCaption->setMaximumWidth(300);
    delimiterCombo = new QComboBox;
    delimiterCombo->setObjectName(QStringLiteral("DelimiterCombo"));
    delimiterCombo->addItems({QStringLiteral("Auto"), QStringLiteral("Comma"), QStringLiteral("Semicolon"),
                              QStringLiteral("Tab")});
    headerCheck = new QCheckBox(QStringLiteral("First line names the columns"));
    headerCheck->setObjectName(QStringLiteral("HeaderCheck"));
    headerCheck->setChecked(true);
    allRecords = new QRadioButton(QStringLiteral("All records"));
    allRecords->setObjectName(QStringLiteral("AllRecords"));
    allRecords->setChecked(true);
    someRecords = new QRadioButton(QStringLiteral("Records"));
    someRecords->setObjectName(QStringLiteral("SomeRecords"));
    fromSpin = new QSpinBox;
    fromSpin->setObjectName(QStringLiteral("RecordsFrom"));
    toSpin = new QSpinBox;
    toSpin->setObjectName(QStringLiteral("RecordsTo"));
    for (QSpinBox* spin : {fromSpin, toSpin})
        spin->setRange(1, 1);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(title);
    fileRow->addWidget(fileCaption, 1);
    grid->addLayout(fileRow, 0, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chooseButton);
    buttons->addWidget(clearButton);
    grid->addLayout(buttons, 1, 0, 1, 2);
    grid->addWidget(infoCaption, 2, 0, 1, 2);
    grid->addWidget(delimiterCombo, 3, 0);
    grid->addWidget(headerCheck, 3, 1);
    grid->addWidget(allRecords, 4, 0, 1, 2);
    auto* range = new QHBoxLayout;
    range->addWidget(someRecords);
    range->addWidget(fromSpin);
    range->addWidget(new QLabel(QStringLiteral("to")));
    range->addWidget(toSpin);
    grid->addLayout(range, 5, 0, 1, 2);

    connect(chooseButton, &QPushButton::clicked, this, &MergeDataRow::ChooseClick);
    connect(clearButton, &QPushButton::clicked, this, &MergeDataRow::ClearData);
    // activated and clicked fire only on the user's action, not when showOptions sets the widgets,
    // so restoring options never reloads the file.
    connect(delimiterCombo, &QComboBox::activated, this, &MergeDataRow::OptionsChanged);
    connect(headerCheck, &QCheckBox::clicked, this, &MergeDataRow::OptionsChanged);
    connect(someRecords, &QRadioButton::toggled, this, &MergeDataRow::refresh);
    // The range stays a range: the first record never after the last.
    connect(fromSpin, &QSpinBox::valueChanged, this, [this](int v) {
        // Moving the other spin box runs its own handler, whose check then finds the range in
        // order, so the two do not loop.
        if (toSpin->value() < v) toSpin->setValue(v);
        refresh();
    });
    connect(toSpin, &QSpinBox::valueChanged, this, [this](int v) {
        if (fromSpin->value() > v) fromSpin->setValue(v);
        refresh();
    });
    refresh();
}

CsvReader::Options MergeDataRow::options() const
{
    CsvReader::Options o;
    // currentIndex is -1 when nothing is selected; it is clamped to the first entry.
    o.delimiter = CsvReader::Delimiter(std::max(0, delimiterCombo->currentIndex()));
    o.header = headerCheck->isChecked();
    return o;
}

void MergeDataRow::showOptions(const CsvReader::Options& value)
{
    delimiterCombo->setCurrentIndex(int(value.delimiter));
    headerCheck->setChecked(value.header);
}

void MergeDataRow::SetMemory(const MergeMemory& value)
{
    memory = value;
    const auto choice = memory.Recall();
    if (!choice) return;
    showOptions(choice->options);
    // Quiet: a remembered file that cannot be read shows its error in the row instead of a message
    // box, and is not written back.
    load(choice->dataFile, true);
}

bool MergeDataRow::load(const QString& path, bool quiet)
{
    QString error;
    auto scanned = MergeData::Scan(path, options(), &error);
    if (!scanned) {
        // On failure `data` keeps the file read before.
        if (quiet) {
            notice = error;
            refresh();
        } else {
            sw::messages().information(error);
        }
        return false;
    }
    data = std::move(scanned);
    notice.clear();
    // More records than an int holds caps the spin boxes at that maximum; All records still covers
    // every record through Range. Each load starts at all records, 1 to count.
    const int count = int(std::min(data->RecordCount(), MaxSpin));
    allRecords->setChecked(true);
    for (QSpinBox* spin : {fromSpin, toSpin})
        spin->setRange(1, count);
    fromSpin->setValue(1);
    toSpin->setValue(count);
    refresh();
    emit dataChanged();
    return true;
}

bool MergeDataRow::SetDataFile(const QString& path)
{
    // Only a file that loads is remembered.
    if (!load(path, false)) return false;
    remember();
    return true;
}

void MergeDataRow::ClearData()
{
    data.reset();
    notice.clear();
    refresh();
    remember();
    emit dataChanged();
}

void MergeDataRow::remember() const
{
    try {
        // A cleared row is remembered as no choice.
        memory.Remember(data ? std::optional<MergeChoice>({data->Path(), data->Options()}) : std::nullopt);
    } catch (const sw::IniWriteError& e) {
        // A failed write is reported; the loaded data stays.
        sw::messages().error(e.message());
    }
}

void MergeDataRow::ChooseClick()
{
    sw::FileRequest request;
    request.kind = sw::FileRequest::Open;
    request.title = QStringLiteral("Data File");
    // Data usually lies with the design it is printed with.
    request.directory = data                         ? QFileInfo(data->Path()).absolutePath()
                        : !memory.Design().isEmpty() ? QFileInfo(memory.Design()).absolutePath()
                                                     : sw::documentsFolder();
    request.filter = QStringLiteral("Data Files (*.csv *.tsv *.txt);;All Files (*)");
    if (const auto chosen = sw::chooseFile(request)) SetDataFile(*chosen);
}

void MergeDataRow::OptionsChanged()
{
    // The same file read another way; refused, the row goes back to how it read before.
    if (!data) return;
    // Copied because a successful SetDataFile replaces *data.
    const MergeData before = *data;
    if (SetDataFile(before.Path())) return;
    // Loading failed and `data` still holds the old reading, but the widgets show the refused
    // options; they are set back to match.
    showOptions(before.Options());
}

std::pair<qint64, qint64> MergeDataRow::Range() const
{
    // No data gives 1 to 0, an empty range.
    if (!data) return {1, 0};
    if (!someRecords->isChecked()) return {1, data->RecordCount()};
    return {fromSpin->value(), toSpin->value()};
}

void MergeDataRow::SetLabelsPerSheet(qint64 value)
{
    labelsPerSheet = value;
    refresh();
}

void MergeDataRow::refresh()
{
    fileCaption->setText(data ? QFileInfo(data->Path()).fileName()
                              : QStringLiteral("(none: the labels print as designed)"));
    fileCaption->setToolTip(data ? data->Path() : QString());
    clearButton->setEnabled(data.has_value());
    for (QWidget* w : std::initializer_list<QWidget*>{allRecords, someRecords})
        w->setEnabled(data.has_value());
    fromSpin->setEnabled(data && someRecords->isChecked());
    toSpin->setEnabled(data && someRecords->isChecked());
    if (!data) {
        // Shows the error of a quiet load, or nothing.
        infoCaption->setText(notice);
        return;
    }
    const auto [from, to] = Range();
    // Records 5 to 14 give 10; the empty range gives 0.
    const qint64 count = to - from + 1;
    // A file of hundreds of columns names the first few.
    constexpr int shownColumns = 12;
    QStringList columns = data->Columns().mid(0, shownColumns);
    if (data->Columns().size() > shownColumns) columns << QStringLiteral("...");
    QString text = QStringLiteral("%1 records; columns: %2")
                       .arg(data->RecordCount())
                       .arg(columns.join(QStringLiteral(", ")));
    // Sheets round up: 25 labels at 10 per sheet need (25 + 9) / 10 = 3. A labelsPerSheet of 0 or
    // less leaves the line out.
    if (labelsPerSheet > 0)
        text += QStringLiteral("\n%1 labels on %2 sheets")
                    .arg(count)
                    .arg((count + labelsPerSheet - 1) / labelsPerSheet);
    infoCaption->setText(text);
}
