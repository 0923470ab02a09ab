#pragma once
// A job on the current printer of ReportPrinterList. The PDF printer writes its file under a
// temporary name next to OutputFileName and renames it into place only when the job ends
// normally and the file reads back whole (PdfFileCheck): an aborted or failed job, a full disk or a
// target the user may not change leave any earlier file untouched and no partial one; part files
// left by a killed process are removed at the next job into their folder. A CUPS
// queue likewise receives its job only when the job ends normally.
// A PDF job offers Reuse: a drawing recorded once goes into the file as one form XObject placed
// wherever the job asks (PdfFormLayer); a queue's job draws everything through Qt's own path.
// Owns the QPrinter of the running job.
#include "ReusedDrawing.h"
#include "TCanvasReport.h"

#include <QPrinter>
#include <memory>

class QWidget;

class PdfFormLayer;

class TReportPrinter : public TCanvasReport, private ReusedDrawing {
public:
    TReportPrinter();
    ~TReportPrinter() override;

    QStringList Printers() const;
    int PrinterIndex() const;
    // Changes the printer for the whole program; not while a job runs.
    void SetPrinterIndex(int index);
    // The page set-up dialog for the current printer (through sw::runModal); on OK the printer
    // keeps the paper and orientation chosen there. False when cancelled or without a printer.
    bool PrinterSetupDialog(QWidget* parent = nullptr);
    // Where the PDF printer writes; the program directory's "Stickwell.pdf" until set.
    QString OutputFileName() const { return outputFileName; }
    void SetOutputFileName(const QString& fileName);
    // The printer of the running job; null when idle.
    QPrinter* Printer() const { return printer.get(); }

    // Whether a PDF job offers Reuse (on until set); off, every drawing goes through Qt's path.
    bool ReuseDrawings() const { return reuseDrawings; }
    void SetReuseDrawings(bool value);
    ReusedDrawing* Reuse() override;

    QString DeviceName() const override;
    QString DriverName() const override;
    QString PortName() const override;

protected:
    bool outputReady() override;
    void deviceBeginJob() override;
    void devicePageStarted() override;
    void deviceEndJob(bool aborted) override;

private:
    void Record(const std::function<void(TBaseReport&)>& draw) override;
    void Place(double x, double y) override;
    // The reused drawing placed into the finished part file, which is replaced by the result.
    void composePartFile(const PdfFormLayer& layer);
    QString reservePartFile() const;
    static void removeStalePartFiles(const QString& folder);
    QString writeFailure() const;
    void discardPartFile();
    QString reserveSpoolFile() const;
    void discardSpoolFile();

    QString outputFileName;
    QString partFileName;
    // A queue's job as Qt writes it, sent to the queue when the job ends normally.
    QString spoolFileName;
    std::unique_ptr<QPrinter> printer;
    int sheets = 0;
    bool reuseDrawings = true;
    // The running PDF job's reused drawing, once recorded.
    std::unique_ptr<PdfFormLayer> formLayer;
};
