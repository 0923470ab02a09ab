#pragma once
// The stored fields of a font, a pen and a brush, in their streaming order.
#include "NestedProperty.h"
#include "StoredBrush.h"
#include "StoredFont.h"
#include "StoredPen.h"

// Color (always), Height (always), Name (unless empty), Pitch (unless fpDefault), Style (always).
// Size and Charset are accepted on reading (a size sets the height; the character set is not kept).
const std::vector<NestedField<StoredFont>>& fontFields();
// Color (clBlack), Mode (pmCopy), Style (psSolid), Width (1): each only when not its default.
const std::vector<NestedField<StoredPen>>& penFields();
// Color (clWhite), Style (bsSolid).
const std::vector<NestedField<StoredBrush>>& brushFields();

const std::vector<QByteArray>& penStyleNames();
const std::vector<QByteArray>& brushStyleNames();
const std::vector<QByteArray>& fontStyleNames();
