#pragma once

#include <QWidget>

#include "widgets/text_finder.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kronvik {

class TextArea;

// The bar that finds text in a TextArea: the text to find, Previous and Next, a switch for
// matching case and a line that says what came of the search ("Not found"). It selects what it
// finds; the search goes round the text's end and runs in slices (TextFinder), and a change of
// the text stops it.
class FindBar : public QWidget {
  Q_OBJECT

 public:
  explicit FindBar(TextArea& area, QWidget* parent = nullptr);

  // Shows the bar with the text to find selected and the keyboard in it.
  void Open();
  // Hides the bar and gives the keyboard back to the text.
  void Close();
  bool IsOpen() const { return isVisible(); }
  // Selects the next place, after the selection, that holds the text to find, or the one
  // before it; with nothing to find, the bar opens.
  void FindNext() { Find(true); }
  void FindPrevious() { Find(false); }

 private:
  void Find(bool forward);
  void Say(const QString& result);

  TextArea& m_area;
  QLineEdit* m_field;
  QCheckBox* m_match_case;
  QLabel* m_result;
  TextFinder m_finder;
  bool m_forward = true;
};

}  // namespace kronvik
