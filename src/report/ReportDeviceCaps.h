#pragma once
// What a job needs to know of its output: resolution, the sheet and the unprintable border, all
// re-read at each page start. Defaults are those of an output without a printer.
class QPrinter;

struct ReportDeviceCaps {
    int xdpi = 96;
    int ydpi = 96;
    double pageWidth = 8.5; // inches, the whole sheet
    double pageHeight = 11.0;
    double leftWaste = 0.0; // inches between the paper's edge and the printable area
    double topWaste = 0.0;
    double rightWaste = 0.0;
    double bottomWaste = 0.0;

    static ReportDeviceCaps fromPrinter(const QPrinter& printer);
};
