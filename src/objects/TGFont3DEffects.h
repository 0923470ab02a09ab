#pragma once
// The "Text 3D Effects" dialog of the text kinds: shadow and highlight direction, colour and
// depth, and the font colour, tried out on a sample text; "Ok" copies them to the edited label,
// "Cancel" changes nothing.
#include <QDialog>
#include <memory>

class ColorCombo;
class QComboBox;
class TGBaseLabel;
class TGPLabel;

class TGFont3DEffects : public QDialog {
    Q_OBJECT
public:
    explicit TGFont3DEffects(TGBaseLabel& edited, QWidget* parent = nullptr);
    ~TGFont3DEffects() override;

    // Opens the dialog for the label; true when it closed with "Ok" (the label then changed).
    static bool edit(TGBaseLabel& label);

    TGPLabel& Sample() const { return *sample; }
    QComboBox* ShadowDirection() const { return shadowDirection; }
    QComboBox* ShadowDepth() const { return shadowDepth; }
    QComboBox* HighlightDirection() const { return highlightDirection; }
    QComboBox* HighLightDepth() const { return highlightDepth; }
    ColorCombo* ShadowColorCombo() const { return shadowColor; }
    ColorCombo* HighLightColorCombo() const { return highlightColor; }
    ColorCombo* FontColorCombo() const { return fontColor; }

    // "Ok": the label takes the sample's font and the six effect values, in that order.
    void applyToEdited();

private:
    void buildControls();
    // The sample and the controls show the edited label's values.
    void takeFromEdited();
    void sampleChanged();

    TGBaseLabel& edited;
    std::unique_ptr<TGPLabel> sample;
    QWidget* samplePanel = nullptr;
    QComboBox *shadowDirection = nullptr, *shadowDepth = nullptr, *highlightDirection = nullptr,
              *highlightDepth = nullptr;
    ColorCombo *shadowColor = nullptr, *highlightColor = nullptr, *fontColor = nullptr;
};
