/*
 * Records the layout first and encodes the panel's stored objects together with that record, so
 * the bytes and the layout field describe the same state. The panel's current zoom is kept
 * alongside.
 */
#include "DesignSnapshot.h"

#include "document/TGLabelObjectFiler.h"
#include "document/WorkingLayout.h"
#include "surface/TGBasePanel.h"

DesignSnapshot DesignSnapshot::capture(const TGBasePanel& panel, const WorkingLayout& layout)
{
    DesignSnapshot s;
    s.layout = layout.record();
    s.bytes = TGLabelObjectFiler::encodeDesign(panel.storedComponents(), s.layout);
    s.zoom = panel.Zoom();
    return s;
}
