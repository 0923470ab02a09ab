/*
 * Checks the small platform helpers against worked values: rounding and truncation to int, MulDiv,
 * the colour and cursor identifier tables read both ways, Windows-1252 conversion, and the message
 * service seen through a recorder that captures texts and supplies answers.
 */
#include "platform/Arithmetic.h"
#include "platform/CursorIdent.h"
#include "platform/MessageService.h"
#include "platform/ScopedMessageRecorder.h"
#include "platform/TColor.h"
#include "platform/Win1252.h"

#include <gtest/gtest.h>

using namespace sw;

// rnd breaks ties to the even neighbour on both signs (2.5 gives 2, -1.5 gives -2), trunc drops
// the fraction towards zero, and both clamp 1e12 to the int maximum.
TEST(Arithmetic, RndTiesToEvenTruncTowardsZero)
{
    struct Case {
        double v;
        int rnd, trunc;
    };
    for (const Case c : {Case{0.5, 0, 0},
                         {1.5, 2, 1},
                         {2.5, 2, 2},
                         {-0.5, 0, 0},
                         {-1.5, -2, -1},
                         {2.4999, 2, 2},
                         {-2.7, -3, -2},
                         {1e12, 2147483647, 2147483647}}) {
        EXPECT_EQ(rnd(c.v), c.rnd) << c.v;
        EXPECT_EQ(sw::trunc(c.v), c.trunc) << c.v;
    }
}

// Quotients ending in .5 go away from zero: 3/2 gives 2, -3/2 gives -2, 15/-2 gives -8. A zero
// divisor or a quotient past int gives -1, yet 2e9 * 2e9 / 2e9 comes back whole, so the product is
// held wider than int.
TEST(Arithmetic, MulDivRoundsHalfAwayFromZero)
{
    EXPECT_EQ(MulDiv(10, 96, 72), 13); // 13.33
    EXPECT_EQ(MulDiv(3, 1, 2), 2);
    EXPECT_EQ(MulDiv(-3, 1, 2), -2);
    EXPECT_EQ(MulDiv(5, 3, -2), -8);
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
    EXPECT_EQ(MulDiv(2000000000, 2000000000, 1), -1); // overflow
    EXPECT_EQ(MulDiv(2000000000, 2000000000, 2000000000), 2000000000);
}

// Names are written in their stored case and read in any case; system colour 25 and plain RGB
// values have no name, and red is the low byte (1, 2, 3 becomes 0x030201).
TEST(Colors, IdentifiersBothWaysIgnoringCaseOnRead)
{
    EXPECT_EQ(colorToIdent(clBlack), QString("clBlack"));
    EXPECT_EQ(colorToIdent(clAqua), QString("clAqua"));
    EXPECT_EQ(colorToIdent(systemColor(15)), QString("clBtnFace"));
    EXPECT_EQ(colorToIdent(systemColor(24)), QString("clInfoBk"));
    EXPECT_EQ(colorToIdent(clNone), QString("clNone"));
    EXPECT_FALSE(colorToIdent(0x123456).has_value());
    EXPECT_FALSE(colorToIdent(systemColor(25)).has_value());
    EXPECT_EQ(identToColor("CLBTNFACE"), systemColor(15));
    EXPECT_EQ(identToColor("clnavy"), clNavy);
    EXPECT_FALSE(identToColor("clMauve").has_value());
    EXPECT_EQ(toQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(fromQColor(QColor(1, 2, 3)), 0x030201);
}

TEST(Cursors, Identifiers)
{
    EXPECT_EQ(cursorToIdent(0), QString("crDefault"));
    EXPECT_EQ(cursorToIdent(-22), QString("crSizeAll"));
    EXPECT_FALSE(cursorToIdent(-5).has_value());
    EXPECT_EQ(identToCursor("CRDRAG"), -12);
}

// In the sample, the accented e (byte 3) becomes 0xE9 and the euro sign (byte 5) becomes 0x80; a
// character outside the code page refuses the whole string, and all 256 bytes survive a decode and
// re-encode.
TEST(Win1252, RoundTripAndRefusal)
{
    const QString text = QString::fromUtf8("Caf\u00e9 \u20ac5 \u201cquoted\u201d \u00ff");
    const auto bytes = encodeWin1252(text);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->at(3), char(0xE9));
    EXPECT_EQ(bytes->at(5), char(0x80));
    EXPECT_EQ(decodeWin1252(*bytes), text);
    EXPECT_FALSE(encodeWin1252(QString::fromUtf8("\u65e5\u672c")).has_value());
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    EXPECT_EQ(encodeWin1252(decodeWin1252(all)), all);
}

// The recorder's answers are used in order: the first question gets true, and once they run out
// the answer is false.
TEST(Messages, RecorderCapturesAndAnswers)
{
    ScopedMessageRecorder rec;
    rec->answers = {true};
    messages().information("Hello");
    EXPECT_TRUE(messages().question("Sure?"));
    EXPECT_FALSE(messages().question("Again?"));
    EXPECT_EQ(rec->texts(), QStringList({"Hello", "Sure?", "Again?"}));
    EXPECT_EQ(messageText("a\rb\r\nc"), QString("a\nb\nc"));
}
