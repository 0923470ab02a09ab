/*
 * Builds the controls that the effect dialogs create alike. Each control is named through named()
 * so that help notes and tests find it. Panels and groups lay out captioned rows. sharedPlace()
 * stacks panels in one cell. fontSizeArrows() and steppedFontSize() give the font size arrows and
 * the size that one click gives. textEntered() refuses an empty text box.
 */
#include "DialogParts.h"

#include "platform/MessageService.h"
#include "surface/ColorCombo.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace dialogparts {

QComboBox* list(const char* name, const QStringList& items)
{
    auto* combo = named(new QComboBox, name);
    combo->addItems(items);
    return combo;
}

QSpinBox* spinner(const char* name, int lowest, int highest, int step, int start)
{
    auto* box = named(new QSpinBox, name);
    box->setRange(lowest, highest);
    box->setSingleStep(step);
    // The range is set before the value so that the start is kept within the given range rather
    // than the spin box's default 0..99. Set the other way round, a start of 150 would become 99.
    box->setValue(start);
    return box;
}

ColorCombo* colorBox(const char* name)
{
    return named(new ColorCombo, name);
}

QWidget* panel(const char* name, const std::vector<std::pair<const char*, QWidget*>>& rows)
{
    auto* widget = new QWidget;
    widget->setObjectName(QLatin1String(name));
    auto* form = new QFormLayout(widget);
    // Zero margins let a panel line up with the controls around it.
    form->setContentsMargins(0, 0, 0, 0);
    for (const auto& [caption, control] : rows)
        form->addRow(QString::fromUtf8(caption), control);
    return widget;
}

QWidget* formGroup(const QString& title, const std::vector<std::pair<const char*, QWidget*>>& rows)
{
    auto* group = new QGroupBox(title);
    auto* form = new QFormLayout(group);
    for (const auto& [caption, control] : rows)
        form->addRow(QString::fromUtf8(caption), control);
    return group;
}

QStringList outlineStyles()
{
    return {QStringLiteral("Solid Line"),   QStringLiteral("Dash Line"),       QStringLiteral("Dotted Line"),
            QStringLiteral("DashDot Line"), QStringLiteral("DashDotDot Line"), QStringLiteral("Clear")};
}

QWidget* sharedPlace(const std::vector<QWidget*>& panels)
{
    auto* place = new QWidget;
    auto* grid = new QGridLayout(place);
    grid->setContentsMargins(0, 0, 0, 0);
    // Every panel goes into cell (0,0), aligned to the top, so the panels overlap and the caller
    // keeps one visible.
    for (QWidget* p : panels)
        grid->addWidget(p, 0, 0, Qt::AlignTop);
    return place;
}

FontSizeArrows fontSizeArrows(QWidget* parent)
{
    FontSizeArrows a;
    a.widget = named(new QWidget(parent), "RapidChangeFontSize");
    auto* arrows = new QVBoxLayout(a.widget);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    a.up = new QToolButton(a.widget);
    a.up->setObjectName(QStringLiteral("FontSizeUp"));
    a.up->setArrowType(Qt::UpArrow);
    a.down = new QToolButton(a.widget);
    a.down->setObjectName(QStringLiteral("FontSizeDown"));
    a.down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {a.up, a.down}) {
        // Each arrow is 18 x 12, and with no spacing the pair is 18 x 24.
        b->setFixedSize(18, 12);
        arrows->addWidget(b);
    }
    return a;
}

std::optional<int> steppedFontSize(int points, bool up)
{
    // The bounds are checked before the step, so a step can pass them: 148 up gives 153 and 12
    // down gives 7. 150 up and 10 down give nothing.
    if (up && points < 150) return points + 5;
    if (!up && points > 10) return points - 5;
    return std::nullopt;
}

bool textEntered(QLineEdit& box)
{
    // Any non-empty text passes, even spaces alone.
    if (!box.text().isEmpty()) return true;
    sw::messages().information(QStringLiteral("Please enter some text"));
    box.setFocus();
    return false;
}

} // namespace dialogparts
