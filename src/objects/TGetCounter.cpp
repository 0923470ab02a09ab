/*
 * Builds the counter dialog as a grid of five rows: text before, starting number, repeat count,
 * text after, and a row for leading zeros. The dialog's buttons sit below the grid. Each input is
 * created through named(), so its object name matches the public field that holds it. The caller
 * reads the values from those fields once the dialog returns. Both text rows carry an
 * InsertFieldButton built for their own edit, and the dialog fixes its size only after every row
 * is in place.
 */
#include "TGetCounter.h"

#include "surface/DialogButtons.h"
#include "surface/InsertFieldButton.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <limits>

namespace {
// Sets the object name and hands back the same pointer, so a widget can be created, named and
// stored in one expression.
template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}
} // namespace

TGetCounter::TGetCounter(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Counter"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    auto* grid = new QGridLayout(this);

    TextBefore = named(new QLineEdit(this), "TextBefore");
    TextBefore->setFixedWidth(264);
    StartingNumber = named(new QSpinBox(this), "StartingNumber");
    // The full int range, negative numbers included, so any starting number can be typed; the
    // field opens at 1.
    StartingNumber->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    StartingNumber->setValue(1);
    RepeatFor = named(new QSpinBox(this), "RepeatFor");
    // The repeat count can't go below 1 or above 999.
    RepeatFor->setRange(1, 999);
    TextAfter = named(new QLineEdit(this), "TextAfter");
    TextAfter->setFixedWidth(260);
    LeadingZeros = named(new QSpinBox(this), "LeadingZeros");
    // Padding runs from 0 to 9 digits.
    LeadingZeros->setRange(0, 9);

    grid->addWidget(new QLabel(QStringLiteral("Text  before"), this), 0, 0);
    grid->addWidget(TextBefore, 0, 1);
    grid->addWidget(new InsertFieldButton(InsertFieldButton::into(TextBefore), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Starting Number"), this), 1, 0);
    grid->addWidget(StartingNumber, 1, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("Repeat number for #of  labels?"), this), 2, 0);
    grid->addWidget(RepeatFor, 2, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("Text after"), this), 3, 0);
    grid->addWidget(TextAfter, 3, 1);
    grid->addWidget(new InsertFieldButton(InsertFieldButton::into(TextAfter), this), 3, 2);
    auto* zeros = new QHBoxLayout;
    zeros->addWidget(new QLabel(QStringLiteral("Leading zeros to "), this));
    zeros->addWidget(LeadingZeros);
    zeros->addWidget(new QLabel(QStringLiteral("digits"), this));
    zeros->addStretch();
    // The zeros row spans the label and field columns, as the button row below does.
    grid->addLayout(zeros, 4, 0, 1, 2);

    grid->addWidget(addDialogButtons(*this, 40006), 5, 0, 1, 2);
    // Called last, so the fixed size covers every row and the buttons added above.
    setFixedSize(sizeHint());
}
