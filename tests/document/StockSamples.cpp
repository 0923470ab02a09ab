/*
 * Builds a catalogue record on the default LabelLayout geometry, setting only its name, category,
 * printer type and paper code.
 */
#include "StockSamples.h"

LabelLayout stock(const QString& name, const QString& category, const QString& printer, const QString& paper)
{
    LabelLayout l;
    l.TemplateName = name;
    l.Category = category;
    l.PrinterType = printer;
    l.PaperCode = paper;
    return l;
}
