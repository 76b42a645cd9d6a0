#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/text_lines.h"

namespace kronvik {

// The steps that take back and do again the edits of a text, and whether the text differs from
// the one last marked unmodified (the file's).
class EditHistory {
 public:
  // Replaces the bytes from..to of lines with text, as one step. A character typed where the
  // previous typing ended joins that step, so that one undo takes back a word.
  void Replace(TextLines& lines, std::size_t from, std::size_t to, std::string_view text);
  // Take back the last step done, or do again the last one taken back; each gives where the
  // caret goes, none when there is no such step.
  std::optional<std::size_t> Undo(TextLines& lines);
  std::optional<std::size_t> Redo(TextLines& lines);
  bool CanUndo() const { return m_done > 0; }
  bool CanRedo() const { return m_done < m_steps.size(); }
  // Forgets every step; the text stays modified or not.
  void Clear();

  bool IsModified() const { return m_unmodified != m_done; }
  void SetModified(bool modified);

 private:
  struct Step {
    std::size_t at = 0;
    std::string removed;
    std::string inserted;
  };
  bool JoinsLastStep(std::size_t from, std::size_t to, std::string_view text) const;

  static constexpr std::size_t kNoStepLeadsThere = SIZE_MAX;
  std::vector<Step> m_steps;
  // The steps done; those past it were taken back.
  std::size_t m_done = 0;
  // m_done at the unmodified text.
  std::size_t m_unmodified = 0;
};

}  // namespace kronvik
