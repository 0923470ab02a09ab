/*
 * Builds the plain-text configuration report from two sources: fixed program facts with the SW.INI
 * font and nudge settings, and machine facts read from Linux files, the primary screen, `lpstat
 * -v` and Qt's printer list. gatherSystemFacts collects the machine facts into a SystemFacts.
 * environmentLines formats them, and reportLines splices those lines into programLines' output
 * right after the "[Environment]" header. The formatting functions take a SystemFacts and a date
 * rather than reading the system, so they give the same lines for the same inputs. Numbers are
 * grouped with the user locale's separators.
 */
#include "ConfigurationReport.h"

#include <QFile>
#include <QGuiApplication>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>

namespace ConfigurationReport {

namespace {

// Width the captions are padded to before the tab; "Memory Load:" (12 characters) is the longest
// caption used here.
constexpr int CaptionWidth = 13;

// Formats with the locale's digit grouping, e.g. 16777216 as "16,777,216" in an English locale.
QString number(const QLocale& locale, qint64 value)
{
    return locale.toString(value);
}

// Reads at most 1 MiB (1 << 20 bytes) as UTF-8. A missing or unreadable file gives an empty
// string, so every parser below falls back to its default.
QString readSmallFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.read(1 << 20)) : QString();
}

// Takes the first PRETTY_NAME line, with or without surrounding quotes. Without one, Qt's own
// product name is used.
QString osRelease()
{
    const QString text = readSmallFile(QStringLiteral("/etc/os-release"));
    static const QRegularExpression pretty(QStringLiteral(R"re(^PRETTY_NAME="?([^"\n]*)"?$)re"),
                                           QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = pretty.match(text);
    return m.hasMatch() ? m.captured(1) : QSysInfo::prettyProductName();
}

// Only the first "model name" line is used, trimmed. The result is empty when /proc/cpuinfo has no
// such line.
QString cpuModel()
{
    const QString text = readSmallFile(QStringLiteral("/proc/cpuinfo"));
    static const QRegularExpression model(QStringLiteral(R"(^model name\s*:\s*(.*)$)"),
                                          QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = model.match(text);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// LANG="en_GB.UTF-8" keeps the part before the first dot, "en_GB", as the locale. With no LANG
// line the C locale is returned.
QLocale systemLocale()
{
    // The machine's own setting, as opposed to the user's environment.
    const QString text = readSmallFile(QStringLiteral("/etc/default/locale"));
    static const QRegularExpression lang(QStringLiteral(R"re(^LANG="?([^"\n]*)"?$)re"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = lang.match(text);
    return m.hasMatch() ? QLocale(m.captured(1).section(QLatin1Char('.'), 0, 0)) : QLocale::c();
}

// LC_ALL=C keeps lpstat's lines in the untranslated "device for" wording that printerDevices
// matches. lpstat gets 3 s. If it does not finish, or cannot start at all, it is killed and an
// empty string means no devices.
QString lpstatDevices()
{
    QProcess lpstat;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    lpstat.setProcessEnvironment(env);
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-v")});
    if (!lpstat.waitForFinished(3000)) {
        lpstat.kill();
        lpstat.waitForFinished(1000);
        return {};
    }
    return QString::fromUtf8(lpstat.readAllStandardOutput());
}

} // namespace

// leftJustified does not truncate, so a caption longer than 13 characters stays whole and only
// pushes its tab further right.
QString line(const QString& caption, const QString& value)
{
    return caption.leftJustified(CaptionWidth, QLatin1Char(' ')) + QLatin1Char('\t') + value;
}

// Depths 24 and 32 both give 16,777,216, since the extra byte of 32-bit pixels adds no colours. A
// depth not listed, e.g. 30, is returned unchanged as the count.
qint64 colourCount(int bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    case 15:
        return 32768;
    case 16:
        return 65536;
    case 24:
    case 32:
        return 16777216;
    default:
        return bitsPerPixel;
    }
}

// Only exactly 96 and 120 dpi have their own wording; 144, for instance, gives the custom text.
QString fontSizeText(int logicalDpi)
{
    if (logicalDpi == 96) return QStringLiteral("Small Fonts in use");
    if (logicalDpi == 120) return QStringLiteral("Large Fonts in use");
    return QStringLiteral("Custom font size in use");
}

// The first line is today's date in the locale's long format. The font line reads
// "Name,Size,Bold,Italic,Underline" with 1/0 flags, e.g. Arial,10,1,0,0. The environment lines are
// not built here; reportLines inserts them after "[Environment]".
QStringList programLines(const QDate& today, const QLocale& locale, const QString& iniPath,
                         const Preferences& prefs)
{
    const DefaultFontSettings& font = prefs.DefaultFont;
    const sw::PrinterNudges& n = prefs.Nudges;
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    return {
        locale.toString(today, QLocale::LongFormat),
        QString(),
        QStringLiteral("[Product]"),
        line(QStringLiteral("Program:"), QStringLiteral("Stickwell")),
        line(QStringLiteral("Version:"), QStringLiteral("3.2d")),
        QString(),
        QStringLiteral("[Environment]"),
        // The environment lines go here.
        QString(),
        QLatin1Char('[') + iniPath + QLatin1Char(']'),
        QString(),
        line(QStringLiteral("DeFFont"), QStringLiteral("%1,%2,%3,%4,%5")
                                            .arg(font.Name)
                                            .arg(font.Size)
                                            .arg(flag(font.Bold), flag(font.Italic), flag(font.Underline))),
        line(QStringLiteral("Nudges:"), QStringLiteral("Top:%1,Left:%2,Vert:%3,Horz:%4")
                                            .arg(n.TopMargin)
                                            .arg(n.LeftMargin)
                                            .arg(n.VerticalSpacing)
                                            .arg(n.HorizontalSpacing)),
    };
}

// The numeric values use the user locale for grouping; the language and country lines show the
// user locale and the machine's LANG locale side by side.
QStringList environmentLines(const SystemFacts& f)
{
    const QLocale& l = f.user;
    const auto users = [](const QString& user, const QString& system) {
        return QStringLiteral("User: %1;    System: %2").arg(user, system);
    };
    // Percent of memory in use, as integer division. E.g. total 8,000,000,000 and available
    // 2,000,000,000 give 6e9 × 100 / 8e9 = 75. A zero total, when /proc/meminfo could not be read,
    // gives 0 instead of dividing by zero.
    const qint64 load = f.memoryTotal > 0 ? (f.memoryTotal - f.memoryAvailable) * 100 / f.memoryTotal : 0;
    QStringList lines = {
        line(QStringLiteral("Linux:"), f.distribution + QStringLiteral(" kernel ") + f.kernel),
        line(QStringLiteral("CPU:"),
             QStringLiteral("Processor:  ") + f.architecture + QLatin1Char(' ') + f.cpuModel),
        line(QStringLiteral("Video:"), QStringLiteral("%1 x %2 x %3 colors")
                                           .arg(f.screen.width())
                                           .arg(f.screen.height())
                                           .arg(number(l, colourCount(f.bitsPerPixel)))),
        line(QStringLiteral("Font:"), fontSizeText(f.logicalDpi)),
        line(QStringLiteral("Memory Load:"), QString::number(load)),
        line(QStringLiteral("Phys Memory:"),
             QStringLiteral("Total: %1;    Available: %2")
                 .arg(number(l, f.memoryTotal), number(l, f.memoryAvailable))),
        line(
            QStringLiteral("Page File:"),
            QStringLiteral("Total: %1;    Available: %2").arg(number(l, f.swapTotal), number(l, f.swapFree))),
        line(QStringLiteral("Virt Memory:"),
             QStringLiteral("Total: %1;    Available: %2")
                 .arg(number(l, f.commitLimit), number(l, std::max<qint64>(0, f.commitLimit - f.committed)))),
        line(QStringLiteral("Language:"), users(QLocale::languageToString(f.user.language()),
                                                QLocale::languageToString(f.system.language()))),
        line(QStringLiteral("Country:"), users(QLocale::territoryToCode(f.user.territory()),
                                               QLocale::territoryToCode(f.system.territory()))),
        line(QStringLiteral("Date Format:"),
             QStringLiteral("Short: %1;    Long: %2")
                 .arg(l.dateFormat(QLocale::ShortFormat), l.dateFormat(QLocale::LongFormat))),
        line(QStringLiteral("Time Format:"),
             QStringLiteral("Short: %1;    Long: %2")
                 .arg(l.timeFormat(QLocale::ShortFormat), l.timeFormat(QLocale::LongFormat))),
        QString(),
        QStringLiteral("[Printers]"),
    };
    // Each queue is listed as "name=device". Queues that only Qt reported have an empty device
    // after the '='.
    for (const auto& [name, uri] : f.printers)
        lines << name + QLatin1Char('=') + uri;
    lines << QStringLiteral("Default=") + f.defaultPrinter;
    return lines;
}

// The environment lines are inserted one by one at increasing positions, so they keep their order.
// E.g. with "[Environment]" at index 6, they fill indexes 7, 8, … and push the blank line and the
// SW.INI section down behind them.
QStringList reportLines(const QDate& today, const SystemFacts& facts, const QString& iniPath,
                        const Preferences& prefs)
{
    QStringList lines = programLines(today, facts.user, iniPath, prefs);
    const qsizetype environment = lines.indexOf(QStringLiteral("[Environment]")) + 1;
    const QStringList env = environmentLines(facts);
    for (qsizetype i = 0; i < env.size(); ++i)
        lines.insert(environment + i, env[i]);
    return lines;
}

// The pattern depends on the name, so it is built per call, and the name is escaped so it matches
// literally. E.g. "MemTotal:  16384 kB" gives 16384 × 1024 = 16,777,216 bytes. A name that is
// missing, or whose row has no "kB" unit, gives 0.
qint64 meminfoBytes(const QString& meminfo, const QString& name)
{
    const QRegularExpression row(QStringLiteral(R"(^%1:\s*(\d+)\s*kB)").arg(QRegularExpression::escape(name)),
                                 QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = row.match(meminfo);
    return m.hasMatch() ? m.captured(1).toLongLong() * 1024 : 0;
}

// Each "device for Office: URI" line becomes the pair ("Office", URI). The queue name stops at the
// first colon, and the URI must begin with a non-space character. Lines that do not match are
// skipped.
QList<QPair<QString, QString>> printerDevices(const QString& lpstatOutput)
{
    static const QRegularExpression row(QStringLiteral(R"(^device for ([^:]+):\s*(\S.*)$)"),
                                        QRegularExpression::MultilineOption);
    QList<QPair<QString, QString>> devices;
    for (auto it = row.globalMatch(lpstatOutput); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        devices.append({m.captured(1).trimmed(), m.captured(2).trimmed()});
    }
    return devices;
}

// Without a primary screen, the size, depth and dpi keep the struct's defaults (empty, 24, 96).
SystemFacts gatherSystemFacts()
{
    SystemFacts f;
    f.distribution = osRelease();
    f.kernel = QSysInfo::kernelVersion();
    f.architecture = QSysInfo::currentCpuArchitecture();
    f.cpuModel = cpuModel();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        f.screen = screen->size();
        f.bitsPerPixel = screen->depth();
        f.logicalDpi = qRound(screen->logicalDotsPerInch());
    }
    const QString meminfo = readSmallFile(QStringLiteral("/proc/meminfo"));
    f.memoryTotal = meminfoBytes(meminfo, QStringLiteral("MemTotal"));
    f.memoryAvailable = meminfoBytes(meminfo, QStringLiteral("MemAvailable"));
    f.swapTotal = meminfoBytes(meminfo, QStringLiteral("SwapTotal"));
    f.swapFree = meminfoBytes(meminfo, QStringLiteral("SwapFree"));
    // CommitLimit and Committed_AS feed the "Virt Memory" line, whose available figure is clamped
    // at 0 when more is committed than the limit.
    f.commitLimit = meminfoBytes(meminfo, QStringLiteral("CommitLimit"));
    f.committed = meminfoBytes(meminfo, QStringLiteral("Committed_AS"));
    // The user locale comes from Qt's view of the running environment; the system locale from
    // /etc/default/locale.
    f.user = QLocale::system();
    f.system = systemLocale();
    f.printers = printerDevices(lpstatDevices());
    const QStringList queues = QPrinterInfo::availablePrinterNames();
    for (const QString& queue : queues) // a queue lpstat did not list still shows, without its device
        if (std::none_of(f.printers.begin(), f.printers.end(),
                         [&](const auto& p) { return p.first == queue; }))
            f.printers.append({queue, QString()});
    // Names reported by Qt but absent from lpstat are added above with no device. The default
    // printer's name is shown as Qt reports it, empty when there is none.
    f.defaultPrinter = QPrinterInfo::defaultPrinterName();
    return f;
}

} // namespace ConfigurationReport
