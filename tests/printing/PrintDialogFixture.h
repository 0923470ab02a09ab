#pragma once
// Drives the print windows without blocking: every modal window goes to a handler for its kind,
// messages are recorded, the printer list holds the PDF printer only, its file dialog answers with
// a file in a temporary folder, and help requests are collected.
#include "ReportTestSupport.h"
#include "platform/FileChooser.h"
#include "platform/ScopedMessageRecorder.h"
#include "printing/TLabelPrintPrep.h"
#include "printing/TLabelPrinter.h"
#include "printing/TPreviewForm.h"
#include "surface/TGGraphicControl.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace printtest {

// What a label object sees when it is asked to print.
struct PrintCall {
    double x, y;
    int page;       // the report's page
    QString status; // the status window's text at that moment
    bool previewRun;
};

// Records each PrintObject call and draws a small box at the label's corner.
class ProbeObject : public TGGraphicControl {
public:
    std::vector<PrintCall> calls;
    QLabel* status = nullptr;
    std::function<void()> during;

    // It sees every label, so a PDF job may not draw it once for all of them.
    bool ChangesPerLabel() const override { return true; }
    void PrintObject(TBaseReport& report, double x, double y) override;
};

class PrintDialogFixture : public ::testing::Test {
protected:
    PrintDialogFixture();
    ~PrintDialogFixture() override;

    // A letter sheet of across x down labels, 2 x 1 inches, 1/4 inch margins and 1/4 inch gaps.
    static LabelLayout sheet(int across, int down);

    // Handlers for the windows of a job; the defaults run the job and close with "Ok", and show
    // the preview at its first activation.
    std::function<int(TLabelPrintPrep&)> onPrintPrep;
    std::function<int(TLabelPrinter&)> onStatus;
    std::function<int(TPreviewForm&)> onPreview;
    std::function<int(QDialog&)> onOther;
    // Class names of the windows shown, in order.
    QStringList shown;
    // What the status windows said when they were done.
    QStringList outcomes;
    // Caption of each preview at its first activation.
    QStringList previewCaptions;

    sw::ScopedMessageRecorder messages;
    reporttest::ScopedPrinters printers{{ReportPrinterList::pdfPrinter()}};
    QTemporaryDir output;
    QString pdfFile;
    std::vector<sw::FileRequest> fileRequests;
    QList<int> helpTopics;

private:
    int run(QDialog& dialog);
};

// Reads a PDF's pages as text; empty when pdftotext is missing.
QString pdfText(const QString& fileName);
bool havePdfToText();
int pdfPageCount(const QString& fileName);

} // namespace printtest
