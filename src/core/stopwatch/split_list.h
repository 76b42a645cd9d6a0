#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kronvik {

// The entries recorded for the current run, in the order they were added, with the one
// the closed drop-down shows (-1 for none) and whether the list is shown.
class SplitList {
 public:
  const std::vector<std::string>& Entries() const { return m_entries; }
  int Count() const { return static_cast<int>(m_entries.size()); }
  int Selected() const { return m_selected; }
  bool Visible() const { return m_visible; }

  void Add(std::string entry) { m_entries.push_back(std::move(entry)); }
  void AddSelected(std::string entry) {
    Add(std::move(entry));
    m_selected = Count() - 1;
  }
  void SelectFirst() { m_selected = 0; }
  void Show() { m_visible = true; }
  void HideAndClear() {
    m_entries.clear();
    m_selected = -1;
    m_visible = false;
  }

 private:
  std::vector<std::string> m_entries;
  int m_selected = -1;
  bool m_visible = false;
};

}  // namespace kronvik
