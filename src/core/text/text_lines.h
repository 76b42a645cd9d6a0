#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/piece_tree.h"
#include "core/text/text_buffer.h"

namespace kronvik {

// Text taken out of a TextLines, or put in: its pieces, which only the TextLines that made them
// can put back.
struct TextPieces {
  std::vector<Piece> pieces;
  std::size_t Size() const;
  std::size_t LineFeeds() const;
  bool Empty() const { return pieces.empty(); }
  // Adds pieces after these (or before them), joining pieces that go on in their buffer.
  void Append(const TextPieces& more);
  void Prepend(const TextPieces& more);
};

// A text as UTF-8 bytes with a line feed ending each line, held as pieces of buffers that only
// grow (a piece table): an edit costs by its own size, never by the size of the text, and what
// an edit removed is kept as pieces, not copied. Any line, offset or UTF-16 place is found in
// steps by the depth of a tree, however long the text. A part of a text, and a copy, share its
// buffers: they cost by their pieces, not by their bytes.
class TextLines {
 public:
  TextLines() = default;
  // A stop request ends the indexing early with a text nobody must use.
  explicit TextLines(std::string text, TextOrigin origin = kTyped,
                     const std::stop_token& stop = {});

  std::size_t Size() const { return m_pieces.Total().bytes; }
  // At least one: an empty text is one empty line, and so is the end of a text that ends in a
  // line feed.
  std::size_t LineCount() const { return m_pieces.Total().line_feeds + 1; }
  std::size_t LineStart(std::size_t line) const;
  // Where the line's text ends, before its line feed.
  std::size_t LineEnd(std::size_t line) const;
  // The line the byte at offset belongs to; the last line for the end of the text.
  std::size_t LineOf(std::size_t offset) const;
  // The text's UTF-16 units, and those before offset; the offset of a UTF-16 place.
  std::size_t Utf16Size() const { return m_pieces.Total().utf16; }
  std::size_t Utf16Before(std::size_t offset) const;
  std::size_t OffsetOfUtf16(std::size_t units) const;

  // A copy of the bytes from..to. Meant for parts of a text, such as a line in view.
  std::string Slice(std::size_t from, std::size_t to) const;
  // The whole text as one string.
  std::string Text() const { return Slice(0, Size()); }
  char At(std::size_t offset) const;
  // Calls visit with each stretch of the bytes from..to, in order, and who gave it.
  using Visitor = std::function<void(std::string_view bytes, TextOrigin origin)>;
  void Visit(std::size_t from, std::size_t to, const Visitor& visit) const;
  // The bytes from..to as a text of their own, sharing this text's buffers.
  TextLines Part(std::size_t from, std::size_t to) const;
  // The bytes of pieces this text gave.
  std::string BytesOf(const TextPieces& pieces) const;
  // The pieces of the bytes from..to, which this text, or another sharing its buffers, can put in.
  TextPieces Pieces(std::size_t from, std::size_t to) const;
  bool SharesBuffers(const TextLines& other) const { return m_buffers == other.m_buffers; }

  // Replaces the bytes from..to (to not included) with text, given by origin.
  void Replace(std::size_t from, std::size_t to, std::string_view text, TextOrigin origin = kTyped);
  // Takes the bytes from..to out; puts text in at offset, made of new bytes or of pieces this
  // text gave before.
  TextPieces Take(std::size_t from, std::size_t to);
  TextPieces Put(std::size_t offset, std::string_view text, TextOrigin origin = kTyped);
  void Put(std::size_t offset, const TextPieces& text);

 private:
  // A buffer of that origin with room for bytes more bytes, made when there is none.
  std::uint32_t BufferWithRoom(std::size_t bytes, TextOrigin origin);

  std::shared_ptr<TextBuffers> m_buffers = std::make_shared<TextBuffers>();
  PieceTree m_pieces;
};

// text with each CR LF and each lone CR turned into a line feed, as TextLines takes it. A stop
// request ends it early with a text nobody must use.
std::string WithLineFeeds(std::string text, const std::stop_token& stop = {});

}  // namespace kronvik
