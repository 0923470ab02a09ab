/*
 * Edits a label's 3D effects and font colour through a separate TGPLabel sample, so the edited
 * label is changed only on acceptance. takeFromEdited copies the label's values into the sample
 * and the widgets. Each widget change goes through a setter on the sample and then sampleChanged,
 * which lays the sample out again and repaints the sample frame. On acceptance, applyToEdited
 * copies the sample's values back. edit runs the dialog modally.
 */
#include "TGFont3DEffects.h"

#include "TGPLabel.h"
#include "platform/ModalRunner.h"
#include "surface/ColorCombo.h"
#include "surface/DialogButtons.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The frame the sample text is drawn in.
class SampleFrame : public QFrame {
public:
    SampleFrame(TGPLabel& label, QWidget* parent) : QFrame(parent), label(label)
    {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setFixedSize(437, 85);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        QPainter painter(this);
        // The painter is moved to the sample's own position, 2 pixels inside the frame, before the
        // label paints itself.
        painter.translate(label.Left(), label.Top());
        label.Paint(painter);
    }

private:
    TGPLabel& label;
};

QComboBox* list(const QStringList& items, const char* name, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->addItems(items);
    return combo;
}

QStringList depths()
{
    QStringList items;
    // The depth lists run from 0 to 10, so each entry's index equals its depth.
    for (int i = 0; i <= 10; ++i)
        items << QString::number(i);
    return items;
}

} // namespace

TGFont3DEffects::TGFont3DEffects(TGBaseLabel& edited, QWidget* parent)
    : QDialog(parent), edited(edited), sample(std::make_unique<TGPLabel>())
{
    setWindowTitle(QStringLiteral("Text 3D Effects"));
    setFont(QFont(QStringLiteral("Arial"), 8));
    sample->SetCaption(QStringLiteral("Text"));
    sample->SetTransparent(true);
    sample->SetBackColor(sw::clWhite);
    buildControls();
    takeFromEdited();
}

TGFont3DEffects::~TGFont3DEffects() = default;

void TGFont3DEffects::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    samplePanel = new SampleFrame(*sample, this);
    samplePanel->setObjectName(QStringLiteral("Sample"));
    layout->addWidget(samplePanel, 0, Qt::AlignHCenter);

    // The entries are listed in the same order as TShadowDirection and THighlightDirection, so a
    // combo index converts straight to the enum value.
    shadowDirection =
        list({"None", "Right", "Left", "Lower Right", "Lower Left", "Down"}, "ShadowDirection", this);
    shadowDepth = list(depths(), "ShadowDepth", this);
    highlightDirection =
        list({"None", "Right", "Left", "Upper Right", "Upper Left", "Up"}, "HighlightDirection", this);
    highlightDepth = list(depths(), "HighLightDepth", this);
    shadowColor = new ColorCombo(this);
    shadowColor->setObjectName(QStringLiteral("ShadowColorCombo"));
    highlightColor = new ColorCombo(this);
    highlightColor->setObjectName(QStringLiteral("HighLightColorCombo"));
    fontColor = new ColorCombo(this);
    fontColor->setObjectName(QStringLiteral("FontColorCombo"));

    auto* grid = new QGridLayout;
    const std::pair<const char*, QWidget*> column[2][3] = {
        {{"Shadow Direction", shadowDirection}, {"Shadow Color", shadowColor}, {"Shadow Depth", shadowDepth}},
        {{"Highlight Direction", highlightDirection},
         {"Highlight Color", highlightColor},
         {"Highlight Depth", highlightDepth}}};
    // Two columns each hold three caption-and-control pairs. Each caption sits in an even row with
    // its control just below it. The font colour takes rows 6 and 7 of the first column.
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 3; ++r) {
            auto* caption = new QLabel(QLatin1String(column[c][r].first), this);
            caption->setBuddy(column[c][r].second);
            grid->addWidget(caption, 2 * r, c);
            grid->addWidget(column[c][r].second, 2 * r + 1, c);
        }
    grid->addWidget(new QLabel(QStringLiteral("Font Color"), this), 6, 0);
    grid->addWidget(fontColor, 7, 0);
    layout->addLayout(grid);

    // apply wraps each setter so that every choice is followed by sampleChanged.
    const auto apply = [this](auto&& set) {
        return [this, set](int index) {
            set(index);
            sampleChanged();
        };
    };
    connect(shadowDirection, &QComboBox::activated, this,
            apply([this](int i) { sample->SetDirectionShadow(TGBaseLabel::TShadowDirection(i)); }));
    connect(shadowDepth, &QComboBox::activated, this, apply([this](int i) { sample->SetDepthShadow(i); }));
    connect(highlightDirection, &QComboBox::activated, this,
            apply([this](int i) { sample->SetDirectionHighlight(TGBaseLabel::THighlightDirection(i)); }));
    connect(highlightDepth, &QComboBox::activated, this,
            apply([this](int i) { sample->SetDepthHighlight(i); }));
    // The colour combos report a chosen TColor instead of an index, so they are connected one by
    // one.
    connect(shadowColor, &ColorCombo::colorChosen, this, [this](TColor c) {
        sample->SetcolorShadow(c);
        sampleChanged();
    });
    connect(highlightColor, &ColorCombo::colorChosen, this, [this](TColor c) {
        sample->SetcolorHighlight(c);
        sampleChanged();
    });
    connect(fontColor, &ColorCombo::colorChosen, this, [this](TColor c) {
        // Only the font colour changes. The rest of the font is kept from the sample's copy.
        StoredFont f = sample->Font();
        f.Color = c;
        sample->SetFont(f);
        sampleChanged();
    });

    layout->addWidget(addDialogButtons(*this, 40008));
}

void TGFont3DEffects::takeFromEdited()
{
    sample->SetFont(edited.Font());
    sample->SetDepthHighlight(edited.DepthHighlight());
    sample->SetDepthShadow(edited.DepthShadow());
    sample->SetDirectionHighlight(edited.DirectionHighlight());
    sample->SetDirectionShadow(edited.DirectionShadow());
    sample->SetcolorHighlight(edited.colorHighlight());
    sample->SetcolorShadow(edited.colorShadow());
    // The sample fills the frame 2 pixels in on each side: 433 x 81 for the 437 x 85 frame. This
    // is set before sampleChanged lays it out.
    sample->SetBounds(2, 2, samplePanel->width() - 4, samplePanel->height() - 4);
    // Depths beyond the lists' range (from a file) show no entry rather than a wrong one.
    shadowDirection->setCurrentIndex(edited.DirectionShadow());
    shadowDepth->setCurrentIndex(edited.DepthShadow() <= 10 ? edited.DepthShadow() : -1);
    highlightDirection->setCurrentIndex(edited.DirectionHighlight());
    highlightDepth->setCurrentIndex(edited.DepthHighlight() <= 10 ? edited.DepthHighlight() : -1);
    shadowColor->setColor(edited.colorShadow());
    highlightColor->setColor(edited.colorHighlight());
    fontColor->setColor(edited.Font().Color);
    sampleChanged();
}

void TGFont3DEffects::sampleChanged()
{
    // Layout does work only when a setter has marked the sample dirty.
    sample->Layout();
    samplePanel->update();
}

void TGFont3DEffects::applyToEdited()
{
    // Every setter ignores an unchanged value, so only the values that differ mark the label
    // dirty.
    edited.SetFont(sample->Font());
    edited.SetDepthHighlight(sample->DepthHighlight());
    edited.SetDepthShadow(sample->DepthShadow());
    edited.SetDirectionHighlight(sample->DirectionHighlight());
    edited.SetDirectionShadow(sample->DirectionShadow());
    edited.SetcolorHighlight(sample->colorHighlight());
    edited.SetcolorShadow(sample->colorShadow());
    // The label is invalidated after the copies are made.
    edited.Invalidate();
}

bool TGFont3DEffects::edit(TGBaseLabel& label)
{
    TGFont3DEffects dialog(label, QApplication::activeWindow());
    // On cancel the label is untouched, because every change went to the sample.
    if (sw::runModal(dialog) != QDialog::Accepted) return false;
    dialog.applyToEdited();
    return true;
}
