#pragma once
// The lines of the configuration report ("Configuration Information"): the program's own facts and
// the machine's, each as a caption padded to 13 characters, a tab and the value, ready to paste into
// a message to technical support.
#include "Preferences.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QPair>
#include <QSize>
#include <QStringList>

namespace ConfigurationReport {

// What the environment lines say, gathered from the running system (or made up by a test).
struct SystemFacts {
    QString distribution; // PRETTY_NAME of os-release
    QString kernel;       // release and version of the running kernel
    QString architecture; // machine name, e.g. x86_64
    QString cpuModel;     // "model name" of /proc/cpuinfo
    QSize screen;
    int bitsPerPixel = 24;
    int logicalDpi = 96;
    qint64 memoryTotal = 0, memoryAvailable = 0; // bytes
    qint64 swapTotal = 0, swapFree = 0;
    qint64 commitLimit = 0, committed = 0;
    QLocale user = QLocale::system();
    QLocale system = QLocale::c();
    QList<QPair<QString, QString>> printers; // queue name and device URI
    QString defaultPrinter;
};

// "Caption:" padded to 13 characters, a tab, the value.
QString line(const QString& caption, const QString& value);
// 2 for 1 bit, 16 for 4 ... 16,777,216 for 24 and 32; other depths as they are.
qint64 colourCount(int bitsPerPixel);
QString fontSizeText(int logicalDpi);

QStringList programLines(const QDate& today, const QLocale& locale, const QString& iniPath,
                         const Preferences& prefs);
QStringList environmentLines(const SystemFacts& facts);
// The whole report in order: the program, the environment, then SW.INI's settings.
QStringList reportLines(const QDate& today, const SystemFacts& facts, const QString& iniPath,
                        const Preferences& prefs);

// Reads the running system (files under /proc and /etc, the screen, CUPS queues).
SystemFacts gatherSystemFacts();
// /proc/meminfo's "Name: N kB" lines in bytes (0 for a name not there).
qint64 meminfoBytes(const QString& meminfo, const QString& name);
// "device for NAME: URI" lines of `lpstat -v`.
QList<QPair<QString, QString>> printerDevices(const QString& lpstatOutput);

} // namespace ConfigurationReport
