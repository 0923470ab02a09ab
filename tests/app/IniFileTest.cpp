/*
 * Exercises sw::IniFile against raw files: each test writes exact bytes to SW.INI in a fresh
 * temporary directory, opens an IniFile on that path, and checks what the read calls return and,
 * after writes and save(), the exact bytes left on disk. Reads ignore case and surrounding blanks,
 * fall back to the caller's default for anything unreadable, and take the first of duplicate
 * sections. Writes keep unrelated lines, their order and their line endings. Damaged files are set
 * aside under numbered copy names before being rewritten. Paths that cannot be read as files are
 * never replaced.
 */
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using sw::IniFile;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    // Replaces the whole file with the given bytes, so each case starts from exactly its own text;
    // returns the path so a call can pass it on.
    QString write(const QByteArray& text)
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return path;
    }
    // Gives an empty array when the file cannot be opened, so a missing file compares equal to an
    // empty one.
    QByteArray contents() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    // Built from dir, so dir must stay declared above it: members are initialised in declaration
    // order.
    QString path = dir.filePath("SW.INI");
};

TEST_F(IniFileTest, NamesIgnoreCaseAndBlanksAndTheFirstOccurrenceWins)
{
    // The second "[default font]" section differs only in case, so its Courier New entry must be
    // ignored in favour of the first section's value.
    write("[Default Font]\r\n Name = Times New Roman \r\nSIZE=14\r\n[misc]\r\nShow Hints=0\r\n"
          "[default font]\r\nName=Courier New\r\n");
    const IniFile ini(path);
    EXPECT_EQ(ini.readString("DEFAULT FONT", "name"), "Times New Roman");
    EXPECT_EQ(ini.readInteger("Default Font", "Size", 10), 14);
    EXPECT_FALSE(ini.readBool("MISC", "show hints", true));
    EXPECT_EQ(ini.readString("Nowhere", "Name", "dflt"), "dflt");
    EXPECT_TRUE(ini.sectionExists("Misc"));
}

TEST_F(IniFileTest, IntegersReadInDecimalOrHexElseTheDefault)
{
    struct Case {
        const char* text;
        int expected;
    };
    // Hex is accepted with either case of prefix and digits, and eight hex digits wrap to a 32-bit
    // value: 0xFFFFFFFF reads as -1. Eleven decimal digits, or nine hex digits, do not fit and
    // give the default of 77, as do empty text, trailing junk and fractions.
    const Case cases[] = {{"12", 12},          {" -3 ", -3},       {"0x0C", 12},  {"0X0c", 12},
                          {"0xFFFFFFFF", -1},  {"", 77},           {"12abc", 77}, {"0x", 77},
                          {"abc", 77},         {"1.5", 77},        {"+4", 4},     {"0x1G", 77},
                          {"99999999999", 77}, {"0x123456789", 77}};
    for (const Case& c : cases) {
        write(QByteArray("[S]\nK=") + c.text + "\n");
        EXPECT_EQ(IniFile(path).readInteger("S", "K", 77), c.expected) << c.text;
    }
    // A Boolean is any non-zero integer.
    write("[S]\nA=1\nB=0\nC=0x10\nD=yes\n");
    const IniFile ini(path);
    EXPECT_TRUE(ini.readBool("S", "A", false));
    EXPECT_FALSE(ini.readBool("S", "B", true));
    EXPECT_TRUE(ini.readBool("S", "C", false));
    EXPECT_TRUE(ini.readBool("S", "D", true)); // unreadable: the default
}

TEST_F(IniFileTest, SectionsListKeysInFileOrderWithTheTextAfterTheFirstEquals)
{
    // The F0 value keeps its second '=' because only the first one splits key from value. The
    // blank line and "junk line" produce no keys. F1's leading blanks are trimmed.
    write("[MRU]\nF3=/d/c.SW\nF0=/d/a=b.SW\n\njunk line\nF1=  /d/b.SW\n[Other]\nX=1\n");
    const IniFile ini(path);
    EXPECT_EQ(ini.readSection("MRU"), QStringList({"F3", "F0", "F1"}));
    const auto values = ini.readSectionValues("mru");
    ASSERT_EQ(values.size(), 3);
    EXPECT_EQ(values[1].second, "/d/a=b.SW");
    EXPECT_EQ(values[2].second, "/d/b.SW");
}

TEST_F(IniFileTest, QuotedValuesLoseTheirQuotesAndLongValuesAreCut)
{
    // 2000 characters is well over the limit, so the value read back is cut to exactly
    // MaxValueLength.
    write("[S]\nQ=\"  spaced  \"\nL=" + QByteArray(2000, 'x') + "\n");
    const IniFile ini(path);
    EXPECT_EQ(ini.readString("S", "Q"), "  spaced  ");
    EXPECT_EQ(ini.readString("S", "L").size(), IniFile::MaxValueLength);
}

TEST_F(IniFileTest, WritingKeepsEverythingElseAndItsOrder)
{
    // The written key matches TopMarginNudge case-insensitively, so it is rewritten in place and
    // keeps its stored spelling. The new key goes after the section's last entry, ahead of the
    // blank line. The new section is added at the end after a blank line, and CRLF endings are
    // kept throughout.
    write("; written by hand\r\n[Printer]\r\nTopMarginNudge=2\r\nMystery=keep me\r\n\r\n[Misc]\r\nShow "
          "Hints=1\r\n");
    IniFile ini(path);
    ini.writeInteger("printer", "topmarginnudge", -3);
    ini.writeInteger("Printer", "LeftMarginNudge", 4);
    ini.writeString("Default Font", "Name", "Arial");
    ini.save();
    EXPECT_EQ(contents(),
              "; written by hand\r\n[Printer]\r\nTopMarginNudge=-3\r\nMystery=keep me\r\n"
              "LeftMarginNudge=4\r\n\r\n[Misc]\r\nShow Hints=1\r\n\r\n[Default Font]\r\nName=Arial\r\n");
    EXPECT_EQ(IniFile(path).readInteger("Printer", "TopMarginNudge", 0), -3);
}

TEST_F(IniFileTest, ErasingASectionRemovesItWhereverItStands)
{
    // "[mru]" is the same section as "[MRU]", so both go. The section written afterwards is
    // appended at the end rather than in either old position.
    write("[MRU]\nF0=a\n[Misc]\nX=1\n[mru]\nF1=b\n");
    IniFile ini(path);
    ini.eraseSection("MRU");
    ini.writeString("MRU", "F0", "c");
    ini.save();
    EXPECT_EQ(contents(), "[Misc]\nX=1\n\n[MRU]\nF0=c\n");
}

TEST_F(IniFileTest, AMissingFileReadsAsEmptyAndIsCreatedByTheFirstWrite)
{
    IniFile ini(path);
    EXPECT_FALSE(ini.isDamaged());
    EXPECT_EQ(ini.readInteger("Printer", "TopMarginNudge", 5), 5);
    ini.save(); // nothing changed: nothing written
    EXPECT_FALSE(QFileInfo::exists(path));
    ini.writeBool("User", "UseMM", true);
    ini.save();
    EXPECT_EQ(contents(), "[User]\nUseMM=1\n");
}

TEST_F(IniFileTest, ADamagedFileGivesDefaultsAndIsKeptAsideWhenWritten)
{
    // sizeof minus one drops only the literal's terminator. The embedded zero bytes stay in the
    // array and make the file count as damaged.
    const char raw[] = "[Printer]\nTopMarginNudge=3\n\0\x01\x02garbage";
    const QByteArray binary(raw, sizeof(raw) - 1);
    write(binary);
    IniFile ini(path);
    EXPECT_TRUE(ini.isDamaged());
    EXPECT_EQ(ini.readInteger("Printer", "TopMarginNudge", 0), 0);
    ini.writeInteger("Printer", "TopMarginNudge", 1);
    ini.save();
    QFile kept(ini.damagedCopyName());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), binary);
    EXPECT_EQ(contents(), "[Printer]\nTopMarginNudge=1\n");
}

TEST_F(IniFileTest, EveryDamagedCopyIsKeptUnderANumberOfItsOwn)
{
    // Each damaged file gets its own copy: .damaged, then .damaged.2 and .damaged.3, so
    // damagedCopyName() afterwards names the next free number, .damaged.4.
    const QByteArray damaged[] = {QByteArray("first\0", 6), QByteArray("second\0", 7),
                                  QByteArray("third\0", 6)};
    for (const QByteArray& bytes : damaged) {
        write(bytes);
        IniFile ini(path);
        ASSERT_TRUE(ini.isDamaged());
        ini.writeInteger("Printer", "TopMarginNudge", 1);
        ini.save();
        EXPECT_EQ(contents(), "[Printer]\nTopMarginNudge=1\n");
    }
    const QString copies[] = {path + ".damaged", path + ".damaged.2", path + ".damaged.3"};
    for (int i = 0; i < 3; ++i) {
        QFile kept(copies[i]);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << copies[i].toStdString();
        EXPECT_EQ(kept.readAll(), damaged[i]);
    }
    EXPECT_EQ(IniFile(path).damagedCopyName(), path + ".damaged.4");
}

TEST_F(IniFileTest, SomethingThatCannotBeReadIsNeverWrittenOver)
{
    // Each: how to make it, and how it must look afterwards.
    struct Case {
        const char* what;
        std::function<void()> make;
        std::function<bool()> intact;
    };
    const QString target = dir.filePath("elsewhere.ini");
    const Case cases[] = {
        {"a directory", [&] { QDir(dir.path()).mkdir("SW.INI"); }, [&] { return QFileInfo(path).isDir(); }},
        {"a dangling link", [&] { QFile::link(target, path); },
         [&] { return QFileInfo(path).symLinkTarget() == target && !QFileInfo::exists(target); }},
        {"a named pipe", [&] { ::mkfifo(QFile::encodeName(path).constData(), 0600); },
         [&] {
             struct stat st {};
             // lstat rather than stat, so the link or fifo itself is examined and not whatever it
             // points to.
             return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
         }},
        {"a file without read permission",
         [&] {
             write("[Printer]\nTopMarginNudge=3\n");
             QFile::setPermissions(path, QFileDevice::WriteOwner);
         },
         [&] {
             QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
             return contents() == "[Printer]\nTopMarginNudge=3\n";
         }},
    };
    for (const Case& c : cases) {
        // Removing the directory and creating it again clears whatever the previous case left at
        // the path.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        c.make();
        IniFile ini(path);
        // Only the permission case leaves a regular file there. Root can read it regardless of its
        // mode, so that case is skipped when running as root.
        const bool rootReadsAnyway = ::geteuid() == 0 && QFileInfo(path).isFile();
        if (rootReadsAnyway) continue; // permissions do not stop root
        EXPECT_TRUE(ini.isUnreadable()) << c.what;
        EXPECT_TRUE(ini.couldNotRead()) << c.what;
        EXPECT_FALSE(ini.isDamaged()) << c.what;
        EXPECT_EQ(ini.readInteger("Printer", "TopMarginNudge", 0), 0) << c.what;
        ini.writeInteger("Printer", "TopMarginNudge", 1);
        EXPECT_NO_THROW(ini.save()) << c.what;
        EXPECT_TRUE(c.intact()) << c.what;
        EXPECT_FALSE(QFileInfo::exists(path + ".damaged")) << c.what;
    }
}

TEST_F(IniFileTest, ByteOrderMarksBeforeTheFirstSectionAreNoPartOfIt)
{
    // Found by fuzzing: with one mark too many the first section was hidden, and the saved file
    // (written without the marks) then read differently from what had been written.
    for (const QByteArray& marks :
         {QByteArray("\xEF\xBB\xBF"), QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF")}) {
        // One mark and three marks both precede the section header. Either way the first section
        // must be found, and save() writes the file back without the marks.
        write(marks + "[Printer]\r\nTopMarginNudge=-3\r\n");
        IniFile ini(path);
        EXPECT_EQ(ini.readInteger("Printer", "TopMarginNudge", 0), -3) << marks.size();
        ini.writeInteger("Printer", "TopMarginNudge", 5);
        ini.save();
        EXPECT_EQ(IniFile(path).readInteger("Printer", "TopMarginNudge", 0), 5) << marks.size();
        EXPECT_EQ(contents(), "[Printer]\r\nTopMarginNudge=5\r\n");
    }
}

TEST_F(IniFileTest, AWindowsFileInTheAnsiCodePageReadsAsSuch)
{
    // The byte E9 on its own is not valid UTF-8, so the value is read in the 8-bit code page and
    // comes back as é.
    write("[MRU]\nF0=C:\\Labels\\Caf\xE9.SW\n");
    EXPECT_EQ(IniFile(path).readString("MRU", "F0"), QString::fromUtf8("C:\\Labels\\Caf\xC3\xA9.SW"));
}

TEST_F(IniFileTest, ARefusedWriteSaysWhichFile)
{
    // The parent folders do not exist, so save() cannot create the file and throws an
    // IniWriteError whose message names the full path.
    IniFile ini(dir.filePath("no/such/folder/SW.INI"));
    ini.writeInteger("S", "K", 1);
    try {
        ini.save();
        FAIL() << "no error";
    } catch (const sw::IniWriteError& e) {
        EXPECT_EQ(e.message(), "Unable to write to " + dir.filePath("no/such/folder/SW.INI"));
    }
}

TEST_F(IniFileTest, ALineBreakInAValueIsRefused)
{
    IniFile ini(path);
    // The refused write throws before anything changes, so the file stays unmodified and a later
    // save() would have nothing to write.
    EXPECT_THROW(ini.writeString("MRU", "F0", "a\nb"), std::invalid_argument);
    EXPECT_FALSE(ini.isModified());
}

} // namespace
