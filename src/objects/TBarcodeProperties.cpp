/*
 * Builds the barcode dialog: a scrolled preview of a private sample barcode with the encoding
 * error beneath it, and a fixed-width settings column. Every control change runs takeValues, which
 * copies all the controls into the sample and then refreshes the preview, the error text and the
 * module-width field. The showing flag keeps that path shut while showValues or showFamily fill
 * controls from code, so half-filled controls are never written back. Load must run before the
 * dialog opens; after "OK" the caller reads Sample().
 */
#include "TBarcodeProperties.h"

#include "BarcodeSymbology.h"
#include "surface/ColorCombo.h"
#include "surface/CommonDialogs.h"
#include "surface/DialogButtons.h"
#include "surface/SampleObjectView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Gives the widget a Qt object name and returns the same pointer, so a control can be built, named
// and stored in one expression.
template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

// The sample exists before any widget because the preview view is built on it.
TBarcodeProperties::TBarcodeProperties(QWidget* parent)
    : QDialog(parent), sample(std::make_unique<TGBarcode>())
{
    setWindowTitle(QStringLiteral("Barcode Properties"));
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* scroll = named(new QScrollArea(this), "SampleBox");
    scroll->setMinimumSize(320, 260);
    scroll->setBackgroundRole(QPalette::Base);
    view = new SampleObjectView(*sample, scroll);
    scroll->setWidget(view);
    left->addWidget(scroll, 1);
    ErrorLabel = named(new QLabel(this), "ErrorLabel");
    ErrorLabel->setWordWrap(true);
    ErrorLabel->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    left->addWidget(ErrorLabel);
    columns->addLayout(left, 1);
    // buildSettings creates DataEdit, so the focus call below has to come after it.
    columns->addWidget(buildSettings());
    layout->addLayout(columns);
    layout->addWidget(addDialogButtons(*this, 40030));
    DataEdit->setFocus();
}

TBarcodeProperties::~TBarcodeProperties() = default;

QWidget* TBarcodeProperties::buildSettings()
{
    auto* box = new QWidget(this);
    // The fixed width keeps the settings column steady while RulesLabel wraps; the preview column
    // takes the stretch.
    box->setFixedWidth(330);
    auto* form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    SymbologyBox = named(new QComboBox(box), "SymbologyBox");
    SymbologyBox->addItems(BarcodeSymbology::names());
    form->addRow(QStringLiteral("&Type:"), SymbologyBox);
    RulesLabel = named(new QLabel(box), "RulesLabel");
    RulesLabel->setWordWrap(true);
    form->addRow(RulesLabel);
    DataEdit = named(new QLineEdit(box), "DataEdit");
    form->addRow(QStringLiteral("&Data:"), DataEdit);

    auto* textRow = new QHBoxLayout;
    ShowTextBox = named(new QCheckBox(QStringLiteral("&Human-readable text"), box), "ShowTextBox");
    FontButton = named(new QPushButton(QStringLiteral("&Font..."), box), "FontButton");
    // Turning auto-default off keeps this button from taking Enter when it has focus.
    FontButton->setAutoDefault(false);
    textRow->addWidget(ShowTextBox);
    textRow->addWidget(FontButton);
    form->addRow(textRow);
    BarColorCombo = named(new ColorCombo(box), "BarColorCombo");
    form->addRow(QStringLiteral("&Bars:"), BarColorCombo);
    BackgroundCombo = named(new ColorCombo(box), "BackgroundCombo");
    form->addRow(QStringLiteral("Bac&kground:"), BackgroundCombo);
    QuietZonesBox = named(new QCheckBox(QStringLiteral("&Quiet zones"), box), "QuietZonesBox");
    form->addRow(QuietZonesBox);
    ErrorCorrectionBox = named(new QComboBox(box), "ErrorCorrectionBox");
    form->addRow(QStringLiteral("&Error correction:"), ErrorCorrectionBox);
    FitButton = named(new QRadioButton(QStringLiteral("F&it to the box"), box), "FitButton");
    ModuleButton = named(new QRadioButton(QStringLiteral("&Module width:"), box), "ModuleButton");
    ModuleWidthEdit = named(new QSpinBox(box), "ModuleWidthEdit");
    // The spin box offers only widths SetModuleWidth accepts, so no value typed here is silently
    // dropped.
    ModuleWidthEdit->setRange(TGBarcode::MinModuleWidth, TGBarcode::MaxModuleWidth);
    ModuleWidthEdit->setSuffix(QStringLiteral(" / 1000 in"));
    auto* moduleRow = new QHBoxLayout;
    moduleRow->addWidget(ModuleButton);
    moduleRow->addWidget(ModuleWidthEdit);
    // FitButton and ModuleButton share a parent, so as radio buttons they exclude each other;
    // toggling one always toggles the other, which is why only FitButton's signal is connected.
    form->addRow(QStringLiteral("Size:"), FitButton);
    form->addRow(QString(), moduleRow);
    RotationBox = named(new QComboBox(box), "RotationBox");
    // The indices 0 to 3 match br0 to br270; showValues and takeValues cast between them directly.
    RotationBox->addItems({QStringLiteral("0\u00B0"), QStringLiteral("90\u00B0"), QStringLiteral("180\u00B0"),
                           QStringLiteral("270\u00B0")});
    form->addRow(QStringLiteral("&Rotation:"), RotationBox);

    const auto take = [this] { takeValues(); };
    connect(SymbologyBox, &QComboBox::currentIndexChanged, this, [this] {
        // Ignores the index changes showValues makes while it fills the controls.
        if (showing) return;
        // Another family's example, untouched, gives way to the new family's.
        const BarcodeSymbology* before = BarcodeSymbology::find(sample->Symbology());
        // The sample still names the previous family here, because takeValues runs only at the end
        // of this handler.
        const BarcodeSymbology* now = BarcodeSymbology::find(SymbologyBox->currentText());
        // Refilling the level box resets its current entry to the first, automatic, so a family
        // change drops the chosen level.
        showFamily();
        if (before && now && DataEdit->text() == before->sample) {
            // Muting the text change keeps takeValues from running with the old family's data; the
            // single call below takes everything at once.
            showing = true;
            DataEdit->setText(now->sample);
            showing = false;
        }
        takeValues();
    });
    connect(DataEdit, &QLineEdit::textChanged, this, take);
    connect(ShowTextBox, &QCheckBox::toggled, this, take);
    connect(QuietZonesBox, &QCheckBox::toggled, this, take);
    connect(ErrorCorrectionBox, &QComboBox::currentIndexChanged, this, take);
    connect(FitButton, &QRadioButton::toggled, this, take);
    connect(ModuleWidthEdit, &QSpinBox::valueChanged, this, take);
    connect(RotationBox, &QComboBox::currentIndexChanged, this, take);
    connect(BarColorCombo, &ColorCombo::colorChosen, this, take);
    connect(BackgroundCombo, &ColorCombo::colorChosen, this, take);
    // The font has no control of its own, so it bypasses takeValues.
    connect(FontButton, &QPushButton::clicked, this, &TBarcodeProperties::FontButtonClick);
    return box;
}

void TBarcodeProperties::Load(const TGBarcode& object)
{
    // The copy includes the object's width and height, so the preview has the object's box.
    sample->CopyBarcodeFrom(object);
    // Sized as the object at zoom 1, the sample shows the real proportions.
    sample->AdoptZoom(object.Zoom());
    // showValues writes nothing back to the sample, so refresh is needed for the preview and the
    // error text.
    showValues();
    refresh();
}

void TBarcodeProperties::showValues()
{
    showing = true;
    const TGBarcode& s = *sample;
    // A family this program does not know (a newer file) is shown as it is stored.
    if (SymbologyBox->findText(s.Symbology()) < 0) SymbologyBox->addItem(s.Symbology());
    SymbologyBox->setCurrentText(s.Symbology());
    showFamily();
    DataEdit->setText(s.Data());
    ShowTextBox->setChecked(s.ShowText());
    BarColorCombo->setColor(s.Color());
    BackgroundCombo->setColor(s.BGColor());
    QuietZonesBox->setChecked(s.QuietZones());
    // Clamps to the last caption offered; a stored level of 9 on a family with no levels shows
    // index 0 on "Fixed".
    ErrorCorrectionBox->setCurrentIndex(std::min(int(s.ErrorCorrection()), ErrorCorrectionBox->count() - 1));
    FitButton->setChecked(s.FitToBox());
    // Both buttons are set so that either stored state shows, whichever button was checked before.
    ModuleButton->setChecked(!s.FitToBox());
    ModuleWidthEdit->setValue(s.ModuleWidth());
    RotationBox->setCurrentIndex(int(s.Rotation()));
    showing = false;
}

void TBarcodeProperties::showFamily()
{
    // Restores the caller's flag rather than clearing it, so a call from showValues leaves showing
    // set until showValues ends.
    const bool was = showing;
    showing = true;
    const BarcodeSymbology* family = BarcodeSymbology::find(SymbologyBox->currentText());
    RulesLabel->setText(family ? family->rules : QStringLiteral("A barcode type this program does not know"));
    const QStringList levels = family ? family->errorCorrectionLevels() : QStringList();
    ErrorCorrectionBox->clear();
    // With no levels a single disabled "Fixed" entry stands in, so the box is never empty.
    ErrorCorrectionBox->addItems(levels.isEmpty() ? QStringList{QStringLiteral("Fixed")} : levels);
    ErrorCorrectionBox->setEnabled(!levels.isEmpty());
    showing = was;
}

void TBarcodeProperties::takeValues()
{
    if (showing) return;
    TGBarcode& s = *sample;
    // Every value is written on each change; the setters return early on unchanged values, so only
    // real differences invalidate the sample.
    s.SetSymbology(SymbologyBox->currentText());
    s.SetData(DataEdit->text());
    s.SetShowText(ShowTextBox->isChecked());
    s.SetColor(BarColorCombo->color());
    s.SetBGColor(BackgroundCombo->color());
    s.SetQuietZones(QuietZonesBox->isChecked());
    // A disabled box always writes 0, automatic; max guards the -1 an empty combo reports.
    s.SetErrorCorrection(ErrorCorrectionBox->isEnabled() ? std::max(0, ErrorCorrectionBox->currentIndex())
                                                         : 0);
    s.SetFitToBox(FitButton->isChecked());
    s.SetModuleWidth(ModuleWidthEdit->value());
    s.SetRotation(TGBarcode::TBarcodeRotation(std::max(0, RotationBox->currentIndex())));
    ModuleWidthEdit->setEnabled(!s.FitToBox());
    refresh();
}

void TBarcodeProperties::refresh()
{
    ModuleWidthEdit->setEnabled(!sample->FitToBox());
    // An empty reason clears the label once the data encodes again.
    ErrorLabel->setText(sample->EncodingError());
    view->refresh();
}

QString TBarcodeProperties::ShownError() const
{
    // Reads the label back, so the result matches what the user last saw.
    return ErrorLabel->text();
}

void TBarcodeProperties::FontButtonClick()
{
    // A cancelled font dialog changes nothing and skips the refresh.
    if (const auto chosen = sw::chooseFont(sample->Font())) {
        sample->SetFont(*chosen);
        refresh();
    }
}
