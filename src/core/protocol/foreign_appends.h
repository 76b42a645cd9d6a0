#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kronvik {

// What others appended to a protocol file: appended is what the file holds past the part a
// window has read, own_blocks the run blocks this program appended since, in their order. Each
// own block is taken out where it comes next; the rest stays, in the file's order. An own block
// that is not found takes nothing out, so nothing of the file is lost.
std::string ForeignAppends(std::string_view appended, const std::vector<std::string>& own_blocks);

}  // namespace kronvik
