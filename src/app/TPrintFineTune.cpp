/*
 * Builds the printer fine-tuning dialog: four group boxes in a 2×2 grid, each with auto-repeating
 * arrows, a bold value label and an explanation, above a row holding Default, what's-this, OK,
 * Cancel and Help. The four nudges live in the values array, indexed by the Nudge enum. Each
 * change goes through the spin or Default handlers, which clamp or reset the value and then call
 * ShowValues to rewrite all four labels. Values() packs the array back into a sw::PrinterNudges.
 */
#include "TPrintFineTune.h"

#include "platform/Help.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TPrintFineTune::TPrintFineTune(const sw::PrinterNudges& initial, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintFineTune"));
    setWindowTitle(QStringLiteral("Printer Fine-Tuning"));
    // The initializer order must follow the Nudge enum (TopMargin 0 to HorizontalSpacing 3),
    // because values, the arrow and label arrays, and Values() are all indexed by it.
    values = {initial.TopMargin, initial.LeftMargin, initial.VerticalSpacing, initial.HorizontalSpacing};

    auto* panels = new QGridLayout;
    panels->setSpacing(10);
    // Margins go on the top row and spacings on the bottom. All four panels must be built before
    // ShowValues runs, because it writes to every value label.
    panels->addWidget(
        buildPanel(TopMargin, QStringLiteral("Top Margin nudge"),
                   QStringLiteral("Increase or decrease to adjust where vertical printing starts. "),
                   QStringLiteral("TopMargin")),
        0, 0);
    panels->addWidget(
        buildPanel(LeftMargin, QStringLiteral("Left Margin nudge"),
                   QStringLiteral("Increase or decrease to adjust where horizontal printing starts. "),
                   QStringLiteral("LeftMargin")),
        0, 1);
    panels->addWidget(
        buildPanel(
            VerticalSpacing, QStringLiteral("Vertical Spacing"),
            QStringLiteral("Increase or decrease to adjust vertical spacing between labels.( You may need to "
                           "adjust this if printing \"creeps\" between the top and bottom labels.)"),
            QStringLiteral("VerticalSpacing")),
        1, 0);
    panels->addWidget(
        buildPanel(HorizontalSpacing, QStringLiteral("Horizontal Spacing"),
                   QStringLiteral("Increase or decrease to adjust horizontal spacing between labels "),
                   QStringLiteral("HorizontalSpacing")),
        1, 1);

    okButton = new QPushButton(QStringLiteral("Ok"));
    okButton->setObjectName(QStringLiteral("OKButton"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("Cancel"));
    cancelButton->setObjectName(QStringLiteral("Cancelbutton"));
    defaultButton = new QPushButton(QStringLiteral("Default"));
    defaultButton->setObjectName(QStringLiteral("DefaultButton"));
    helpButton = new QPushButton(QIcon(QStringLiteral(":/glyphs/help.svg")), QStringLiteral("Help"));
    helpButton->setObjectName(QStringLiteral("Helpbutton"));
    auto* mouseHelp = new QToolButton;
    mouseHelp->setObjectName(QStringLiteral("MouseHelpButton"));
    mouseHelp->setIcon(QIcon(QStringLiteral(":/glyphs/whatsthis.svg")));
    mouseHelp->setToolTip(QStringLiteral("Click here, then click a control to see what it does"));
    // OK and Cancel only close the dialog. The edited numbers stay in the object, and the caller
    // reads them with Values().
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(defaultButton, &QPushButton::clicked, this, &TPrintFineTune::DefaultButtonClick);
    // The lambda captures nothing because HelpTopic is a static constant.
    connect(helpButton, &QPushButton::clicked, this, [] { sw::showHelpTopic(HelpTopic); });
    connect(mouseHelp, &QToolButton::clicked, this, [this] { sw::enterWhatsThisMode(this); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(defaultButton);
    buttons->addWidget(mouseHelp);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(helpButton);

    auto* intro = new QLabel(
        QStringLiteral("Each step moves printing by 1/32 inch, up to 8/32 (a quarter of an inch) either way. "
                       "The corrections apply to every sheet printed or previewed on this computer."));
    intro->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(panels);
    layout->addLayout(buttons);
    // Filling the labels here makes them correct before the dialog is ever shown; showEvent fills
    // them again.
    ShowValues();
}

// Records the arrows and the value label under which, so ShowValues and the accessors can reach
// them later. The name parameter builds the object names: "TopMargin" yields TopMarginPanel,
// TopMarginUp, TopMarginDown and TopMarginValue.
QWidget* TPrintFineTune::buildPanel(Nudge which, const QString& title, const QString& explanation,
                                    const QString& name)
{
    auto* box = new QGroupBox(title);
    box->setObjectName(name + QStringLiteral("Panel"));

    auto* up = new QToolButton;
    up->setObjectName(name + QStringLiteral("Up"));
    up->setArrowType(Qt::UpArrow);
    // While an arrow is held, auto-repeat fires clicked again and again. Each click is one step
    // and still passes the clamp in the spin handler.
    up->setAutoRepeat(true);
    up->setFixedSize(22, 16);
    // The upper arrow decreases the value and the lower one increases it, matching SpinUpClick and
    // SpinDownClick.
    up->setToolTip(QStringLiteral("Decrease"));
    auto* down = new QToolButton;
    down->setObjectName(name + QStringLiteral("Down"));
    down->setArrowType(Qt::DownArrow);
    down->setAutoRepeat(true);
    down->setFixedSize(22, 16);
    down->setToolTip(QStringLiteral("Increase"));
    // which is captured by value, so each lambda keeps the nudge of its own panel.
    connect(up, &QToolButton::clicked, this, [this, which] { SpinUpClick(which); });
    connect(down, &QToolButton::clicked, this, [this, which] { SpinDownClick(which); });
    upArrows[which] = up;
    downArrows[which] = down;

    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->addWidget(up);
    arrows->addWidget(down);

    auto* value = new QLabel;
    value->setObjectName(name + QStringLiteral("Value"));
    value->setMinimumWidth(130);
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    valueLabels[which] = value;

    auto* text = new QLabel(explanation);
    text->setWordWrap(true);
    text->setMinimumWidth(220);

    auto* row = new QHBoxLayout;
    row->addLayout(arrows);
    row->addWidget(value);
    row->addStretch();
    auto* column = new QVBoxLayout(box);
    column->addLayout(row);
    column->addWidget(text);
    column->addStretch();
    return box;
}

sw::PrinterNudges TPrintFineTune::Values() const
{
    // Reads the array back in the same order the constructor unpacked it, which is the order of
    // the PrinterNudges brace initializer.
    return {values[TopMargin], values[LeftMargin], values[VerticalSpacing], values[HorizontalSpacing]};
}

QString TPrintFineTune::ValueText(int n)
{
    if (n == 0) return QStringLiteral("None");
    // Negating in qint64 keeps the smallest int from overflowing. For example, -3 gives Decrease
    // by 3/32" and 5 gives Increase by 5/32".
    if (n < 0) return QStringLiteral("Decrease by %1/32\"").arg(-qint64(n));
    return QStringLiteral("Increase by %1/32\"").arg(n);
}

void TPrintFineTune::SpinDownClick(Nudge which)
{
    // Steps up only while the value is below sw::PrinterNudges::Maximum, so a held arrow stops at
    // the limit. The labels are refreshed either way.
    if (values[which] < sw::PrinterNudges::Maximum) ++values[which];
    ShowValues();
}

void TPrintFineTune::SpinUpClick(Nudge which)
{
    // Mirrors the check above: a value already at sw::PrinterNudges::Minimum is left unchanged.
    if (values[which] >= sw::PrinterNudges::Minimum + 1) --values[which];
    ShowValues();
}

void TPrintFineTune::DefaultButtonClick()
{
    // Default means no correction, so all four values go to zero.
    values.fill(0);
    ShowValues();
}

void TPrintFineTune::ShowValues()
{
    // Every label is rewritten, not just the one that changed, which keeps all four in step after
    // Default.
    for (int i = 0; i < 4; ++i)
        valueLabels[i]->setText(ValueText(values[i]));
}

void TPrintFineTune::showEvent(QShowEvent* event)
{
    // Refreshes the labels before the base show, so values changed through the handlers before
    // exec() appear on screen.
    ShowValues();
    QDialog::showEvent(event);
}
