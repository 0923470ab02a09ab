#pragma once
// The user-defined layout dialog: label size, grid, margins, pitches, paper and label shape,
// typed in inches or millimetres. The caller fills it from the working layout (inches) and the
// units preference, and on Accepted takes layout() back (inches, whatever the display unit);
// useMillimetres() is the units choice to store in either case.
//
// Set-up happens on first activation (showing the dialog, or FormActivate() in tests), so the
// dialog can be driven without exec(): construct, set, FormActivate(), type, click, read.
#include "LabelLayout.h"

#include <QDialog>
#include <array>

class QComboBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class NumericField;

class TUserEditLabelLayout : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 1050;
    static constexpr double MillimetresPerInch = 25.4;
    static constexpr double InchesPerMillimetre = 0.0393700787401574803;

    explicit TUserEditLabelLayout(QWidget* parent = nullptr);
    ~TUserEditLabelLayout() override;

    // The ten values and two codes the dialog edits come from here; the other fields pass through.
    void setLayout(const LabelLayout& layout);
    // The units preference: checks "Use &Millimeters" (before the dialog is shown).
    void setUseMillimetres(bool millimetres);

    void FormActivate();

    // After Accepted: the layout given with the edited values (inches, through single precision
    // as the dialog holds them) and the chosen paper and shape codes.
    LabelLayout layout() const;
    bool useMillimetres() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The eight measurements in the order the dialog holds them.
    enum Measure {
        mHeight,
        mWidth,
        mTop,
        mLeft,
        mHorizPitch,
        mVertPitch,
        mPageWidth,
        mPageHeight,
        MeasureCount
    };

    void buildForm();
    std::array<NumericField*, MeasureCount> measureFields() const;
    void putHeldValues(double scale);
    void SwitchToMillimetres();
    void SwitchToInches();
    void PaperSizeClick(int entry);
    void WidthExit();
    void HeightExit();
    void OKButtonClick();

    LabelLayout given;
    std::array<float, MeasureCount> held{};
    int32_t across = 1, down = 1;
    QString paperCode, shapeCode;
    bool activated = false;
    bool showingMillimetres = false;

    // The controls carry their form names as object names (what's-this help and tests find them).
    NumericField* elblwidth = nullptr;
    NumericField* elblHeight = nullptr;
    NumericField* eHorizPitch = nullptr;
    NumericField* eVertPitch = nullptr;
    QSpinBox* enbracross = nullptr;
    QSpinBox* enbrdown = nullptr;
    NumericField* eleftmarg = nullptr;
    NumericField* etopmarg = nullptr;
    QComboBox* epapersize = nullptr;
    NumericField* esheetwidth = nullptr;
    NumericField* esheetdepth = nullptr;
    QComboBox* eLabelShape = nullptr;
    QRadioButton* Inchesbutton = nullptr;
    QRadioButton* MMButton = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* HelpButton = nullptr;
};
