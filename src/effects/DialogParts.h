#pragma once
// The controls the effect objects' property dialogs build alike: named controls, lists, spin boxes, colour
// boxes, frameless captioned panels and places that several panels share (only the visible one shows).
#include "surface/ColorCombo.h"

#include <QComboBox>
#include <QSpinBox>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

class QLineEdit;
class QToolButton;

namespace dialogparts {

// Named as the dialogs' what's-this notes (resources/notes) know them.
template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QComboBox* list(const char* name, const QStringList& items);
QSpinBox* spinner(const char* name, int lowest, int highest, int step, int start);
ColorCombo* colorBox(const char* name);
// A panel without a frame whose rows are captioned controls.
QWidget* panel(const char* name, const std::vector<std::pair<const char*, QWidget*>>& rows);
// A framed group titled `title` whose rows are captioned controls.
QWidget* formGroup(const QString& title, const std::vector<std::pair<const char*, QWidget*>>& rows);
// The outline styles the effect objects offer, in the order of their pen styles.
QStringList outlineStyles();
// Panels that share one place: all in one grid cell.
QWidget* sharedPlace(const std::vector<QWidget*>& panels);

// A control's change applied to the dialog's sample by `apply`, then `changed` (the sample redrawn).
template <class Apply, class Changed>
void onIndex(QObject* context, QComboBox* combo, Apply apply, Changed changed)
{
    QObject::connect(combo, &QComboBox::currentIndexChanged, context, [apply, changed](int i) {
        if (i < 0) return;
        apply(i);
        changed();
    });
}
template <class Apply, class Changed>
void onValue(QObject* context, QSpinBox* box, Apply apply, Changed changed)
{
    QObject::connect(box, &QSpinBox::valueChanged, context, [apply, changed](int v) {
        apply(v);
        changed();
    });
}
template <class Apply, class Changed>
void onColor(QObject* context, ColorCombo* combo, Apply apply, Changed changed)
{
    QObject::connect(combo, &ColorCombo::colorChosen, context, [apply, changed](TColor c) {
        apply(c);
        changed();
    });
}

// The text dialogs' font size arrows, one above the other, in a widget named RapidChangeFontSize.
struct FontSizeArrows {
    QWidget* widget = nullptr;
    QToolButton* up = nullptr;
    QToolButton* down = nullptr;
};
FontSizeArrows fontSizeArrows(QWidget* parent);
// The size one click of the arrows gives: 5 points more below 150, 5 less above 10; nothing at
// the ends.
std::optional<int> steppedFontSize(int points, bool up);
// "Ok" of a text dialog: false, with the message "Please enter some text" and the focus in the
// box, while the box is empty.
bool textEntered(QLineEdit& box);

} // namespace dialogparts
