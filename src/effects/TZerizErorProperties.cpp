/*
 * Edits a private sample special-effect text: every control writes straight into the sample
 * through its setter, and sampleChanged then repaints the sample view. FormActivate runs on each
 * show and copies the sample's values back into the controls with their signals blocked, so
 * showing a value is not taken as an edit. Caption edits only set a flag, and a repeating timer
 * refits the sample to its text at most once per interval. LastUsedImage keeps the last texture so
 * it can come back when another surface discarded it. The symbol selector, the font dialog and the
 * texture picker each pass their result into the sample and refit it.
 */
#include "TZerizErorProperties.h"

#include "BuiltInTexture.h"
#include "DialogParts.h"
#include "SampleObjectView.h"
#include "TGZerizEror.h"
#include "TZerizErorBrushImageBrowser.h"
#include "TZerizErorGetSymbol.h"
#include "platform/CentreOver.h"
#include "platform/ModalRunner.h"
#include "surface/ColorCombo.h"
#include "surface/CommonDialogs.h"
#include "surface/DialogButtons.h"
#include "surface/InsertFieldButton.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace dialogparts;

namespace {

// Where the texture picker opens when no texture file is known: the shipped textures, else a
// "Textures" folder beside the program, else the program's folder.
QString textureStartFolder()
{
    // The shipped folder is used only when it exists on disk.
    const QString shipped = TextureBrowser::TextureFolder();
    if (QDir(shipped).exists()) return shipped;
    const QDir program(QCoreApplication::applicationDirPath());
    // Looks for "Textures" relative to the program's folder.
    if (program.exists(QStringLiteral("Textures"))) return program.filePath(QStringLiteral("Textures"));
    return program.path();
}

} // namespace

TZerizErorProperties::TZerizErorProperties(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("ZerizEror Properties"));
    // Arial 8 applies to the dialog and to every child that sets no font of its own.
    setFont(QFont(QStringLiteral("Arial"), 8));
    Sample = new TGZerizEror(this);
    // A starting size only; FitToText later sizes the sample around its caption.
    Sample->SetBounds(0, 0, 100, 100);
    // Lets the Texture surface show a texture even before any file was loaded.
    LastUsedImage = SurfaceTexture::fromImage(builtInTexture());

    auto* grid = new QGridLayout;
    // The text row runs across the top. The surface group spans two rows on the left, with shadow
    // and outline stacked on the right, and the sample takes the bottom row along with any extra
    // height.
    grid->addWidget(buildTextGroup(), 0, 0, 1, 2);
    grid->addWidget(buildSurfaceGroup(), 1, 0, 2, 1);
    grid->addWidget(buildShadowGroup(), 1, 1);
    grid->addWidget(buildOutlineGroup(), 2, 1);
    grid->addWidget(buildSampleBox(), 3, 0, 1, 2);
    grid->setRowStretch(3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addWidget(addDialogButtons(*this, 40014));
    resize(582, 423);
    // Runs after every build step, because the connections use the widget pointers the build
    // functions set.
    connectControls();
    // Shows only the panel for the sample's starting surface, the gradient.
    SetVisiblePanels();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(RefitMilliseconds);
    connect(Timer1, &QTimer::timeout, this, &TZerizErorProperties::Timer1Timer);
    // The timer runs for the dialog's whole life. Timer1Timer stops and restarts it on each tick.
    Timer1->start();
    CaptionText->setFocus();
    sw::centreOver(*this, parent ? parent->window() : nullptr);
}

TZerizErorProperties::~TZerizErorProperties() = default;

QWidget* TZerizErorProperties::buildTextGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Text"));
    CaptionText = named(new QLineEdit, "CaptionText");
    Fontbutton = named(new QPushButton(QStringLiteral("Select Font")), "Fontbutton");
    SelectSymbolbutton = named(new QPushButton(QStringLiteral("Select Symbol")), "SelectSymbolbutton");
    const FontSizeArrows arrows = fontSizeArrows(group);
    RapidChangeFontSize = arrows.widget;
    FontSizeUp = arrows.up;
    FontSizeDown = arrows.down;
    // With auto-default off, Enter in the caption reaches the dialog's default button rather than
    // a focused one of these.
    for (QPushButton* b : {Fontbutton, SelectSymbolbutton})
        b->setAutoDefault(false);
    auto* row = new QHBoxLayout(group);
    row->addWidget(CaptionText, 1);
    row->addWidget(new InsertFieldButton(InsertFieldButton::into(CaptionText), group));
    row->addWidget(Fontbutton);
    row->addWidget(RapidChangeFontSize);
    row->addWidget(SelectSymbolbutton);
    return group;
}

QWidget* TZerizErorProperties::buildSurfaceGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Surface"));
    // A list rather than a combo; its rows follow TSurfaceType's order, so a row number is the
    // surface value.
    SurfaceTypeCombo = named(new QListWidget, "SurfaceTypeCombo");
    SurfaceTypeCombo->addItems({"Normal", "Transparent", "Texture", "Gradient Fill"});
    // Fixed at exactly four rows plus the top and bottom frame, so every surface shows without
    // scrolling.
    SurfaceTypeCombo->setFixedHeight(SurfaceTypeCombo->sizeHintForRow(0) * 4 +
                                     2 * SurfaceTypeCombo->frameWidth());
    FontColorButton = colorBox("FontColorButton");
    // Entries follow TFillDirection's order, since the index is cast straight to that enum.
    FillDirectionCombo = list("FillDirectionCombo", {"Up", "Down", "Left", "Right"});
    GradientFromcolorButton = colorBox("GradientFromcolorButton");
    GradientToColorButton = colorBox("GradientToColorButton");
    LoadImageButton = named(new QPushButton(QStringLiteral("Load Texture")), "LoadImageButton");
    LoadImageButton->setAutoDefault(false);
    FontcolorPanel = panel("FontcolorPanel", {{"Font Color", FontColorButton}});
    FillPanel = panel("FillPanel", {{"Fill Direction", FillDirectionCombo},
                                    {"From Color", GradientFromcolorButton},
                                    {"To Color", GradientToColorButton}});
    ImagePanel = panel("ImagePanel", {{"", LoadImageButton}});
    auto* column = new QVBoxLayout(group);
    column->addWidget(SurfaceTypeCombo);
    // SetVisiblePanels shows at most one of these three; Transparent shows none of them.
    column->addWidget(sharedPlace({FontcolorPanel, FillPanel, ImagePanel}));
    column->addStretch(1);
    return group;
}

QWidget* TZerizErorProperties::buildShadowGroup()
{
    ShadowColorButton = colorBox("ShadowColorButton");
    ShadowOrientationCombo =
        list("ShadowOrientationCombo", {"None", "Right", "Left", "Down and Right", "Down and Left", "Down"});
    ShadowDepthSpinner = spinner("ShadowDepthSpinner", 0, 10, 1, 0);
    return formGroup(QStringLiteral("Shadow"), {{"Shadow Color", ShadowColorButton},
                                                {"Shadow Orientation", ShadowOrientationCombo},
                                                {"Shadow Depth", ShadowDepthSpinner}});
}

QWidget* TZerizErorProperties::buildOutlineGroup()
{
    OutlineColorButton = colorBox("OutlineColorButton");
    OutlineStyleCombo = list("OutlineStyleCombo", outlineStyles());
    OutLineWidthSpinner = spinner("OutLineWidthSpinner", 0, 10, 1, 0);
    return formGroup(QStringLiteral("Outline"), {{"Outline Color", OutlineColorButton},
                                                 {"OutLine Style", OutlineStyleCombo},
                                                 {"Outline Width", OutLineWidthSpinner}});
}

QWidget* TZerizErorProperties::buildSampleBox()
{
    SampleView = new SampleObjectView(*Sample);
    SampleView->setObjectName(QStringLiteral("SampleView"));
    Panel1 = named(new QScrollArea, "Panel1");
    Panel1->setBackgroundRole(QPalette::Base);
    Panel1->setFrameShape(QFrame::Box);
    Panel1->setWidget(SampleView);
    Panel1->setMinimumHeight(110);
    return Panel1;
}

void TZerizErorProperties::connectControls()
{
    using S = TGZerizEror;
    const auto changed = [this] { sampleChanged(); };
    // Each helper passes a control's new value to its setter, then calls sampleChanged to repaint.
    const auto onIndex = [&](QComboBox* combo, auto apply) {
        dialogparts::onIndex(this, combo, apply, changed);
    };
    const auto onValue = [&](QSpinBox* box, auto apply) { dialogparts::onValue(this, box, apply, changed); };
    const auto onColor = [&](ColorCombo* combo, auto apply) {
        dialogparts::onColor(this, combo, apply, changed);
    };
    // The caption is connected separately, because its refit is put off to the timer.
    connect(CaptionText, &QLineEdit::textChanged, this, &TZerizErorProperties::captionEdited);
    connect(SurfaceTypeCombo, &QListWidget::currentRowChanged, this,
            &TZerizErorProperties::SurfaceTypeComboClick);
    // The font colour is part of the font, so the whole font is copied, recoloured and set back.
    onColor(FontColorButton, [this](TColor c) {
        StoredFont f = Sample->Font();
        f.Color = c;
        Sample->SetFont(f);
    });
    onIndex(FillDirectionCombo, [this](int i) { Sample->SetFillDirection(S::TFillDirection(i)); });
    onColor(GradientFromcolorButton, [this](TColor c) { Sample->SetGradientFromColor(c); });
    onColor(GradientToColorButton, [this](TColor c) { Sample->SetGradientToColor(c); });
    connect(LoadImageButton, &QPushButton::clicked, this, &TZerizErorProperties::LoadImageButtonClick);
    onColor(ShadowColorButton, [this](TColor c) { Sample->SetShadowcolor(c); });
    onIndex(ShadowOrientationCombo,
            [this](int i) { Sample->SetShadowOrientation(S::TShadowOrientation(i)); });
    onValue(ShadowDepthSpinner, [this](int v) { Sample->SetShadowDepth(v); });
    onColor(OutlineColorButton, [this](TColor c) { Sample->SetOutlineColor(c); });
    // The index is cast to TPenStyle, so the list must follow that enum's order.
    onIndex(OutlineStyleCombo, [this](int i) { Sample->SetOutlineStyle(TPenStyle(i)); });
    onValue(OutLineWidthSpinner, [this](int v) { Sample->SetOutlineWidth(v); });
    connect(Fontbutton, &QPushButton::clicked, this, &TZerizErorProperties::FontbuttonClick);
    connect(FontSizeUp, &QToolButton::clicked, this, &TZerizErorProperties::FontSizeUpClick);
    connect(FontSizeDown, &QToolButton::clicked, this, &TZerizErorProperties::FontSizeDownClick);
    connect(SelectSymbolbutton, &QPushButton::clicked, this, &TZerizErorProperties::SelectSymbolbuttonClick);
}

void TZerizErorProperties::sampleChanged()
{
    // A surface may have changed the outline: the list shows what the sample took.
    const QSignalBlocker block(OutlineStyleCombo);
    // Styles past psClear have no entry in the list, so the list then shows no selection (-1).
    OutlineStyleCombo->setCurrentIndex(Sample->OutlineStyle() <= psClear ? int(Sample->OutlineStyle()) : -1);
    SampleView->refresh();
}

void TZerizErorProperties::showCaptionFace()
{
    QFont face = CaptionText->font();
    // Only the family changes, so the caption keeps the dialog's size while it shows the sample's
    // typeface, such as a symbol font's glyphs.
    face.setFamily(Sample->Font().Name);
    CaptionText->setFont(face);
}

void TZerizErorProperties::captionEdited(const QString& text)
{
    Sample->SetCaption(text);
    // Refitting is left to Timer1Timer, so a caption typed key by key is refit at most once per
    // interval.
    CaptionChanged = true;
    sampleChanged();
}

void TZerizErorProperties::Timer1Timer()
{
    // Because it restarts at the end, the next check comes one full interval after this one's
    // work.
    Timer1->stop();
    if (CaptionChanged) {
        // FitToText's result is not used; the sample is repainted either way.
        Sample->FitToText();
        CaptionChanged = false;
        sampleChanged();
    }
    Timer1->start();
}

void TZerizErorProperties::SurfaceTypeComboClick(int index)
{
    // With no current row the index is -1, which has no surface.
    if (index < 0) return;
    Sample->SetSurfaceType(TGZerizEror::TSurfaceType(index));
    // The texture comes back after another surface discarded it.
    if (index == TGZerizEror::stBrushImage) Sample->SetImage(LastUsedImage);
    // Refits at once rather than waiting for the timer.
    Sample->FitToText();
    SetVisiblePanels();
    sampleChanged();
}

void TZerizErorProperties::SetVisiblePanels()
{
    // Each surface shows its own panel at most; stBrushTransparent matches none of these tests.
    FillPanel->setVisible(Sample->SurfaceType() == TGZerizEror::stGradientFill);
    ImagePanel->setVisible(Sample->SurfaceType() == TGZerizEror::stBrushImage);
    FontcolorPanel->setVisible(Sample->SurfaceType() == TGZerizEror::stNormal);
}

void TZerizErorProperties::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TZerizErorProperties::FormActivate()
{
    {
        // Lists only show the sample's values; setting them is no choice.
        const QSignalBlocker a(SurfaceTypeCombo), b(FillDirectionCombo), c(ShadowOrientationCombo),
            d(OutlineStyleCombo), e(CaptionText);
        // Row numbers equal the TSurfaceType values.
        SurfaceTypeCombo->setCurrentRow(Sample->SurfaceType());
        FillDirectionCombo->setCurrentIndex(Sample->FillDirection());
        ShadowOrientationCombo->setCurrentIndex(Sample->ShadowOrientation());
        OutlineStyleCombo->setCurrentIndex(Sample->OutlineStyle() <= psClear ? int(Sample->OutlineStyle())
                                                                             : -1);
        // With CaptionText blocked, filling it neither sets the caption again nor flags a refit.
        CaptionText->setText(Sample->Caption());
    }
    FontColorButton->setColor(Sample->Font().Color);
    GradientFromcolorButton->setColor(Sample->GradientFromColor());
    GradientToColorButton->setColor(Sample->GradientToColor());
    ShadowColorButton->setColor(Sample->Shadowcolor());
    OutlineColorButton->setColor(Sample->OutlineColor());
    {
        // The spin boxes keep to their range; what they show is not a change of the sample.
        const QSignalBlocker a(ShadowDepthSpinner), b(OutLineWidthSpinner);
        ShadowDepthSpinner->setValue(Sample->ShadowDepth());
        OutLineWidthSpinner->setValue(Sample->OutlineWidth());
    }
    SetVisiblePanels();
    // Only a texture with width is kept, so an empty sample texture leaves the built-in or earlier
    // texture in LastUsedImage.
    if (Sample->Image().size().width() > 0) LastUsedImage = Sample->Image();
    showCaptionFace();
    sampleChanged();
}

void TZerizErorProperties::FontbuttonClick()
{
    // A cancelled font dialog returns no font and changes nothing.
    if (const auto chosen = sw::chooseFont(Sample->Font(), true)) {
        Sample->SetObjectFont(*chosen);
        Sample->FitToText();
        showCaptionFace();
        sampleChanged();
    }
}

// Every font-size change ends here: the new size goes to the sample, which is then refit and
// repainted.
void TZerizErorProperties::setFontPoints(int points)
{
    StoredFont f = Sample->Font();
    f.setPointSize(points);
    Sample->SetObjectFont(f);
    Sample->FitToText();
    sampleChanged();
}

void TZerizErorProperties::FontSizeUpClick()
{
    // When steppedFontSize gives no size, the click does nothing.
    if (const auto points = steppedFontSize(Sample->Font().pointSize(), true)) setFontPoints(*points);
}

void TZerizErorProperties::FontSizeDownClick()
{
    if (const auto points = steppedFontSize(Sample->Font().pointSize(), false)) setFontPoints(*points);
}

void TZerizErorProperties::SelectSymbolbuttonClick()
{
    TZerizErorGetSymbol selector(this);
    // With no symbol font, the selector has already shown its message and is not run.
    if (!selector.NoSymbolFonts() && sw::runModal(selector) == QDialog::Accepted) {
        // Not blocked: setText goes through captionEdited, which sets the caption and flags a
        // refit. The flag is cleared below, because FitToText runs here.
        CaptionText->setText(selector.ChosenCharacter());
        StoredFont f = Sample->Font();
        // When no font name came back, the sample keeps its current font.
        if (!selector.ChosenFont().isEmpty()) f.Name = selector.ChosenFont();
        Sample->SetObjectFont(f);
        Sample->FitToText();
        CaptionChanged = false;
        showCaptionFace();
        sampleChanged();
    }
}

void TZerizErorProperties::LoadImageButtonClick()
{
    TZerizErorBrushImageBrowser picker(this);
    picker.StartAt(LastTextureFile, textureStartFolder());
    // Read before the copy, since CopyTextFrom takes the sample's surfaces, texture included.
    const SurfaceTexture tried = picker.ZerizErorExample->Image();
    picker.ZerizErorExample->CopyTextFrom(*Sample);
    // The example wears the texture of the file it opened on, else the sample's.
    if (!tried.isEmpty()) picker.ZerizErorExample->SetImage(tried);
    picker.ZerizErorExample->FitToText();
    picker.ExampleChanged();
    sw::centreOver(picker, window());
    if (sw::runModal(picker) == QDialog::Accepted) {
        // Set even when empty, so the picker can clear the texture, while LastUsedImage keeps only
        // a non-empty texture.
        Sample->SetImage(picker.ZerizErorExample->Image());
        if (!picker.ZerizErorExample->Image().isEmpty()) LastUsedImage = picker.ZerizErorExample->Image();
        // Becomes the start file of the next picker.
        LastTextureFile = picker.SelectedFile();
    }
    // The refit and repaint run whether the picker closed with Ok or not.
    Sample->FitToText();
    sampleChanged();
}

void TZerizErorProperties::accept()
{
    // The dialog stays open unless textEntered accepts the caption field.
    if (textEntered(*CaptionText)) QDialog::accept();
}
