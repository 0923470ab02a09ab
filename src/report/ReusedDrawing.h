#pragma once
// A drawing that an output keeps after drawing it once and places again wherever a job asks, so
// the same drawing repeated on a page costs one reference each time (a PDF form XObject). Outputs
// that cannot reuse a drawing offer none (TBaseReport::Reuse), and the caller draws every time.
#include <functional>

class TBaseReport;

class ReusedDrawing {
public:
    virtual ~ReusedDrawing() = default;

    // Draws the drawing, once per job and while it runs: `draw` receives a report set up as the
    // job's (units, scales, device and page) and draws with its origin at the page's corner.
    virtual void Record(const std::function<void(TBaseReport&)>& draw) = 0;
    // Places the recorded drawing on the current page with its origin moved to (x, y), in the
    // job's units; nothing on a page that is skipped.
    virtual void Place(double x, double y) = 0;
};
