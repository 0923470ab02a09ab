/*
 * Runs the command-line modes in process and checks them: conversion, dumps as JSON, messages for
 * damaged, missing and non-regular files, usage errors, and the template listing. Before each
 * fixture test, a design of two notes is saved into a temporary directory. Other tests build
 * streams by hand with StreamWriter so they control every field.
 */
#include "app/CommandLine.h"
#include "CommandLineRun.h"
#include "TestSupport.h"
#include "document/ClassRegistry.h"
#include "document/DesignDump.h"
#include "document/PropertyFactories.h"
#include "document/StreamWriter.h"
#include "document/TGLabelObjectFiler.h"
#include "document/TemplateCatalogue.h"
#include "platform/ProgramDirectory.h"
#include "surface/TGBasePanel.h"
#include "surface/TGGraphicControl.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Registered under its own class name, which the dump prints as "class".
class NoteObject : public TGGraphicControl {
    Q_OBJECT
public:
    using TGGraphicControl::TGGraphicControl;
    static const PropertyTable& properties()
    {
        static const PropertyTable table = TGGraphicControl::properties().extended(
            {props::text<NoteObject>("Caption", &NoteObject::Caption, &NoteObject::SetCaption)});
        return table;
    }
    const PropertyTable& storedProperties() const override { return properties(); }
    QString Caption() const { return caption; }
    void SetCaption(const QString& c) { caption = c; }

private:
    QString caption;
};

class CommandLineModes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClassRegistry::instance().registerClass<NoteObject>();
        TGBasePanel panel;
        // The first caption holds quotation marks so the dump test can check JSON escaping. Both
        // notes get the same rectangle.
        for (const char* caption : {"Hello \"quoted\"", "Second"}) {
            auto* note = new NoteObject;
            note->SetCaption(caption);
            panel.AddObject(note, {10, 20, 100, 30});
        }
        LabelLayout layout;
        // 2.65f widened to double keeps the float's rounding, which the dump prints as
        // 2.6500000953674316. All the other layout fields keep LabelLayout's defaults.
        layout.LabelWidth = double(2.65f);
        source = dir.filePath("design.SW");
        TGLabelObjectFiler::SaveDesign(panel, source, layout);
    }
    QTemporaryDir dir;
    QString source;
};

} // namespace

TEST_F(CommandLineModes, ConvertKeepsAFileThisProgramWroteByteForByte)
{
    const QString out = dir.filePath("out.SW");
    // Reading and writing a file this program wrote must give back the same bytes.
    const Outcome r = run({"--convert", source, out});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(swtest::fileContents(out), swtest::fileContents(source));
}

TEST_F(CommandLineModes, DumpShowsLayoutAndPropertiesInStreamOrder)
{
    const Outcome r = run({"--dump", source});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The expected text fixes the key order and the four-space indent. A whole number such as
    // LabelHeight 1 is printed without a decimal point.
    EXPECT_TRUE(r.out.contains("\"TemplateName\": \"Avery 5160 Address\",\n    \"LabelHeight\": 1,\n"
                               "    \"LabelWidth\": 2.6500000953674316,"))
        << r.out.toStdString();
    // The base control's properties, Left through Unselectable, come before Caption, in the order
    // the property table extends them. The inner quotation marks come out escaped as \".
    EXPECT_TRUE(
        r.out.contains("{\"class\": \"NoteObject\", \"name\": \"Special1\", \"properties\": {\"Left\": 10, "
                       "\"Top\": 20, \"Width\": 100, \"Height\": 30, \"Locked\": false, \"Unselectable\": "
                       "false, \"Caption\": \"Hello \\\"quoted\\\"\"}}"))
        << r.out.toStdString();
    // ArtName is the layout's last field, so this proves the whole layout is printed before the
    // objects.
    EXPECT_LT(r.out.indexOf("\"ArtName\""), r.out.indexOf("\"objects\""));
}

// --dump shows what the program understood: texts cut to their limits as the reader cuts them.
TEST_F(CommandLineModes, DumpShowsTheDesignAsTheProgramHoldsIt)
{
    // The design is built by hand: an empty object list, then the layout list with a 70-character
    // name, two floats, two integers, eight floats and five texts.
    StreamWriter out;
    out.writeListBegin();
    out.writeListEnd(); // no objects
    out.writeListBegin();
    out.writeText(QString(70, 'N'));
    for (int i = 0; i < 2; ++i)
        out.writeFloat(1.0);
    for (int i = 0; i < 2; ++i)
        out.writeInteger(2);
    for (const double v : {0.5, 0.5, 1.1, 1.1, 8.5, 11.0, 0.0, 0.0})
        out.writeFloat(v);
    for (const char* text : {"LJXX", "LTR", "RR", "ADDRESS", "ART"})
        out.writeText(QString::fromLatin1(text));
    out.writeListEnd();
    const QString file = dir.filePath("long.SW");
    swtest::writeFileContents(file, out.bytes());

    const Outcome r = run({"--dump", file});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The reader cuts the 70 N's down to 60 and "LJXX" down to "LJ", and the dump shows the cut
    // values.
    EXPECT_TRUE(r.out.contains("\"TemplateName\": \"" + QString(60, 'N') + "\",")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("\"PrinterType\": \"LJ\",")) << r.out.toStdString();
}

TEST(DesignDump, ListsAreShownAsLists)
{
    // One object of class TLines named Lines1, whose Items.Strings value is a list holding a text
    // and a nested list with 7.
    StreamWriter out;
    out.writeListBegin();
    out.writeSignature();
    out.writeName("TLines");
    out.writeName("Lines1");
    out.writeName("Items.Strings");
    out.writeListBegin();
    out.writeText("first");
    out.writeListBegin();
    out.writeInteger(7);
    out.writeListEnd();
    out.writeListEnd();
    out.writeListEnd(); // the object's properties
    out.writeListEnd(); // its (no) children
    out.writeListEnd(); // the objects
    out.writeListBegin();
    out.writeText("T");
    for (int i = 0; i < 2; ++i)
        out.writeFloat(1.0);
    for (int i = 0; i < 2; ++i)
        out.writeInteger(1);
    for (int i = 0; i < 8; ++i)
        out.writeFloat(1.0);
    for (int i = 0; i < 5; ++i)
        out.writeText("");
    out.writeListEnd();
    // The nested list also comes out as a JSON array.
    EXPECT_TRUE(DesignDump::toJson(out.bytes()).contains("\"Items.Strings\": [\"first\", [7]]"))
        << DesignDump::toJson(out.bytes()).toStdString();
}

TEST_F(CommandLineModes, DamagedOrMissingFilesFailWithTheirMessageAndWriteNothing)
{
    QByteArray bytes = swtest::fileContents(source);
    QFile damaged(dir.filePath("damaged.SW"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Dropping the last 5 bytes makes the reader run out of data partway through the stream.
    damaged.write(bytes.left(bytes.size() - 5));
    damaged.close();
    const QString out = dir.filePath("never.SW");
    const QString fifo = dir.filePath("pipe.SW");
    // The test stops at once if the pipe cannot be made; 0600 leaves it to the owner only.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        QStringList args;
        int code;
        QString err;
    };
    const Case cases[] = {
        {{"--convert", damaged.fileName(), out}, 1, "Stream read error\n"},
        {{"--dump", damaged.fileName()}, 1, "Stream read error\n"},
        {{"--dump", dir.filePath("missing.SW")}, 1, "Cannot open file " + dir.filePath("missing.SW") + "\n"},
        // Only regular files are read: a pipe would block, /dev/zero never ends.
        {{"--dump", fifo}, 1, "Cannot open file " + fifo + ": it is not a regular file\n"},
        {{"--dump", "/dev/zero"}, 1, "Cannot open file /dev/zero: it is not a regular file\n"},
        {{"--convert", dir.path(), out},
         1,
         "Cannot open file " + dir.path() + ": it is not a regular file\n"},
        {{"--dump"}, 2, "Usage: stickwell --dump FILE.SW\n"},
        {{"--frobnicate"}, 2, "Unknown option --frobnicate\n"},
    };
    // Every failure leaves standard output empty. File errors exit with 1 and usage errors with 2.
    for (const auto& c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.err, c.err);
        EXPECT_TRUE(r.out.isEmpty());
    }
    // No failing conversion may create the output file, even in part.
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_EQ(run({"--version"}).out, "Stickwell 3.2d\n"); // the About box's version text
    // A bare file name gives no exit code, which run() turns into -1.
    EXPECT_EQ(run({"design.SW"}).code, -1);                // a file to open belongs to the window
}

#include "CommandLineTest.moc"

TEST(ListTemplates, PrintsTheCatalogueTheDialogWouldRead)
{
    const Outcome builtIn = run({"--list-templates"});
    ASSERT_EQ(builtIn.code, 0) << builtIn.err.toStdString();
    const QStringList lines = builtIn.out.split('\n', Qt::SkipEmptyParts);
    // The built-in catalogue prints one line per template, more than 200 in all.
    EXPECT_GT(lines.size(), 200);
    const QString first = lines.first();
    QStringList keys;
    for (const char* k :
         {"TemplateName", "LabelHeight", "LabelWidth", "LabelsAcross", "LabelsDown", "TopMargin",
          "LeftMargin", "HorizontalPitch", "VerticalPitch", "PageWidth", "PageHeight", "RightHalfOffset",
          "LowerHalfOffset", "PrinterType", "PaperCode", "ShapeCode", "Category", "ArtName"})
        keys << QString("\"%1\"").arg(k);
    qsizetype at = 0;
    // Each key must appear at or after the previous key's position. A missing key gives -1, which
    // fails even when at is 0.
    for (const QString& key : keys) {
        const qsizetype next = first.indexOf(key, at);
        EXPECT_GT(next, at - 1) << key.toStdString() << " out of order in " << first.toStdString();
        at = next;
    }

    // A copy in the program directory wins; a damaged one is an error, not an empty list nor the
    // records read before the damage.
    const QString local = sw::programDirectory() + "SWTPL.dat";
    QFile shipped(TemplateCatalogue::builtInPath());
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray whole = shipped.readAll();
    struct Damage {
        const char* name;
        QByteArray bytes;
        QString message;
    };
    // Three kinds of damage: a few bytes that are not a catalogue, an empty file, and the built-in
    // file cut in half. For the cut file only the start of the message is fixed, because the
    // record where reading stops depends on the catalogue.
    const Damage damages[] = {
        {"not a catalogue", QByteArray("\x01\x06\x05", 3), "Stream read error (record 1 at byte 3)"},
        {"empty", QByteArray(), "Stream read error (byte 0)"},
        {"cut short", whole.left(whole.size() / 2), "Stream read error (record "},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        QFile file(local);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(d.bytes);
        file.close();
        const Outcome damaged = run({"--list-templates"});
        // The copy is removed before the checks, so a failing check still leaves no copy for later
        // cases.
        QFile::remove(local);
        EXPECT_EQ(damaged.code, 1);
        EXPECT_TRUE(damaged.out.isEmpty());
        EXPECT_TRUE(damaged.err.startsWith(local + ": " + d.message)) << damaged.err.toStdString();
        // The position given in parentheses ends every message.
        EXPECT_TRUE(damaged.err.endsWith(")\n")) << damaged.err.toStdString();
    }
    // An extra argument is a usage error.
    EXPECT_EQ(run({"--list-templates", "extra"}).code, 2);
}
