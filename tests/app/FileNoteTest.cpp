// The note on saving a design the Windows program cannot open: shown after the first save of a
// design with a barcode to a file, not again for that file, and never again once its box is ticked
// (kept in SW.INI).
#include "AppFixture.h"
#include "app/FileCommands.h"
#include "objects/TGBarcode.h"
#include "platform/IniFile.h"
#include "surface/TGStickwellPanel32.h"

#include <QCheckBox>

namespace {

using FileNoteTest = AppFixture;

TEST_F(FileNoteTest, TheFirstSaveOfADesignWithABarcodeNotesItOnceAndTheBoxEndsIt)
{
    TSWMainScreen& w = window();
    int notes = 0;
    bool tick = false;
    dialogRunner = [&](QDialog& d) {
        if (d.objectName() != QLatin1String("FileNoteBox")) return int(QDialog::Rejected);
        ++notes;
        if (auto* box = d.findChild<QCheckBox*>(QStringLiteral("DontShowAgainBox"))) box->setChecked(tick);
        return int(QDialog::Accepted);
    };
    // Without a barcode nothing is said.
    addNote(QStringLiteral("plain"));
    fileAnswers = {home(QStringLiteral("plain.SW"))};
    ASSERT_TRUE(w.Files().SaveAsClick());
    EXPECT_EQ(notes, 0);

    auto* code = new TGBarcode;
    code->Loaded();
    w.LabelPanel()->AddObject(code, QRect(10, 40, 160, 60));
    fileAnswers = {home(QStringLiteral("a.SW"))};
    ASSERT_TRUE(w.Files().SaveAsClick());
    EXPECT_EQ(notes, 1);
    w.Files().SaveClick();
    EXPECT_EQ(notes, 1);

    tick = true;
    fileAnswers = {home(QStringLiteral("b.SW"))};
    ASSERT_TRUE(w.Files().SaveAsClick());
    EXPECT_EQ(notes, 2);
    EXPECT_FALSE(sw::IniFile(home(QStringLiteral("SW.INI"))).readBool("Misc", "Show File Note", true));
    fileAnswers = {home(QStringLiteral("c.SW"))};
    ASSERT_TRUE(w.Files().SaveAsClick());
    EXPECT_EQ(notes, 2);
}

} // namespace
