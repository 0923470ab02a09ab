// --export-pdf on a disk that fills up: the program is run in a process whose files may not grow
// past a few kilobytes (as a full disk or a quota refuses the rest), which needs no root and no
// special file system. The export must fail, say so, and leave the earlier PDF as it was.
#include "app/ObjectKinds.h"
#include "app/Preferences.h"
#include "document/TGLabelObjectFiler.h"
#include "objects/TGCounterLabel.h"
#include "surface/TGBasePanel.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

QByteArray contents(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Finished {
    int code;
    QString err;
};

// The real program, with files limited to maxFileBytes (0: no limit).
Finished exportLimited(const QStringList& args, rlim_t maxFileBytes)
{
    QProcess p;
    p.setProgram(QStringLiteral(STICKWELL_EXECUTABLE));
    p.setArguments(args);
    p.setChildProcessModifier([maxFileBytes] {
        if (maxFileBytes == 0) return;
        // Writes past the limit fail with EFBIG instead of ending the process.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{maxFileBytes, maxFileBytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    p.start();
    if (!p.waitForFinished(120000)) return {-1, QStringLiteral("timed out")};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2,
            QString::fromLocal8Bit(p.readAllStandardError())};
}

TEST(FullDiskExport, AnExportThatCannotBeWrittenWholeFailsAndKeepsTheEarlierPdf)
{
    registerAllObjectKinds();
    QTemporaryDir dir;
    qputenv("STICKWELL_HOME", QFile::encodeName(dir.path()));
    const QString design = dir.filePath(QStringLiteral("counters.SW")),
                  pdf = dir.filePath(QStringLiteral("out.pdf"));
    {
        TGBasePanel panel;
        panel.AddObject(new TGCounterLabel, {5, 5, 120, 40});
        TGLabelObjectFiler::SaveDesign(panel, design, LabelLayout());
    }
    const Finished first = exportLimited({"--export-pdf", design, pdf}, 0);
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    const QByteArray earlier = contents(pdf);
    ASSERT_TRUE(earlier.startsWith("%PDF"));

    // Forty sheets of counters need many times what one did (the writer stops between pages); one
    // sheet with room for half of it fails only as the file is finished.
    const struct {
        const char* pages;
        rlim_t room;
    } cases[] = {{"40", rlim_t(earlier.size())}, {"1", rlim_t(earlier.size() / 2)}};
    for (const auto& c : cases) {
        const Finished full = exportLimited({"--export-pdf", design, pdf, "--pages", c.pages}, c.room);
        EXPECT_EQ(full.code, 1) << c.pages;
        EXPECT_EQ(full.err, "Unable to write to " + pdf + "; the disk may be full. No file was replaced.\n");
        EXPECT_EQ(contents(pdf), earlier) << c.pages;
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden),
                  QStringList());
    }
    qunsetenv("STICKWELL_HOME");
}

} // namespace
