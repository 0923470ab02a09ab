#include "ObjectKinds.h"

#include "TGLabelShapes.h"
#include "TGLineShape.h"
#include "surface/TGStickwellPanel32.h"

namespace {

// Shapes and lines stay in their tool; the main window's dropped-object handler ends it.
TGStickwellPanel32::KindEntry shapeKind(TShapeType shape)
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
        object->SetLineStyle(stVertical);
        return object;
    };
    return entry;
}

} // namespace

void registerLabelObjectKinds()
{
    TGStickwellPanel32::registerKind(psRectangle, shapeKind(stRectangle));
    TGStickwellPanel32::registerKind(psEllipse, shapeKind(stEllipse));
    TGStickwellPanel32::registerKind(psRoundRectangle, shapeKind(stRoundRect));
    TGStickwellPanel32::registerKind(psLine, lineKind());
}
