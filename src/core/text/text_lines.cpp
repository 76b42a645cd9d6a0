/*
 * Holds a text as pieces over buffers whose bytes stay in place once written. New bytes are
 * appended to a buffer, then measured as a piece, then inserted in the tree; removal only takes
 * pieces out of the tree, so their bytes remain for putting back. Position lookups get a piece and
 * the sums before it from the tree, then ask that piece's buffer for the remainder. A piece names
 * its buffer by index, so it has meaning only to texts that share the same buffer vector.
 */
#include "core/text/text_lines.h"

#include <algorithm>
#include <utility>

namespace kronvik {
namespace {

// Typing and small pastes share buffers of this size, so that their pieces go on in one buffer
// and a typed word stays one piece.
constexpr std::size_t kBufferRoom = 64 * 1024;
constexpr std::size_t kBuffersLookedAt = 4;
// A stop request is looked at after this many bytes.
constexpr std::size_t kStopCheckBytes = 1 << 20;

// Order matters: a piece at 10 of length 5 goes on in one at 15, not the other way round.
bool GoesOn(const Piece& first, const Piece& then) {
  return first.buffer == then.buffer && first.start + first.length == then.start;
}

}  // namespace

std::size_t TextPieces::Size() const {
  std::size_t size = 0;
  for (const Piece& piece : pieces) size += piece.length;
  return size;
}

std::size_t TextPieces::LineFeeds() const {
  std::size_t line_feeds = 0;
  for (const Piece& piece : pieces) line_feeds += piece.line_feeds;
  return line_feeds;
}

// Joined measures are plain sums, so no buffer is read. more must be a different object, because
// pieces grows while more is walked.
void TextPieces::Append(const TextPieces& more) {
  for (const Piece& piece : more.pieces) {
    if (!pieces.empty() && GoesOn(pieces.back(), piece)) {
      Piece& last = pieces.back();
      last.length += piece.length;
      last.line_feeds += piece.line_feeds;
      last.utf16 += piece.utf16;
    } else {
      pieces.push_back(piece);
    }
  }
}

// Built on a copy of more, so that Append also joins the two pieces that meet at the seam.
void TextPieces::Prepend(const TextPieces& more) {
  TextPieces joined = more;
  joined.Append(*this);
  *this = std::move(joined);
}

std::string WithLineFeeds(std::string text, const std::stop_token& stop) {
  // In place: a line end only ever gets shorter.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An LF skipped as part of a pair can hide one multiple; the check then waits for the next.
    if (i % kStopCheckBytes == 0 && stop.stop_requested()) return {};
    if (text[i] != '\r') {
      text[kept++] = text[i];
    } else {
      text[kept++] = '\n';
      // The CR already wrote the line feed, so "a\r\nb\rc" becomes "a\nb\nc".
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
  }
  text.resize(kept);
  return text;
}

TextLines::TextLines(std::string text, TextOrigin origin, const std::stop_token& stop) {
  if (text.empty()) return;
  // Read before the move below empties text.
  const std::size_t size = text.size();
  m_buffers->emplace_back(std::move(text), origin, stop);
  m_pieces.Insert(0, {MeasuredPiece(*m_buffers, 0, 0, size)}, *m_buffers);
}

std::size_t TextLines::LineStart(std::size_t line) const {
  if (line == 0) return 0;
  const PieceTree::Place place = m_pieces.AtLineFeed(line - 1, *m_buffers);
  return place.before.bytes + place.into + 1;
}

std::size_t TextLines::LineEnd(std::size_t line) const {
  // The last line has no line feed to look up; lines past it end at Size() too.
  if (line + 1 >= LineCount()) return Size();
  const PieceTree::Place place = m_pieces.AtLineFeed(line, *m_buffers);
  return place.before.bytes + place.into;
}

std::size_t TextLines::LineOf(std::size_t offset) const {
  const PieceTree::Place place = m_pieces.AtOffset(offset);
  // An empty text may have no buffer at all, so the index below must not be reached.
  if (place.piece.length == 0) return 0;
  const TextBuffer& buffer = (*m_buffers)[place.piece.buffer];
  // The buffer counts from its own start, so the feeds before the piece are subtracted: 9 before
  // the place and 7 before the piece add 2. A feed at offset itself is not counted, which leaves
  // it on the line it ends.
  return place.before.line_feeds + buffer.LineFeedsBefore(place.piece.start + place.into) -
         buffer.LineFeedsBefore(place.piece.start);
}

std::size_t TextLines::Utf16Before(std::size_t offset) const {
  const PieceTree::Place place = m_pieces.AtOffset(offset);
  if (place.piece.length == 0) return 0;
  const TextBuffer& buffer = (*m_buffers)[place.piece.buffer];
  return place.before.utf16 + buffer.Utf16Before(place.piece.start + place.into) -
         buffer.Utf16Before(place.piece.start);
}

std::size_t TextLines::OffsetOfUtf16(std::size_t units) const {
  const PieceTree::Place place = m_pieces.AtUtf16(units, *m_buffers);
  return place.before.bytes + place.into;
}

std::string TextLines::Slice(std::size_t from, std::size_t to) const {
  std::string bytes;
  // Guards the unsigned subtraction, which would wrap to a huge size.
  bytes.reserve(to > from ? to - from : 0);
  Visit(from, to, [&bytes](std::string_view part, TextOrigin) { bytes.append(part); });
  return bytes;
}

char TextLines::At(std::size_t offset) const {
  const PieceTree::Place place = m_pieces.AtOffset(offset);
  // offset must be below Size(); the end has no byte to return.
  return (*m_buffers)[place.piece.buffer].Bytes(place.piece.start + place.into, 1)[0];
}

void TextLines::Visit(std::size_t from, std::size_t to, const Visitor& visit) const {
  m_pieces.Visit(from, to, [this, &visit](const Piece& piece, std::size_t first, std::size_t last) {
    const TextBuffer& buffer = (*m_buffers)[piece.buffer];
    // The stretch is a view into the buffer, so a visitor copies what it wants to keep, as Slice
    // does.
    visit(buffer.Bytes(piece.start + first, last - first), buffer.Origin());
  });
}

TextPieces TextLines::Pieces(std::size_t from, std::size_t to) const {
  TextPieces pieces;
  m_pieces.Visit(
      from, to, [this, &pieces](const Piece& piece, std::size_t first, std::size_t last) {
        // A whole piece keeps its measures; only one cut by the range is measured again.
        pieces.pieces.push_back(
            first == 0 && last == piece.length
                ? piece
                : MeasuredPiece(*m_buffers, piece.buffer, piece.start + first, last - first));
      });
  return pieces;
}

std::string TextLines::BytesOf(const TextPieces& pieces) const {
  std::string bytes;
  bytes.reserve(pieces.Size());
  for (const Piece& piece : pieces.pieces)
    bytes.append((*m_buffers)[piece.buffer].Bytes(piece.start, piece.length));
  return bytes;
}

TextLines TextLines::Part(std::size_t from, std::size_t to) const {
  TextLines part;
  // Must come before Put, since the pieces index into this vector. Later edits of either text
  // append to the same buffers and leave existing pieces valid.
  part.m_buffers = m_buffers;
  part.Put(0, Pieces(from, to));
  return part;
}

void TextLines::Replace(std::size_t from, std::size_t to, std::string_view text,
                        TextOrigin origin) {
  // Taking first keeps from valid as the place to insert. An empty range makes this a plain
  // insertion, an empty text a plain removal.
  Take(from, to);
  Put(from, text, origin);
}

TextPieces TextLines::Take(std::size_t from, std::size_t to) {
  if (from >= to) return {};
  return {m_pieces.Remove(from, to, *m_buffers)};
}

std::uint32_t TextLines::BufferWithRoom(std::size_t bytes, TextOrigin origin) {
  // The newest buffers are looked at: typing goes on in one of them while runs are appended to
  // another.
  TextBuffers& buffers = *m_buffers;
  const std::size_t newest =
      buffers.size() > kBuffersLookedAt ? buffers.size() - kBuffersLookedAt : 0;
  // The comparison comes before the decrement, so index cannot wrap when newest is 0. With 10
  // buffers it looks at 9, 8, 7 and 6.
  for (std::size_t index = buffers.size(); index-- > newest;) {
    const TextBuffer& buffer = buffers[index];
    // A buffer made from a whole text has no room, so it is passed over for any new bytes.
    if (buffer.Origin() == origin && buffer.Room() >= bytes)
      return static_cast<std::uint32_t>(index);
  }
  // May move the buffers within the vector, which is why an index is returned and Put takes its
  // reference afterwards.
  buffers.emplace_back(std::max(bytes, kBufferRoom), origin);
  return static_cast<std::uint32_t>(buffers.size() - 1);
}

TextPieces TextLines::Put(std::size_t offset, std::string_view text, TextOrigin origin) {
  if (text.empty()) return {};
  const std::uint32_t index = BufferWithRoom(text.size(), origin);
  TextBuffer& buffer = (*m_buffers)[index];
  // Taken before Append, as the old end is where the new piece starts. Typing on therefore yields
  // pieces that follow each other in the buffer, which Insert can join.
  const std::size_t start = buffer.Size();
  buffer.Append(text);
  TextPieces put{{MeasuredPiece(*m_buffers, index, start, text.size())}};
  Put(offset, put);
  return put;
}

void TextLines::Put(std::size_t offset, const TextPieces& text) {
  m_pieces.Insert(offset, text.pieces, *m_buffers);
}

}  // namespace kronvik
