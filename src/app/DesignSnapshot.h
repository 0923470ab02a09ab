#pragma once
// One state of the open design: the label-file bytes of its objects and layout as they stand on
// the panel (at the panel's zoom at that moment), the layout itself for restoring it first, and
// that zoom.
#include "document/LabelLayout.h"

#include <QByteArray>

class TGBasePanel;
struct WorkingLayout;

struct DesignSnapshot {
    QByteArray bytes;
    LabelLayout layout;
    float zoom = 1.0f;

    static DesignSnapshot capture(const TGBasePanel& panel, const WorkingLayout& layout);
    bool sameDesign(const DesignSnapshot& other) const { return zoom == other.zoom && bytes == other.bytes; }
};
