#include "core/text/edit_history.h"

#include <gtest/gtest.h>

namespace kronvik {
namespace {

class EditHistoryTest : public testing::Test {
 protected:
  void Type(const std::string& typed) {
    for (const char c : typed) {
      history.Replace(lines, caret, caret, std::string(1, c));
      ++caret;
    }
  }

  TextLines lines{"STOP\n"};
  EditHistory history;
  std::size_t caret = 5;
};

TEST_F(EditHistoryTest, TypingInARowIsOneStepAndUndoRestoresTheText) {
  Type("abc");
  history.Replace(lines, 0, 4, "START");
  EXPECT_EQ(lines.Text(), "START\nabc");
  EXPECT_EQ(history.Undo(lines), 4u);
  EXPECT_EQ(lines.Text(), "STOP\nabc");
  EXPECT_EQ(history.Undo(lines), 5u);
  EXPECT_EQ(lines.Text(), "STOP\n");
  EXPECT_FALSE(history.Undo(lines));
  EXPECT_EQ(history.Redo(lines), 8u);
  EXPECT_EQ(history.Redo(lines), 5u);
  EXPECT_EQ(lines.Text(), "START\nabc");
  EXPECT_FALSE(history.Redo(lines));
}

TEST_F(EditHistoryTest, ModifiedUntilTheStepsLeadBackToTheUnmodifiedText) {
  EXPECT_FALSE(history.IsModified());
  Type("x");
  history.Replace(lines, 5, 6, "");  // Backspace: the text is as before, but changed twice
  EXPECT_TRUE(history.IsModified());
  history.Undo(lines);
  EXPECT_TRUE(history.IsModified());
  history.Undo(lines);
  EXPECT_FALSE(history.IsModified());
  history.Redo(lines);
  EXPECT_TRUE(history.IsModified());

  // Saved: typing after it starts a new step, and undoing that step is the saved text again.
  history.SetModified(false);
  Type("y");
  EXPECT_TRUE(history.IsModified());
  history.Undo(lines);
  EXPECT_FALSE(history.IsModified());
  // One undo more goes behind the saved text; a new edit from there never leads back to it.
  history.Undo(lines);
  history.Replace(lines, 0, 0, "z");
  history.Undo(lines);
  EXPECT_TRUE(history.IsModified());
}

TEST_F(EditHistoryTest, ClearingTheStepsKeepsTheMark) {
  Type("x");
  history.Clear();
  EXPECT_TRUE(history.IsModified());
  EXPECT_FALSE(history.CanUndo());
  history.SetModified(false);
  history.Clear();
  EXPECT_FALSE(history.IsModified());
}

}  // namespace
}  // namespace kronvik
