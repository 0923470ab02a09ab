/*
 * Carries out the label-stock commands of the main window. The New and Change Label Layout items
 * each run either the template catalogue dialog or the user-defined layout dialog. On confirmation
 * the chosen layout becomes the window's working layout and the panel takes its size, then the art
 * toggle, the stock picture, the menu caption and the buttons are brought in line with it. A new
 * design also clears the panel, the file name and the history, while a change keeps the objects.
 * The default font command edits the panel's font for new objects and keeps it in the preferences.
 */
#include "LayoutCommands.h"

#include "DesignHistory.h"
#include "TSWMainScreen.h"
#include "document/StockArt.h"
#include "document/TSelectTemplate.h"
#include "document/TUserEditLabelLayout.h"
#include "platform/Arithmetic.h"
#include "platform/MessageService.h"
#include "surface/CommonDialogs.h"
#include "surface/TGStickwellPanel32.h"

#include <QAction>
#include <QToolButton>

namespace {
// Template name stored for a layout from the user-defined dialog; SetTemplateCaption recognises it
// to show "User Defined" instead.
const QString userDefined = QStringLiteral("USER DEFINED");

// Menu captions show an "&" of a name as itself.
QString menuText(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
} // namespace

void LayoutCommands::NewFromTemplateClick()
{
    newDesign(true);
}

void LayoutCommands::NewUserDefinedClick()
{
    newDesign(false);
}

void LayoutCommands::newDesign(bool fromTemplate)
{
    // A new design replaces the open one, so unsaved changes are offered for saving first.
    if (!w.CheckSaveNeeded()) return;
    // Read before the dialog, because both dialogs set the art toggle for the new layout; the
    // user's earlier choice is put back below when the new layout still allows art.
    const bool artWasDown = w.Ui().ShowArt->isChecked();
    if (!(fromTemplate ? GetLayoutFromTemplate(true) : GetUserDefinedLayout())) return;
    // A new design belongs to no file.
    w.SetFileName(QString());
    // The panel is cleared with the busy flag raised, and the flag is then restored to what it was
    // rather than simply lowered, so a caller that was already busy stays busy.
    const bool wasBusy = w.Busy();
    w.SetBusy(true);
    w.LabelPanel()->ClearObjects();
    w.SetBusy(wasBusy);
    SetArtButton();
    if (artWasDown && w.Ui().ShowArt->isEnabled()) {
        w.Ui().ShowArt->setChecked(true);
        DoDrawArt();
    }
    SetTemplateCaption();
    // GetLayoutFromTemplate(true) leaves the changed flag alone, so it is raised here for both
    // kinds of new design.
    w.SetChangesMade(true);
    w.History().Reset(false);
    w.SetButtons();
}

void LayoutCommands::ChangeFromTemplateClick()
{
    changeLayout(true);
}

void LayoutCommands::ChangeUserDefinedClick()
{
    changeLayout(false);
}

void LayoutCommands::changeLayout(bool fromTemplate)
{
    const bool artWasDown = w.Ui().ShowArt->isChecked();
    if (!(fromTemplate ? GetLayoutFromTemplate(false) : GetUserDefinedLayout())) return;
    // The objects are kept; KeepObjectsInside is applied to them against the new label size.
    w.LabelPanel()->KeepObjectsInside();
    SetArtButton();
    if (artWasDown && w.Ui().ShowArt->isEnabled()) {
        w.Ui().ShowArt->setChecked(true);
        DoDrawArt();
    }
    SetTemplateCaption();
    w.SetButtons();
}

bool LayoutCommands::GetLayoutFromTemplate(bool isNew)
{
    WorkingLayout& layout = w.Layout();
    // The dialog opens on the current template, printer type, category and paper code, and is also
    // given isNew.
    TSelectTemplate dialog(&w);
    dialog.setCurrentLayout(layout.TemplateName, layout.PrinterType, layout.Category, layout.PaperCode,
                            isNew);
    if (w.RunDialog(dialog) != QDialog::Accepted) return false;
    layout.take(dialog.chosenLayout());
    w.SetLabelSizeFromInches(layout.ShapeCode, layout.LabelHeight, layout.LabelWidth);
    // Art is offered, and pressed, exactly when the chosen layout names a picture.
    w.Ui().ShowArt->setEnabled(!layout.ArtName.isEmpty());
    w.Ui().ShowArt->setChecked(w.Ui().ShowArt->isEnabled());
    DoDrawArt();
    // For a new design the caller raises the changed flag itself.
    if (!isNew) w.SetChangesMade(true);
    return true;
}

bool LayoutCommands::GetUserDefinedLayout()
{
    // Preferences are loaded first so the dialog opens in the unit last chosen.
    w.LoadPreferences();
    WorkingLayout& layout = w.Layout();
    TUserEditLabelLayout dialog(&w);
    dialog.setWindowTitle(QStringLiteral("User Defined Label Layout"));
    dialog.setUseMillimetres(w.Prefs().UseMM);
    dialog.setLayout(layout.record());
    const bool ok = w.RunDialog(dialog) == QDialog::Accepted;
    if (ok) {
        LabelLayout edited = dialog.layout();
        // A user-defined layout carries no template data, no stock art and no half offsets,
        // whatever the dialog returned.
        edited.TemplateName = userDefined;
        edited.PrinterType.clear();
        edited.Category.clear();
        edited.ArtName.clear();
        edited.RightHalfOffset = 0;
        edited.LowerHalfOffset = 0;
        layout.take(edited);
        w.SetLabelSizeFromInches(layout.ShapeCode, layout.LabelHeight, layout.LabelWidth);
        w.Ui().ShowArt->setChecked(false);
        w.Ui().ShowArt->setEnabled(false);
        DoDrawArt();
        w.SetChangesMade(true);
    }
    // The unit choice is kept and saved even when the dialog was cancelled.
    w.Prefs().UseMM = dialog.useMillimetres();
    w.SavePreferences();
    return ok;
}

void LayoutCommands::SetTemplateCaption()
{
    const QString name = w.Layout().TemplateName;
    // For example, a template named "A&B" gives "Change Label Layout    (A&&B)", which the menu
    // shows as A&B.
    const QString shown = name == userDefined ? QStringLiteral("User Defined") : menuText(name);
    w.Ui().ChangeLayout->setText(QStringLiteral("Change Label Layout    (") + shown + QStringLiteral(")"));
}

void LayoutCommands::SetArtButton()
{
    w.Ui().ShowArt->setEnabled(!w.Layout().ArtName.isEmpty());
}

void LayoutCommands::DoDrawArt()
{
    TGStickwellPanel32* panel = w.LabelPanel();
    const QString& art = w.Layout().ArtName;
    if (w.Ui().ShowArt->isChecked() && !art.isEmpty()) {
        // The picture is made for the panel at zoom 1; the panel stretches it to its zoom.
        const float zoom = panel->Zoom() > 0 ? panel->Zoom() : 1.0f;
        // The picture size is the panel size divided by its zoom: a 400 × 300 panel at zoom 2
        // gives 200 × 150. A zoom of 0 or less counts as 1.
        const QSize size(sw::trunc(panel->width() / double(zoom)), sw::trunc(panel->height() / double(zoom)));
        // The lambda holds its own copy of the art name and renders the picture again for a given
        // device-pixel size.
        panel->SetPicture(StockArt::renderSilver(art, size),
                          [art](QSize devicePixels) { return StockArt::renderSilver(art, devicePixels); });
    } else {
        panel->SetPicture(QImage());
    }
    panel->update();
}

void LayoutCommands::DefaultFontClick()
{
    TGStickwellPanel32* panel = w.LabelPanel();
    // A cancelled font dialog leaves the font as it was; the caption, the saved preferences and
    // the note follow in either case.
    if (const auto chosen = sw::chooseFont(panel->PanelFont())) panel->SetPanelFont(*chosen);
    SetDefaultFontCaption();
    w.SavePreferences();
    sw::messages().information(DefaultFontNote());
}

QString LayoutCommands::DefaultFontNote()
{
    return QStringLiteral(
        "Note: the default font is used for NEW objects only.\rTo change the font of an existing "
        "object, click it\rwith the RIGHT MOUSE BUTTON and select FONT");
}

void LayoutCommands::SetDefaultFontCaption()
{
    const StoredFont& font = w.LabelPanel()->PanelFont();
    // For example, a bold 12 pt Arial gives "Default Font: Arial, 12 pt , bold".
    QString caption = QStringLiteral("Default Font: ") + menuText(font.Name) + QStringLiteral(", ") +
                      QString::number(font.pointSize()) + QStringLiteral(" pt ");
    if (font.Style & fsBold) caption += QStringLiteral(", bold");
    if (font.Style & fsItalic) caption += QStringLiteral(", italic");
    w.Ui().DefaultFont->setText(caption);
}
