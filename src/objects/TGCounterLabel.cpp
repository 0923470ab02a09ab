#include "TGCounterLabel.h"

#include "TGetCounter.h"
#include "document/PropertyFactories.h"
#include "platform/ModalRunner.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>

namespace {
// The dialog offers 0 to 9 digits; a damaged file must not ask for a giant padding.
constexpr int maxLeadingZeros = 64;

// 32-bit wrap-around without signed overflow.
int32_t plusOne(int32_t v)
{
    return int32_t(uint32_t(v) + 1u);
}
} // namespace

TGCounterLabel::TGCounterLabel(QObject* owner) : TGBaseLabel(owner) {}

const PropertyTable& TGCounterLabel::properties()
{
    using C = TGCounterLabel;
    static const PropertyTable table = TGBaseLabel::properties().extended({
        props::text<C>("TextBefore", &C::TextBefore, &C::SetTextBefore),
        props::text<C>("TextAfter", &C::TextAfter, &C::SetTextAfter),
        props::integer("Startingnumber", &C::Startingnumber, &C::SetStartingnumber),
        props::integer("RepeatEach", &C::RepeatEach, &C::SetRepeatEach),
        props::integer("LeadingZeros", &C::LeadingZeros, &C::SetLeadingZeros),
    });
    return table;
}

void TGCounterLabel::SetTextBefore(const QString& value)
{
    if (value == textBefore) return;
    textBefore = value;
    markDirty();
}

void TGCounterLabel::SetTextAfter(const QString& value)
{
    if (value == textAfter) return;
    textAfter = value;
    markDirty();
}

void TGCounterLabel::SetStartingnumber(int32_t value)
{
    if (value == startingNumber) return;
    startingNumber = value;
    ResetCounter();
}

void TGCounterLabel::SetRepeatEach(int32_t value)
{
    if (value == repeatEach) return;
    repeatEach = value;
    markDirty();
}

void TGCounterLabel::SetLeadingZeros(int32_t value)
{
    if (value == leadingZeros) return;
    leadingZeros = value;
    markDirty();
}

void TGCounterLabel::UpdateCaption()
{
    QString digits;
    if (leadingZeros > 0) {
        const int n = std::min(leadingZeros, maxLeadingZeros);
        digits = QString::asprintf("%*.*d", n, n, currentValue);
    } else {
        digits = QString::number(currentValue);
    }
    // During a print run the panel's Printing flag keeps this from marking the design changed.
    SetCaption(textBefore + digits + textAfter);
}

void TGCounterLabel::Paint(QPainter& painter)
{
    UpdateCaption();
    TGBaseLabel::Paint(painter);
}

void TGCounterLabel::ResetCounter()
{
    currentValue = startingNumber;
    repeatCount = 0;
    UpdateCaption();
    markDirty();
}

std::optional<int32_t> TGCounterLabel::NextCounterStart() const
{
    // A value some labels already showed is used up; one no label showed yet is the next.
    return repeatCount == 0 ? currentValue : plusOne(currentValue);
}

void TGCounterLabel::AdvanceCounter()
{
    repeatCount = plusOne(repeatCount);
    if (repeatCount != repeatEach) return;
    currentValue = plusOne(currentValue);
    repeatCount = 0;
    UpdateCaption();
    markDirty();
}

void TGCounterLabel::EditCounter()
{
    TGetCounter dialog(QApplication::activeWindow());
    dialog.RepeatFor->setValue(repeatEach);
    dialog.StartingNumber->setValue(startingNumber);
    dialog.TextBefore->setText(textBefore);
    dialog.TextAfter->setText(textAfter);
    dialog.LeadingZeros->setValue(leadingZeros);
    if (sw::runModal(dialog) != QDialog::Accepted) return;
    SetStartingnumber(dialog.StartingNumber->value());
    SetRepeatEach(dialog.RepeatFor->value());
    SetTextBefore(dialog.TextBefore->text());
    SetTextAfter(dialog.TextAfter->text());
    SetLeadingZeros(dialog.LeadingZeros->value());
    // The box is refitted to the caption as it is drawn, leading zeros included.
    UpdateCaption();
    if (Angle() == 0) {
        SetWidth(10);
        AutoGrow();
    }
    markDirty();
    NotifyChanged();
}

void TGCounterLabel::Loaded()
{
    // Once every stored setting is in, the caption is what the first paint would show.
    UpdateCaption();
}

void TGCounterLabel::BuildMenu(QMenu& m)
{
    TGBaseLabel::BuildMenu(m);
    m.addSeparator();
    m.addAction(QStringLiteral("Counter Settings"), this, &TGCounterLabel::EditCounter);
    AddRotationMenu(m);
}

void TGCounterLabel::PrintObject(TBaseReport& Report, double XOffset, double YOffset)
{
    UpdateCaption();
    TGBaseLabel::PrintObject(Report, XOffset, YOffset);
}
