#pragma once

namespace kronvik {

// What a screen reader needs of the program beyond Qt's own interfaces.

// Before the QApplication is made: the application lists its open popup menus among its
// children, as Qt's own does not.
void InstallApplicationAccessibility();

// Once it exists, before the first window: a plain window reads as a window (not as a "filler"),
// the time display as a text whose name is the time, a label that takes clicks offers them as
// a press; every popup menu's opening and closing is told.
void InstallWidgetAccessibility();

}  // namespace kronvik
