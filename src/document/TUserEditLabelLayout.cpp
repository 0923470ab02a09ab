/*
 * Edits a user-defined label layout in a fixed-size dialog. setLayout copies a layout's eight
 * measurements into held as inches (narrowed to float), along with its counts, paper code and
 * shape code; the first show writes them into the fields and converts to millimetres if that unit
 * was chosen beforehand. Each unit switch reads every measure field back into held, converts, and
 * redisplays. Choosing a paper fills the read-only sheet fields, and leaving width or height
 * raises the matching pitch. Ok commits pending edits and stores inches, then validates the result
 * through LabelLayout; layout() rebuilds it from the given layout plus these members.
 */
#include "TUserEditLabelLayout.h"

#include "LabelShape.h"
#include "NumericField.h"
#include "PaperCode.h"
#include "platform/Help.h"
#include "platform/MessageService.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>

namespace {

// The dialog's paper list; sizes come from the paper table.
struct PaperEntry {
    // Text shown in the paper combo box.
    const char* text;
    // Code looked up in the paper table and stored as PaperCode.
    const char* code;
};

// Array order is combo index order; FormActivate and PaperSizeClick map index to code through it.
constexpr PaperEntry paperEntries[] = {
    {"Letter (8.5 x 11\")", "LTR"}, {"Letter Landscape (11 x 8.5\")", "LTRL"},
    {"A4 (210 x 297mm)", "A4"},     {"A4 Landscape ( 297 x 210mm)", "A4L"},
    {"A5 (148 x 210mm)", "A5"},
};

// Combo order of shapes; the RR→0, SR→1, otherwise 2 mapping in FormActivate relies on this order.
const TLabelShapeType shapeEntries[] = {lsRoundRect, lsRectangle, lsEllipse};

NumericField* numericField(QWidget* parent, const char* name)
{
    auto* field = new NumericField(parent);
    field->setObjectName(QLatin1String(name));
    field->setMinimumWidth(90);
    return field;
}

QSpinBox* countField(QWidget* parent, const char* name, int maximum)
{
    auto* field = new QSpinBox(parent);
    field->setObjectName(QLatin1String(name));
    // The C locale keeps digit display independent of the system locale.
    field->setLocale(QLocale::c());
    // Values outside 1..maximum are clamped, so a layout with 0 across shows and saves as 1.
    field->setRange(1, maximum);
    field->setValue(1);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setMinimumWidth(90);
    return field;
}

// A caption in the grid, with the field it names as its buddy.
void addRow(QGridLayout* grid, int row, int column, const QString& caption, QWidget* field)
{
    // The caption gets the field's parent so it sits in the same group box; the buddy gives its
    // mnemonic to the field.
    auto* label = new QLabel(caption, field->parentWidget());
    label->setBuddy(field);
    if (column > 0) label->setContentsMargins(14, 0, 0, 0); // apart from the field on its left
    // Each logical column takes two grid columns, caption then field, so column 1 uses grid
    // columns 2 and 3.
    grid->addWidget(label, row, column * 2);
    grid->addWidget(field, row, column * 2 + 1);
}

} // namespace

TUserEditLabelLayout::TUserEditLabelLayout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("UserEditLabelLayout"));
    setWindowTitle(QStringLiteral("User Defined Label Layout"));
    buildForm();
}

TUserEditLabelLayout::~TUserEditLabelLayout() = default;

void TUserEditLabelLayout::buildForm()
{
    auto* labelBox = new QGroupBox(QStringLiteral("Labels"), this);
    labelBox->setObjectName(QStringLiteral("LabelGroup"));
    elblwidth = numericField(labelBox, "elblwidth");
    elblHeight = numericField(labelBox, "elblHeight");
    eHorizPitch = numericField(labelBox, "eHorizPitch");
    eVertPitch = numericField(labelBox, "eVertPitch");
    // At most 10 labels across and 30 down.
    enbracross = countField(labelBox, "enbracross", 10);
    enbrdown = countField(labelBox, "enbrdown", 30);
    eleftmarg = numericField(labelBox, "eleftmarg");
    etopmarg = numericField(labelBox, "etopmarg");
    auto* labelGrid = new QGridLayout(labelBox);
    labelGrid->setHorizontalSpacing(10);
    addRow(labelGrid, 0, 0, QStringLiteral("Label Width"), elblwidth);
    addRow(labelGrid, 0, 1, QStringLiteral("Label Height"), elblHeight);
    addRow(labelGrid, 1, 0, QStringLiteral("Horizontal Pitch"), eHorizPitch);
    addRow(labelGrid, 1, 1, QStringLiteral("Vertical Pitch"), eVertPitch);
    addRow(labelGrid, 2, 0, QStringLiteral("# across"), enbracross);
    addRow(labelGrid, 2, 1, QStringLiteral("# down"), enbrdown);
    addRow(labelGrid, 3, 0, QStringLiteral("Left Margin"), eleftmarg);
    addRow(labelGrid, 3, 1, QStringLiteral("Top Margin"), etopmarg);
    // Only the field columns stretch; the captions keep their width.
    labelGrid->setColumnStretch(1, 1);
    labelGrid->setColumnStretch(3, 1);

    auto* sheetBox = new QGroupBox(QStringLiteral("Sheet"), this);
    sheetBox->setObjectName(QStringLiteral("SheetGroup"));
    epapersize = new QComboBox(sheetBox);
    epapersize->setObjectName(QStringLiteral("epapersize"));
    for (const PaperEntry& paper : paperEntries)
        epapersize->addItem(QString::fromLatin1(paper.text));
    esheetwidth = numericField(sheetBox, "esheetwidth");
    esheetdepth = numericField(sheetBox, "esheetdepth");
    for (NumericField* field : {esheetwidth, esheetdepth}) {
        // Sheet sizes are set only from the paper list, never typed.
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::NoFocus);
        QPalette shown = field->palette(); // read-only: looks set, not typed
        shown.setColor(QPalette::Base, shown.color(QPalette::Window));
        field->setPalette(shown);
    }
    eLabelShape = new QComboBox(sheetBox);
    eLabelShape->setObjectName(QStringLiteral("eLabelShape"));
    for (const TLabelShapeType shape : shapeEntries)
        eLabelShape->addItem(shapeDescription(shape));
    auto* sheetGrid = new QGridLayout(sheetBox);
    sheetGrid->setHorizontalSpacing(10);
    addRow(sheetGrid, 0, 0, QStringLiteral("Paper size"), epapersize);
    addRow(sheetGrid, 1, 0, QStringLiteral("Paper Width"), esheetwidth);
    addRow(sheetGrid, 2, 0, QStringLiteral("Paper Height"), esheetdepth);
    addRow(sheetGrid, 3, 0, QStringLiteral("Label Shape"), eLabelShape);
    sheetGrid->setColumnStretch(1, 1);

    auto* unitsBox = new QGroupBox(QStringLiteral("Units"), this);
    unitsBox->setObjectName(QStringLiteral("UnitsGroup"));
    Inchesbutton = new QRadioButton(QStringLiteral("Use &Inches"), unitsBox);
    Inchesbutton->setObjectName(QStringLiteral("Inchesbutton"));
    // Inches is checked by default, matching the inch values in held.
    Inchesbutton->setChecked(true);
    MMButton = new QRadioButton(QStringLiteral("Use &Millimeters"), unitsBox);
    MMButton->setObjectName(QStringLiteral("MMButton"));
    auto* unitsLayout = new QHBoxLayout(unitsBox);
    unitsLayout->addWidget(Inchesbutton);
    unitsLayout->addWidget(MMButton);
    unitsLayout->addStretch(1);

    auto* mouseHelp = new QToolButton(this);
    mouseHelp->setObjectName(QStringLiteral("MouseHelpButton"));
    mouseHelp->setText(QStringLiteral("?"));
    mouseHelp->setToolTip(QStringLiteral("Click here, then on a control, for help on it"));
    mouseHelp->setMinimumWidth(mouseHelp->sizeHint().height());
    OKButton = new QPushButton(QStringLiteral("Ok"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setAutoDefault(false);
    HelpButton = new QPushButton(QStringLiteral("Help"), this);
    HelpButton->setObjectName(QStringLiteral("HelpButton"));
    HelpButton->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mouseHelp);
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    buttons->addWidget(HelpButton);

    auto* layout = new QGridLayout(this);
    layout->addWidget(labelBox, 0, 0);
    layout->addWidget(sheetBox, 0, 1);
    layout->addWidget(unitsBox, 1, 0);
    layout->addLayout(buttons, 1, 1, Qt::AlignBottom);
    // The dialog takes the size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Across the rows of the label grid, then the sheet, as the captions read.
    QWidget* tabOrder[] = {elblwidth,    elblHeight, eHorizPitch, eVertPitch,   enbracross,
                           enbrdown,     eleftmarg,  etopmarg,    epapersize,   eLabelShape,
                           Inchesbutton, MMButton,   OKButton,    CancelButton, HelpButton};
    // Chains consecutive pairs, so Tab follows the array order.
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(MMButton, &QRadioButton::toggled, this, [this](bool on) {
        // The activated check lets setUseMillimetres run before the first show without converting.
        // The showingMillimetres check converts only when the display unit actually differs.
        if (activated && on && !showingMillimetres) SwitchToMillimetres();
    });
    connect(Inchesbutton, &QRadioButton::toggled, this, [this](bool on) {
        if (activated && on && showingMillimetres) SwitchToInches();
    });
    // activated fires only on user choice, not on setCurrentIndex, so FormActivate's preset leaves
    // the sheet fields alone.
    connect(epapersize, &QComboBox::activated, this, &TUserEditLabelLayout::PaperSizeClick);
    // editingFinished comes on Return or on focus loss.
    connect(elblwidth, &QAbstractSpinBox::editingFinished, this, &TUserEditLabelLayout::WidthExit);
    connect(elblHeight, &QAbstractSpinBox::editingFinished, this, &TUserEditLabelLayout::HeightExit);
    connect(OKButton, &QPushButton::clicked, this, &TUserEditLabelLayout::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpButton, &QPushButton::clicked, this, [] { sw::showHelpTopic(HelpTopic); });
    connect(mouseHelp, &QToolButton::clicked, this, [this] { sw::enterWhatsThisMode(this); });
}

// Order matches held and the mHeight… indices used by layout(); putHeldValues and both unit
// switches pair fields with held by position.
std::array<NumericField*, TUserEditLabelLayout::MeasureCount> TUserEditLabelLayout::measureFields() const
{
    return {elblHeight, elblwidth, etopmarg, eleftmarg, eHorizPitch, eVertPitch, esheetwidth, esheetdepth};
}

void TUserEditLabelLayout::setLayout(const LabelLayout& layout)
{
    // Kept so that layout() carries over every field this dialog does not edit.
    given = layout;
    held = {float(layout.LabelHeight), float(layout.LabelWidth),      float(layout.TopMargin),
            float(layout.LeftMargin),  float(layout.HorizontalPitch), float(layout.VerticalPitch),
            float(layout.PageWidth),   float(layout.PageHeight)};
    across = layout.LabelsAcross;
    down = layout.LabelsDown;
    // The paper code is cut to at most PaperCodeMax characters.
    paperCode = layout.PaperCode.left(LabelLayout::PaperCodeMax);
    shapeCode = layout.ShapeCode;
}

void TUserEditLabelLayout::setUseMillimetres(bool millimetres)
{
    (millimetres ? MMButton : Inchesbutton)->setChecked(true);
}

bool TUserEditLabelLayout::useMillimetres() const
{
    return MMButton->isChecked();
}

void TUserEditLabelLayout::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

// Selecting list entries here does not touch the page size, which keeps the layout's own.
void TUserEditLabelLayout::FormActivate()
{
    if (activated) return;
    activated = true;
    // held is in inches, so the fields start in inch display.
    showingMillimetres = false;
    for (NumericField* field : measureFields())
        field->setInchDisplay();
    putHeldValues(1.0);
    enbracross->setValue(across);
    enbrdown->setValue(down);
    int shape = 2; // "EL" and anything else
    if (shapeCode == QLatin1String("RR"))
        shape = 0;
    else if (shapeCode == QLatin1String("SR"))
        shape = 1;
    eLabelShape->setCurrentIndex(shape);
    // The last matching code wins; an unknown code selects the first entry. The sheet fields still
    // show the layout's own page size, as held gives it.
    int paper = 0;
    for (int i = 0; i < int(std::size(paperEntries)); ++i)
        if (paperCode == QLatin1String(paperEntries[i].code)) paper = i;
    epapersize->setCurrentIndex(paper);
    // Converts from the inch values just written if the unit was chosen before showing.
    if (MMButton->isChecked()) SwitchToMillimetres();
}

void TUserEditLabelLayout::putHeldValues(double scale)
{
    const auto fields = measureFields();
    for (int i = 0; i < MeasureCount; ++i)
        fields[i]->setValue(held[i] * scale);
}

// Each field is zeroed before its decimals change, so the old value is never re-rounded in between.
void TUserEditLabelLayout::SwitchToMillimetres()
{
    const auto fields = measureFields();
    for (int i = 0; i < MeasureCount; ++i) {
        // Commits any typed but unparsed text before the value is read.
        fields[i]->interpretText();
        held[i] = float(fields[i]->value());
    }
    for (NumericField* field : fields) {
        field->setValue(0);
        field->setMillimetreDisplay();
    }
    // Redisplays the inch values in held scaled to millimetres.
    putHeldValues(MillimetresPerInch);
    showingMillimetres = true;
}

void TUserEditLabelLayout::SwitchToInches()
{
    const auto fields = measureFields();
    for (int i = 0; i < MeasureCount; ++i) {
        fields[i]->interpretText();
        // Millimetre values are turned back into inches before being stored.
        held[i] = float(fields[i]->value() * InchesPerMillimetre);
    }
    for (NumericField* field : fields) {
        field->setValue(0);
        field->setInchDisplay();
    }
    putHeldValues(1.0);
    showingMillimetres = false;
}

void TUserEditLabelLayout::PaperSizeClick(int entry)
{
    // Ignores an index outside the table.
    if (entry < 0 || entry >= int(std::size(paperEntries))) return;
    const auto paper = findPaper(QLatin1String(paperEntries[entry].code));
    // Millimetres to three decimals, as the list's sizes are shown.
    const auto shown = [this](double inches) {
        // Rounds to three decimals, so a product such as 215.9000001 shows as 215.9.
        return showingMillimetres ? std::round(inches * MillimetresPerInch * 1000.0) / 1000.0 : inches;
    };
    esheetwidth->setValue(shown(paper->widthInches));
    esheetdepth->setValue(shown(paper->heightInches));
}

void TUserEditLabelLayout::WidthExit()
{
    // Pitch is raised to the width when it is smaller and never lowered; with width 2.5 and pitch
    // 2.0, pitch becomes 2.5.
    if (elblwidth->value() > eHorizPitch->value()) eHorizPitch->setValue(elblwidth->value());
}

void TUserEditLabelLayout::HeightExit()
{
    // Same rule for height and vertical pitch.
    if (elblHeight->value() > eVertPitch->value()) eVertPitch->setValue(elblHeight->value());
}

void TUserEditLabelLayout::OKButtonClick()
{
    // Moving the focus commits the field being edited and runs its pitch following; the explicit
    // calls do the same when the window is not active and no focus change arrives.
    QWidget* editing = focusWidget();
    // Moving the focus away makes the edited field emit editingFinished; processEvents delivers
    // that before the values are read.
    eLabelShape->setFocus();
    QCoreApplication::processEvents();
    for (QAbstractSpinBox* field : std::initializer_list<QAbstractSpinBox*>{
             elblwidth, elblHeight, eHorizPitch, eVertPitch, enbracross, enbrdown, eleftmarg, etopmarg})
        field->interpretText();
    if (editing == elblwidth) WidthExit();
    if (editing == elblHeight) HeightExit();

    down = enbrdown->value();
    across = enbracross->value();
    const auto fields = measureFields();
    for (int i = 0; i < MeasureCount; ++i) {
        if (showingMillimetres)
            held[i] = float(QString::number(fields[i]->value() * InchesPerMillimetre, 'f', 3).toDouble());
        else
            held[i] = float(fields[i]->value());
    }
    if (epapersize->currentIndex() >= 0)
        paperCode = QLatin1String(paperEntries[epapersize->currentIndex()].code);
    // The namespace-qualified call reaches the free shapeCode function, which is hidden by the
    // member of the same name.
    if (eLabelShape->currentIndex() >= 0) shapeCode = ::shapeCode(shapeEntries[eLabelShape->currentIndex()]);

    // A validation message keeps the dialog open with the edited values in place.
    if (const auto message = layout().validationMessage()) {
        sw::messages().information(*message);
        return;
    }
    // Not a refusal: the user may know the printer better.
    if (const auto warning = layout().pageOverflowWarning()) {
        // Declining the overflow question keeps the dialog open; agreeing accepts anyway.
        if (!sw::messages().question(*warning, QStringLiteral("Layout"))) return;
    }
    accept();
}

LabelLayout TUserEditLabelLayout::layout() const
{
    // Starts from the given layout so fields not edited here pass through unchanged.
    LabelLayout out = given;
    out.LabelHeight = held[mHeight];
    out.LabelWidth = held[mWidth];
    out.LabelsAcross = across;
    out.LabelsDown = down;
    out.TopMargin = held[mTop];
    out.LeftMargin = held[mLeft];
    out.HorizontalPitch = held[mHorizPitch];
    out.VerticalPitch = held[mVertPitch];
    out.PageWidth = held[mPageWidth];
    out.PageHeight = held[mPageHeight];
    out.PaperCode = paperCode;
    out.ShapeCode = shapeCode;
    return out;
}
