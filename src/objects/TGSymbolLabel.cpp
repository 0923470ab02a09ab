#include "TGSymbolLabel.h"

#include "TGetSymbol.h"
#include "platform/Arithmetic.h"
#include "platform/ModalRunner.h"
#include "platform/SymbolFonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <algorithm>

TGSymbolLabel::TGSymbolLabel(QObject* owner) : TGBaseLabel(owner)
{
    StoredFont symbolFont = Font();
    symbolFont.Name = QStringLiteral("WingDings");
    symbolFont.setPointSize(24);
    SetFont(symbolFont);
    SetCaption(QStringLiteral("["));
}

QSize TGSymbolLabel::FittedSize() const
{
    // A symbol is one character; a long text from a damaged file is fitted by its start only, so
    // no measure overflows, and the box stays within what files can hold.
    constexpr int MostMeasured = 256;
    const sw::DrawnText drawn = drawnText(visibleCaption().left(MostMeasured));
    const QFontMetrics fm(drawn.font);
    const int w = sw::trunc(fm.horizontalAdvance(drawn.text) * 1.1);
    const int h = sw::trunc(fm.height() * 1.1);
    const QPoint origins[] = {TextOrigin(), ShadowOrigin(), HighlightOrigin()};
    int x = 0, y = 0;
    for (const QPoint& o : origins) {
        x = std::max(x, o.x());
        y = std::max(y, o.y());
    }
    const auto fit = [](int v) { return std::clamp(v, 1, MaxCoordinate); };
    return QSize(fit(w + x), fit(h + y));
}

void TGSymbolLabel::CheckBounds()
{
    TGBaseLabel::CheckBounds();
    // Sizes read from a file stay as they are until the symbol stands on a panel.
    if (refitting || isLoading() || !Panel()) return;
    const QSize fitted = FittedSize();
    if (fitted != BoundsRect().size()) {
        refitting = true;
        SetBounds(Left(), Top(), fitted.width(), fitted.height());
        refitting = false;
    }
    PostHandleUpdate();
}

void TGSymbolLabel::Loaded()
{
    TGBaseLabel::Loaded();
    Layout();
    CheckBounds();
}

void TGSymbolLabel::BuildMenu(QMenu& m)
{
    TGBaseLabel::BuildMenu(m);
    // A symbol has its font from the picker, one character to align, and no rotation.
    const QStringList dropped = {QStringLiteral("Font"), QStringLiteral("Alignment"),
                                 QStringLiteral("Angle")};
    for (QAction* entry : m.actions())
        if (dropped.contains(entry->text())) m.removeAction(entry);
    m.addSeparator();
    m.addAction(QStringLiteral("Symbol Selector"), this, &TGSymbolLabel::ChooseSymbol);
}

void TGSymbolLabel::ChooseSymbol()
{
    TGetSymbol dialog(Font(), QApplication::activeWindow());
    const QString caption = Caption();
    dialog.SetSelectedCode(caption.isEmpty() ? -1 : sw::windowsCode(caption.at(0)));
    if (sw::runModal(dialog) != QDialog::Accepted) return;
    SetFont(dialog.SelectedFont());
    if (dialog.SelectedCode() >= 0) SetCaption(QString(sw::characterOfCode(dialog.SelectedCode())));
    CheckBounds();
    Invalidate();
}
