// Merge fields: which text is a marker (case, blanks, extra angle brackets, unclosed and empty
// markers), what a column the data lacks gives, and lines that merging empties in a block.
#include "document/MergeFields.h"
#include "document/MergeRecord.h"

#include <gtest/gtest.h>

namespace {

MergeRecord record(const QStringList& names, const QStringList& values)
{
    return MergeRecord(std::make_shared<const MergeRecord::Columns>(names), values);
}

TEST(MergeFields, MarkersAndWhatTheyBecome)
{
    const MergeRecord r = record({"Name", "City", "Empty"}, {"Ann", "Oslo", ""});
    const std::pair<const char*, const char*> cases[] = {
        {"Dear <<Name>>!", "Dear Ann!"},
        {"<<name>> of <<CITY>>", "Ann of Oslo"},
        {"<< Name >>", "Ann"},
        {"<<<Name>>>", "<Ann>"},
        {"<<<<Name>>>>", "<<Ann>>"},
        {"a << b >> c", "a  c"}, // " b " names a column the data lacks: empty
        {"<<>>", "<<>>"},
        {"<<Name", "<<Name"},
        {"Name>>", "Name>>"},
        {"<<Na<<Name>>", "<<NaAnn"},
        {"<<Name>><<City>>", "AnnOslo"},
        {"<<Missing>>x", "x"},
        {"no markers", "no markers"},
        {"<<Name>", "<<Name>"},
    };
    for (const auto& [text, merged] : cases)
        EXPECT_EQ(mergefields::Merged(QString::fromUtf8(text), r), QString::fromUtf8(merged)) << text;
    EXPECT_EQ(mergefields::Names("<<Name>> <<name>> <<<City>>> <<>> <<A"), QStringList({"Name", "City"}));
}

TEST(MergeFields, LinesEmptiedByMergingCloseUp)
{
    const MergeRecord r = record({"Street", "Street2", "City", "Note"}, {"1 Main St", "", "Oslo", "a\nb"});
    // The optional second line goes; a line empty as typed and one with other text stay.
    EXPECT_EQ(
        mergefields::MergedLines({"<<Street>>", "  <<Street2>> ", "", "<<City>>", "c/o <<Street2>>"}, r),
        QStringList({"1 Main St", "", "Oslo", "c/o "}));
    EXPECT_EQ(mergefields::Merged("<<Street>>\n<<Street2>>\n<<City>>", r), QStringLiteral("1 Main St\nOslo"));
    // A value with a line break makes two lines; the limit holds whatever the lines are.
    EXPECT_EQ(mergefields::MergedLines({"<<Note>>", "<<City>>"}, r), QStringList({"a", "b", "Oslo"}));
    EXPECT_EQ(mergefields::MergedLines({"<<Note>>", "<<City>>"}, r, 2), QStringList({"a", "b"}));
    // A single line that merges to nothing is simply empty.
    EXPECT_EQ(mergefields::Merged("<<Street2>>", r), QString());
}

TEST(MergeFields, ColumnsFirstNameWins)
{
    const MergeRecord r = record({"A", "a", "B"}, {"first", "second"});
    EXPECT_EQ(r.Value("A"), QStringLiteral("first"));
    // A record short of a column gives it empty; a column the file lacks gives nothing.
    EXPECT_EQ(r.Value("b"), QString());
    EXPECT_FALSE(r.Value("C"));
}

} // namespace
