// The rich-text label: its layout page in twips at any zoom, drawing (transparent or on its
// background, with its border), the master engine of its form, its menu, its RTF kept byte for
// byte in label files, and its editor (zoom limits, Ok and Cancel, formatting keys).
#include "ComponentKeeper.h"
#include "ObjectFixture.h"
#include "TestSupport.h"
#include "document/TGLabelObjectFiler.h"
#include "objects/ObjectKinds.h"
#include "objects/TGLabelShapes.h"
#include "objects/TGPRichBaseLabel.h"
#include "objects/TRichTextLabelEditor.h"
#include "objects/rtf/RichTextEngine.h"
#include "objects/rtf/RtfReader.h"
#include "platform/ModalRunner.h"
#include "surface/TGStickwellPanel32.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <stdexcept>

using swtest::menuCaptions;
using swtest::menuEntry;

namespace {

const QByteArray Address = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Times New Roman;}}"
                           "{\\colortbl ;\\red200\\green0\\blue0;}\\viewkind4\\uc1\\pard\\f0\\fs20 "
                           "{\\b Ms. Alexandra Featherstonehaugh} of Customer Relations, \\cf1\\f1 Northern "
                           "Distribution Centre, Unit 14\\par}";

class RichText : public ObjectFixture {
protected:
    void SetUp() override
    {
        registerLabelObjectKinds();
        panel.resize(600, 400);
    }

    QImage render(TGPRichBaseLabel& label, QRgb under = qRgb(255, 255, 255))
    {
        QImage image(label.Width(), label.Height(), QImage::Format_RGB32);
        image.fill(under);
        QPainter painter(&image);
        label.Paint(painter);
        return image;
    }
};

// Rows (from the top) that hold a pixel darker than mid grey, excluding the border.
std::pair<int, int> inkRows(const QImage& image)
{
    int first = -1, last = -1;
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

} // namespace

TEST_F(RichText, ConstructionValues)
{
    TGPRichBaseLabel label;
    EXPECT_EQ(label.Width(), 190);
    EXPECT_EQ(label.Height(), 33);
    EXPECT_TRUE(label.RTFText().isEmpty());
    EXPECT_TRUE(label.Transparent());
    EXPECT_EQ(label.BGColor(), sw::clWhite);
    EXPECT_EQ(label.BorderStyle(), TGPRichBaseLabel::bsSingle);
}

TEST_F(RichText, TheLayoutPageIsTheBoxAt100PercentInTwips)
{
    struct Case {
        QSize pixels;
        float zoom;
        int ppi;
        QSize twips;
        int engineZoom;
    };
    const Case cases[] = {
        {{190, 33}, 1.0f, 96, {2850, 495}, 100}, {{380, 66}, 2.0f, 96, {2850, 495}, 200},
        {{95, 17}, 0.5f, 96, {2850, 510}, 50},   {{190, 33}, 1.0f, 120, {2280, 396}, 100},
        {{209, 36}, 1.1f, 96, {2849, 490}, 110}, // 1.1 is a little more as a single float
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TGPRichBaseLabel::pageTwips(c.pixels, c.zoom, c.ppi), c.twips)
            << c.pixels.width() << " " << c.zoom;
        EXPECT_EQ(TGPRichBaseLabel::engineZoom(c.zoom), c.engineZoom) << c.zoom;
    }
}

// At 200 % the text is laid out on the same page, so it breaks at the same words and is drawn
// twice as large.
TEST_F(RichText, ZoomedTheLinesBreakAtTheSameWords)
{
    auto* label = add<TGPRichBaseLabel>({10, 10, 190, 60});
    label->SetRTFText(Address);
    label->SetBorderStyle(TGPRichBaseLabel::bsNone);
    RichTextEngine* engine = label->MasterEngine();
    ASSERT_NE(engine, nullptr);
    const QTextDocument& at100 =
        engine->layout(Address, TGPRichBaseLabel::pageTwips({190, 60}, 1, 96).width());
    EXPECT_GE(at100.documentLayout()->documentSize().height(), 40) << "the address wraps";
    const auto [top1, bottom1] = inkRows(render(*label));
    const int layouts = engine->layoutsMade();

    panel.SetZoom(2.0f);
    ASSERT_EQ(label->Width(), 380);
    ASSERT_EQ(label->Height(), 120);
    const auto [top2, bottom2] = inkRows(render(*label));
    EXPECT_EQ(engine->layoutsMade(), layouts) << "the same page: laid out once";
    EXPECT_NEAR(bottom2 - top2, 2 * (bottom1 - top1), 4);
}

TEST_F(RichText, TransparentShowsWhatIsBehindAndABackgroundColourHidesIt)
{
    auto* shape = add<TGLabelShapes>({0, 0, 300, 100});
    shape->SetBrush(StoredBrush{sw::clLime, bsSolid});
    auto* label = add<TGPRichBaseLabel>({20, 20, 190, 33});
    label->SetRTFText("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs40 Hi}");
    const auto pixelAt = [&](QPoint p) { return panel.grab().toImage().pixel(p); };
    const QPoint between(20 + 150, 20 + 20); // right of the word
    EXPECT_EQ(pixelAt(between), qRgb(0, 255, 0));
    EXPECT_EQ(pixelAt({20, 30}), qRgb(0, 0, 0)) << "the border";
    label->SetBGColor(sw::clYellow);
    label->SetTransparent(false);
    EXPECT_EQ(pixelAt(between), qRgb(255, 255, 0));
    // The text itself is drawn on either.
    const QImage drawn = render(*label);
    EXPECT_GE(inkRows(drawn).first, 1);
}

TEST_F(RichText, EachFormHasOneMasterEngine)
{
    // A design panel on its own (the command line's) is its own form.
    auto* alone = add<TGPRichBaseLabel>({0, 0, 50, 20});
    RichTextEngine* own = alone->MasterEngine();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->parent(), &panel);
    EXPECT_EQ(add<TGPRichBaseLabel>({0, 30, 50, 20})->MasterEngine(), own);

    // On a form: its editor named "MASTERWPRICHTEXT", whatever the letters' case.
    QWidget form;
    auto* master = new QTextEdit(&form);
    master->setObjectName(QStringLiteral("MasterWPRichText"));
    auto* formPanel = new TGBasePanel(&form);
    auto* label = new TGPRichBaseLabel;
    label->Loaded();
    formPanel->AddObject(label, {0, 0, 50, 20});
    ASSERT_NE(label->MasterEngine(), nullptr);
    EXPECT_EQ(label->MasterEngine()->parent(), master);

    // A form without one: the object cannot be set up, and draws nothing.
    QWidget bare;
    auto* barePanel = new TGBasePanel(&bare);
    auto* orphan = new TGPRichBaseLabel;
    orphan->Loaded();
    barePanel->AddObject(orphan, {0, 0, 50, 20});
    EXPECT_EQ(orphan->MasterEngine(), nullptr);
    try {
        orphan->RequireMaster();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No master rich text object found");
    }
    orphan->SetRTFText(Address);
    orphan->SetBorderStyle(TGPRichBaseLabel::bsNone);
    EXPECT_EQ(inkRows(render(*orphan)).first, -1);
}

TEST_F(RichText, MenuEntriesTickAndFlagChanges)
{
    auto* label = add<TGPRichBaseLabel>({10, 10, 190, 33});
    const QStringList captions = menuCaptions(label->ObjectMenu());
    const QStringList tail = captions.mid(captions.lastIndexOf("-"));
    EXPECT_EQ(tail, (QStringList{"-", "Transparent", "Background Color", "Border", "Edit"}));
    label->UpdatePopupChecks();
    EXPECT_TRUE(menuEntry(label->ObjectMenu(), "Transparent")->isChecked());
    EXPECT_TRUE(menuEntry(label->ObjectMenu(), "Border")->isChecked());

    QSignalSpy changed(&panel, &TGBasePanel::LabelChangedEvent);
    menuEntry(label->ObjectMenu(), "Border")->trigger();
    menuEntry(label->ObjectMenu(), "Transparent")->trigger();
    EXPECT_EQ(label->BorderStyle(), TGPRichBaseLabel::bsNone);
    EXPECT_FALSE(label->Transparent());
    EXPECT_EQ(changed.count(), 2);
    label->UpdatePopupChecks();
    EXPECT_FALSE(menuEntry(label->ObjectMenu(), "Transparent")->isChecked());
    EXPECT_FALSE(menuEntry(label->ObjectMenu(), "Border")->isChecked());
}

// The RTF a file holds is what the file gets back, byte for byte, until the text is edited; no
// text is no property.
TEST_F(RichText, LabelFilesKeepTheRtfByteForByte)
{
    TGPRichBaseLabel fresh;
    EXPECT_FALSE(TGLabelObjectFiler::encodeObjects({&fresh}).contains("RTFText"));

    TGPRichBaseLabel foreign;
    const QByteArray odd = "{\\rtf1\\ansi {\\*\\unknown x}\\pard Text  with  spaces\\par\r\n}\r\n\0tail";
    foreign.SetRTFText(odd);
    const QByteArray file = TGLabelObjectFiler::encodeObjects({&foreign});
    swtest::ComponentKeeper host;
    const auto read = TGLabelObjectFiler::decodeObjects(file, host, false);
    ASSERT_EQ(read.size(), 1);
    auto* back = qobject_cast<TGPRichBaseLabel*>(read.at(0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->RTFText(), odd);
    back->setObjectName(back->storedName()); // as a conversion keeps it
    EXPECT_EQ(TGLabelObjectFiler::encodeObjects(read), file);

    // Damaged RTF loads with the rest of the object and shows what could be read.
    TGPRichBaseLabel damaged;
    damaged.SetRTFText("{\\rtf1 Half a label {\\b bold");
    damaged.SetLeft(33);
    const auto again =
        TGLabelObjectFiler::decodeObjects(TGLabelObjectFiler::encodeObjects({&damaged}), host, false);
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(static_cast<TGPRichBaseLabel*>(again.at(0))->Left(), 33);
    QTextDocument shown;
    RtfReader::read(static_cast<TGPRichBaseLabel*>(again.at(0))->RTFText(), shown);
    EXPECT_EQ(shown.toPlainText(), "Half a label bold");
}

TEST_F(RichText, EditorZoomsBetween50And100Percent)
{
    TRichTextLabelEditor editor({}, {190, 33}, 1.0f, std::nullopt);
    EXPECT_EQ(editor.windowTitle(), "Rich Text Editor");
    EXPECT_EQ(editor.EngineZoom(), 100);
    EXPECT_EQ(editor.Panel()->size(), QSize(191, 34));
    editor.ZoomIn();
    EXPECT_EQ(editor.EngineZoom(), 100) << "no zoom beyond 100 %";
    const int expected[] = {90, 80, 70, 60, 50, 50};
    for (const int zoom : expected) {
        editor.ZoomOut();
        EXPECT_EQ(editor.EngineZoom(), zoom);
    }
    EXPECT_EQ(editor.Panel()->size(), QSize(96, 17)); // round(50 x 191 / 100), round(50 x 34 / 100)
    editor.ZoomIn();
    EXPECT_EQ(editor.EngineZoom(), 60);
    EXPECT_EQ(editor.Panel()->size(), QSize(115, 20));

    // From a panel at 200 %, the editor starts there and can only zoom out.
    TRichTextLabelEditor zoomed({}, {380, 66}, 2.0f, sw::clYellow);
    EXPECT_EQ(zoomed.EngineZoom(), 200);
    EXPECT_EQ(zoomed.Panel()->size(), QSize(381, 67));
    zoomed.ZoomIn();
    EXPECT_EQ(zoomed.EngineZoom(), 200);
    zoomed.ZoomOut();
    EXPECT_EQ(zoomed.EngineZoom(), 190);
    EXPECT_EQ(zoomed.Panel()->backgroundBrush().color(), QColor(255, 255, 0));
}

TEST_F(RichText, EditorOkTakesTheTextAndCancelKeepsIt)
{
    auto* label = add<TGPRichBaseLabel>({10, 10, 190, 33});
    label->SetRTFText(Address);
    QSignalSpy changed(&panel, &TGBasePanel::LabelChangedEvent);

    // Ok without a change keeps the RTF as it was, byte for byte.
    sw::setModalRunner([](QDialog&) { return int(QDialog::Accepted); });
    EXPECT_TRUE(label->Edit());
    EXPECT_EQ(label->RTFText(), Address);

    // Typing, then Ctrl+B on a selection.
    sw::setModalRunner([](QDialog& dialog) {
        auto& editor = static_cast<TRichTextLabelEditor&>(dialog);
        QTextCursor cursor = editor.TextItem()->textCursor();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral(" Extra"));
        cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 5);
        editor.TextItem()->setTextCursor(cursor);
        QAction* bold = editor.findChild<QAction*>(QStringLiteral("BoldButton"));
        EXPECT_EQ(bold->shortcut(), QKeySequence(QKeySequence::Bold));
        bold->trigger();
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(label->Edit());
    EXPECT_NE(label->RTFText(), Address);
    EXPECT_TRUE(label->RTFText().contains("\\b Extra")) << label->RTFText().toStdString();
    EXPECT_GE(changed.count(), 2);

    const QByteArray edited = label->RTFText();
    sw::setModalRunner([](QDialog& dialog) {
        static_cast<TRichTextLabelEditor&>(dialog).Document()->setPlainText(QStringLiteral("gone"));
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(label->Edit());
    EXPECT_EQ(label->RTFText(), edited);

    // All text removed: no text.
    sw::setModalRunner([](QDialog& dialog) {
        static_cast<TRichTextLabelEditor&>(dialog).Document()->clear();
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(label->Edit());
    EXPECT_TRUE(label->RTFText().isEmpty());
}

// The rich-text tool makes the object, checks the form's engine and opens the editor at once.
TEST_F(RichText, TheToolOpensTheEditor)
{
    TGStickwellPanel32 designPanel;
    designPanel.resize(400, 300);
    designPanel.SetPanelState(psRichLabel);
    QString title;
    sw::setModalRunner([&](QDialog& dialog) {
        title = dialog.windowTitle();
        static_cast<TRichTextLabelEditor&>(dialog).Document()->setPlainText(QStringLiteral("New"));
        return int(QDialog::Accepted);
    });
    designPanel.CreateObject({10, 10, 190, 33});
    EXPECT_EQ(title, "Rich Text Editor");
    ASSERT_EQ(designPanel.Objects().size(), 1);
    auto* label = qobject_cast<TGPRichBaseLabel*>(designPanel.Objects().at(0));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->RTFText().contains(" New\\par")) << label->RTFText().toStdString();
    EXPECT_EQ(designPanel.PanelState(), psPointing);
}

// Copy puts the selection on the clipboard as RTF (and HTML and plain text); Paste takes RTF back
// with its formatting, and plain text from programs without RTF.
TEST_F(RichText, EditorCopiesAndPastesRichText)
{
    TRichTextLabelEditor source(Address, {190, 60}, 1.0f, std::nullopt);
    QTextCursor cursor = source.TextItem()->textCursor();
    cursor.setPosition(4);
    cursor.setPosition(14, QTextCursor::KeepAnchor); // "Alexandra ", bold
    source.TextItem()->setTextCursor(cursor);
    source.Copy();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), "Alexandra ");
    EXPECT_TRUE(copied->data("text/rtf").startsWith("{\\rtf1"));

    TRichTextLabelEditor target({}, {190, 60}, 1.0f, std::nullopt);
    target.Paste();
    EXPECT_EQ(target.Document()->toPlainText(), "Alexandra ");
    QTextCursor at(target.Document());
    at.setPosition(2);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);

    auto* plain = new QMimeData;
    plain->setText(QStringLiteral("typed elsewhere"));
    QGuiApplication::clipboard()->setMimeData(plain);
    target.Paste();
    EXPECT_EQ(target.Document()->toPlainText(), "Alexandra typed elsewhere");

    source.Cut();
    EXPECT_FALSE(source.Document()->toPlainText().contains("Alexandra"));
}
