/*
 * Builds the symbol selector: a font combo above a fixed-size grid of symbol cells, then Ok and
 * Cancel. Choosing a font sets the grid's font to that family at ListPointSize, so the same cells
 * show that font's glyphs. A click, a move of the current row or showing the dialog records the
 * current cell's text as the chosen character. The font list is filled once in the constructor,
 * starting at the first family whose upper-cased name contains WINGDING, else at the first family.
 */
#include "TZerizErorGetSymbol.h"

#include "platform/CentreOver.h"
#include "platform/MessageService.h"
#include "platform/SymbolFontList.h"
#include "platform/SymbolFonts.h"
#include "surface/SymbolGrid.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Width of one symbol cell in pixels. The grid is Columns cells of this width across.
constexpr int CellWidth = 32;
// Rows shown without scrolling. The grid's height is this many rows of RowHeight.
constexpr int VisibleRows = 11;
} // namespace

TZerizErorGetSymbol::TZerizErorGetSymbol(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Symbol Selector"));
    auto* layout = new QVBoxLayout(this);

    auto* fontRow = new QHBoxLayout;
    SymbolSets = new QComboBox(this);
    SymbolSets->setObjectName(QStringLiteral("SymbolSets"));
    SymbolSets->setToolTip(QStringLiteral("Select a symbol font set"));
    auto* fontLabel = new QLabel(QStringLiteral("&Font"), this);
    fontLabel->setBuddy(SymbolSets);
    fontRow->addWidget(fontLabel);
    fontRow->addWidget(SymbolSets, 1);
    layout->addLayout(fontRow);

    SymbolList = makeSymbolGrid(QSize(CellWidth, RowHeight), FirstCode, CodeCount, this);
    const int frame = 2 * SymbolList->frameWidth();
    const int scrollBar = SymbolList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, SymbolList);
    // Width example: 15 cells of 32 pixels give 480, plus both frame edges, the vertical scroll
    // bar and one spare pixel, so every column fits beside the bar. Height example: 11 rows of 26
    // give 286, plus the frame.
    SymbolList->setFixedSize(Columns * CellWidth + frame + scrollBar + 1, VisibleRows * RowHeight + frame);
    layout->addWidget(SymbolList);

    auto* buttons = new QHBoxLayout;
    CopyCharButton = new QPushButton(QStringLiteral("Ok"), this);
    CopyCharButton->setObjectName(QStringLiteral("CopyCharButton"));
    CopyCharButton->setToolTip(QStringLiteral("Copy the selected symbol to the label"));
    CopyCharButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    buttons->addStretch(1);
    buttons->addWidget(CopyCharButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);

    // Clearing the combo reports index -1, which fontChosen ignores.
    connect(SymbolSets, &QComboBox::currentIndexChanged, this, &TZerizErorGetSymbol::fontChosen);
    connect(SymbolList, &QListWidget::itemClicked, this, [this] { rememberCurrent(); });
    // Arrow keys move the current row without a click, so this signal records those moves too.
    connect(SymbolList, &QListWidget::currentRowChanged, this, [this] { rememberCurrent(); });
    connect(SymbolList, &QListWidget::itemDoubleClicked, this, [this] { CopyCharButtonClick(); });
    connect(CopyCharButton, &QPushButton::clicked, this, &TZerizErorGetSymbol::CopyCharButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Looking at every font may take a moment.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The connections above are already made, so loading sets the grid's font and records the
    // first cell.
    LoadFontsList();
    QGuiApplication::restoreOverrideCursor();
    // Centres over the parent's window, or over nothing when there is no parent.
    sw::centreOver(*this, parent ? parent->window() : nullptr);
}

void TZerizErorGetSymbol::LoadFontsList()
{
    SymbolSets->clear();
    // Cleared first so that, when no font is found, no earlier font name is left behind.
    chosenFont.clear();
    const QStringList fonts = sw::installedSymbolFonts();
    noFonts = fonts.isEmpty();
    // The dialog is left empty; the caller reads NoSymbolFonts and does not run it.
    if (noFonts) {
        sw::messages().information(QStringLiteral("No Symbol fonts installed"));
        return;
    }
    SymbolSets->addItems(fonts);
    int first = 0;
    // Example: for the families Marlett, Wingdings and Wingdings 2, first becomes 1.
    for (int i = 0; i < fonts.size(); ++i) {
        if (fonts.at(i).toUpper().contains(QLatin1String("WINGDING"))) {
            first = i;
            break;
        }
    }
    SymbolSets->setCurrentIndex(first);
    // Called directly because setCurrentIndex sends no signal when first is already the current
    // index.
    fontChosen(first);
    // Makes a cell current before any click, so Ok alone already returns a character.
    SymbolList->setCurrentRow(0);
}

void TZerizErorGetSymbol::fontChosen(int index)
{
    // A cleared combo gives -1, which has no item text.
    if (index < 0) return;
    chosenFont = SymbolSets->itemText(index);
    QFont f(chosenFont);
    f.setPointSize(ListPointSize);
    SymbolList->setFont(f);
}

void TZerizErorGetSymbol::rememberCurrent()
{
    // With no current item, the earlier choice stands.
    if (QListWidgetItem* item = SymbolList->currentItem()) chosenCharacter = item->text();
}

void TZerizErorGetSymbol::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Records the cell current when the dialog appears, so Ok without a click returns it.
    rememberCurrent();
}

void TZerizErorGetSymbol::CopyCharButtonClick()
{
    // Either value is enough: a known font with no recorded cell still closes with Ok, and
    // ChosenCharacter is then empty.
    if (!chosenFont.isEmpty() || !chosenCharacter.isEmpty()) accept();
}
