/*
 * Edits a circle text through a private copy called the sample. Load copies the object into the
 * sample, records its size and zoom, shows it at 100%, and fills the controls from it through
 * FormActivate. Each control writes its change into the sample and calls sampleChanged, which
 * resizes and repaints the view in the scroll box. Zoom steps rescale the sample from the recorded
 * size and zoom, and the dialog closes with OK only once text has been entered.
 */
#include "TCircleTextProperties.h"

#include "DialogParts.h"
#include "platform/Arithmetic.h"
#include "platform/CentreOver.h"
#include "platform/MessageService.h"
#include "surface/ColorCombo.h"
#include "surface/CommonDialogs.h"
#include "surface/DialogButtons.h"
#include "surface/InsertFieldButton.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using dialogparts::named;

namespace {

// The sample as the panel would draw it, on the scroll box's white.
class SampleView : public QWidget {
public:
    // The view holds a reference to the dialog's sample and draws whatever the sample currently
    // holds.
    SampleView(TGPCircleText& sample, QWidget* parent) : QWidget(parent), sample(sample) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Drawing is limited to the sample's own bounds.
        painter.setClipRect(QRect(0, 0, sample.Width(), sample.Height()));
        sample.Paint(painter);
    }

private:
    TGPCircleText& sample;
};

QSlider* trackBar(const char* name, QWidget* parent)
{
    auto* bar = named(new QSlider(Qt::Horizontal, parent), name);
    // Positions 1 to 4 stand for 90 to 360 degrees. The sample's degree value is the position
    // minus 1, so position 3 shows "270 degrees" and stores TDegrees(2).
    bar->setRange(1, 4);
    bar->setPageStep(1);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setTickInterval(1);
    return bar;
}

QString degreesText(int position)
{
    return QString::number(position * 90) + QStringLiteral(" degrees");
}

} // namespace

TCircleTextProperties::TCircleTextProperties(QWidget* parent)
    : QDialog(parent), sample(std::make_unique<TGPCircleText>())
{
    setWindowTitle(QStringLiteral("CircleText Properties"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFont(QFont(QStringLiteral("Arial"), 8));
    // The sample has a size even before Load supplies the object's size.
    sample->SetBounds(0, 0, 100, 100);
    buildControls();
    // The size is fixed only after the controls are built.
    setFixedSize(582, 423);
    CaptionText->setFocus();
}

TCircleTextProperties::~TCircleTextProperties() = default;

void TCircleTextProperties::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    columns->addWidget(buildSampleColumn());
    columns->addWidget(buildSettingsColumn(), 1);
    layout->addLayout(columns);
    layout->addWidget(addDialogButtons(*this, 40017));
}

QWidget* TCircleTextProperties::buildSampleColumn()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    Panel1 = named(new QScrollArea(column), "Panel1");
    Panel1->setFixedSize(298, 334);
    Panel1->setBackgroundRole(QPalette::Base);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Base, Qt::white);
    // The sample is shown on white, as it would be on the panel.
    Panel1->setPalette(white);
    sampleView = new SampleView(*sample, Panel1);
    Panel1->setWidget(sampleView);
    layout->addWidget(Panel1);

    auto* zoom = new QHBoxLayout;
    ZoomMinusButton = named(new QPushButton(QStringLiteral("-"), column), "ZoomMinusButton");
    ZoomPlusButton = named(new QPushButton(QStringLiteral("+"), column), "ZoomPlusButton");
    ZoomLabel = named(new QLabel(QStringLiteral("100%"), column), "ZoomLabel");
    for (QPushButton* b : {ZoomMinusButton, ZoomPlusButton}) {
        // With autoDefault off, a focused zoom button does not become the default button, so Enter
        // still reaches the dialog's own buttons.
        b->setAutoDefault(false);
        b->setFixedWidth(30);
    }
    zoom->addWidget(ZoomMinusButton);
    zoom->addWidget(ZoomLabel);
    zoom->addWidget(ZoomPlusButton);
    zoom->addStretch();
    layout->addLayout(zoom);
    layout->addStretch();
    connect(ZoomPlusButton, &QPushButton::clicked, this, &TCircleTextProperties::ZoomPlusButtonClick);
    connect(ZoomMinusButton, &QPushButton::clicked, this, &TCircleTextProperties::ZoomMinusButtonClick);
    return column;
}

QWidget* TCircleTextProperties::buildSettingsColumn()
{
    auto* column = new QWidget(this);
    auto* grid = new QGridLayout(column);
    int row = 0;
    // Each caption takes a whole row and becomes its control's buddy, so the "&" mnemonic, for
    // example Alt+T for "&Text", moves focus to that control.
    const auto caption = [&](const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text, column);
        label->setBuddy(buddy);
        grid->addWidget(label, row++, 0, 1, 2);
    };

    CaptionText = named(new QLineEdit(column), "CaptionText");
    caption(QStringLiteral("&Text"), CaptionText);
    grid->addWidget(CaptionText, row++, 0, 1, 2);
    grid->addWidget(new InsertFieldButton(InsertFieldButton::into(CaptionText), column), row++, 0, 1, 2,
                    Qt::AlignLeft);
    // textEdited fires only for the user's typing, not for the setText in FormActivate, so loading
    // does not write the caption back.
    connect(CaptionText, &QLineEdit::textEdited, this, [this](const QString& text) {
        sample->SetCaption(text);
        sampleChanged();
    });

    const auto bar = [&](QSlider*& slider, QLabel*& shown, const char* name, const char* labelName,
                         const QString& title, auto apply) {
        slider = trackBar(name, column);
        shown = named(new QLabel(degreesText(1), column), labelName);
        caption(title, slider);
        grid->addWidget(slider, row, 0);
        grid->addWidget(shown, row++, 1);
        // valueChanged also fires for FormActivate's setValue, so loading writes the value just
        // read back into the sample and repaints.
        connect(slider, &QSlider::valueChanged, this, [this, shown, apply](int position) {
            shown->setText(degreesText(position));
            // The slider position is turned back into the enum's ordinal.
            apply(TGPCircleText::TDegrees(position - 1));
            sampleChanged();
        });
    };
    bar(DegreesBar, DegreesLabel, "DegreesBar", "DegreesLabel", QStringLiteral("Degrees"),
        [this](TGPCircleText::TDegrees v) { sample->SetDegrees(v); });
    bar(StartingAngleBar, StartingAngleLabel, "StartingAngleBar", "StartingAngleLabel",
        QStringLiteral("Starting Angle"),
        [this](TGPCircleText::TDegrees v) { sample->SetStartingVector(v); });

    cbDrawLettersAngled =
        named(new QCheckBox(QStringLiteral("Angled Characters"), column), "cbDrawLettersAngled");
    cbMirrored = named(new QCheckBox(QStringLiteral("Mirrored"), column), "cbMirrored");
    grid->addWidget(cbDrawLettersAngled, row++, 0, 1, 2);
    grid->addWidget(cbMirrored, row++, 0, 1, 2);
    // toggled also fires when setChecked changes the state during loading, and writes the same
    // value back.
    connect(cbDrawLettersAngled, &QCheckBox::toggled, this, [this](bool on) {
        sample->SetDrawLettersAngled(on);
        sampleChanged();
    });
    connect(cbMirrored, &QCheckBox::toggled, this, [this](bool on) {
        sample->SetMirror(on);
        sampleChanged();
    });

    FontColorButton = named(new ColorCombo(column), "FontColorButton");
    caption(QStringLiteral("Font Color"), FontColorButton);
    grid->addWidget(FontColorButton, row++, 0, 1, 2);
    connect(FontColorButton, &ColorCombo::colorChosen, this, [this](TColor color) {
        // Only the colour of a copy of the font is changed, and the whole font is then set again.
        StoredFont f = sample->Font();
        f.Color = color;
        sample->SetObjectFont(f);
        sampleChanged();
    });

    auto* fontRow = new QHBoxLayout;
    Fontbutton = named(new QPushButton(QStringLiteral("Select Font"), column), "Fontbutton");
    Fontbutton->setAutoDefault(false);
    connect(Fontbutton, &QPushButton::clicked, this, &TCircleTextProperties::FontbuttonClick);
    const dialogparts::FontSizeArrows arrows = dialogparts::fontSizeArrows(column);
    RapidChangeFontSize = arrows.widget;
    FontSizeUp = arrows.up;
    FontSizeDown = arrows.down;
    connect(FontSizeUp, &QToolButton::clicked, this, &TCircleTextProperties::FontSizeUpClick);
    connect(FontSizeDown, &QToolButton::clicked, this, &TCircleTextProperties::FontSizeDownClick);
    fontRow->addWidget(Fontbutton);
    fontRow->addWidget(RapidChangeFontSize);
    fontRow->addStretch();
    grid->addLayout(fontRow, row++, 0, 1, 2);
    // The stretch below the last row keeps the controls together at the top.
    grid->setRowStretch(row, 1);
    return column;
}

void TCircleTextProperties::Load(const TGPCircleText& object)
{
    // The size and zoom are recorded before SetSampleZoom, which computes from them. FormActivate
    // comes last so the controls show the copied sample.
    sample->CopyCircleFrom(object);
    baseSize = object.BoundsRect().size();
    baseZoom = object.Zoom();
    // Any zoom left from an earlier Load is reset to 100%.
    SetSampleZoom(100);
    FormActivate();
}

void TCircleTextProperties::SetSampleZoom(int percent)
{
    // The percentage is kept within the dialog's limits. With a 200 x 120 object at zoom 1 and
    // 150%, the sample gets zoom 1.5 and bounds 300 x 180.
    zoomPercent = std::clamp(percent, MinZoomPercent, MaxZoomPercent);
    const double scale = zoomPercent / 100.0;
    // Each zoom is taken from the object's size, so stepping around never drifts it.
    sample->AdoptZoom(float(baseZoom * scale));
    sample->SetBounds(0, 0, sw::rnd(baseSize.width() * scale), sw::rnd(baseSize.height() * scale));
    ZoomLabel->setText(QString::number(zoomPercent) + QStringLiteral("%"));
    sampleChanged();
}

void TCircleTextProperties::ZoomPlusButtonClick()
{
    // The button does nothing at the limit, and SetSampleZoom clamps a step that would go past it.
    if (zoomPercent < MaxZoomPercent) SetSampleZoom(zoomPercent + ZoomStepPercent);
}

void TCircleTextProperties::ZoomMinusButtonClick()
{
    if (zoomPercent > MinZoomPercent) SetSampleZoom(zoomPercent - ZoomStepPercent);
}

void TCircleTextProperties::setFontSize(int points)
{
    // Only the point size of a copy of the sample's font changes.
    StoredFont f = sample->Font();
    f.setPointSize(points);
    sample->SetObjectFont(f);
    sampleChanged();
}

void TCircleTextProperties::FontSizeUpClick()
{
    // When no stepped size comes back, the font is left unchanged.
    if (const auto points = dialogparts::steppedFontSize(sample->Font().pointSize(), true))
        setFontSize(*points);
}

void TCircleTextProperties::FontSizeDownClick()
{
    if (const auto points = dialogparts::steppedFontSize(sample->Font().pointSize(), false))
        setFontSize(*points);
}

void TCircleTextProperties::FontbuttonClick()
{
    // Cancelling the font dialog leaves the sample as it is.
    if (const auto chosen = sw::chooseFont(sample->Font())) {
        sample->SetObjectFont(*chosen);
        sampleChanged();
    }
}

void TCircleTextProperties::accept()
{
    // The dialog stays open unless textEntered accepts the caption.
    if (dialogparts::textEntered(*CaptionText)) QDialog::accept();
}

void TCircleTextProperties::FormActivate()
{
    // The stored ordinal is turned into a slider position by adding 1, the reverse of the sliders'
    // handler.
    DegreesBar->setValue(sample->Degrees() + 1);
    DegreesLabel->setText(degreesText(sample->Degrees() + 1));
    StartingAngleBar->setValue(sample->StartingVector() + 1);
    StartingAngleLabel->setText(degreesText(sample->StartingVector() + 1));
    cbDrawLettersAngled->setChecked(sample->DrawLettersAngled());
    cbMirrored->setChecked(sample->Mirror());
    FontColorButton->setColor(sample->Font().Color);
    // setText does not fire textEdited, so the caption is not written back to the sample.
    CaptionText->setText(sample->Caption());
}

void TCircleTextProperties::showEvent(QShowEvent* event)
{
    // The dialog is centred over its parent on the first show only, so later shows keep the
    // position it has.
    if (!activated) {
        activated = true;
        sw::centreOver(*this, parentWidget());
    }
    QDialog::showEvent(event);
}

void TCircleTextProperties::sampleChanged()
{
    // The view is at least 1 x 1 even for an empty sample. The scroll area scrolls once the sample
    // is larger than its 298 x 334 frame.
    sampleView->setFixedSize(std::max(1, sample->Width()), std::max(1, sample->Height()));
    sampleView->update();
}
