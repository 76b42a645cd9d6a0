#pragma once

#include <QString>
#include <Qt>

#include "core/layout/main_layout.h"

class QLabel;
class QWidget;

namespace kronvik {

// A label found by its object name; without an alignment it keeps QLabel's own.
QLabel* CreateLabel(QWidget* parent, const char* name, const QString& text,
                    Qt::Alignment alignment = {});

// Gives the control a rectangle of a layout table.
void Place(QWidget* widget, const LayoutRect& rect);

// Sizes the label to its text and puts its top-left corner at the point.
void PlaceSizedToText(QLabel* label, const LayoutPoint& point);

}  // namespace kronvik
