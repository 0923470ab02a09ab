#include "PdfBoxes.h"

#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <gtest/gtest.h>

namespace swtest {

namespace {

// How many pixels' worth of black lie along a line of gray values in [from, to): where the line
// crosses one straight edge, this places the edge to a fraction of a pixel.
double darknessAlong(const QImage& gray, int fixed, int from, int to, bool horizontal)
{
    double darkness = 0;
    for (int i = from; i < to; ++i) {
        const int v = qGray(horizontal ? gray.pixel(i, fixed) : gray.pixel(fixed, i));
        darkness += 1.0 - v / 255.0;
    }
    return darkness;
}

} // namespace

bool haveProgram(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

QByteArray runProgram(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

QImage renderPdfPage(const QString& pdf, int page, int dpi, bool gray)
{
    QStringList args{"-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page)};
    if (gray) args << "-gray";
    args << pdf;
    QImage image;
    image.loadFromData(runProgram("pdftoppm", args), gray ? "PGM" : "PPM");
    return image;
}

QRectF measureBlackBox(const QImage& gray, const QRectF& expected, int reach)
{
    const int midX = std::clamp(int(expected.center().x()), 0, gray.width() - 1);
    const int midY = std::clamp(int(expected.center().y()), 0, gray.height() - 1);
    // A window around an edge, kept on the page: a box may run to the paper's edge.
    const auto window = [reach](double edge, int size) {
        return std::pair{std::clamp(int(edge) - reach, 0, size), std::clamp(int(edge) + reach, 0, size)};
    };
    // White then black across the left and top edges, black then white across the right and bottom.
    const auto [l0, l1] = window(expected.left(), gray.width());
    const auto [t0, t1] = window(expected.top(), gray.height());
    const auto [r0, r1] = window(expected.right(), gray.width());
    const auto [b0, b1] = window(expected.bottom(), gray.height());
    QRectF found;
    found.setLeft(l1 - darknessAlong(gray, midY, l0, l1, true));
    found.setTop(t1 - darknessAlong(gray, midX, t0, t1, false));
    found.setRight(r0 + darknessAlong(gray, midY, r0, r1, true));
    found.setBottom(b0 + darknessAlong(gray, midX, b0, b1, false));
    return found;
}

} // namespace swtest
