#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/text/text_lines.h"

namespace kronvik {

// The steps that take back and do again the edits of a text, and whether the text differs from
// the one last marked unmodified (the file's). A step keeps what it removed and put in as
// pieces of the text, so that taking back an edit of any size copies no bytes.
class EditHistory {
 public:
  // Replaces the bytes from..to of lines with text, as one step. Characters typed one after
  // the other where the typing ended, and a character deleted after another one by Backspace or
  // Delete, join that step, as in a plain text editor: one undo takes back a typed word or a row
  // of deletions. A line break starts a step of its own.
  void Replace(TextLines& lines, std::size_t from, std::size_t to, std::string_view text);
  // The same with pieces lines gave before (a paste of text copied from it): a step of its own.
  void Replace(TextLines& lines, std::size_t from, std::size_t to, const TextPieces& text);
  // Take back the last step done, or do again the last one taken back; each gives where the
  // caret goes, none when there is no such step.
  std::optional<std::size_t> Undo(TextLines& lines);
  std::optional<std::size_t> Redo(TextLines& lines);
  bool CanUndo() const { return m_done > 0; }
  bool CanRedo() const { return m_done < m_steps.size(); }
  // What the next undo (or redo) does: at `at`, the text of taken_out goes and that of put_in
  // comes; none when there is no such step.
  struct Change {
    std::size_t at = 0;
    const TextPieces* taken_out = nullptr;
    const TextPieces* put_in = nullptr;
  };
  std::optional<Change> NextUndo() const;
  std::optional<Change> NextRedo() const;
  // Forgets every step; the text stays modified or not.
  void Clear();

  bool IsModified() const { return m_unmodified != m_done; }
  void SetModified(bool modified);

 private:
  struct Step {
    std::size_t at = 0;
    TextPieces removed;
    TextPieces inserted;
  };
  void AddStep(Step step);
  // Joins the edit to the last step when it goes on with it; false when it starts a new one.
  bool JoinLastStep(TextLines& lines, std::size_t from, std::size_t to, std::string_view text);

  static constexpr std::size_t kNoStepLeadsThere = SIZE_MAX;
  std::vector<Step> m_steps;
  // The steps done; those past it were taken back.
  std::size_t m_done = 0;
  // m_done at the unmodified text.
  std::size_t m_unmodified = 0;
};

}  // namespace kronvik
