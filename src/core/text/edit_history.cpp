#include "core/text/edit_history.h"

namespace kronvik {
namespace {

// At most one character of UTF-8.
constexpr std::size_t kTypedBytes = 4;

}  // namespace

bool EditHistory::JoinsLastStep(std::size_t from, std::size_t to, std::string_view text) const {
  if (m_done == 0 || m_done != m_steps.size() || m_unmodified == m_done) return false;
  const Step& last = m_steps.back();
  return from == to && last.removed.empty() && !text.empty() && text.size() <= kTypedBytes &&
         text.find('\n') == std::string_view::npos && from == last.at + last.inserted.size();
}

void EditHistory::Replace(TextLines& lines, std::size_t from, std::size_t to,
                          std::string_view text) {
  if (JoinsLastStep(from, to, text)) {
    m_steps.back().inserted += text;
  } else {
    m_steps.resize(m_done);
    if (m_unmodified > m_done) m_unmodified = kNoStepLeadsThere;
    m_steps.push_back({from, lines.Text().substr(from, to - from), std::string(text)});
    ++m_done;
  }
  lines.Replace(from, to, text);
}

std::optional<std::size_t> EditHistory::Undo(TextLines& lines) {
  if (!CanUndo()) return std::nullopt;
  const Step& step = m_steps[--m_done];
  lines.Replace(step.at, step.at + step.inserted.size(), step.removed);
  return step.at + step.removed.size();
}

std::optional<std::size_t> EditHistory::Redo(TextLines& lines) {
  if (!CanRedo()) return std::nullopt;
  const Step& step = m_steps[m_done++];
  lines.Replace(step.at, step.at + step.removed.size(), step.inserted);
  return step.at + step.inserted.size();
}

void EditHistory::Clear() {
  m_unmodified = IsModified() ? kNoStepLeadsThere : 0;
  m_steps.clear();
  m_done = 0;
}

void EditHistory::SetModified(bool modified) {
  m_unmodified = modified ? kNoStepLeadsThere : m_done;
}

}  // namespace kronvik
