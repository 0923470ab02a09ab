// The circle text object: its new values and the bytes it writes, round trips of every stored
// value, drawing (background, border, each character turned about its foot, mirrored, upright),
// the zoom, the menu and the changes it reports, copying, the tool, and hostile values that must
// neither hang nor crash while what is stored stays as it was.
#include "ComponentKeeper.h"
#include "TestSupport.h"
#include "document/ClassRegistry.h"
#include "document/StreamWriter.h"
#include "document/TGLabelObjectFiler.h"
#include "effects/EffectKinds.h"
#include "effects/TCircleTextProperties.h"
#include "effects/TGPCircleText.h"
#include "platform/ModalRunner.h"
#include "surface/TGStickwellPanel32.h"

#include <QColorDialog>
#include <QDir>
#include <QFontDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QSlider>
#include <gtest/gtest.h>

using swtest::hex;

namespace {

const QRgb black = qRgb(0, 0, 0), green = qRgb(0, 255, 0);

class CircleText : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerEffectObjectKinds();
        panel.resize(600, 400);
    }
    void TearDown() override { sw::setModalRunner({}); }

    TGPCircleText* add(QRect r)
    {
        auto* object = new TGPCircleText;
        object->Loaded();
        panel.AddObject(object, r);
        return object;
    }

    // The object drawn alone on green.
    static QImage render(TGPCircleText& object)
    {
        QImage image(object.Width(), object.Height(), QImage::Format_RGB32);
        image.fill(green);
        QPainter p(&image);
        object.Paint(p);
        return image;
    }

    TGStickwellPanel32 panel;
};

// The bytes of the object's own stored values (after the common ones).
QByteArray ownBytes(const TGPCircleText& object)
{
    const auto& all = TGPCircleText::properties().all();
    StreamWriter out;
    for (size_t i = TGGraphicControl::properties().all().size(); i < all.size(); ++i)
        all[i]->write(object, out);
    return out.bytes();
}

// A one-object stream read into a host of its own and written again.
QByteArray rewritten(const QByteArray& stream)
{
    swtest::ComponentKeeper host;
    return TGLabelObjectFiler::encodeObjects(TGLabelObjectFiler::decodeObjects(stream, host, false));
}

// The centre of the ink that is not the background within `reach` of a point.
QPointF inkCentre(const QImage& image, QPoint at, int reach, QRgb background)
{
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = std::max(0, at.y() - reach); y < std::min(image.height(), at.y() + reach); ++y)
        for (int x = std::max(0, at.x() - reach); x < std::min(image.width(), at.x() + reach); ++x)
            if (image.pixel(x, y) != background) {
                sx += x;
                sy += y;
                ++n;
            }
    return n ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

} // namespace

TEST_F(CircleText, ANewObjectHasItsDefaultsAndWritesEveryOrdinalAndBoolean)
{
    TGPCircleText object;
    EXPECT_EQ(object.BoundsRect().size(), QSize(142, 33));
    EXPECT_EQ(object.Font().pointSize(), 10);

    StreamWriter expected;
    expected.writeName("StartingVector");
    expected.writeIdent("dg180");
    expected.writeName("Degrees");
    expected.writeIdent("dg360");
    expected.writeName("Font.Color");
    expected.writeIdent("clBlack");
    expected.writeName("Font.Height");
    expected.writeInteger(-13);
    expected.writeName("Font.Name");
    expected.writeText("Arial");
    expected.writeName("Font.Style");
    expected.writeSet({"fsBold"});
    for (const auto& [name, value] : {std::pair{"Mirror", false}, std::pair{"DrawLettersAngled", true}}) {
        expected.writeName(name);
        expected.writeBool(value);
    }
    expected.writeName("BorderStyle");
    expected.writeIdent("bsNone");
    expected.writeName("ControlTransparent");
    expected.writeBool(true);
    expected.writeName("BGColor");
    expected.writeIdent("clWhite");
    const QByteArray withoutCaption = expected.bytes();
    expected.writeName("Caption");
    expected.writeText("ABC DEF GHI JKL");
    EXPECT_EQ(hex(ownBytes(object)), hex(expected.bytes()));

    // An empty caption is not written, and reads back empty (not as a new object's text).
    object.SetCaption(QString());
    EXPECT_EQ(hex(ownBytes(object)), hex(withoutCaption));
    swtest::ComponentKeeper host;
    const auto read =
        TGLabelObjectFiler::decodeObjects(TGLabelObjectFiler::encodeObjects({&object}), host, false);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(static_cast<TGPCircleText*>(read[0])->Caption(), QString());
}

TEST_F(CircleText, EveryStoredValueReadsBackToTheSameBytes)
{
    const std::vector<std::pair<const char*, std::function<void(TGPCircleText&)>>> changes = {
        {"starting vector top", [](TGPCircleText& o) { o.SetStartingVector(TGPCircleText::dg90); }},
        {"starting vector right", [](TGPCircleText& o) { o.SetStartingVector(TGPCircleText::dg360); }},
        {"quarter", [](TGPCircleText& o) { o.SetDegrees(TGPCircleText::dg90); }},
        {"three quarters", [](TGPCircleText& o) { o.SetDegrees(TGPCircleText::dg270); }},
        {"font",
         [](TGPCircleText& o) {
             o.SetFont({0x123456, -40, QStringLiteral("Times New Roman"), fpFixed, fsItalic | fsUnderline});
         }},
        {"mirror", [](TGPCircleText& o) { o.SetMirror(true); }},
        {"upright", [](TGPCircleText& o) { o.SetDrawLettersAngled(false); }},
        {"border", [](TGPCircleText& o) { o.SetBorderStyle(TGPCircleText::bsSingle); }},
        {"opaque", [](TGPCircleText& o) { o.SetControlTransparent(false); }},
        {"background", [](TGPCircleText& o) { o.SetBGColor(sw::clYellow); }},
        {"text beyond Windows-1252",
         [](TGPCircleText& o) { o.SetCaption(QString::fromUtf8("\u0141\u00f3d\u017a \u2116 5")); }},
        {"long text", [](TGPCircleText& o) { o.SetCaption(QString(10000, QLatin1Char('x'))); }},
        {"empty text", [](TGPCircleText& o) { o.SetCaption(QString()); }},
    };
    const QByteArray plain = ownBytes(TGPCircleText());
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        TGPCircleText object;
        object.SetBounds(12, 34, 210, 190);
        change(object);
        EXPECT_NE(hex(ownBytes(object)), hex(plain));
        // Once read, the object has the name every object read gets; from then on nothing changes.
        const QByteArray first = rewritten(TGLabelObjectFiler::encodeObjects({&object}));
        const QByteArray second = rewritten(first);
        EXPECT_TRUE(second == first) << hex(second.left(400)) << "\n" << hex(first.left(400));
    }
}

TEST_F(CircleText, EmptyTextDrawsOnlyTheBackgroundAndTheBorder)
{
    TGPCircleText object;
    object.SetBounds(0, 0, 60, 40);
    object.SetCaption(QString());
    object.SetControlTransparent(false);
    object.SetBGColor(sw::clRed);
    object.SetBorderStyle(TGPCircleText::bsSingle);
    const QImage image = render(object);
    for (const QPoint p : {QPoint(0, 0), QPoint(59, 0), QPoint(0, 39), QPoint(59, 39), QPoint(30, 0)})
        EXPECT_EQ(image.pixel(p), black) << p.x() << "," << p.y();
    for (int y = 1; y < 39; ++y)
        for (int x = 1; x < 59; ++x)
            ASSERT_EQ(image.pixel(x, y), qRgb(255, 0, 0)) << x << "," << y;

    // Transparent with a border: the frame only; transparent without: nothing at all.
    object.SetControlTransparent(true);
    EXPECT_EQ(render(object).pixel(30, 20), green);
    EXPECT_EQ(render(object).pixel(30, 0), black);
    object.SetBorderStyle(TGPCircleText::bsNone);
    const QImage nothing = render(object);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(nothing.pixel(x, y), green);
}

// Each character stands on its point and turns about it: at the left end of the upper half its
// foot faces the centre (ink to the left of the point), at the top upright (ink above), at the
// right end turned the other way (ink to the right). Mirrored, each is turned half a turn and the
// text runs backwards; upright, every character stands above its point.
TEST_F(CircleText, EachCharacterTurnsAboutItsFoot)
{
    struct Case {
        const char* what;
        bool angled, mirror;
        QPointF side[3]; // where the ink lies from each point, as a unit direction
    };
    const Case cases[] = {
        {"angled", true, false, {{-1, 0}, {0, -1}, {1, 0}}},
        {"mirrored", true, true, {{1, 0}, {0, 1}, {-1, 0}}},
        {"upright", false, false, {{0, -1}, {0, -1}, {0, -1}}},
        {"upright, mirror ignored", false, true, {{0, -1}, {0, -1}, {0, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TGPCircleText object;
        object.SetBounds(0, 0, 260, 160);
        object.SetDegrees(TGPCircleText::dg180);
        object.SetStartingVector(TGPCircleText::dg180);
        object.SetCaption(QStringLiteral("MMM"));
        object.SetDrawLettersAngled(c.angled);
        object.SetMirror(c.mirror);
        const QImage image = render(object);
        const auto glyphs = object.Layout().glyphs();
        ASSERT_EQ(glyphs.size(), 3u);
        EXPECT_EQ(glyphs[0].index, c.mirror && c.angled ? 2 : 0);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const QPointF ink = inkCentre(image, glyphs[i].point, 24, green) - QPointF(glyphs[i].point);
            const QPointF across(-c.side[i].y(), c.side[i].x());
            EXPECT_GT(QPointF::dotProduct(ink, c.side[i]), 3.0);
            EXPECT_LT(std::abs(QPointF::dotProduct(ink, across)), 2.0);
        }
    }
}

TEST_F(CircleText, AtZoomTwoTheFontDoublesTruncatedAndTheCircleFollowsTheBox)
{
    TGPCircleText* object = add({10, 10, 200, 120});
    StoredFont font = object->Font();
    font.setPointSize(11);
    object->SetFont(font);
    const QFontMetrics atOne(font.toQFont());
    EXPECT_EQ(object->Layout().charHeight, atOne.height());
    EXPECT_EQ(object->Layout().width, 200);

    struct Case {
        float zoom;
        int points; // 11 x zoom, truncated
        QSize box;
    };
    for (const Case& c : {Case{2.0f, 22, {400, 240}}, Case{1.5f, 16, {300, 180}}, Case{0.5f, 5, {100, 60}}}) {
        SCOPED_TRACE(c.zoom);
        panel.SetZoom(c.zoom);
        if (qEnvironmentVariableIsSet("STICKWELL_KEEP_PICTURES"))
            render(*object).save(QDir::temp().filePath(QStringLiteral("circletext-zoom-%1.png").arg(c.zoom)));
        StoredFont expected = font;
        expected.setPointSize(c.points);
        const QFontMetrics zoomed(expected.toQFont());
        const CircleTextLayout l = object->Layout();
        EXPECT_EQ(QSize(l.width, l.height), c.box);
        EXPECT_EQ(l.charHeight, zoomed.height());
        EXPECT_EQ(l.averageWidth, zoomed.averageCharWidth());
        EXPECT_EQ(l.centre(), QPoint(c.box.width() / 2, c.box.height() / 2));
        panel.SetZoom(1.0f);
    }
    EXPECT_EQ(object->BoundsRect(), QRect(10, 10, 200, 120));
    EXPECT_EQ(object->Font(), font); // the zoom never reaches what is stored
}

TEST_F(CircleText, TheMenuTogglesAndReportsEachChange)
{
    TGPCircleText* object = add({10, 10, 150, 150});
    QMenu* menu = object->ObjectMenu();
    const QStringList captions = swtest::menuCaptions(menu);
    EXPECT_EQ(captions.mid(captions.size() - 6),
              QStringList({"-", "Font", "Transparent", "Background Color", "Border", "Properties"}));
    QSignalSpy changes(&panel, &TGBasePanel::LabelChangedEvent);
    emit menu->aboutToShow();
    EXPECT_TRUE(swtest::menuEntry(menu, "Transparent")->isChecked());
    EXPECT_FALSE(swtest::menuEntry(menu, "Border")->isChecked());

    swtest::menuEntry(menu, "Transparent")->trigger();
    EXPECT_FALSE(object->ControlTransparent());
    EXPECT_EQ(changes.size(), 1); // saved and undone like any change
    swtest::menuEntry(menu, "Border")->trigger();
    EXPECT_EQ(object->BorderStyle(), TGPCircleText::bsSingle);
    EXPECT_EQ(changes.size(), 2);
    emit menu->aboutToShow();
    EXPECT_FALSE(swtest::menuEntry(menu, "Transparent")->isChecked());
    EXPECT_TRUE(swtest::menuEntry(menu, "Border")->isChecked());

    // The colour dialog's choice becomes the background, shown at once.
    object->SetControlTransparent(true);
    sw::setModalRunner([](QDialog& d) {
        dynamic_cast<QColorDialog&>(d).setCurrentColor(QColor(0x12, 0x34, 0x56));
        d.accept();
        return d.result();
    });
    changes.clear();
    swtest::menuEntry(menu, "Background Color")->trigger();
    EXPECT_EQ(object->BGColor(), TColor(0x563412));
    EXPECT_FALSE(object->ControlTransparent());
    EXPECT_GE(changes.size(), 1);

    // The font dialog's face, size and style; the colour stays.
    sw::setModalRunner([](QDialog& d) {
        QFont chosen(QStringLiteral("Liberation Serif"), 24);
        chosen.setItalic(true);
        dynamic_cast<QFontDialog&>(d).setCurrentFont(chosen);
        d.accept();
        return d.result();
    });
    changes.clear();
    swtest::menuEntry(menu, "Font")->trigger();
    EXPECT_EQ(object->Font().Name, "Liberation Serif");
    EXPECT_EQ(object->Font().pointSize(), 24);
    EXPECT_EQ(object->Font().Style, uint32_t(fsItalic));
    EXPECT_EQ(object->Font().Color, sw::clBlack);
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(CircleText, CopyingTakesEveryVisibleValueAndTheSize)
{
    TGPCircleText source;
    source.SetBounds(5, 6, 230, 170);
    source.SetCaption(QStringLiteral("Copied"));
    source.SetFont({sw::clRed, -30, QStringLiteral("Courier New"), fpDefault, 0});
    source.SetControlTransparent(false);
    source.SetBGColor(sw::clAqua);
    source.SetBorderStyle(TGPCircleText::bsSingle);
    source.SetStartingVector(TGPCircleText::dg270);
    source.SetDegrees(TGPCircleText::dg90);
    source.SetDrawLettersAngled(false);
    source.SetMirror(true);
    TGPCircleText* copy = add({40, 50, 100, 100});
    copy->CopyCircleFrom(source);
    EXPECT_EQ(copy->BoundsRect(), QRect(40, 50, 230, 170)); // the place stays
    EXPECT_EQ(hex(ownBytes(*copy)), hex(ownBytes(source)));
}

TEST_F(CircleText, ABoxOfNoSizeBecomesOnePixel)
{
    TGPCircleText* object = add({10, 10, 100, 100});
    object->SetBounds(10, 10, 0, -5);
    EXPECT_EQ(object->BoundsRect().size(), QSize(1, 1));
}

// The tool makes the object where the user dragged, returns to the pointer and opens the dialog;
// "Cancel" keeps the new object as drawn, "Ok" gives it the dialog's values.
TEST_F(CircleText, TheToolPlacesTheObjectAndOpensItsDialog)
{
    EXPECT_NE(TGStickwellPanel32::kind(psCircleText), nullptr);
    int opened = 0;
    sw::setModalRunner([&](QDialog& d) {
        ++opened;
        auto& dialog = dynamic_cast<TCircleTextProperties&>(d);
        EXPECT_EQ(dialog.Sample().BoundsRect().size(), QSize(160, 120));
        return int(QDialog::Rejected);
    });
    panel.SetPanelState(psCircleText);
    panel.CreateObject({20, 30, 160, 120});
    ASSERT_EQ(panel.Objects().size(), 1);
    auto* object = qobject_cast<TGPCircleText*>(panel.Objects().first());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(panel.PanelState(), psPointing);
    EXPECT_EQ(object->BoundsRect(), QRect(20, 30, 160, 120));
    EXPECT_EQ(object->Caption(), "ABC DEF GHI JKL");

    sw::setModalRunner([](QDialog& d) {
        auto& dialog = dynamic_cast<TCircleTextProperties&>(d);
        dialog.CaptionText->setText(QStringLiteral("Round"));
        emit dialog.CaptionText->textEdited(dialog.CaptionText->text());
        dialog.DegreesBar->setValue(2);
        return int(QDialog::Accepted);
    });
    QSignalSpy changes(&panel, &TGBasePanel::LabelChangedEvent);
    EXPECT_TRUE(TGStickwellPanel32::kind(psCircleText)->propertiesDialog(*object));
    EXPECT_EQ(object->Caption(), "Round");
    EXPECT_EQ(object->Degrees(), TGPCircleText::dg180);
    EXPECT_GE(changes.size(), 1);
}

// A huge text or a font of 0 or 2,000 points is drawn within limits; what is stored stays.
TEST_F(CircleText, HostileTextsAndSizesAreDrawnWithinLimitsAndKeptAsStored)
{
    TGPCircleText* object = add({0, 0, 300, 300});
    const QString huge = QString(10000, QLatin1Char('W'));
    object->SetCaption(huge);
    EXPECT_EQ(object->DrawnCharacters().size(), TGPCircleText::MaxDrawnCharacters);
    EXPECT_EQ(object->Layout().count, TGPCircleText::MaxDrawnCharacters);
    EXPECT_NE(render(*object).pixel(150, 10), green); // the ring is drawn
    EXPECT_EQ(object->Caption(), huge);

    // Mirrored, the characters stand on the circle whatever their size: a huge font draws fewer.
    object->SetMirror(true);
    struct Case {
        int points, drawn;
    };
    for (const Case c : {Case{0, TGPCircleText::MaxDrawnCharacters}, Case{2000, 60000 / 2667}}) {
        SCOPED_TRACE(c.points);
        StoredFont font = object->Font();
        font.setPointSize(c.points);
        object->SetFont(font);
        EXPECT_EQ(object->DrawnCharacters().size(), c.drawn);
        render(*object);
        panel.grab();
        EXPECT_EQ(object->Font().pointSize(), c.points);
    }
    // Characters beyond the first plane are drawn whole, not as halves.
    object->SetCaption(QString::fromUtf8("a\U0001F600b"));
    EXPECT_EQ(object->DrawnCharacters(), QStringList({"a", QString::fromUtf8("\U0001F600"), "b"}));
}
