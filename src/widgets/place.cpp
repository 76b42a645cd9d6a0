/*
 * Creates named labels and sets the position and size of widgets directly from layout values, with
 * no QLayout involved.
 */
#include "widgets/place.h"

#include <QLabel>
#include <QWidget>

namespace kronvik {

QLabel* CreateLabel(QWidget* parent, const char* name, const QString& text,
                    Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  if (alignment) label->setAlignment(alignment);
  return label;
}

void Place(QWidget* widget, const LayoutRect& rect) {
  widget->setGeometry(rect.left, rect.top, rect.width, rect.height);
}

void PlaceSizedToText(QLabel* label, const LayoutPoint& point) {
  // Measured from the text the label has now; a later change of text needs another call.
  label->adjustSize();
  label->move(point.left, point.top);
}

}  // namespace kronvik
