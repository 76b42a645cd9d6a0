/*
 * Exercises an undo history by making edits through it and walking them back and forth, checking
 * the text, the grouping into steps and the modified mark. The history is handed the text on each
 * call that edits, undoes or redoes, so the two must stay paired: the steps hold offsets that fit
 * only the text they were made on. The fixture's helpers imitate keystrokes with one-byte
 * replacements and leave the grouping to the history. They also move a caret of their own, which
 * undo and redo leave where it was.
 */
#include "core/text/edit_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kronvik {
namespace {

// The members are public because the lambdas in the grouping test reach them through an
// EditHistoryTest&, which a derived test class may not do with protected ones.
class EditHistoryTest : public testing::Test {
 public:
  void Type(const std::string& typed) {
    for (const char c : typed) {
      m_history.Replace(m_lines, m_caret, m_caret, std::string(1, c));
      ++m_caret;
    }
  }
  // Needs at least as many bytes before the caret as times, since m_caret is unsigned and would
  // wrap below zero.
  void Backspace(int times) {
    for (int i = 0; i < times; ++i) {
      m_history.Replace(m_lines, m_caret - 1, m_caret, "");
      --m_caret;
    }
  }
  void Delete(int times) {
    // The caret stays put: each removal brings the following byte to the same offset.
    for (int i = 0; i < times; ++i) m_history.Replace(m_lines, m_caret, m_caret + 1, "");
  }
  int UndoAll() {
    int steps = 0;
    while (m_history.Undo(m_lines)) ++steps;
    return steps;
  }

  TextLines m_lines{"STOP\n"};
  EditHistory m_history;
  // The end of "STOP\n", just after its line break.
  std::size_t m_caret = 5;
};

TEST_F(EditHistoryTest, TypingInARowIsOneStepAndUndoRestoresTheText) {
  Type("abc");
  m_history.Replace(m_lines, 0, 4, "START");
  // What an undo and a redo would change, told before they do it.
  const auto next = m_history.NextUndo();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->at, 0u);
  EXPECT_EQ(m_lines.BytesOf(*next->taken_out), "START");
  EXPECT_EQ(m_lines.BytesOf(*next->put_in), "STOP");
  EXPECT_FALSE(m_history.NextRedo());
  EXPECT_EQ(m_lines.Text(), "START\nabc");
  // The result is the offset behind what was put back: "STOP" at 0 gives 4. Taking out "abc" puts
  // nothing in, so the next undo gives 5, and its redo gives 5 + 3 = 8.
  EXPECT_EQ(m_history.Undo(m_lines), 4u);
  EXPECT_EQ(m_lines.Text(), "STOP\nabc");
  EXPECT_EQ(m_history.Undo(m_lines), 5u);
  EXPECT_EQ(m_lines.Text(), "STOP\n");
  EXPECT_FALSE(m_history.Undo(m_lines));
  EXPECT_EQ(m_lines.BytesOf(*m_history.NextRedo()->put_in), "abc");
  EXPECT_EQ(m_history.Redo(m_lines), 8u);
  EXPECT_EQ(m_history.Redo(m_lines), 5u);
  EXPECT_EQ(m_lines.Text(), "START\nabc");
  EXPECT_FALSE(m_history.Redo(m_lines));
}

// Which edits make one step, as a plain text editor groups them.
TEST_F(EditHistoryTest, StepsGroupTypingAndDeletingInARow) {
  struct Row {
    const char* name;
    std::function<void(EditHistoryTest&)> edits;
    int steps;
    std::string after_one_undo;  // the text once the last step is taken back
  };
  const std::vector<Row> rows = {
      {"typing at a new place starts a new step",
       [](EditHistoryTest& t) {
         t.Type("ab");
         t.m_caret = 0;
         t.Type("x");
       },
       2, "STOP\nab"},
      {"a line break is a step of its own",
       [](EditHistoryTest& t) {
         t.Type("ab");
         t.m_history.Replace(t.m_lines, t.m_caret, t.m_caret, "\n");
         ++t.m_caret;
         t.Type("cd");
       },
       3, "STOP\nab\n"},
      {"Backspaces in a row are one step",
       [](EditHistoryTest& t) {
         t.m_caret = 4;
         t.Backspace(3);
       },
       1, "STOP\n"},
      {"Deletes in a row are one step",
       [](EditHistoryTest& t) {
         t.m_caret = 0;
         t.Delete(3);
       },
       1, "STOP\n"},
      {"a Backspace after typing is a step of its own",
       [](EditHistoryTest& t) {
         t.Type("ab");
         t.Backspace(2);
       },
       2, "STOP\nab"},
      {"a Backspace over a line end is a step of its own",
       [](EditHistoryTest& t) {
         t.Type("ab");
         // Between a and b: the first Backspace removes a, the second the line break at offset 4,
         // leaving "STOPb".
         t.m_caret = 6;
         t.Backspace(2);
       },
       3, "STOP\nb"},
  };
  for (const Row& row : rows) {
    // All rows share one fixture, so text, steps and caret start afresh together.
    m_lines = TextLines("STOP\n");
    m_history = EditHistory();
    m_caret = 5;
    row.edits(*this);
    ASSERT_TRUE(m_history.Undo(m_lines)) << row.name;
    EXPECT_EQ(m_lines.Text(), row.after_one_undo) << row.name;
    // The 1 is the undo already done above.
    EXPECT_EQ(UndoAll() + 1, row.steps) << row.name;
    EXPECT_EQ(m_lines.Text(), "STOP\n") << row.name;
  }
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
  // The caret is still 6, right behind the x, so only the save keeps y from joining that typing.
  Type("y");
  EXPECT_TRUE(m_history.IsModified());
  m_history.Undo(m_lines);
  EXPECT_FALSE(m_history.IsModified());
}

// Undoing past the saved text and editing from there: no step leads back to the saved text.
TEST_F(EditHistoryTest, EditAfterUndoingPastTheSavedTextMarksTheTextEdited) {
  Type("x");
  m_history.SetModified(false);
  m_history.Undo(m_lines);
  EXPECT_TRUE(m_history.IsModified());
  // This edit drops the redo of x, the only way back to the saved "STOP\nx". Undoing z then gives
  // the starting text, which is not the saved one.
  m_history.Replace(m_lines, 0, 0, "z");
  EXPECT_TRUE(m_history.IsModified());
  EXPECT_FALSE(m_history.CanRedo());
  m_history.Undo(m_lines);
  EXPECT_EQ(m_lines.Text(), "STOP\n");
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

// Typing over a whole large text and taking it back copies none of it: the steps keep pieces.
TEST_F(EditHistoryTest, ReplacingEverythingIsUndoneAsItWas) {
  std::string large;
  for (int line = 0; line < 100000; ++line) large += "START " + std::to_string(line) + "\n";
  m_lines = TextLines(large);
  m_history.Replace(m_lines, 0, m_lines.Size(), "x");
  EXPECT_EQ(m_lines.Text(), "x");
  EXPECT_EQ(m_lines.LineCount(), 1u);
  EXPECT_EQ(m_history.Undo(m_lines), large.size());
  // Each of the 100000 lines ends in a line break, so an empty last line follows them.
  EXPECT_EQ(m_lines.LineCount(), 100001u);
  EXPECT_EQ(m_lines.Text(), large);
}

}  // namespace
}  // namespace kronvik
