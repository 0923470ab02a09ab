#pragma once
// Dialogs open centred over the window they belong to (the main window), or over the screen when
// that window is hidden or maximised.
class QWidget;

namespace sw {

void centreOver(QWidget& dialog, const QWidget* owner);

} // namespace sw
