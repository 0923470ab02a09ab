#pragma once
// A text label whose text is a number that steps up as labels are printed, with fixed text before
// and after it, optional leading zeros, and a repeat count of labels per value.
#include "TGBaseLabel.h"

class TGCounterLabel : public TGBaseLabel {
    Q_OBJECT
public:
    explicit TGCounterLabel(QObject* owner = nullptr);

    static const PropertyTable& properties();
    const PropertyTable& storedProperties() const override { return properties(); }

    QString TextBefore() const { return textBefore; }
    void SetTextBefore(const QString& value);
    QString TextAfter() const { return textAfter; }
    void SetTextAfter(const QString& value);
    int32_t Startingnumber() const { return startingNumber; }
    void SetStartingnumber(int32_t value);
    int32_t RepeatEach() const { return repeatEach; }
    void SetRepeatEach(int32_t value);
    int32_t LeadingZeros() const { return leadingZeros; }
    void SetLeadingZeros(int32_t value);
    int32_t CurrentValue() const { return currentValue; }
    int32_t RepeatCount() const { return repeatCount; }

    // The caption from the current value: before-text, digits (at least LeadingZeros of them), after-text.
    void UpdateCaption();
    void EditCounter();

    void Loaded() override;
    void BuildMenu(QMenu& menu) override;
    void Paint(QPainter& painter) override;
    void AdvanceCounter() override;
    void ResetCounter() override;
    std::optional<int32_t> NextCounterStart() const override;
    void ContinueCounterAt(int32_t value) override { SetStartingnumber(value); }
    bool ChangesPerLabel() const override { return true; }
    void PrintObject(TBaseReport& Report, double XOffset, double YOffset) override;

private:
    QString textBefore, textAfter;
    int32_t startingNumber = 1;
    int32_t repeatEach = 1;
    int32_t leadingZeros = 0;
    int32_t currentValue = 1;
    int32_t repeatCount = 0;
};
