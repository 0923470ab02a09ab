#pragma once
// Inches to device pixels for one output. A position is a distance from the paper's corner, so the
// printer's unprintable border (the waste) is taken off; device pixels count from the printable
// area. The preview adds its zoom, and may place the page with an origin and a pixel offset.
struct ReportMapping {
    int xdpi = 96;
    int ydpi = 96;
    double leftWaste = 0.0; // inches
    double topWaste = 0.0;
    double scaleX = 100.0; // percent
    double scaleY = 100.0;
    double zoom = 100.0;  // percent; 100 on a printer
    double originX = 0.0; // inches
    double originY = 0.0;
    int offsetX = 0; // device pixels
    int offsetY = 0;

    int toDeviceX(double inches) const;
    int toDeviceY(double inches) const;
    // Lengths carry neither offsets nor waste.
    int lengthToDeviceX(double inches) const;
    int lengthToDeviceY(double inches) const;
    // The exact inverse of the position conversion, before rounding.
    double fromDeviceX(double pixels) const;
    double fromDeviceY(double pixels) const;

    double factorX() const { return scaleX * zoom / 10000.0; }
    double factorY() const { return scaleY * zoom / 10000.0; }
};
