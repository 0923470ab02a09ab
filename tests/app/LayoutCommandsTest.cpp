// New designs and layout changes through the two layout dialogs, and the stock art they bring.
#include "AppFixture.h"
#include "document/NumericField.h"
#include "document/StockArt.h"
#include "document/TSelectTemplate.h"
#include "document/TUserEditLabelLayout.h"
#include "document/TemplateCatalogue.h"
#include "platform/IniFile.h"
#include "surface/TGStickwellPanel32.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

class LayoutCommandsTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // A small catalogue of our own in the program directory, which wins over the built-in one.
        LabelLayout plain;
        // The plain entry keeps the default size, 2.65 x 1 inch, which the tests below expect as
        // 254 x 96 pixels at 96 pixels per inch.
        plain.TemplateName = "Maker 1234 Plain Labels";
        // A 2.75 inch square stock that names a stock picture, so it becomes a 264 x 264 pixel
        // panel (2.75 x 96).
        LabelLayout withArt;
        withArt.TemplateName = "Maker 5196 Diskette & Media";
        withArt.LabelHeight = 2.75;
        withArt.LabelWidth = 2.75;
        withArt.Category = "DISKETTE LABELS";
        withArt.ShapeCode = "SR";
        withArt.ArtName = "av5196.bmp";
        // Both entries go into one encoded file, so the template dialog lists exactly these two
        // stocks alongside whatever the built-in catalogue adds.
        writeFile(home("SWTPL.dat"), TemplateCatalogue::encode({plain, withArt}));
    }

    // Answers the template dialog with the first catalogue stock that has a stock picture.
    void chooseStockWithArt()
    {
        // The lambda captures this so it can record the picked name in chosenName, which the tests
        // read after the command returns.
        dialogRunner = [this](QDialog& d) {
            auto& dialog = static_cast<TSelectTemplate&>(d);
            dialog.FormActivate();
            // Setting the product, printer and region filters to their "all" buttons lists every
            // catalogue row, so the loop below can see stocks of any kind.
            dialog.productTypeGroup()->button(TSelectTemplate::ptAllProducts)->click();
            dialog.printerTypeGroup()->button(TSelectTemplate::prAllPrinters)->click();
            dialog.regionGroup()->button(TSelectTemplate::rgAllRegions)->click();
            for (const LabelLayout& entry : dialog.table()) {
                // Rows with no picture name, or whose picture StockArt cannot find, are skipped.
                // If no row qualifies, chosenName stays empty and OK is still clicked, which is
                // why callers assert on chosenName.
                if (entry.ArtName.isEmpty() || !StockArt::exists(entry.ArtName)) continue;
                chosenName = entry.TemplateName;
                // The name is typed from its seventh character on. For example, "Maker 5196
                // Diskette & Media" becomes "5196 Diskette & Media", so the type-ahead matches on
                // what follows the six-character prefix.
                dialog.typeAhead()->setText(entry.TemplateName.mid(6));
                break;
            }
            dialog.okButton()->click();
            // The dialog's own result goes back to the caller, so a rejected dialog reports itself
            // as cancelled.
            return dialog.result();
        };
    }
    // Answers the template dialog with the catalogue stock of that name.
    void chooseStock(const QString& name)
    {
        // The name is captured by value, because the lambda runs later, when the command opens the
        // dialog.
        dialogRunner = [name](QDialog& d) {
            auto& dialog = static_cast<TSelectTemplate&>(d);
            dialog.FormActivate();
            dialog.productTypeGroup()->button(TSelectTemplate::ptAllProducts)->click();
            dialog.printerTypeGroup()->button(TSelectTemplate::prAllPrinters)->click();
            dialog.regionGroup()->button(TSelectTemplate::rgAllRegions)->click();
            dialog.typeAhead()->setText(name.mid(6));
            dialog.okButton()->click();
            return dialog.result();
        };
    }
    // Answers the user-defined layout dialog with a 1 x 1 inch label.
    void enterSmallUserLayout()
    {
        dialogRunner = [](QDialog& d) {
            auto& dialog = static_cast<TUserEditLabelLayout&>(d);
            // The title check runs inside the lambda, so it fails the test only if this dialog is
            // actually opened.
            EXPECT_EQ(dialog.windowTitle(), "User Defined Label Layout");
            dialog.FormActivate();
            // The fields are looked up by object name; both are set to 1.0 inch, which gives a 96
            // x 96 pixel panel.
            dialog.findChild<NumericField*>("elblwidth")->setValue(1.0);
            dialog.findChild<NumericField*>("elblHeight")->setValue(1.0);
            dialog.findChild<QPushButton*>("OKButton")->click();
            return dialog.result();
        };
    }
    // Set only by chooseStockWithArt; it stays empty when no stock with a picture was found.
    QString chosenName;
};

TEST_F(LayoutCommandsTest, ANewDesignFromATemplateStartsEmptyUnnamedAndChangedWithItsArt)
{
    writeDesign(home("old.SW"), {"a", "b"});
    // The most-recent-file entry makes the window open old.SW at its first activation, so a named
    // design is already loaded when the new one replaces it.
    writeFile(home("SW.INI"), ("[MRU]\nF0=" + home("old.SW") + "\n").toUtf8());
    TSWMainScreen& w = window();
    // The unsaved note forces the save question. The single "Save changes?" below shows it was
    // asked exactly once.
    addNote("unsaved"); // answered No when asked to save
    chooseStockWithArt();
    w.Ui().NewFromTemplate->trigger();
    ASSERT_FALSE(chosenName.isEmpty());
    EXPECT_EQ(messages->texts(), QStringList{"Save changes?"});
    EXPECT_EQ(w.Layout().TemplateName, chosenName);
    EXPECT_TRUE(w.FileName().isEmpty());
    EXPECT_TRUE(w.LabelPanel()->Objects().isEmpty());
    EXPECT_TRUE(w.ChangesMade());
    // The title is bare because the new design has no file name yet.
    EXPECT_EQ(w.windowTitle(), "Stickwell");
    EXPECT_TRUE(w.Ui().ShowArt->isEnabled());
    EXPECT_TRUE(w.Ui().ShowArt->isChecked());
    EXPECT_FALSE(w.LabelPanel()->Picture().isNull());
    EXPECT_EQ(w.Ui().ChangeLayout->text(),
              "Change Label Layout    (" + QString(chosenName).replace("&", "&&") + ")");
    EXPECT_FALSE(w.Ui().Undo->isEnabled()); // a fresh history
}

TEST_F(LayoutCommandsTest, ArtShowsInSilverAndGoesWithItsToggle)
{
    TSWMainScreen& w = window();
    chooseStockWithArt();
    w.Ui().ChangeFromTemplate->trigger();
    const QImage art = w.LabelPanel()->Picture();
    ASSERT_FALSE(art.isNull());
    EXPECT_EQ(art.size(), w.LabelPanel()->size());
    for (int y = 0; y < art.height(); y += 3)
        for (int x = 0; x < art.width(); x += 3) {
            // OR-ing in 0xFF000000 forces full alpha, so only the colour is compared. Sampling
            // every third pixel both ways keeps the loop short.
            const QRgb p = art.pixel(x, y) | 0xFF000000u;
            // Each sampled pixel must be white or silver (192, 192, 192).
            ASSERT_TRUE(p == qRgb(255, 255, 255) || p == qRgb(192, 192, 192)) << x << "," << y;
        }
    // Clicking the checked toggle turns the art off, and the picture is dropped rather than
    // hidden.
    w.Ui().ShowArt->click();
    EXPECT_TRUE(w.LabelPanel()->Picture().isNull());
}

TEST_F(LayoutCommandsTest, AUserDefinedLayoutKeepsTheObjectsPullsThemInsideAndTurnsTheArtOff)
{
    TSWMainScreen& w = window();
    chooseStockWithArt();
    w.Ui().ChangeFromTemplate->trigger();
    // The note starts at x = 200, well past the 96-pixel width that the 1-inch layout will have.
    TNoteObject* far = addNote("far", {200, 70, 40, 20});
    enterSmallUserLayout();
    w.Ui().ChangeUserDefined->trigger();
    EXPECT_EQ(w.Layout().TemplateName, "USER DEFINED");
    EXPECT_TRUE(w.Layout().ArtName.isEmpty());
    EXPECT_TRUE(w.Layout().Category.isEmpty());
    EXPECT_EQ(w.LabelPanel()->size(), QSize(96, 96));
    ASSERT_EQ(w.LabelPanel()->Objects().size(), 1);
    // Objects are pulled back, not removed. The left edge becomes width minus 20 (96 - 20 = 76),
    // even though the 40-pixel-wide note then still reaches past the edge.
    EXPECT_EQ(far->Left(), 96 - 20);
    EXPECT_FALSE(w.Ui().ShowArt->isEnabled());
    EXPECT_FALSE(w.Ui().ShowArt->isChecked());
    EXPECT_TRUE(w.LabelPanel()->Picture().isNull());
    EXPECT_EQ(w.Ui().ChangeLayout->text(), "Change Label Layout    (User Defined)");
    EXPECT_TRUE(w.ChangesMade());
    // Entering a user layout stores it in the settings file under a "User" section.
    EXPECT_TRUE(sw::IniFile(home("SW.INI")).sectionExists("User"));
}

TEST_F(LayoutCommandsTest, ASmallerStockKeepsTheObjectsPullsThemInsideAndItsArtFollowsTheStock)
{
    TSWMainScreen& w = window();
    chooseStock("Maker 5196 Diskette & Media");
    w.Ui().ChangeFromTemplate->trigger();
    ASSERT_EQ(w.LabelPanel()->size(), QSize(264, 264));
    // A name and a cleared change flag are set first, so the checks below can show that a layout
    // change keeps the name yet marks the design changed.
    w.SetFileName(home("kept.SW"));
    w.SetChangesMade(false);
    TNoteObject* inside = addNote("inside", {10, 10, 40, 20});
    TNoteObject* right = addNote("right", {250, 30, 40, 20});
    TNoteObject* low = addNote("low", {30, 200, 40, 20});
    TNoteObject* corner = addNote("corner", {240, 240, 20, 20});

    // 2.65 x 1 inch, no stock picture: every object stays, those past the new edges come back in.
    chooseStock("Maker 1234 Plain Labels");
    w.Ui().ChangeFromTemplate->trigger();
    ASSERT_EQ(w.Layout().TemplateName, "Maker 1234 Plain Labels");
    EXPECT_EQ(w.LabelPanel()->size(), QSize(254, 96));
    EXPECT_EQ(w.LabelPanel()->Objects().size(), 4);
    EXPECT_EQ(inside->BoundsRect(), QRect(10, 10, 40, 20));
    // Horizontally, the left edge is clamped to width minus 20: 250 becomes 254 - 20 = 234.
    EXPECT_EQ(right->BoundsRect().topLeft(), QPoint(254 - 20, 30));
    // Vertically, the top is clamped to height minus 10: 200 becomes 96 - 10 = 86. Sizes stay as
    // they were.
    EXPECT_EQ(low->BoundsRect().topLeft(), QPoint(30, 96 - 10));
    // Both clamps apply at once: (240, 240) becomes (234, 86), and the 20 x 20 size is kept.
    EXPECT_EQ(corner->BoundsRect(), QRect(254 - 20, 96 - 10, 20, 20));
    EXPECT_FALSE(w.Ui().ShowArt->isEnabled());
    EXPECT_FALSE(w.Ui().ShowArt->isChecked());
    EXPECT_TRUE(w.LabelPanel()->Picture().isNull());
    EXPECT_EQ(w.FileName(), home("kept.SW"));
    EXPECT_TRUE(w.ChangesMade());

    // Back to a stock with a picture, after a user-defined layout switched the toggle off.
    enterSmallUserLayout();
    w.Ui().ChangeUserDefined->trigger();
    ASSERT_FALSE(w.Ui().ShowArt->isEnabled());
    chooseStock("Maker 5196 Diskette & Media");
    w.Ui().ChangeFromTemplate->trigger();
    // Choosing a stock with a picture turns the toggle back on and checks it, even though the user
    // layout had switched it off.
    EXPECT_TRUE(w.Ui().ShowArt->isEnabled());
    EXPECT_TRUE(w.Ui().ShowArt->isChecked());
    // The picture follows the 2.75 inch stock, so it is 264 x 264 again.
    EXPECT_EQ(w.LabelPanel()->Picture().size(), QSize(264, 264));
    EXPECT_EQ(w.LabelPanel()->Objects().size(), 4);
}

TEST_F(LayoutCommandsTest, CancellingALayoutDialogChangesNothing)
{
    TSWMainScreen& w = window();
    addNote("kept");
    const QByteArray before = designBytes();
    // No dialogRunner is set in this test, so the dialog ends unaccepted, and the question before
    // it gets the default No.
    w.Ui().NewUserDefined->trigger(); // the question answered No, the dialog cancelled
    w.Ui().ChangeFromTemplate->trigger();
    // dialogsRun lists each dialog class opened, in order, which proves both dialogs were shown
    // before anything could change.
    EXPECT_EQ(dialogsRun, QStringList({"TUserEditLabelLayout", "TSelectTemplate"}));
    EXPECT_EQ(designBytes(), before);
}

} // namespace
