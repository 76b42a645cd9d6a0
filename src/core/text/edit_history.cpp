/*
 * Keeps the edits of a text as a row of steps, with m_done as the border between those done and
 * those taken back. An edit first tries to grow the last step; otherwise it drops the steps past
 * the border and adds its own. Undo and redo move the border and swap a step's pieces in the text,
 * so a change made to the lines elsewhere would leave the steps' offsets wrong.
 */
#include "core/text/edit_history.h"

#include <utility>

namespace kronvik {
namespace {

// At most one character of UTF-8: what a key types or deletes.
constexpr std::size_t kCharacterBytes = 4;

}  // namespace

bool EditHistory::JoinLastStep(TextLines& lines, std::size_t from, std::size_t to,
                               std::string_view text) {
  // Joining changes the text but not m_done, so at the unmodified mark it would leave IsModified()
  // false. Steps waiting for redo start from the present text, so they rule it out too.
  if (m_done == 0 || m_done != m_steps.size() || !IsModified()) return false;
  Step& last = m_steps.back();
  if (from == to) {
    // Typing on where the typing ended.
    const bool typed = !text.empty() && text.size() <= kCharacterBytes &&
                       text.find('\n') == std::string_view::npos;
    if (!typed || last.inserted.Empty() || last.inserted.LineFeeds() > 0 ||
        from != last.at + last.inserted.Size()) {
      return false;
    }
    last.inserted.Append(lines.Put(from, text));
    return true;
  }
  // Deleting on where the deleting ended: Backspace before it, Delete at it.
  const bool backspace = to == last.at;
  const bool forward = from == last.at;
  if (!text.empty() || to - from > kCharacterBytes || !last.inserted.Empty() ||
      last.removed.LineFeeds() > 0 || !(backspace || forward) ||
      lines.Slice(from, to).find('\n') != std::string::npos) {
    return false;
  }
  TextPieces removed = lines.Take(from, to);
  if (backspace) {
    // Backspace over 4..5 after a step at 5: the byte goes before the removed text and the step
    // moves to 4, where undo puts all of it back.
    last.removed.Prepend(removed);
    last.at = from;
  } else {
    last.removed.Append(removed);
  }
  return true;
}

void EditHistory::Replace(TextLines& lines, std::size_t from, std::size_t to,
                          std::string_view text) {
  if (from == to && text.empty()) return;
  if (JoinLastStep(lines, from, to, text)) return;
  TextPieces removed = lines.Take(from, to);
  AddStep({from, std::move(removed), lines.Put(from, text)});
}

void EditHistory::Replace(TextLines& lines, std::size_t from, std::size_t to,
                          const TextPieces& text) {
  if (from == to && text.Empty()) return;
  TextPieces removed = lines.Take(from, to);
  lines.Put(from, text);
  AddStep({from, std::move(removed), text});
}

void EditHistory::AddStep(Step step) {
  m_steps.resize(m_done);
  // With the mark at 5 and m_done back at 3, a later count of 5 would be a different text, so the
  // mark must go.
  if (m_unmodified > m_done) m_unmodified = kNoStepLeadsThere;
  m_steps.push_back(std::move(step));
  ++m_done;
}

std::optional<EditHistory::Change> EditHistory::NextUndo() const {
  if (!CanUndo()) return std::nullopt;
  const Step& step = m_steps[m_done - 1];
  // The pointers lead into m_steps and hold only until the next Replace or Clear.
  return Change{step.at, &step.inserted, &step.removed};
}

std::optional<EditHistory::Change> EditHistory::NextRedo() const {
  if (!CanRedo()) return std::nullopt;
  const Step& step = m_steps[m_done];
  return Change{step.at, &step.removed, &step.inserted};
}

std::optional<std::size_t> EditHistory::Undo(TextLines& lines) {
  if (!CanUndo()) return std::nullopt;
  const Step& step = m_steps[--m_done];
  lines.Take(step.at, step.at + step.inserted.Size());
  lines.Put(step.at, step.removed);
  return step.at + step.removed.Size();
}

std::optional<std::size_t> EditHistory::Redo(TextLines& lines) {
  if (!CanRedo()) return std::nullopt;
  const Step& step = m_steps[m_done++];
  lines.Take(step.at, step.at + step.removed.Size());
  lines.Put(step.at, step.inserted);
  return step.at + step.inserted.Size();
}

void EditHistory::Clear() {
  // Must be asked before m_done is reset; an unmodified text gets the mark 0, equal to the new
  // m_done.
  m_unmodified = IsModified() ? kNoStepLeadsThere : 0;
  m_steps.clear();
  m_done = 0;
}

void EditHistory::SetModified(bool modified) {
  m_unmodified = modified ? kNoStepLeadsThere : m_done;
}

}  // namespace kronvik
