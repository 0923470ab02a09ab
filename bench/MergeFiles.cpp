// Writes the merge benchmark's inputs: a 30-up Letter design (3 across, 10 down) whose label holds
// a name line, a four-line address block (its second line optional, empty in every third record)
// and a counter, and a CSV data file of N records for it.
//
//   bench_merge_files DESIGN.SW DATA.csv N
#include "app/ObjectKinds.h"
#include "document/TGLabelObjectFiler.h"
#include "objects/TGCounterLabel.h"
#include "objects/TGMultiLineLabel.h"
#include "objects/TGPLabel.h"
#include "platform/StickwellApplication.h"
#include "surface/TGBasePanel.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// An Arial font of the given point size, shared by the three texts of the label.
StoredFont arial(int points)
{
    StoredFont font;
    font.Name = QStringLiteral("Arial");
    font.setPointSize(points);
    return font;
}

void writeDesign(const QString& fileName)
{
    registerAllObjectKinds();
    TGBasePanel panel;
    const LabelLayout layout; // 30-up Letter address labels
    auto* name = new TGPLabel;
    name->Loaded();
    // Each <<…>> field names a column of the header that writeData writes.
    name->SetCaption(QStringLiteral("<<Name>>"));
    name->SetFont(arial(10));
    panel.AddObject(name, {6, 2, 200, 18});
    auto* address = new TGMultiLineLabel;
    address->Loaded();
    address->SetItems({QStringLiteral("<<Street>>"), QStringLiteral("<<Street2>>"),
                       QStringLiteral("<<City>>, <<State>> <<Zip>>"), QStringLiteral("<<Country>>")});
    address->SetFont(arial(8));
    panel.AddObject(address, {6, 20, 200, 60});
    auto* counter = new TGCounterLabel;
    counter->Loaded();
    counter->SetTextBefore(QStringLiteral("No. "));
    counter->SetStartingnumber(1);
    counter->SetLeadingZeros(6);
    counter->SetFont(arial(7));
    panel.AddObject(counter, {200, 70, 60, 16});
    TGLabelObjectFiler::SaveDesign(panel, fileName, layout);
}

// Writes a header line and then records 1 to count; a count of zero or less leaves only the
// header. It returns false when the file cannot be opened, else the result of the flush.
bool writeData(const QString& fileName, qint64 count)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write("Name,Street,Street2,City,State,Zip,Country\n");
    QByteArray line;
    for (qint64 i = 1; i <= count; ++i) {
        // The street is quoted, and Street2 is empty when i % 3 == 0. For example, i = 3 gives
        // "Person 3,"103 Main St",,Springfield,IL,62703,USA" and i = 1 gives "Person 1,"101 Main
        // St",Apt 1,Springfield,IL,62701,USA".
        line = "Person " + QByteArray::number(i) + ",\"" + QByteArray::number(i % 9000 + 100) +
               " Main St\"," + (i % 3 == 0 ? QByteArray() : "Apt " + QByteArray::number(i % 97)) +
               ",Springfield,IL," + QByteArray::number(62700 + i % 99) + ",USA\n";
        file.write(line);
    }
    return file.flush();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // An empty temporary directory stands in as the home unless STICKWELL_HOME is already set; it
    // is declared before app, so it outlives it.
    QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("STICKWELL_HOME")) qputenv("STICKWELL_HOME", home.path().toUtf8());
    sw::StickwellApplication app(argc, argv);
    // Exit code 2 means wrong arguments; 1 means the data file could not be written.
    if (argc != 4) {
        std::fprintf(stderr, "Usage: bench_merge_files DESIGN.SW DATA.csv N\n");
        return 2;
    }
    writeDesign(QString::fromLocal8Bit(argv[1]));
    // toLongLong gives 0 for a non-number, so N must be a plain integer or only the header is
    // written.
    return writeData(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong()) ? 0 : 1;
}
