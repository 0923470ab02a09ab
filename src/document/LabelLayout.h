#pragma once
// The geometry of one label stock, in inches: 18 fields in a fixed order, which is also the order
// of the label file header and of a catalogue record (LayoutFields lists them with their kinds).
// This is the exchange record; the main window keeps a single-precision working copy (WorkingLayout).
#include <QPointF>
#include <QString>
#include <optional>

struct LabelLayout {
    QString TemplateName = QStringLiteral("Avery 5160 Address");
    double LabelHeight = 1.0;
    double LabelWidth = 2.65;
    int32_t LabelsAcross = 3;
    int32_t LabelsDown = 10;
    double TopMargin = 0.5;
    double LeftMargin = 0.188;
    double HorizontalPitch = 2.765;
    double VerticalPitch = 1.01;
    double PageWidth = 8.5;
    double PageHeight = 11.0;
    double RightHalfOffset = 0.0;
    double LowerHalfOffset = 0.0;
    QString PrinterType = QStringLiteral("LJ");
    QString PaperCode = QStringLiteral("LTR");
    QString ShapeCode = QStringLiteral("RR");
    QString Category = QStringLiteral("ADDRESS/SHIPPING LABELS");
    QString ArtName;

    // Maximum lengths of the five text fields (and of TemplateName), applied whenever the record
    // is filled for a file, the catalogue or a dialog.
    static constexpr int TemplateNameMax = 60, PrinterTypeMax = 2, PaperCodeMax = 5, ShapeCodeMax = 2,
                         CategoryMax = 25, ArtNameMax = 12;

    static LabelLayout defaults() { return {}; }
    void cutTexts();

    // The first failing rule's message, tested in their order; nothing when the layout is valid.
    std::optional<QString> validationMessage() const;
    // Whether the sheet can be printed at all: every number finite and within MaxInches. A file
    // keeps whatever numbers it held; only printing refuses them, with this message.
    static constexpr double MaxInches = 1000.0;
    std::optional<QString> printabilityMessage() const;

    // Half offsets apply to 1-based columns above LabelsAcross div 2 (rows likewise).
    bool isRightHalfColumn(int column1) const { return column1 > LabelsAcross / 2; }
    bool isLowerHalfRow(int row1) const { return row1 > LabelsDown / 2; }
    // Top-left corner of the label in 0-based column and row, from the page's corner, before half
    // offsets and printer nudges.
    QPointF labelPosition(int column, int row) const;
    int labelsPerPage() const { return LabelsAcross * LabelsDown; }
    // A sheet prints at most this many positions (and the print preparation offers as many);
    // positions beyond it, which only a damaged or foreign file can describe, are never printed.
    static constexpr int MaxPositions = 501;
    // How many columns (rows) end within the page's width (height), half offsets included; any
    // further ones would print off the paper.
    int columnsOnPage() const;
    int rowsOnPage() const;
    // A warning, for the user to confirm, when columns or rows run off the page; nothing otherwise.
    std::optional<QString> pageOverflowWarning() const;

    bool operator==(const LabelLayout&) const = default;
};
