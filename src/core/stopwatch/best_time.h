#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/time/clock_format.h"

namespace kronvik {

// The shortest final time of the finished count-up runs, its label text and whether the
// label (with the "Best:" labels and the Best menu items) is shown.
class BestTime {
 public:
  static constexpr int32_t kNone = 2147483647;

  explicit BestTime(const ClockFormat& format);

  int32_t Value() const { return m_value; }
  const std::string& Caption() const { return m_caption; }
  bool Visible() const { return m_visible; }

  // No best time; the caption becomes the zero text of the precision.
  void Clear();
  // A stored value: only 1 to kNone - 1 is a best time, anything else means none.
  void Restore(int32_t value);
  // A finished run. A hidden best time is not updated; an equal time keeps the earlier one.
  void Update(int64_t elapsed, std::string_view display_text);
  void SetVisible(bool visible) { m_visible = visible; }

 private:
  ClockFormat m_format;
  int32_t m_value = kNone;
  std::string m_caption;
  bool m_visible = true;
};

}  // namespace kronvik
