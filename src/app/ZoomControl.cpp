/*
 * Turns the zoom commands into a new factor for the panel of the window given at construction. The
 * static helpers compute the next step, or refuse at an end point. apply() sets the factor on the
 * panel and refreshes the tool bar label.
 */
#include "ZoomControl.h"

#include "TSWMainScreen.h"
#include "platform/Arithmetic.h"
#include "surface/TGHandle.h"
#include "surface/TGStickwellPanel32.h"

#include <QCoreApplication>
#include <QLabel>

std::optional<float> ZoomControl::zoomedIn(float factor)
{
    if (factor > 1.5f) return std::nullopt;
    return factor + 0.1f;
}

std::optional<float> ZoomControl::zoomedOut(float factor)
{
    if (!(factor >= 0.5f)) return std::nullopt;
    return factor - 0.1f;
}

void ZoomControl::ZoomIn()
{
    if (const auto next = zoomedIn(w.LabelPanel()->Zoom())) apply(*next);
}

void ZoomControl::ZoomOut()
{
    if (const auto next = zoomedOut(w.LabelPanel()->Zoom())) apply(*next);
}

void ZoomControl::ZoomActualSize()
{
    if (w.LabelPanel()->Zoom() != 1.0f) apply(1.0f);
}

void ZoomControl::apply(float factor)
{
    TGStickwellPanel32* panel = w.LabelPanel();
    panel->SelectionHandle()->ClearSelection();
    // The earlier busy flag is restored rather than cleared, so a zoom during other busy work
    // leaves that work marked busy. processEvents() handles the events the zoom queued while the
    // flag is still set.
    const bool wasBusy = w.Busy();
    w.SetBusy(true);
    panel->SetZoom(factor);
    ShowZoom();
    QCoreApplication::processEvents();
    w.SetBusy(wasBusy);
}

void ZoomControl::ShowZoom()
{
    w.Ui().ZoomLabel->setText(QString::number(sw::rnd(double(w.LabelPanel()->Zoom()) * 100)) +
                              QStringLiteral("%"));
}
