// The stock pictures: lookup by ArtName and the silver rendering shown behind a design.
#include "document/StockArt.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(StockArt, NamesAreTheArtNameUpToItsFirstDotInCapitals)
{
    EXPECT_EQ(StockArt::resourceName("av5196.bmp.old"), "AV5196");
    EXPECT_EQ(StockArt::resourceName("AV5997-FACE"), "AV5997-FACE");
    EXPECT_TRUE(StockArt::exists("av5196.BMP"));
    EXPECT_FALSE(StockArt::exists(""));
    EXPECT_FALSE(StockArt::exists(".AV5196"));
    EXPECT_FALSE(StockArt::exists("AV0000"));
    EXPECT_TRUE(StockArt::render("AV0000", {100, 100}).isNull());
    EXPECT_TRUE(StockArt::render("AV5196", {0, 100}).isNull());
    EXPECT_TRUE(StockArt::renderSilver("AV0000", {100, 100}).isNull());
}

// Every picture draws something over the whole size asked for; the silver form has only white
// and silver pixels, and both.
TEST(StockArt, EveryPictureRendersInColourAndInSilver)
{
    const QRgb white = qRgb(255, 255, 255), silver = qRgb(192, 192, 192);
    for (const QString& name : StockArt::names()) {
        SCOPED_TRACE(name.toStdString());
        const QSizeF inches = StockArt::sizeInches(name);
        const QSize size = (inches * 96).toSize();
        const QImage colour = StockArt::render(name, size);
        ASSERT_EQ(colour.size(), size);
        const QImage grey = StockArt::renderSilver(name, size);
        ASSERT_EQ(grey.size(), size);
        QSet<QRgb> seen;
        for (int y = 0; y < grey.height(); ++y)
            for (int x = 0; x < grey.width(); ++x)
                seen.insert(grey.pixel(x, y) | 0xFF000000u);
        EXPECT_EQ(seen, QSet<QRgb>({white, silver}));
        int coloured = 0;
        for (int y = 0; y < colour.height(); y += 2)
            for (int x = 0; x < colour.width(); x += 2)
                coloured += colour.pixel(x, y) != 0xFFFFFFFFu;
        EXPECT_GT(coloured, size.width() * size.height() / 4 / 50) << "almost blank";
    }
}
