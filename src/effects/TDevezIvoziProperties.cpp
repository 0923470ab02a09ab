/*
 * Builds the Super Shape properties dialog and keeps its controls and its own TDevezIvozi sample
 * in step. The dialog holds four groups of controls and a scrollable live view of the sample.
 * connectControls routes each control's change into one setter on the sample, and sampleChanged
 * then re-reads any value the sample may have refused and repaints the view. FormActivate copies
 * the sample back into the controls, with list signals blocked; it runs whenever the dialog is
 * shown and after the texture picker closes. SetVisiblePanels shows only the sub-panels that
 * belong to the current shape and surface, and LastUsedImage keeps a texture so that choosing
 * "Texture" again brings it back.
 */
#include "TDevezIvoziProperties.h"

#include "DialogParts.h"
#include "SampleObjectView.h"
#include "TDevezIvozi.h"
#include "TGBrushImageBrowser.h"
#include "platform/CentreOver.h"
#include "platform/ModalRunner.h"
#include "surface/ColorCombo.h"
#include "surface/DialogButtons.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace dialogparts;

TDevezIvoziProperties::TDevezIvoziProperties(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Super Shape Properties"));
    setFont(QFont(QStringLiteral("Arial"), 8));
    // The sample must exist before the build functions run, because buildSampleBox wraps it in a
    // view, and before SetVisiblePanels, which reads its shape and surface.
    Sample = new TDevezIvozi(this);
    // The sample's box is 96 x 96 pixels at (10, 10). The scroll area around its view is at least
    // 200 x 200.
    Sample->SetBounds(10, 10, 96, 96);

    // The grid has two rows and three columns. Shape and surface are stacked in column 0, shadow
    // and outline in column 1, and the sample spans both rows in column 2. Column 2 is the only
    // column that takes extra width.
    auto* grid = new QGridLayout;
    grid->addWidget(buildShapeGroup(), 0, 0);
    grid->addWidget(buildSurfaceGroup(), 1, 0);
    grid->addWidget(buildShadowGroup(), 0, 1);
    grid->addWidget(buildOutlineGroup(), 1, 1);
    grid->addWidget(buildSampleBox(), 0, 2, 2, 1);
    grid->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addWidget(addDialogButtons(*this, 40011));
    resize(592, 393);
    // Signals are wired only once every control exists. SetVisiblePanels then hides the panels
    // that don't match the sample's starting shape and surface.
    connectControls();
    SetVisiblePanels();
    // With no parent, a null window is passed to centreOver.
    sw::centreOver(*this, parent ? parent->window() : nullptr);
}

TDevezIvoziProperties::~TDevezIvoziProperties() = default;

QWidget* TDevezIvoziProperties::buildShapeGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Shape"));
    // The list's order is the shape ordinal. The chosen index is cast straight to TGPShapeType,
    // and FormActivate shows no selection (-1) for a shape beyond the nine listed.
    ShapeCombo =
        list("ShapeCombo", {"Rectangle", "Round Rectangle", "Ellipse                  ", "Diamond", "Star",
                            "Triangle Left", "Triangle Right", "Triangle Up", "Triangle Down"});
    // The user picks 5 to 20 points. The sample stores twice the number as vectors, so 5 points
    // become 10 vectors, and FormActivate halves the count back.
    PointsOnStar = spinner("PointsOnStar", 5, 20, 1, 5);
    PercentinVector = spinner("PercentinVector", 0, 90, 5, 0);
    RoundPercent = spinner("RoundPercent", 0, 90, 5, 0);
    StarPanel =
        panel("StarPanel", {{"Points On Star", PointsOnStar}, {"% of Inward Vector", PercentinVector}});
    RRPanel = panel("RRPanel", {{"Round Percentage", RoundPercent}});
    auto* column = new QVBoxLayout(group);
    column->addWidget(ShapeCombo);
    // The star panel and the round-rectangle panel share one place. SetVisiblePanels shows at most
    // one of them, and neither for the other shapes.
    column->addWidget(sharedPlace({StarPanel, RRPanel}));
    column->addStretch(1);
    return group;
}

QWidget* TDevezIvoziProperties::buildSurfaceGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Surface"));
    // The list's order is the TSurfaceType ordinal, which surfaceChosen casts from the index.
    SurfaceTypeCombo = list("SurfaceTypeCombo", {"Transparent", "Solid", "Texture", "Gradient Fill"});
    BackGroundColorCombo = colorBox("BackGroundColorCombo");
    FillDirectionCombo = list("FillDirectionCombo", {"Up", "Down", "Left", "Right"});
    // This is a second box for the same background colour, shown in the gradient panel as "From
    // Color". backColorChosen keeps both boxes showing one value.
    BackGroundColorCombo2 = colorBox("BackGroundColorCombo2");
    GradientToColorCombo = colorBox("GradientToColorCombo");
    LoadImageButton = named(new QPushButton(QStringLiteral("Load Texture")), "LoadImageButton");
    PatternPanel = panel("PatternPanel", {{"Background Color", BackGroundColorCombo}});
    FillPanel = panel("FillPanel", {{"Fill Direction", FillDirectionCombo},
                                    {"From Color", BackGroundColorCombo2},
                                    {"To Color", GradientToColorCombo}});
    // The texture panel holds only the button, under an empty label.
    ImagePanel = panel("ImagePanel", {{"", LoadImageButton}});
    auto* column = new QVBoxLayout(group);
    column->addWidget(SurfaceTypeCombo);
    column->addWidget(sharedPlace({PatternPanel, FillPanel, ImagePanel}));
    column->addStretch(1);
    return group;
}

QWidget* TDevezIvoziProperties::buildShadowGroup()
{
    ShadowColorCombo = colorBox("ShadowColorCombo");
    ShadowOrientationCombo =
        list("ShadowOrientationCombo", {"None", "Lower Right", "Upper Right", "Upper Left", "Lower Left"});
    ShadowDepthSpinner = spinner("ShadowDepthSpinner", 0, 10, 1, 0);
    return formGroup(QStringLiteral("Shadow"), {{"Shadow Color", ShadowColorCombo},
                                                {"Shadow Orientation", ShadowOrientationCombo},
                                                {"Shadow Depth", ShadowDepthSpinner}});
}

QWidget* TDevezIvoziProperties::buildOutlineGroup()
{
    OutlineColorCombo = colorBox("OutlineColorCombo");
    // The index is cast to TPenStyle. FormActivate and sampleChanged show -1 for any style past
    // psClear.
    OutlineStyleCombo = list("OutlineStyleCombo", outlineStyles());
    OutLineWidthSpinner = spinner("OutLineWidthSpinner", 0, 10, 1, 0);
    return formGroup(QStringLiteral("Outline"), {{"Outline Color", OutlineColorCombo},
                                                 {"Outline Style", OutlineStyleCombo},
                                                 {"Outline Width", OutLineWidthSpinner}});
}

QWidget* TDevezIvoziProperties::buildSampleBox()
{
    auto* group = new QGroupBox(QStringLiteral("Sample"));
    SampleView = new SampleObjectView(*Sample);
    SampleView->setObjectName(QStringLiteral("SampleView"));
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    scroll->setBackgroundRole(QPalette::Base);
    scroll->setWidget(SampleView);
    scroll->setMinimumSize(200, 200);
    auto* column = new QVBoxLayout(group);
    column->addWidget(scroll);
    return group;
}

void TDevezIvoziProperties::connectControls()
{
    using S = TDevezIvozi;
    // Every wiring helper gets the same follow-up: after the apply step, sampleChanged re-reads
    // the sample and repaints.
    const auto changed = [this] { sampleChanged(); };
    // These helpers capture by reference and are called only inside this function.
    const auto onIndex = [&](QComboBox* combo, auto apply) {
        dialogparts::onIndex(this, combo, apply, changed);
    };
    const auto onValue = [&](QSpinBox* box, auto apply) { dialogparts::onValue(this, box, apply, changed); };
    const auto onColor = [&](ColorCombo* combo, auto apply) {
        dialogparts::onColor(this, combo, apply, changed);
    };
    // A new shape also changes which of the star and round-rectangle panels shows.
    onIndex(ShapeCombo, [this](int i) {
        Sample->SetShape(S::TGPShapeType(i));
        SetVisiblePanels();
    });
    // The vector count is twice the points, so 7 points give 14 vectors.
    onValue(PointsOnStar, [this](int v) { Sample->SetVectors(v * 2); });
    onValue(PercentinVector, [this](int v) { Sample->SetInVectorPercent(v); });
    onValue(RoundPercent, [this](int v) { Sample->SetRoundPerc(v); });
    onIndex(SurfaceTypeCombo, [this](int i) { surfaceChosen(i); });
    // Both background boxes go to backColorChosen rather than through onColor, because a choice in
    // either must also show in the other.
    connect(BackGroundColorCombo, &ColorCombo::colorChosen, this, &TDevezIvoziProperties::backColorChosen);
    connect(BackGroundColorCombo2, &ColorCombo::colorChosen, this, &TDevezIvoziProperties::backColorChosen);
    onIndex(FillDirectionCombo, [this](int i) { Sample->SetFillDirection(S::TFillDirection(i)); });
    onColor(GradientToColorCombo, [this](TColor c) { Sample->SetGradientToColor(c); });
    connect(LoadImageButton, &QPushButton::clicked, this, &TDevezIvoziProperties::LoadImageButtonClick);
    onColor(ShadowColorCombo, [this](TColor c) { Sample->SetShadowColor(c); });
    // The shadow orientation and outline style lists are re-read in sampleChanged, because the
    // sample may not take what was chosen.
    onIndex(ShadowOrientationCombo, [this](int i) { Sample->SetShadowOrient(S::TShadowOrient(i)); });
    onValue(ShadowDepthSpinner, [this](int v) { Sample->SetShadowDepth(v); });
    onColor(OutlineColorCombo, [this](TColor c) { Sample->SetOutlineColor(c); });
    onIndex(OutlineStyleCombo, [this](int i) { Sample->SetOutlineStyle(TPenStyle(i)); });
    onValue(OutLineWidthSpinner, [this](int v) { Sample->SetOutlineWidth(v); });
}

void TDevezIvoziProperties::sampleChanged()
{
    // A transparent sample refuses a shadow and a clear outline: the lists show what it took.
    const QSignalBlocker a(ShadowOrientationCombo), b(OutlineStyleCombo);
    // The list is set from what the sample kept, not from what was chosen. The blockers stop this
    // from re-entering the setters.
    ShadowOrientationCombo->setCurrentIndex(Sample->ShadowOrient());
    // A style ordinal above psClear has no entry, so the list shows no selection.
    OutlineStyleCombo->setCurrentIndex(Sample->OutlineStyle() <= psClear ? int(Sample->OutlineStyle()) : -1);
    SampleView->refresh();
}

void TDevezIvoziProperties::backColorChosen(TColor color)
{
    // The solid colour and the gradient's start are one property: both boxes show it.
    Sample->SetBackColor(color);
    // The boxes are set before sampleChanged, so both show the colour the sample now has.
    BackGroundColorCombo->setColor(color);
    BackGroundColorCombo2->setColor(color);
    sampleChanged();
}

void TDevezIvoziProperties::surfaceChosen(int index)
{
    // When this runs from the list, sampleChanged follows as onIndex's follow-up step.
    Sample->SetSurfaceType(TDevezIvozi::TSurfaceType(index));
    // The texture comes back after another surface discarded it.
    if (index == TDevezIvozi::stBrushImage) Sample->SetImage(LastUsedImage);
    SetVisiblePanels();
}

void TDevezIvoziProperties::showEvent(QShowEvent* event)
{
    // The base show runs first, and the controls are then filled from the sample.
    QDialog::showEvent(event);
    FormActivate();
}

void TDevezIvoziProperties::FormActivate()
{
    {
        // Lists and colour boxes only show the sample's values; setting them is no choice.
        const QSignalBlocker a(ShapeCombo), b(SurfaceTypeCombo), c(FillDirectionCombo),
            d(ShadowOrientationCombo), e(OutlineStyleCombo);
        // A shape ordinal of 9 or more, with nine entries listed, shows -1, so the list never
        // picks a wrong entry.
        ShapeCombo->setCurrentIndex(Sample->Shape() < ShapeCombo->count() ? int(Sample->Shape()) : -1);
        SurfaceTypeCombo->setCurrentIndex(Sample->SurfaceType());
        FillDirectionCombo->setCurrentIndex(Sample->FillDirection());
        ShadowOrientationCombo->setCurrentIndex(Sample->ShadowOrient());
        OutlineStyleCombo->setCurrentIndex(Sample->OutlineStyle() <= psClear ? int(Sample->OutlineStyle())
                                                                             : -1);
    }
    // The colour boxes are set without blockers; only the lists and spin boxes are guarded as
    // commented.
    BackGroundColorCombo->setColor(Sample->BackColor());
    BackGroundColorCombo2->setColor(Sample->BackColor());
    GradientToColorCombo->setColor(Sample->GradientToColor());
    ShadowColorCombo->setColor(Sample->ShadowColor());
    OutlineColorCombo->setColor(Sample->OutlineColor());
    // Spin boxes keep to their range and report a change only when their number changes.
    PointsOnStar->setValue(Sample->Vectors() / 2);
    PercentinVector->setValue(Sample->InVectorPercent());
    RoundPercent->setValue(Sample->RoundPerc());
    ShadowDepthSpinner->setValue(Sample->ShadowDepth());
    OutLineWidthSpinner->setValue(Sample->OutlineWidth());
    // SetVisiblePanels runs after every value is shown, so the panels match the sample's shape and
    // surface.
    SetVisiblePanels();
    // An empty texture (another surface) leaves the last one for a later "Texture" choice.
    if (!Sample->Image().isEmpty()) LastUsedImage = Sample->Image();
    // This repaints the view and re-reads the shadow and outline lists once every control is set.
    sampleChanged();
}

void TDevezIvoziProperties::SetVisiblePanels()
{
    // Each panel is visible for exactly one shape or surface value. Within a group at most one
    // panel shows, and on other values none does.
    StarPanel->setVisible(Sample->Shape() == TDevezIvozi::gstStar);
    RRPanel->setVisible(Sample->Shape() == TDevezIvozi::gstRoundRect);
    PatternPanel->setVisible(Sample->SurfaceType() == TDevezIvozi::stBrushPattern);
    FillPanel->setVisible(Sample->SurfaceType() == TDevezIvozi::stGradientFill);
    ImagePanel->setVisible(Sample->SurfaceType() == TDevezIvozi::stBrushImage);
}

void TDevezIvoziProperties::LoadImageButtonClick()
{
    // The picker lives only for this call and runs modally.
    TGBrushImageBrowser picker(this);
    picker.StartAt(LastTextureFile, TGBrushImageBrowser::TextureFolder());
    // The picker's example takes this sample's shape, so each texture is previewed on the shape
    // being edited.
    picker.ExampleDevezIvozi->CopyShapeFrom(*Sample);
    picker.ExampleChanged();
    sw::centreOver(picker, window());
    // The sample, LastUsedImage and the remembered file change only on "Ok".
    if (sw::runModal(picker) == QDialog::Accepted) {
        Sample->SetImage(picker.ExampleDevezIvozi->Image());
        LastUsedImage = picker.ExampleDevezIvozi->Image();
        LastTextureFile = picker.SelectedFile();
    }
    // FormActivate runs after either outcome, so the controls show the sample again once the
    // picker has gone.
    FormActivate();
}
