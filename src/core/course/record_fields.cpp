/*
 * Cuts text at each ';' into views of the caller's text, which has to outlive them.
 */
#include "core/course/record_fields.h"

namespace kronvik {

std::vector<std::string_view> SplitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  for (size_t begin = 0;;) {
    const size_t end = text.find(';', begin);
    // For the last field end is npos, and substr stops at the text's end; an empty text gives one
    // empty field.
    fields.push_back(text.substr(begin, end - begin));
    if (end == std::string_view::npos) return fields;
    begin = end + 1;
  }
}

}  // namespace kronvik
