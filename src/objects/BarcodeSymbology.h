#pragma once
// The barcode families a label can carry: each by the name stored in label files, the library's
// number for it, the rule its data follows (shown in the dialog), a sample that follows it, and
// which error-correction levels it offers.
#include <QString>
#include <QStringList>
#include <vector>

struct BarcodeSymbology {
    // How a family takes an error-correction level (0 is always "automatic").
    enum TErrorCorrection : int { ecNone, ecQr, ecPdf417, ecAztec };

    QString name;
    int library = 0;
    QString rules;
    QString sample;
    TErrorCorrection errorCorrection = ecNone;
    // Two-dimensional or stacked: keeps its proportions, never stretched to fill a box.
    bool matrix = false;
    // The numbers of digits a purely numeric family takes; empty when the library judges alone.
    // The library would quietly take other counts as another family (12 digits as EAN-13 for EAN-8).
    std::vector<int> digitCounts;

    // In the order the dialog offers them.
    static const std::vector<BarcodeSymbology>& all();
    static QStringList names();
    // The family of that name, or nothing for a name no family has (a damaged or newer file).
    static const BarcodeSymbology* find(const QString& name);
    // The captions of the levels the family offers, automatic first; empty when it offers none.
    QStringList errorCorrectionLevels() const;
    // False when data of digits only has a count the family does not take.
    bool takesDigitCount(const QString& data) const;
};
