#pragma once

class QWidget;

namespace DialogPlacement {
// Where a window first appears, by its designed placement value:
// 1 centred over the main window (on the primary screen when that is not open),
// 2 centred on the primary screen.
void Place(QWidget* window, int defaultLocation);
} // namespace DialogPlacement
