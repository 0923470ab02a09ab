#pragma once
// Hands a finished print file to a CUPS queue. Qt's print support sends its file to the queue
// as soon as the painter ends, even when the job was aborted; the report printer therefore has Qt
// write the queue's file to disk and sends it here only when the job ended normally, so a
// cancelled job never reaches the spooler. The CUPS library is the one Qt's print support loaded
// (a queue can only be listed through it); it is looked up at run time, so building needs no
// CUPS headers.
#include <QList>
#include <QPair>
#include <QString>

class QPrinter;

class CupsQueue {
public:
    using Options = QList<QPair<QByteArray, QByteArray>>;

    // The options Qt would send with the printer's file: paper, copies, sides, landscape.
    static Options optionsFor(const QPrinter& printer);
    // Queues the file under the title; returns the job's number. ReportError with the spooler's
    // reason when the queue does not take it.
    static int submit(const QString& queue, const QString& fileName, const QString& title,
                      const Options& options);
};
