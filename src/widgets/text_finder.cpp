#include "widgets/text_finder.h"

#include <algorithm>

#include "widgets/text_places.h"

namespace kronvik {
namespace {

// Small enough that a slice is searched in a few milliseconds.
constexpr std::size_t kSliceBytes = 1 << 20;
// A UTF-16 unit of the needle matches at most this many bytes of the text, whatever its case.
constexpr std::size_t kBytesPerUnit = 4;

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

TextFinder::TextFinder(QObject* parent) : QObject(parent) {
  m_timer.setInterval(0);
  connect(&m_timer, &QTimer::timeout, this, &TextFinder::Step);
}

void TextFinder::Start(const TextLines& lines, const QString& needle,
                       Qt::CaseSensitivity sensitivity, std::size_t from, bool forward) {
  m_lines = &lines;
  m_needle = needle;
  m_sensitivity = sensitivity;
  m_forward = forward;
  m_origin = std::min(from, lines.Size());
  m_next = m_origin;
  m_wrapped = false;
  if (needle.isEmpty()) return Finish(std::nullopt);
  m_timer.start();
}

void TextFinder::Stop() { m_timer.stop(); }

std::size_t TextFinder::Boundary(std::size_t offset) const {
  while (offset < m_lines->Size() && IsContinuation(m_lines->At(offset))) ++offset;
  return offset;
}

std::optional<std::size_t> TextFinder::Look(std::size_t from, std::size_t to) const {
  // The slice reaches on by a needle's length, so that a match across its end is found.
  const std::size_t reach = Boundary(
      std::min(m_lines->Size(), to + static_cast<std::size_t>(m_needle.size()) * kBytesPerUnit));
  const QString text = Utf16(m_lines->Slice(from, reach));
  const auto units_before = m_lines->Utf16Before(from);
  const auto last_start = static_cast<qsizetype>(m_lines->Utf16Before(to) - units_before);
  const qsizetype found = m_forward ? text.indexOf(m_needle, 0, m_sensitivity)
                                    : text.lastIndexOf(m_needle, last_start - 1, m_sensitivity);
  if (found < 0 || found >= last_start) return std::nullopt;
  return m_lines->OffsetOfUtf16(units_before + static_cast<std::size_t>(found));
}

void TextFinder::Step() {
  // Forward: from the origin to the end, then from the start to the origin; backward the other
  // way round.
  const std::size_t size = m_lines->Size();
  std::optional<std::size_t> found;
  if (m_forward) {
    const std::size_t bound = m_wrapped ? m_origin : size;
    if (m_next < bound) {
      const std::size_t to = std::min(bound, Boundary(m_next + kSliceBytes));
      found = Look(m_next, to);
      m_next = to;
    }
    if (found) return Finish(found);
    if (m_next < bound) return;
  } else {
    const std::size_t bound = m_wrapped ? m_origin : 0;
    if (m_next > bound) {
      std::size_t from = m_next - std::min(m_next - bound, kSliceBytes);
      while (from > bound && IsContinuation(m_lines->At(from))) --from;
      found = Look(from, m_next);
      m_next = from;
    }
    if (found) return Finish(found);
    if (m_next > bound) return;
  }
  if (m_wrapped) return Finish(std::nullopt);
  m_wrapped = true;
  m_next = m_forward ? 0 : size;
}

void TextFinder::Finish(std::optional<std::size_t> found) {
  m_timer.stop();
  if (!found) {
    emit NotFound();
    return;
  }
  const std::size_t end = m_lines->OffsetOfUtf16(m_lines->Utf16Before(*found) +
                                                 static_cast<std::size_t>(m_needle.size()));
  emit Found(*found, end, m_wrapped);
}

}  // namespace kronvik
