/*
 * Holds a rich-text label as stored RTF bytes with a border, background colour and transparency,
 * and draws it through a RichTextEngine found on the panel's window. MasterEngine looks that
 * engine up once per panel and caches it. draw fills the background, hands the engine the RTF with
 * merge fields filled in, the box in twips and a scale, then adds the border; painting and
 * printing both use draw. Edit runs the editor and stores the RTF it returns.
 */
#include "TGPRichBaseLabel.h"

#include "TRichTextLabelEditor.h"
#include "document/PropertyFactories.h"
#include "objects/rtf/RichTextEngine.h"
#include "objects/rtf/RtfWriter.h"
#include "platform/ModalRunner.h"
#include "platform/ScreenMetrics.h"
#include "surface/CommonDialogs.h"
#include "surface/TGBasePanel.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QTextEdit>
#include <cmath>
#include <stdexcept>

TGPRichBaseLabel::TGPRichBaseLabel(QObject* owner) : TGGraphicControl(owner)
{
    setInitialSize(190, 33);
}

const PropertyTable& TGPRichBaseLabel::properties()
{
    using C = TGPRichBaseLabel;
    static const PropertyTable table = TGGraphicControl::properties().extended({
        props::binary<C>("RTFText.Data", &C::RTFText, &C::SetRTFText),
        props::enumeration("BorderStyle", &C::BorderStyle, &C::SetBorderStyle),
        props::boolean("Transparent", &C::Transparent, &C::SetTransparent),
        props::color("BGColor", &C::BGColor, &C::SetBGColor),
    });
    return table;
}

QSize TGPRichBaseLabel::pageTwips(QSize pixels, float zoom, int ppi)
{
    // A zero or negative zoom or resolution gives an empty size.
    if (zoom <= 0 || ppi <= 0) return {};
    // Multiplied first, so whole results come out whole.
    const auto twips = [&](int length) {
        // 190 pixels at zoom 1 and 96 pixels per inch give 190 × 1440 / 96 = 2850 twips; the tiny
        // addition keeps an exact result from truncating one below through rounding error.
        return int(std::trunc(double(length) * 1440.0 / (double(zoom) * ppi) + 1e-9));
    };
    return {twips(pixels.width()), twips(pixels.height())};
}

int TGPRichBaseLabel::engineZoom(float zoom)
{
    // Truncates: zoom 1.5 gives 150 and 0.333 gives 33.
    return int(zoom * 100.0f);
}

void TGPRichBaseLabel::SetRTFText(const QByteArray& value)
{
    if (value == rtf) return;
    rtf = value;
    Invalidate();
    // Values set while loading from a file do not mark the design changed.
    if (!isLoading()) NotifyChanged();
}

void TGPRichBaseLabel::SetBorderStyle(TBorderStyle value)
{
    // Out-of-range numbers are ignored, keeping the current border.
    if (value == borderStyle || value < bsNone || value > bsSingle) return;
    borderStyle = value;
    Invalidate();
    if (!isLoading()) NotifyChanged();
}

void TGPRichBaseLabel::SetTransparent(bool value)
{
    // No equality check and no change mark: callers such as ToggleTransparent mark the change
    // themselves.
    transparent = value;
    Invalidate();
}

void TGPRichBaseLabel::SetBGColor(TColor value)
{
    if (value == bgColor) return;
    bgColor = value;
    Invalidate();
    if (!isLoading()) NotifyChanged();
}

namespace {

RichTextEngine* engineOf(QObject& host)
{
    // Reuses an engine already attached as a direct child of the host, otherwise creates one that
    // the host owns as its Qt parent.
    if (auto* engine = host.findChild<RichTextEngine*>(QString(), Qt::FindDirectChildrenOnly)) return engine;
    return new RichTextEngine(&host);
}

} // namespace

RichTextEngine* TGPRichBaseLabel::MasterEngine() const
{
    TGBasePanel* panel = Panel();
    if (!panel) return nullptr;
    // The cached engine is reused while the label stays on the same panel; a new panel starts a
    // fresh lookup.
    if (master && masterPanel == panel) return master;
    master = nullptr;
    masterPanel = panel;
    QWidget* form = panel->window();
    const QString wanted = QLatin1String(MasterName);
    // Each text edit's object name is upper-cased before comparing with MasterName, and the first
    // match supplies the engine.
    for (QTextEdit* edit : form->findChildren<QTextEdit*>())
        if (edit->objectName().toUpper() == wanted) return master = engineOf(*edit);
    // With no such editor, a panel that is its own window hosts the engine; otherwise master stays
    // null and the label draws nothing.
    if (form == panel) master = engineOf(*panel);
    return master;
}

void TGPRichBaseLabel::RequireMaster() const
{
    // Throws only when there is a panel but no engine; a label without a panel passes.
    if (Panel() && !MasterEngine()) throw std::runtime_error("No master rich text object found");
}

void TGPRichBaseLabel::Loaded()
{
    TGGraphicControl::Loaded();
    // After loading, the object's edit hook opens this label's rich text editor.
    OnEdit = [](TGGraphicControl* object) { static_cast<TGPRichBaseLabel*>(object)->Edit(); };
}

QByteArray TGPRichBaseLabel::shownRtf() const
{
    // RTF without "<<" is drawn as stored; otherwise merge fields are filled in and their values
    // escaped as RTF text.
    if (!rtf.contains("<<")) return rtf;
    // RTF is 7-bit text, so Latin-1 carries its bytes through unchanged.
    return ShownMarkup(
               QString::fromLatin1(rtf),
               [](const QString& value) { return QString::fromLatin1(RtfWriter::escapedText(value)); })
        .toLatin1();
}

void TGPRichBaseLabel::draw(QPainter& painter, QSize size, float zoom)
{
    RichTextEngine* engine = MasterEngine();
    if (!engine) return;
    const QRect box(QPoint(0, 0), size);
    if (!transparent) painter.fillRect(box, sw::toQColor(bgColor));
    const int ppi = sw::pixelsPerInch();
    // The engine lays out at 96 units per inch; its zoom maps them onto the screen's pixels.
    const double scale = engineZoom(zoom) / 100.0 * ppi / 96.0;
    engine->paint(painter, shownRtf(), pageTwips(size, zoom, ppi), scale, box);
    // The border is drawn after the text so it lies on top; the width-0 pen is one pixel, and the
    // one-pixel shrink keeps the right and bottom edges inside the box.
    if (borderStyle == bsSingle) {
        painter.save();
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.restore();
    }
}

void TGPRichBaseLabel::Paint(QPainter& painter)
{
    draw(painter, QSize(Width(), Height()), Zoom());
}

void TGPRichBaseLabel::PrintObject(TBaseReport& Report, double XOffset, double YOffset)
{
    printRecorded(Report, XOffset, YOffset,
                  [this](QPainter& p) { draw(p, QSize(Width(), Height()), Zoom()); });
}

void TGPRichBaseLabel::BuildMenu(QMenu& m)
{
    TGGraphicControl::BuildMenu(m);
    m.addSeparator();
    addTicked(
        m, QStringLiteral("Transparent"), [this] { ToggleTransparent(); }, [this] { return transparent; });
    m.addAction(QStringLiteral("Background Color"), this, &TGPRichBaseLabel::ChooseBackgroundColor);
    addTicked(
        m, QStringLiteral("Border"), [this] { ToggleBorder(); }, [this] { return borderStyle == bsSingle; });
    m.addAction(QStringLiteral("Edit"), this, &TGPRichBaseLabel::Edit);
}

bool TGPRichBaseLabel::Edit()
{
    // A wait cursor shows while the editor is built, and is restored before the dialog runs.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TRichTextLabelEditor editor(rtf, QSize(Width(), Height()), Zoom(),
                                transparent ? std::nullopt : std::optional<TColor>(bgColor),
                                QApplication::activeWindow());
    QApplication::restoreOverrideCursor();
    // A cancelled editor leaves the stored RTF unchanged.
    if (sw::runModal(editor) != QDialog::Accepted) return false;
    SetRTFText(editor.RTFText());
    Invalidate();
    NotifyChanged();
    return true;
}

void TGPRichBaseLabel::EditNew()
{
    // Throws before the editor opens when the label sits on a panel that has no engine.
    RequireMaster();
    Edit();
}

// The transparency is part of the design: its change is saved and undone like the others.
void TGPRichBaseLabel::ToggleTransparent()
{
    SetTransparent(!transparent);
    NotifyChanged();
}

void TGPRichBaseLabel::ToggleBorder()
{
    // SetBorderStyle marks the design changed itself, unless loading.
    SetBorderStyle(borderStyle == bsSingle ? bsNone : bsSingle);
}

void TGPRichBaseLabel::ChooseBackgroundColor()
{
    const auto color = sw::chooseColor(bgColor);
    if (!color) return;
    SetBGColor(*color);
    // A chosen colour also switches transparency off, so the colour shows.
    SetTransparent(false);
    NotifyChanged();
}
