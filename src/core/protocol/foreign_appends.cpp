/*
 * Walks through the appended bytes once and copies what lies between the program's own blocks,
 * looking for each block only past the end of the one found before.
 */
#include "core/protocol/foreign_appends.h"

namespace kronvik {

std::string ForeignAppends(std::string_view appended, const std::vector<std::string>& own_blocks) {
  std::string foreign;
  std::string_view::size_type from = 0;
  for (const std::string& own : own_blocks) {
    const std::string_view::size_type at = appended.find(own, from);
    if (own.empty() || at == std::string_view::npos) continue;
    foreign += appended.substr(from, at - from);
    from = at + own.size();
  }
  foreign += appended.substr(from);
  return foreign;
}

}  // namespace kronvik
