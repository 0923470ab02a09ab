#pragma once
// The zoom of the design panel, in steps of 10 % from 50 % to 150 %. The factor is single
// precision: five steps down from 1 give just below 0.5 and five up just above 1.5, which is what
// makes those the end points (zoom out acts at 0.5 or more, zoom in at 1.5 or less).
#include <optional>

class TSWMainScreen;

class ZoomControl {
public:
    explicit ZoomControl(TSWMainScreen& window) : w(window) {}

    // The next factor, or nothing at the end point.
    static std::optional<float> zoomedIn(float factor);
    static std::optional<float> zoomedOut(float factor);

    void ZoomIn();
    void ZoomOut();
    // Back to 100 % (Ctrl+0).
    void ZoomActualSize();
    // "100%" and so on, in the tool bar.
    void ShowZoom();

private:
    void apply(float factor);

    TSWMainScreen& w;
};
