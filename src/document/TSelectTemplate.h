#pragma once
// The template dialog ("Select Template"): reads the catalogue, narrows it by product type, printer
// type and region, finds an entry by the start of its name, shows its dimensions and hands the
// chosen record back. The caller gives the current layout's name and codes before showing it, and
// on Accepted takes chosenLayout(); the dialog changes nothing else.
//
// Set-up happens on first activation (showing the dialog, or FormActivate() in tests), so the
// dialog can be driven without exec(): construct, set, FormActivate(), click, read.
#include "LabelLayout.h"
#include "TemplateCatalogue.h"

#include <QDialog>
#include <QList>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TSelectTemplate : public QDialog {
    Q_OBJECT
public:
    // Items of the three radio groups, in their order.
    enum ProductType { ptAddress, ptCard, ptDiskette, ptFileFolder, ptIndex, ptMiscellaneous, ptAllProducts };
    enum PrinterType { prLaser, prInkjet, prAllPrinters };
    enum Region { rgUnitedStates, rgEuropean, rgAllRegions };
    static constexpr int HelpTopic = 1048;

    explicit TSelectTemplate(QWidget* parent = nullptr);
    ~TSelectTemplate() override;

    // The current layout's fields the dialog presets from, and whether a new design is being made.
    void setCurrentLayout(const QString& templateName, const QString& printerType, const QString& category,
                          const QString& paperCode, bool isNew);
    void setCurrentLayout(const LabelLayout& layout, bool isNew);
    // The catalogue read at first activation; TemplateCatalogue::activePath() unless set.
    void setCatalogueFile(const QString& path) { cataloguePath = path; }

    // First activation: read the catalogue, preset the filters, fill the list. Later calls do nothing.
    void FormActivate();

    // The full catalogue record chosen with "Ok" (or a double click).
    const LabelLayout& chosenLayout() const { return chosen; }

    // What the dialog shows, for the caller's checks and the tests.
    const QList<LabelLayout>& table() const { return catalogue.records(); }
    QStringList listedNames() const;
    int selectedLine() const; // -1 with no line selected
    QString description() const;
    int productType() const;
    int printerType() const;
    int region() const;

    QButtonGroup* productTypeGroup() const { return rProductType; }
    QButtonGroup* printerTypeGroup() const { return rPrintertype; }
    QButtonGroup* regionGroup() const { return rRegion; }
    QLineEdit* typeAhead() const { return TypeAhead; }
    QListWidget* templateList() const { return TemplateListBox; }
    QPushButton* okButton() const { return OKButton; }
    QPushButton* cancelButton() const { return CancelButton; }
    QPushButton* helpButton() const { return HelpButton; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void presetFilters();
    void FilterList();
    void TypeAheadChange(const QString& text);
    void ShowDescription();
    void OKButtonClick();
    bool passesFilters(const LabelLayout& entry, const QString& product, const QString& printer) const;

    QButtonGroup* rProductType = nullptr;
    QButtonGroup* rPrintertype = nullptr;
    QButtonGroup* rRegion = nullptr;
    QLineEdit* TypeAhead = nullptr;
    QListWidget* TemplateListBox = nullptr;
    QLabel* LabelDesc = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* HelpButton = nullptr;

    QString currentName, currentPrinterType, currentCategory, currentPaperCode;
    bool isNew = false;
    bool activated = false;
    QString cataloguePath;
    TemplateCatalogue catalogue;
    QList<int> sortedOrder; // table indices in list order, sorted once after reading
    LabelLayout chosen;
};
