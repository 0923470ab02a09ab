// The font dialog: a family that fontconfig substitutes is shown as the face that draws it, so
// its styles are offered, and the family the user picked is what is kept.
#include "surface/CommonDialogs.h"
#include "platform/ModalRunner.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <gtest/gtest.h>

namespace {

struct FontDialogCase {
    const char* what;
    const char* stored;
    const char* shown; // the family the dialog opens on
    const char* pick;  // the family chosen, or nothing to keep the one shown
    bool bold;
    const char* kept; // the family stored afterwards
};

} // namespace

TEST(FontDialog, OpensOnTheInstalledFaceAndKeepsTheUsersFamily)
{
    const FontDialogCase cases[] = {
        {"Arial, made bold", "Arial", "Liberation Sans", nullptr, true, "Arial"},
        {"Times New Roman, kept", "Times New Roman", "Liberation Serif", nullptr, false, "Times New Roman"},
        {"Arial, another family chosen", "Arial", "Liberation Sans", "Liberation Mono", false,
         "Liberation Mono"},
    };
    for (const FontDialogCase& c : cases) {
        QString shownFamily;
        QStringList styles;
        sw::setModalRunner([&](QDialog& d) {
            auto& dialog = dynamic_cast<QFontDialog&>(d);
            shownFamily = dialog.currentFont().family();
            styles = QFontDatabase::styles(shownFamily);
            QFont f = dialog.currentFont();
            if (c.pick) f.setFamily(QString::fromLatin1(c.pick));
            f.setStyleName({}); // as the user picks from the style list
            f.setBold(c.bold);
            dialog.setCurrentFont(f);
            dialog.accept();
            return dialog.result();
        });
        StoredFont initial;
        initial.Name = QString::fromLatin1(c.stored);
        initial.setPointSize(12);
        const auto chosen = sw::chooseFont(initial);
        sw::setModalRunner({});
        ASSERT_TRUE(chosen.has_value()) << c.what;
        EXPECT_EQ(shownFamily, c.shown) << c.what;
        EXPECT_TRUE(styles.contains("Bold")) << c.what;
        EXPECT_EQ(chosen->Name, c.kept) << c.what;
        EXPECT_EQ(bool(chosen->Style & fsBold), c.bold) << c.what;
        EXPECT_EQ(chosen->pointSize(), 12) << c.what;
    }
}

TEST(FontDialog, AnUprightFontAcceptedAsItIsStaysUpright)
{
    // Faces whose upright style has its own name ("Book" for DejaVu Sans, which stands in for the
    // symbol fonts) must not open on a slanted style.
    for (const char* family : {"Arial", "DejaVu Sans", "WingDings"}) {
        sw::setModalRunner([](QDialog& d) {
            d.accept();
            return d.result();
        });
        StoredFont initial;
        initial.Name = QString::fromLatin1(family);
        initial.setPointSize(20);
        const auto chosen = sw::chooseFont(initial);
        sw::setModalRunner({});
        ASSERT_TRUE(chosen.has_value()) << family;
        EXPECT_EQ(chosen->Style, 0u) << family;
        EXPECT_EQ(chosen->Name, family) << family;
        EXPECT_EQ(chosen->pointSize(), 20) << family;
    }
}
