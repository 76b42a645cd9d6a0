#include "core/stopwatch/best_time.h"

#include "core/time/clock_text.h"

namespace kronvik {

BestTime::BestTime(const ClockFormat& format)
    : m_format(format), m_caption(ZeroText(format.precision).value_or("0,000")) {}

void BestTime::Clear() {
  m_value = kNone;
  // Outside precision 0..3 there is no zero text and the label keeps what it shows.
  if (auto zero = ZeroText(m_format.precision)) m_caption = *zero;
}

void BestTime::Restore(int32_t value) {
  if (value <= 0 || value >= kNone) {
    Clear();
    return;
  }
  m_value = value;
  m_caption = TrimEntryTime(FormatTime(value, m_format), m_format);
}

void BestTime::Update(int64_t elapsed, std::string_view display_text) {
  if (!m_visible) return;
  if (elapsed >= static_cast<int64_t>(static_cast<uint32_t>(m_value))) return;
  m_value = static_cast<int32_t>(elapsed);  // the low 32 bits, like every shown time
  m_caption = TrimTime(display_text);
}

}  // namespace kronvik
