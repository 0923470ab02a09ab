#include "ObjectKinds.h"

#include "TGBarcode.h"
#include "TGCounterLabel.h"
#include "TGFont3DEffects.h"
#include "TGImage.h"
#include "TGLabelShapes.h"
#include "TGLineShape.h"
#include "TGMultiLineLabel.h"
#include "TGPLabel.h"
#include "TGPRichBaseLabel.h"
#include "TGSymbolLabel.h"
#include "surface/TGStickwellPanel32.h"

#include <type_traits>

namespace {

// Shapes and lines stay in their tool; the main window's dropped-object handler ends it.
TGStickwellPanel32::KindEntry shapeKind(TGLabelShapes::TShapeType shape)
{
    auto entry = TGStickwellPanel32::KindEntry::of<TGLabelShapes>();
    // The shape is set before the menu is built, so a rounded rectangle gets its rounding entries.
    entry.create = [shape] {
        auto object = std::make_unique<TGLabelShapes>();
        object->SetShape(shape);
        return object;
    };
    return entry;
}

TGStickwellPanel32::KindEntry lineKind()
{
    auto entry = TGStickwellPanel32::KindEntry::of<TGLineShape>();
    // A new line runs down the left edge of the rectangle drawn.
    entry.create = [] {
        auto object = std::make_unique<TGLineShape>();
        object->SetLineStyle(TGLineShape::stVertical);
        return object;
    };
    return entry;
}

// Texts, counters, multi-line blocks and symbols return to the pointer and open their dialog at
// once; all but symbols first take the panel's font (a symbol keeps its symbol font). The one-line
// texts (symbols too) have the 3-D effects dialog.
template <class T>
TGStickwellPanel32::KindEntry editedKind(void (*setUp)(T&, const StoredFont&), void (T::*edit)())
{
    auto entry = TGStickwellPanel32::KindEntry::of<T>();
    if constexpr (std::is_base_of_v<TGBaseLabel, T>)
        entry.effectsDialog = [](TGGraphicControl& object) {
            return TGFont3DEffects::edit(static_cast<TGBaseLabel&>(object));
        };
    if (setUp)
        entry.setUp = [setUp](TGStickwellPanel32& panel, TGGraphicControl& object) {
            setUp(static_cast<T&>(object), panel.PanelFont());
        };
    entry.afterAdd = [edit](TGStickwellPanel32& panel, TGGraphicControl& object) {
        panel.SetPanelState(psPointing);
        (static_cast<T&>(object).*edit)();
    };
    return entry;
}

// A new image returns to the pointer and opens the image browser at once; cancelling it leaves
// the empty framed box the user drew.
TGStickwellPanel32::KindEntry imageKind()
{
    auto entry = TGStickwellPanel32::KindEntry::of<TGImage>();
    entry.afterAdd = [](TGStickwellPanel32& panel, TGGraphicControl& object) {
        panel.SetPanelState(psPointing);
        static_cast<TGImage&>(object).LoadImageFromDisk();
    };
    return entry;
}

void setUpText(TGPLabel& label, const StoredFont& font)
{
    label.SetCaption(QStringLiteral("<text>"));
    label.SetFont(font);
}

void setUpCounter(TGCounterLabel& counter, const StoredFont& font)
{
    counter.SetStartingnumber(1000);
    counter.SetTextBefore(QString());
    counter.SetTextAfter(QString());
    counter.SetFont(font);
}

void setUpMultiLine(TGMultiLineLabel& block, const StoredFont& font)
{
    block.SetFont(font);
}

// A new barcode returns to the pointer and opens its dialog at once; cancelling it keeps the
// sample Code 128 as drawn.
TGStickwellPanel32::KindEntry barcodeKind()
{
    auto entry = TGStickwellPanel32::KindEntry::of<TGBarcode>();
    entry.afterAdd = [](TGStickwellPanel32& panel, TGGraphicControl& object) {
        panel.SetPanelState(psPointing);
        static_cast<TGBarcode&>(object).ShowPropertiesDialog();
    };
    entry.propertiesDialog = [](TGGraphicControl& object) {
        return static_cast<TGBarcode&>(object).ShowPropertiesDialog();
    };
    return entry;
}

} // namespace

void registerLabelObjectKinds()
{
    TGStickwellPanel32::registerKind(psLabel, editedKind<TGPLabel>(setUpText, &TGPLabel::EditNew));
    TGStickwellPanel32::registerKind(psCounterLabel,
                                     editedKind<TGCounterLabel>(setUpCounter, &TGCounterLabel::EditCounter));
    TGStickwellPanel32::registerKind(
        psMultiLineLabel, editedKind<TGMultiLineLabel>(setUpMultiLine, &TGMultiLineLabel::EditNew));
    TGStickwellPanel32::registerKind(psSymbolLabel,
                                     editedKind<TGSymbolLabel>(nullptr, &TGSymbolLabel::ChooseSymbol));
    TGStickwellPanel32::registerKind(psRectangle, shapeKind(TGLabelShapes::stRectangle));
    TGStickwellPanel32::registerKind(psEllipse, shapeKind(TGLabelShapes::stEllipse));
    TGStickwellPanel32::registerKind(psRoundRectangle, shapeKind(TGLabelShapes::stRoundRect));
    TGStickwellPanel32::registerKind(psLine, lineKind());
    TGStickwellPanel32::registerKind(psImage, imageKind());
    TGStickwellPanel32::registerKind(psBarcode, barcodeKind());
    TGStickwellPanel32::registerKind(psRichLabel,
                                     editedKind<TGPRichBaseLabel>(nullptr, &TGPRichBaseLabel::EditNew));
}
