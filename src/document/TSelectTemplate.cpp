/*
 * Builds the template-picking dialog and drives it. On first show it loads the label catalogue and
 * sorts the record indices once by their listed text. Unless the current layout is user-defined or
 * new, it presets the three radio filters from that layout and seeds the type-ahead box; then it
 * fills the list. Radio clicks rebuild the list by walking sortedOrder. Typing moves the selection
 * to a line that starts with the typed text. Each list item carries its table index in
 * Qt::UserRole, so the description and the record that Ok copies into chosen come from the
 * catalogue, not from the list row.
 */
#include "TSelectTemplate.h"

#include "PaperCode.h"
#include "platform/Help.h"
#include "platform/MessageService.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

namespace {

// Product keywords searched in the upper-cased Category, by radio item; "All" has none.
const char* const productKeywords[] = {"ADDRESS", "CARD", "DISK", "FILE", "INDEX", "MISC", nullptr};
// Printer keywords, matched in the upper-cased PrinterType and indexed by printer radio item; the
// trailing null makes "All" skip the printer test.
const char* const printerKeywords[] = {"LJ", "IJ", nullptr};

// The list shows names without their six-character maker prefix ("Avery ").
QString listText(const QString& templateName)
{
    // Drops the first six characters and keeps at most the next 100, so a ten-character name lists
    // as its last four; a name of six characters or fewer lists as an empty string.
    return templateName.mid(6, 100);
}

QString number(double value)
{
    // Shortest round-trip precision prints only the digits needed, so 2.625 shows as "2.625" and
    // 3.0 as "3".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// A radio group as a titled box; items run down the columns, as the form's groups do.
QGroupBox* radioGroup(QWidget* parent, const QString& title, const QString& name, const QStringList& items,
                      int columns, QButtonGroup*& group)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(16);
    group = new QButtonGroup(box);
    // Rows per column, rounded up: seven product items in two columns give four rows, and three
    // items in one column give three.
    const int rows = (int(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        // Names such as "rProductType_0" let a button be found by object name.
        button->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        // The button id is its item index; checkedId() and the ProductType, PrinterType and Region
        // enums depend on that.
        group->addButton(button, i);
        // Column-major placement: with four rows, item 5 goes to row 1, column 1.
        grid->addWidget(button, i % rows, i / rows);
    }
    // A stretching row below the last one keeps the buttons packed at the top of the box.
    grid->setRowStretch(rows, 1);
    // The first item starts checked, so each group has a checked id from construction on; a
    // user-defined or new layout keeps these first items.
    group->button(0)->setChecked(true);
    return box;
}

} // namespace

// Builds the whole form; the catalogue is not read until the first activation.
TSelectTemplate::TSelectTemplate(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SelectTemplate"));
    setWindowTitle(QStringLiteral("Select Template"));
    buildForm();
}

TSelectTemplate::~TSelectTemplate() = default;

void TSelectTemplate::buildForm()
{
    // Item order must match ProductType and productKeywords, since the button id indexes both.
    auto* products =
        radioGroup(this, QStringLiteral("Product Type"), QStringLiteral("rProductType"),
                   {QStringLiteral("Address Labels"), QStringLiteral("Card Products"),
                    QStringLiteral("Diskette Labels"), QStringLiteral("File Folder Labels"),
                    QStringLiteral("Index Products"), QStringLiteral("Miscellaneous"), QStringLiteral("All")},
                   2, rProductType);
    // Item order must match PrinterType and printerKeywords.
    auto* printers =
        radioGroup(this, QStringLiteral("Printer Type"), QStringLiteral("rPrintertype"),
                   {QStringLiteral("Laserjet"), QStringLiteral("Inkjet/Deskjet"), QStringLiteral("All")}, 1,
                   rPrintertype);
    // Item order must match Region, which passesFilters switches on.
    auto* regions = radioGroup(
        this, QStringLiteral("Region"), QStringLiteral("rRegion"),
        {QStringLiteral("United States"), QStringLiteral("European"), QStringLiteral("All")}, 1, rRegion);

    auto* descriptionBox = new QGroupBox(QStringLiteral("Description"), this);
    descriptionBox->setObjectName(QStringLiteral("DescriptionGroup"));
    LabelDesc = new QLabel(descriptionBox);
    LabelDesc->setObjectName(QStringLiteral("LabelDesc"));
    // Plain text, so catalogue values are never read as markup.
    LabelDesc->setTextFormat(Qt::PlainText);
    LabelDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelDesc->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for eleven lines: ten dimensions plus the paper description that ShowDescription may
    // append.
    LabelDesc->setMinimumHeight(LabelDesc->fontMetrics().lineSpacing() * 11 + 4);
    auto* descriptionLayout = new QVBoxLayout(descriptionBox);
    descriptionLayout->addWidget(LabelDesc);

    TypeAhead = new QLineEdit(this);
    TypeAhead->setObjectName(QStringLiteral("TypeAhead"));
    TypeAhead->setPlaceholderText(QStringLiteral("Type the start of a name"));
    TypeAhead->setClearButtonEnabled(true);
    TemplateListBox = new QListWidget(this);
    TemplateListBox->setObjectName(QStringLiteral("TemplateListBox"));
    // Single selection, so selectedLine sees at most one row.
    TemplateListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    TemplateListBox->setUniformItemSizes(true);
    TemplateListBox->setMinimumWidth(240);
    auto* findLabel = new QLabel(QStringLiteral("&Templates:"), this);
    // The buddy sends the label's Alt+T mnemonic to the type-ahead box.
    findLabel->setBuddy(TypeAhead);

    auto* left = new QVBoxLayout;
    left->addWidget(products);
    auto* printerAndRegion = new QHBoxLayout;
    printerAndRegion->addWidget(printers);
    printerAndRegion->addWidget(regions);
    left->addLayout(printerAndRegion);
    left->addWidget(descriptionBox, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(findLabel);
    right->addWidget(TypeAhead);
    right->addWidget(TemplateListBox, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addSpacing(6);
    columns->addLayout(right, 2);

    auto* mouseHelp = new QToolButton(this);
    mouseHelp->setObjectName(QStringLiteral("MouseHelpButton"));
    mouseHelp->setText(QStringLiteral("?"));
    mouseHelp->setToolTip(QStringLiteral("Click here, then on a control, for help on it"));
    mouseHelp->setMinimumWidth(mouseHelp->sizeHint().height());
    OKButton = new QPushButton(QStringLiteral("Ok"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // Enter triggers Ok; Cancel and Help are taken out of auto-default so Enter does not fire them
    // when they have focus.
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    HelpButton = new QPushButton(QStringLiteral("Help"), this);
    HelpButton->setObjectName(QStringLiteral("HelpButton"));
    HelpButton->setAutoDefault(false);
    CancelButton->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mouseHelp);
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    buttons->addWidget(HelpButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addSpacing(4);
    layout->addLayout(buttons);
    resize(680, 480);

    setTabOrder(TypeAhead, TemplateListBox);
    // idClicked fires on user clicks but not on setChecked, so presetFilters can check buttons
    // without causing a refill.
    for (QButtonGroup* group : {rProductType, rPrintertype, rRegion})
        connect(group, &QButtonGroup::idClicked, this, [this] {
            // Clicks made before the catalogue is loaded are ignored.
            if (activated) FilterList();
        });
    // Typing only moves the selection; it never narrows the list.
    connect(TypeAhead, &QLineEdit::textChanged, this, &TSelectTemplate::TypeAheadChange);
    // Every selection change rewrites the description, which keeps it matched to the selected
    // line.
    connect(TemplateListBox, &QListWidget::itemSelectionChanged, this, &TSelectTemplate::ShowDescription);
    // A double click behaves exactly like Ok.
    connect(TemplateListBox, &QListWidget::itemDoubleClicked, this, &TSelectTemplate::OKButtonClick);
    connect(OKButton, &QPushButton::clicked, this, &TSelectTemplate::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpButton, &QPushButton::clicked, this, [] { sw::showHelpTopic(HelpTopic); });
    connect(mouseHelp, &QToolButton::clicked, this, [this] { sw::enterWhatsThisMode(this); });
}

// Only stores the values; they take effect at the first activation, and calls made after it change
// nothing shown.
void TSelectTemplate::setCurrentLayout(const QString& templateName, const QString& printerType,
                                       const QString& category, const QString& paperCode, bool isNewDesign)
{
    currentName = templateName;
    currentPrinterType = printerType;
    currentCategory = category;
    currentPaperCode = paperCode;
    isNew = isNewDesign;
}

// Convenience overload that takes the four fields from a catalogue record.
void TSelectTemplate::setCurrentLayout(const LabelLayout& layout, bool isNewDesign)
{
    setCurrentLayout(layout.TemplateName, layout.PrinterType, layout.Category, layout.PaperCode, isNewDesign);
}

void TSelectTemplate::showEvent(QShowEvent* event)
{
    // Runs on every show, but FormActivate does its work only once.
    QDialog::showEvent(event);
    FormActivate();
}

void TSelectTemplate::FormActivate()
{
    // Later shows keep the filters, list and selection as the user left them.
    if (activated) return;
    activated = true;
    // A name containing USER, in any case, marks a user-defined layout.
    const bool userDefined = currentName.toUpper().contains(QLatin1String("USER"));

    // A failed load is reported and set-up goes on with whatever records() then holds, possibly
    // none.
    if (!catalogue.load(cataloguePath.isEmpty() ? TemplateCatalogue::activePath() : cataloguePath))
        sw::messages().error(catalogue.errorString());
    // The list is sorted by its text; sorting the table once keeps refiltering linear.
    const QList<LabelLayout>& entries = catalogue.records();
    sortedOrder.resize(entries.size());
    // Starts as the identity permutation 0, 1, 2, … over table indices.
    std::iota(sortedOrder.begin(), sortedOrder.end(), 0);
    QStringList texts;
    texts.reserve(entries.size());
    for (const LabelLayout& entry : entries)
        texts.append(listText(entry.TemplateName));
    // Orders case-insensitively, breaks ties case-sensitively, and the stable sort keeps identical
    // texts in table order. For example, "abc" and "ABC" tie at first, then "ABC" sorts before
    // "abc".
    std::stable_sort(sortedOrder.begin(), sortedOrder.end(), [&texts](int a, int b) {
        const int c = texts[a].compare(texts[b], Qt::CaseInsensitive);
        return c != 0 ? c < 0 : texts[a] < texts[b];
    });

    // Presets come before the first fill so the list opens already narrowed.
    if (!userDefined && !isNew) presetFilters();
    FilterList();
    if (!userDefined && !isNew)
        TypeAhead->setText(currentName.toUpper().contains(QLatin1String("AVERY")) ? currentName.mid(6)
                                                                                  : currentName);
    TypeAhead->setFocus();
}

// Setting the buttons directly does not count as a click, so nothing is refiltered here.
void TSelectTemplate::presetFilters()
{
    // Category matching is case-insensitive here because both sides are upper-cased.
    const QString category = currentCategory.toUpper();
    int product = ptAllProducts;
    // The first keyword found wins in this order; for example, a category containing both ADDRESS
    // and INDEX presets Address Labels. No match leaves All.
    const std::pair<const char*, int> products[] = {{"ADDRESS", ptAddress}, {"CARD", ptCard},
                                                    {"DISK", ptDiskette},   {"FOLDER", ptFileFolder},
                                                    {"INDEX", ptIndex},     {"MISC", ptMiscellaneous}};
    for (const auto& [word, item] : products)
        if (category.contains(QLatin1String(word))) {
            product = item;
            break;
        }
    rProductType->button(product)->setChecked(true);

    int printer = prAllPrinters;
    // Exact, case-sensitive comparison; any other printer code presets All.
    if (currentPrinterType == QLatin1String("LJ"))
        printer = prLaser;
    else if (currentPrinterType == QLatin1String("IJ"))
        printer = prInkjet;
    rPrintertype->button(printer)->setChecked(true);

    const QString paper = currentPaperCode.toUpper();
    int place = rgAllRegions;
    // A4 or A5 is tested first, so a code containing both A4 and LTR counts as European; a code
    // with none of the three leaves All.
    if (paper.contains(QLatin1String("A4")) || paper.contains(QLatin1String("A5")))
        place = rgEuropean;
    else if (paper.contains(QLatin1String("LTR")))
        place = rgUnitedStates;
    rRegion->button(place)->setChecked(true);
}

bool TSelectTemplate::passesFilters(const LabelLayout& entry, const QString& product,
                                    const QString& printer) const
{
    // European means the paper code contains A4 or A5 exactly as written, without case folding.
    const bool european =
        entry.PaperCode.contains(QLatin1String("A4")) || entry.PaperCode.contains(QLatin1String("A5"));
    // United States drops European codes, European keeps only them, and All passes every code.
    switch (rRegion->checkedId()) {
    case rgUnitedStates:
        if (european) return false;
        break;
    case rgEuropean:
        if (!european) return false;
        break;
    default:
        break;
    }
    // Product and printer are substring tests on the upper-cased fields; an empty keyword skips
    // its test.
    if (!product.isEmpty() && !entry.Category.toUpper().contains(product)) return false;
    if (!printer.isEmpty() && !entry.PrinterType.toUpper().contains(printer)) return false;
    return true;
}

void TSelectTemplate::FilterList()
{
    const int productItem = rProductType->checkedId();
    const int printerItem = rPrintertype->checkedId();
    // A null keyword (the All item) or an id of -1 gives an empty string, which passesFilters
    // treats as "no test".
    const QString product = productItem >= 0 && productKeywords[productItem]
                                ? QLatin1String(productKeywords[productItem])
                                : QString();
    const QString printer = printerItem >= 0 && printerKeywords[printerItem]
                                ? QLatin1String(printerKeywords[printerItem])
                                : QString();

    const QList<LabelLayout>& entries = catalogue.records();
    // Repainting is paused while the list is rebuilt.
    TemplateListBox->setUpdatesEnabled(false);
    {
        // Blocks the list's signals so clear() and each addItem do not call ShowDescription once
        // per change.
        const QSignalBlocker quiet(TemplateListBox);
        TemplateListBox->clear();
        // Walking the presorted indices yields a sorted list without sorting the widget.
        for (const int index : sortedOrder) {
            const LabelLayout& entry = entries[index];
            // Records with an empty name never appear in the list.
            if (entry.TemplateName.isEmpty() || !passesFilters(entry, product, printer)) continue;
            auto* item = new QListWidgetItem(listText(entry.TemplateName));
            // Keeps the table index so lookups survive refiltering and sorting.
            item->setData(Qt::UserRole, index);
            TemplateListBox->addItem(item);
        }
    }
    TemplateListBox->setUpdatesEnabled(true);
    // The first line is selected after each rebuild; if nothing passes the filters, nothing is
    // selected.
    if (TemplateListBox->count() > 0) TemplateListBox->setCurrentRow(0);
    ShowDescription();
}

// The search starts at the second line and wraps round to the first, so the first line is the
// last one tried.
void TSelectTemplate::TypeAheadChange(const QString& text)
{
    const int count = TemplateListBox->count();
    int found = -1;
    for (int k = 0; k < count && found < 0; ++k) {
        const int line = (1 + k) % count;
        if (TemplateListBox->item(line)->text().startsWith(text, Qt::CaseInsensitive)) found = line;
    }
    if (found >= 0) {
        TemplateListBox->setCurrentRow(found);
        // The found line is scrolled into view.
        TemplateListBox->scrollToItem(TemplateListBox->item(found));
    } else {
        // With no match, clearing both the current item and the selection makes selectedLine
        // return -1, so Ok does nothing. ShowDescription then returns early and leaves the last
        // text in place.
        TemplateListBox->setCurrentItem(nullptr);
        TemplateListBox->clearSelection();
    }
    ShowDescription();
}

void TSelectTemplate::ShowDescription()
{
    // No selection leaves the label's text unchanged.
    const int line = selectedLine();
    if (line < 0) return;
    // The record comes from the stored table index, not from the row number.
    const LabelLayout& e = catalogue.records()[TemplateListBox->item(line)->data(Qt::UserRole).toInt()];
    QStringList lines = {
        QStringLiteral("Label Height: ") + number(e.LabelHeight),
        QStringLiteral("Label Width: ") + number(e.LabelWidth),
        QStringLiteral("# Across: ") + QString::number(e.LabelsAcross),
        QStringLiteral("# Down: ") + QString::number(e.LabelsDown),
        QStringLiteral("Top Margin: ") + number(e.TopMargin),
        QStringLiteral("Left Margin: ") + number(e.LeftMargin),
        QStringLiteral("Horizontal Pitch: ") + number(e.HorizontalPitch),
        QStringLiteral("Vertical Pitch: ") + number(e.VerticalPitch),
        QStringLiteral("Page Width: ") + number(e.PageWidth),
        QStringLiteral("Page Height: ") + number(e.PageHeight),
    };
    // The paper's own description is added as an eleventh line only when the paper table knows the
    // code.
    if (const auto paper = findPaper(e.PaperCode)) lines.append(QLatin1String(paper->description));
    LabelDesc->setText(lines.join(QLatin1Char('\n')));
}

void TSelectTemplate::OKButtonClick()
{
    const int line = selectedLine();
    if (line < 0) return;
    // Copies the full record, so chosenLayout() stays valid after the catalogue changes or the
    // dialog closes.
    chosen = catalogue.records()[TemplateListBox->item(line)->data(Qt::UserRole).toInt()];
    accept();
}

QStringList TSelectTemplate::listedNames() const
{
    // Texts in displayed order, which is sorted order restricted to the lines that passed the
    // filters.
    QStringList names;
    names.reserve(TemplateListBox->count());
    for (int i = 0; i < TemplateListBox->count(); ++i)
        names.append(TemplateListBox->item(i)->text());
    return names;
}

int TSelectTemplate::selectedLine() const
{
    // Reads the selection model rather than the current row, so a current item without a selection
    // counts as none.
    const QModelIndexList rows = TemplateListBox->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

QString TSelectTemplate::description() const
{
    return LabelDesc->text();
}

int TSelectTemplate::productType() const
{
    // The checked id is the item index, comparable with ProductType; PrinterType and Region work
    // the same way below.
    return rProductType->checkedId();
}

int TSelectTemplate::printerType() const
{
    return rPrintertype->checkedId();
}

int TSelectTemplate::region() const
{
    return rRegion->checkedId();
}
