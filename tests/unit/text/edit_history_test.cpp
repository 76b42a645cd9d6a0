#include "core/text/edit_history.h"

#include <gtest/gtest.h>

namespace kronvik {
namespace {

class EditHistoryTest : public testing::Test {
 protected:
  void Type(const std::string& typed) {
    for (const char c : typed) {
      m_history.Replace(m_lines, m_caret, m_caret, std::string(1, c));
      ++m_caret;
    }
  }

  TextLines m_lines{"STOP\n"};
  EditHistory m_history;
  std::size_t m_caret = 5;
};

TEST_F(EditHistoryTest, TypingInARowIsOneStepAndUndoRestoresTheText) {
  Type("abc");
  m_history.Replace(m_lines, 0, 4, "START");
  EXPECT_EQ(m_lines.Text(), "START\nabc");
  EXPECT_EQ(m_history.Undo(m_lines), 4u);
  EXPECT_EQ(m_lines.Text(), "STOP\nabc");
  EXPECT_EQ(m_history.Undo(m_lines), 5u);
  EXPECT_EQ(m_lines.Text(), "STOP\n");
  EXPECT_FALSE(m_history.Undo(m_lines));
  EXPECT_EQ(m_history.Redo(m_lines), 8u);
  EXPECT_EQ(m_history.Redo(m_lines), 5u);
  EXPECT_EQ(m_lines.Text(), "START\nabc");
  EXPECT_FALSE(m_history.Redo(m_lines));
}

TEST_F(EditHistoryTest, ModifiedUntilTheStepsLeadBackToTheUnmodifiedText) {
  EXPECT_FALSE(m_history.IsModified());
  Type("x");
  m_history.Replace(m_lines, 5, 6, "");  // Backspace: the text is as before, but changed twice
  EXPECT_TRUE(m_history.IsModified());
  m_history.Undo(m_lines);
  EXPECT_TRUE(m_history.IsModified());
  m_history.Undo(m_lines);
  EXPECT_FALSE(m_history.IsModified());
  m_history.Redo(m_lines);
  EXPECT_TRUE(m_history.IsModified());

  // Saved: typing after it starts a new step, and undoing that step is the saved text again.
  m_history.SetModified(false);
  Type("y");
  EXPECT_TRUE(m_history.IsModified());
  m_history.Undo(m_lines);
  EXPECT_FALSE(m_history.IsModified());
  // One undo more goes behind the saved text; a new edit from there never leads back to it.
  m_history.Undo(m_lines);
  m_history.Replace(m_lines, 0, 0, "z");
  m_history.Undo(m_lines);
  EXPECT_TRUE(m_history.IsModified());
}

TEST_F(EditHistoryTest, ClearingTheStepsKeepsTheMark) {
  Type("x");
  m_history.Clear();
  EXPECT_TRUE(m_history.IsModified());
  EXPECT_FALSE(m_history.CanUndo());
  m_history.SetModified(false);
  m_history.Clear();
  EXPECT_FALSE(m_history.IsModified());
}

}  // namespace
}  // namespace kronvik
