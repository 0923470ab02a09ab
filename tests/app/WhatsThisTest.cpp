// Every window the program opens has a what's-this note for each control a user can work.
#include "AppFixture.h"
#include "app/TAboutBox.h"
#include "app/TConfigurationInfo.h"
#include "app/TPrintFineTune.h"
#include "document/TSelectTemplate.h"
#include "document/TUserEditLabelLayout.h"
#include "effects/TCircleTextProperties.h"
#include "effects/TDevezIvoziProperties.h"
#include "effects/TGBrushImageBrowser.h"
#include "effects/TZerizErorBrushImageBrowser.h"
#include "effects/TZerizErorGetSymbol.h"
#include "effects/TZerizErorProperties.h"
#include "help/HelpWindow.h"
#include "help/TAssistantPip.h"
#include "help/TAssistantPipForm.h"
#include "help/TODSHelp.h"
#include "help/WindowNotes.h"
#include "objects/TBarcodeProperties.h"
#include "objects/TGBaseLabel.h"
#include "objects/TGFont3DEffects.h"
#include "objects/TGImageBrowser.h"
#include "objects/TGetCounter.h"
#include "objects/TGetLabelText.h"
#include "objects/TGetSymbol.h"
#include "objects/TMultiLineTextEditor.h"
#include "objects/TRichTextLabelEditor.h"
#include "printing/TLabelPrintPrep.h"
#include "printing/TLabelPrinter.h"
#include "printing/TPreviewForm.h"
#include "surface/TGBasePanel.h"
#include "surface/TGStickwellPanel32.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <set>

namespace {

using WindowMaker = std::function<std::unique_ptr<QWidget>(TSWMainScreen&, TGBaseLabel&)>;

// Returns a maker that ignores the screen and label and builds a new Window each time. It uses
// copies of `args` captured by value, so the arguments outlive this call.
template <class Window, class... Args> WindowMaker make(Args... args)
{
    return [=](TSWMainScreen&, TGBaseLabel&) { return std::unique_ptr<QWidget>(new Window(args...)); };
}

// Every window of the program, made as the program makes it.
const std::map<QString, WindowMaker>& programWindows()
{
    // Built once on first use. Each key must be the class name of what its maker builds, and the
    // second test also uses the keys as the list of known window classes.
    static const std::map<QString, WindowMaker> windows = {
        {"TAboutBox", make<TAboutBox>()},
        {"TPrintFineTune", make<TPrintFineTune>(sw::PrinterNudges{})},
        {"TConfigurationInfo", make<TConfigurationInfo>()},
        {"TSelectTemplate", make<TSelectTemplate>()},
        {"TUserEditLabelLayout", make<TUserEditLabelLayout>()},
        {"TGetLabelText", make<TGetLabelText>(QStringLiteral("Text"))},
        {"TGetCounter", make<TGetCounter>()},
        {"TGetSymbol", make<TGetSymbol>(StoredFont{})},
        {"TMultiLineTextEditor", make<TMultiLineTextEditor>(QStringList{"One", "Two"}, QFont())},
        {"TGImageBrowser", make<TGImageBrowser>()},
        {"TBarcodeProperties", make<TBarcodeProperties>()},
        {"TRichTextLabelEditor",
         [](TSWMainScreen&, TGBaseLabel&) {
             // The editor is given a short rich-text document, a box size and a scale, so it opens
             // with content as it does for a real label.
             return std::unique_ptr<QWidget>(
                 new TRichTextLabelEditor(QByteArray("{\\rtf1 Hello}"), QSize(190, 33), 1.0f, std::nullopt));
         }},
        {"TCircleTextProperties", make<TCircleTextProperties>()},
        {"TDevezIvoziProperties", make<TDevezIvoziProperties>()},
        {"TGBrushImageBrowser", make<TGBrushImageBrowser>()},
        {"TZerizErorProperties", make<TZerizErorProperties>()},
        {"TZerizErorGetSymbol", make<TZerizErorGetSymbol>()},
        {"TZerizErorBrushImageBrowser", make<TZerizErorBrushImageBrowser>()},
        {"TLabelPrintPrep", make<TLabelPrintPrep>()},
        {"TPreviewForm", make<TPreviewForm>()},
        {"HelpWindow", make<HelpWindow>()},
        {"TGFont3DEffects",
         [](TSWMainScreen&, TGBaseLabel& label) {
             // TGFont3DEffects works on a label, so this maker takes the test's TGBaseLabel
             // instead of ignoring it.
             return std::unique_ptr<QWidget>(new TGFont3DEffects(label));
         }},
        {"TLabelPrinter",
         [](TSWMainScreen& w, TGBaseLabel&) {
             // TLabelPrinter is built from the main screen's own panel and layout record, so it
             // can only be made once the fixture's window exists.
             return std::unique_ptr<QWidget>(
                 new TLabelPrinter(*w.LabelPanel(), w.Layout().record(), sw::PrinterNudges{}, false));
         }},
        {"TAssistantPipForm",
         [](TSWMainScreen& w, TGBaseLabel&) { return std::unique_ptr<QWidget>(new TAssistantPipForm(&w)); }},
    };
    return windows;
}

// Controls a user works with; the parts Qt builds inside them (named "qt_...") answer for their
// control, and scroll bars belong to what they scroll.
bool takesInput(const QWidget* w)
{
    if (w->objectName().startsWith(QLatin1String("qt_"))) return false;
    const QWidget* parent = w->parentWidget();
    // A line edit inside a spin box or combo box is that control's editor, so only free-standing
    // line edits count as controls of their own.
    if (qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<const QAbstractSpinBox*>(parent) && !qobject_cast<const QComboBox*>(parent);
    // Sliders count but scroll bars do not. TGBasePanel counts because the user works directly on
    // the drawing surface.
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           (qobject_cast<const QAbstractSlider*>(w) && !qobject_cast<const QScrollBar*>(w)) ||
           qobject_cast<const TGBasePanel*>(w);
}

QStringList controlsWithoutNotes(QWidget& window)
{
    // The notes are attached before the walk so that EntryFor can answer for each child. A control
    // fails when it has no entry or when its note is only whitespace; it is listed as its class,
    // object name and `text` property.
    TODSHelp& help = WindowNotes::Attach(&window);
    QStringList missing;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // Hidden or disabled controls are skipped, which is why the caller shows each window
        // before checking it.
        if (!w->isVisible() || !w->isEnabled() || !takesInput(w)) continue;
        const HelpEntry* entry = help.EntryFor(w);
        if (!entry || HelpTextList::NoteText(*entry).trimmed().isEmpty())
            missing << QStringLiteral("%1 '%2' %3")
                           .arg(w->metaObject()->className(), w->objectName(),
                                w->property("text").toString());
    }
    return missing;
}

class WhatsThisNotes : public AppFixture {};

TEST_F(WhatsThisNotes, EveryControlOfEveryWindowHasANote)
{
    TSWMainScreen& w = window();
    TGBaseLabel label;
    QStringList missing;
    for (const QString& line : controlsWithoutNotes(w))
        missing << "TSWMainScreen: " + line;
    for (const auto& [name, maker] : programWindows()) {
        std::unique_ptr<QWidget> shown = maker(w, label);
        // This catches a maker filed under the wrong name, because its key would then also be
        // wrong in the source scan below.
        EXPECT_EQ(shown->metaObject()->className(), name);
        shown->show();
        for (const QString& line : controlsWithoutNotes(*shown))
            missing << name + ": " + line;
        // Each window is hidden and then destroyed before the next is made, so only one program
        // window is open at a time.
        shown->hide();
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join('\n').toStdString();
}

// A window class added to the program without a place above fails here, so it cannot go without notes.
TEST_F(WhatsThisNotes, TheWalkKnowsEveryWindowClassOfTheSources)
{
    // Capture 1 is the class name of any class declared as deriving publicly from QDialog,
    // QMainWindow or TextureBrowser.
    const QRegularExpression windowClass(
        QStringLiteral(R"(class\s+(\w+)\s*:\s*public\s+(QDialog|QMainWindow|TextureBrowser)\b)"));
    // TSWMainScreen is already checked in the first test through the fixture.
    std::set<QString> known = {"TSWMainScreen", "TextureBrowser"}; // the base picker is never shown alone
    for (const auto& [name, maker] : programWindows())
        known.insert(name);
    // STICKWELL_SOURCE_DIR is a string literal joined to "/src" at compile time. Every header
    // beneath that directory is scanned.
    for (QDirIterator it(QStringLiteral(STICKWELL_SOURCE_DIR "/src"), {"*.h"}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile header(it.next());
        ASSERT_TRUE(header.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(header.readAll());
        for (auto m = windowClass.globalMatch(text); m.hasNext();) {
            const QString name = m.next().captured(1);
            // A set's count is 0 or 1. Any window class with no maker above fails, and the message
            // names the header it was found in.
            EXPECT_TRUE(known.count(name)) << name.toStdString() << " in " << it.fileName().toStdString();
        }
    }
}

} // namespace
