/*
 * Builds the symbol picker: a font button, a grid of the 224 codes from 32, a status line and the
 * dialog's buttons. The grid shows the chosen font's face, style and colour at ListPointSize. A
 * new font from FontbuttonClick is applied again through showListFont, which also refreshes the
 * status. Each selection change runs describeCurrent, which reports the code and whether the
 * character is missing or drawn with another font. A double click on a cell accepts the dialog,
 * and the caller then reads SelectedCode and SelectedFont.
 */
#include "TGetSymbol.h"

#include "platform/CentreOver.h"
#include "platform/SymbolFonts.h"
#include "surface/CommonDialogs.h"
#include "surface/DialogButtons.h"
#include "surface/SymbolGrid.h"

#include <QDialogButtonBox>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Each cell is 32 by 30 pixels, and the list shows 8 rows of them before it scrolls.
constexpr int CellWidth = 32, CellHeight = 30, VisibleRows = 8;
}

TGetSymbol::TGetSymbol(const StoredFont& font, QWidget* parent) : QDialog(parent), selectedFont(font)
{
    setWindowTitle(QStringLiteral("Symbol Selector"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);

    auto* fontRow = new QHBoxLayout;
    auto* fontLabel = new QLabel(QStringLiteral("&Font"), this);
    Fontbutton = new QPushButton(this);
    Fontbutton->setObjectName(QStringLiteral("Fontbutton"));
    // Not auto-default, so Enter pressed while the button has focus goes to the dialog's default
    // button instead of opening the font dialog.
    Fontbutton->setAutoDefault(false);
    fontLabel->setBuddy(Fontbutton);
    fontRow->addWidget(fontLabel);
    fontRow->addWidget(Fontbutton, 1);
    layout->addLayout(fontRow);
    connect(Fontbutton, &QPushButton::clicked, this, &TGetSymbol::FontbuttonClick);

    SymbolList = makeSymbolGrid(QSize(CellWidth, CellHeight), FirstCode, CodeCount, this);
    layout->addWidget(SymbolList);
    connect(SymbolList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(SymbolList, &QListWidget::itemSelectionChanged, this, &TGetSymbol::describeCurrent);

    status = new QLabel(this);
    status->setObjectName(QStringLiteral("SymbolStatus"));
    layout->addWidget(status);
    layout->addWidget(addDialogButtons(*this, 40005));

    // At ListPointSize 16, columnsFor gives 10. The list is then 10 × 32 = 320 pixels wide plus
    // frame, scroll bar and one pixel, and 8 × 30 = 240 pixels tall plus frame.
    const int columns = columnsFor(ListPointSize);
    // The frame, the scroll bar and a pixel the list keeps free at the right edge.
    const int frame = 2 * SymbolList->frameWidth();
    const int scrollBar = SymbolList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, SymbolList);
    SymbolList->setFixedSize(columns * CellWidth + frame + scrollBar + 1, VisibleRows * CellHeight + frame);
    showListFont();
    SymbolList->setFocus();
}

int TGetSymbol::columnsFor(int pointSize)
{
    struct Row {
        int from, to, columns;
    };
    // Closed point-size bands. A size outside every band, below 6 or above 72, falls through to
    // one column.
    static constexpr Row rows[] = {{6, 10, 14}, {11, 20, 10}, {21, 30, 8}, {31, 40, 6},
                                   {41, 50, 4}, {51, 60, 3},  {61, 72, 2}};
    for (const Row& row : rows)
        if (pointSize >= row.from && pointSize <= row.to) return row.columns;
    return 1;
}

QString TGetSymbol::fontCaption(const StoredFont& font)
{
    QString style;
    if (font.Style & fsItalic)
        style = QStringLiteral("Italic ");
    else if (font.Style & fsBold)
        style = QStringLiteral("Bold ");
    // A 24 pt bold font named WingDings reads "WingDings, 24pt Bold "; the style keeps its
    // trailing space, and a plain font ends in "pt ".
    return font.Name + QStringLiteral(", ") + QString::number(font.pointSize()) + QStringLiteral("pt ") +
           style;
}

int TGetSymbol::SelectedCode() const
{
    const int row = SymbolList->currentRow();
    // A current row alone is not enough, because the current item can be unselected, and then -1
    // is returned. Row r is code r + 32, so row 0 is 32.
    return row >= 0 && SymbolList->currentItem()->isSelected() ? row + FirstCode : -1;
}

void TGetSymbol::SetSelectedCode(int code)
{
    // Codes outside 32 to 255 clear the current row. This includes the -1 the symbol label passes
    // for an empty caption.
    if (code < FirstCode || code >= FirstCode + CodeCount) {
        SymbolList->setCurrentRow(-1);
        return;
    }
    SymbolList->setCurrentRow(code - FirstCode);
    // Scrolled into view, since the list shows only 8 rows at a time.
    SymbolList->scrollToItem(SymbolList->currentItem());
}

void TGetSymbol::FontbuttonClick()
{
    const auto chosen = sw::chooseFont(selectedFont);
    // A cancelled font dialog leaves the font, the list and the button as they were.
    if (!chosen) return;
    selectedFont = *chosen;
    showListFont();
}

void TGetSymbol::showListFont()
{
    // The list takes the face, colour and style of the font, at its own size.
    StoredFont shown = selectedFont;
    // Only the copy is resized; selectedFont keeps the size the user chose, and the caller reads
    // that size.
    shown.setPointSize(ListPointSize);
    SymbolList->setFont(shown.toQFont());
    QPalette palette = SymbolList->palette();
    // The font's colour becomes the list's text colour.
    palette.setColor(QPalette::Text, sw::toQColor(selectedFont.Color));
    SymbolList->setPalette(palette);
    Fontbutton->setText(fontCaption(selectedFont));
    // Repainted so the cells already drawn take the new font and colour.
    SymbolList->viewport()->update();
    // The status depends on the font, so it is worked out again.
    describeCurrent();
}

void TGetSymbol::describeCurrent()
{
    const int code = SelectedCode();
    if (code < 0) {
        status->clear();
        return;
    }
    // Measured against the list's font: the chosen face at 16 points.
    const sw::DrawnText drawn = sw::drawnText(SymbolList->font(), QString(sw::characterOfCode(code)));
    QString text = QStringLiteral("Code %1").arg(code);
    // A substituted font that draws only blanks gives "no symbol", except for the first code, 32.
    // Any other substitution names the family really used, for example "Code 65: X is drawn with Y
    // on this computer".
    if (drawn.substituted && drawn.text.trimmed().isEmpty() && code != FirstCode)
        text += QStringLiteral(": no symbol in %1").arg(selectedFont.Name);
    else if (drawn.substituted)
        text += QStringLiteral(": %1 is drawn with %2 on this computer")
                    .arg(selectedFont.Name, QFontInfo(drawn.font).family());
    status->setText(text);
}

void TGetSymbol::showEvent(QShowEvent* event)
{
    // Sized and centred on the first show only, once the layout is complete; later shows leave the
    // position as it is.
    if (!activated) {
        activated = true;
        setFixedSize(sizeHint());
        sw::centreOver(*this, parentWidget());
    }
    QDialog::showEvent(event);
}
