// Values from a file at the ends of their types: positions beyond any sheet are refused where they
// are read; font sizes and 3-D depths are kept as stored and limited where they are drawn; layout
// numbers that are no numbers of inches are kept, and a sheet with them is refused with a message.
#include "CommandLineRun.h"
#include "TestSupport.h"
#include "app/ObjectKinds.h"
#include "app/Preferences.h"
#include "document/TGLabelObjectFiler.h"
#include "objects/TGLabelShapes.h"
#include "objects/TGPLabel.h"
#include "surface/TGBasePanel.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr int32_t intMin = std::numeric_limits<int32_t>::min(), intMax = std::numeric_limits<int32_t>::max();

class HostileValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAllObjectKinds();
        QFile::remove(Preferences::iniFileName());
    }
    // A design of one text label, changed by `edit`, with a layout changed by `layoutEdit`; each
    // four-byte `patches` value then replaces the first occurrence of its marker in the file.
    QString write(const QString& name, const std::function<void(TGPLabel&)>& edit,
                  const std::function<void(LabelLayout&)>& layoutEdit = {},
                  const QList<QPair<int32_t, int32_t>>& patches = {})
    {
        TGPLabel label;
        label.setObjectName(QStringLiteral("Component0"));
        label.SetBounds(10, 10, 120, 30);
        edit(label);
        LabelLayout layout;
        if (layoutEdit) layoutEdit(layout);
        QByteArray bytes = TGLabelObjectFiler::encodeDesign({&label}, layout);
        const auto le = [](int32_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
        for (const auto& [marker, value] : patches) {
            const qsizetype at = bytes.indexOf(le(marker));
            EXPECT_GE(at, 0) << marker;
            if (at >= 0) bytes.replace(at, 4, le(value));
        }
        const QString file = dir.filePath(name);
        TGLabelObjectFiler::writeFile(file, bytes);
        return file;
    }
    QTemporaryDir dir;
};

TEST_F(HostileValues, PositionsAndSizesBeyondAnySheetAreRefusedWhereTheyAreRead)
{
    // Markers written as int32 values, then made hostile in the file.
    const auto marked = [](TGPLabel& l) { l.SetBounds(1111111, 1222222, 1333333, 1444444); };
    const QPair<int32_t, int32_t> patches[] = {
        {1111111, intMax - 5}, {1222222, intMin}, {1333333, intMax}, {1444444, -(1 << 21)}};
    int n = 0;
    for (const auto& patch : patches) {
        const QString file = write(QStringLiteral("far%1.SW").arg(n++), marked, {}, {patch});
        const Outcome r = run({"--dump", file});
        EXPECT_EQ(r.code, 1) << n;
        EXPECT_EQ(r.err, "Invalid property value\n") << n;
    }
    // The largest positions a file may hold still read.
    const QString edge = write("edge.SW", [](TGPLabel& l) { l.SetBounds(1 << 20, -(1 << 20), 1 << 20, 30); });
    EXPECT_EQ(run({"--dump", edge}).code, 0);
}

TEST_F(HostileValues, FontSizesAndDepthsAreKeptAsStoredAndDrawnWithinLimits)
{
    const std::function<void(TGPLabel&)> edits[] = {
        [](TGPLabel& l) {
            StoredFont f = l.Font();
            f.Height = intMin;
            l.SetFont(f);
        },
        [](TGPLabel& l) {
            StoredFont f = l.Font();
            f.Height = intMax;
            l.SetFont(f);
        },
        [](TGPLabel& l) {
            l.SetDepthShadow(intMin);
            l.SetDepthHighlight(intMax);
        },
        [](TGPLabel& l) {
            StoredFont f = l.Font();
            f.Name = QString(300000, QLatin1Char('F'));
            l.SetFont(f);
            EXPECT_EQ(f.toQFont().family().size(), StoredFont::MaxDrawnNameLength); // looked up cut
        },
        [](TGPLabel& l) {
            l.SetDepthShadow(intMax);
            l.SetDirectionShadow(TGBaseLabel::sdDownLeft);
            l.SetDepthHighlight(intMin);
            l.SetDirectionHighlight(TGBaseLabel::hdUp);
        },
    };
    int n = 0;
    for (const auto& edit : edits) {
        const QString file = write(QStringLiteral("big%1.SW").arg(n++), edit);
        const QString copy = dir.filePath(QStringLiteral("copy%1.SW").arg(n));
        const Outcome converted = run({"--convert", file, copy});
        EXPECT_EQ(converted.code, 0) << n << converted.err.toStdString();
        EXPECT_EQ(swtest::fileContents(copy), swtest::fileContents(file)) << n;
        const Outcome exported = run({"--export-pdf", file, dir.filePath("big.pdf")});
        EXPECT_EQ(exported.code, 0) << n << exported.err.toStdString();
        const Outcome shown = run({"--export-png", file, dir.filePath("big.png")});
        EXPECT_EQ(shown.code, 0) << n << shown.err.toStdString();
    }
}

TEST_F(HostileValues, WhatPrintsAlsoPreviews)
{
    // The widest pen a shape may draw with, and an object at the far edge of what a file may hold.
    TGBasePanel panel;
    auto* shape = new TGLabelShapes;
    shape->SetPen({sw::clBlack, pmCopy, psSolid, 10000});
    panel.AddObject(shape, {0, 0, 50, 50});
    auto* far = new TGLabelShapes;
    panel.AddObject(far, {(1 << 20) - 100, (1 << 20) - 100, 50, 50});
    LabelLayout layout;
    layout.LabelsAcross = 501;
    layout.LabelsDown = 1;
    layout.HorizontalPitch = 1000;
    const QString file = dir.filePath("wide.SW");
    TGLabelObjectFiler::SaveDesign(panel, file, layout);
    const Outcome printed = run({"--export-pdf", file, dir.filePath("wide.pdf"), "--positions", "1,501"});
    EXPECT_EQ(printed.code, 0) << printed.err.toStdString();
    const Outcome previewed = run({"--export-png", file, dir.filePath("wide.png"), "--zoom", "10"});
    EXPECT_EQ(previewed.code, 0) << previewed.err.toStdString();
}

TEST_F(HostileValues, ALayoutWithNumbersNoSheetHasIsKeptButNotPrinted)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::function<void(LabelLayout&)> edit;
        const char* refusal;
    };
    const Case cases[] = {
        {[nan](LabelLayout& l) { l.TopMargin = nan; },
         "Top Margin must be a number of inches from -1000 to 1000"},
        {[inf](LabelLayout& l) { l.LeftMargin = -inf; },
         "Left Margin must be a number of inches from -1000 to 1000"},
        {[](LabelLayout& l) { l.HorizontalPitch = 1e300; },
         "Horizontal Pitch must be a number of inches from -1000 to 1000"},
        {[inf](LabelLayout& l) { l.PageHeight = inf; },
         "Page Height must be a number of inches from -1000 to 1000"},
        {[nan](LabelLayout& l) { l.LowerHalfOffset = nan; },
         "Lower Half Offset must be a number of inches from -1000 to 1000"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString file = write(
            QStringLiteral("layout%1.SW").arg(n++), [](TGPLabel&) {}, c.edit);
        const QString copy = dir.filePath(QStringLiteral("copy%1.SW").arg(n));
        EXPECT_EQ(run({"--convert", file, copy}).code, 0);
        EXPECT_EQ(swtest::fileContents(copy), swtest::fileContents(file))
            << n; // the numbers stay as they were
        const QString pdf = dir.filePath("never.pdf");
        const Outcome r = run({"--export-pdf", file, pdf});
        EXPECT_EQ(r.code, 1) << n;
        EXPECT_EQ(r.err, "The layout of " + file + " cannot be printed: " + c.refusal + "\n");
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

} // namespace
