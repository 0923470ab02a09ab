#pragma once
// Catalogue records for the tests: the default geometry under a name, category, printer type and
// paper code.
#include "document/LabelLayout.h"

LabelLayout stock(const QString& name, const QString& category, const QString& printer, const QString& paper);
