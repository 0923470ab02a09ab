#pragma once
// Reading printed output back: a PDF page rendered by poppler-utils, and the edges of a black box
// on it found to a fraction of a pixel. Tests of print geometry share these.
#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace swtest {

bool haveProgram(const QString& program);
// The program's standard output; a failure to start or a non-zero exit is a test failure.
QByteArray runProgram(const QString& program, const QStringList& args);
// One page (1-based) of the PDF at that resolution; a null image when pdftoppm failed.
QImage renderPdfPage(const QString& pdf, int page, int dpi, bool gray);

// The edges of a black box on white expected at `expected` (pixels): each edge is measured along
// the box's middle line, within `reach` pixels either side of where it is expected, by how much
// black lies there. Nothing else may be black within that reach of the edge.
QRectF measureBlackBox(const QImage& gray, const QRectF& expected, int reach = 15);

} // namespace swtest
