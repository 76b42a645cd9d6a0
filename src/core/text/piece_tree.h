#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/text/text_buffer.h"

namespace kronvik {

// A stretch of one buffer's bytes, measured once when it is made.
struct Piece {
  std::uint32_t buffer = 0;
  std::size_t start = 0;
  std::size_t length = 0;
  std::size_t line_feeds = 0;
  std::size_t utf16 = 0;
};

using TextBuffers = std::vector<TextBuffer>;

// The piece of buffers[buffer] from start, length bytes long, with its measures.
Piece MeasuredPiece(const TextBuffers& buffers, std::uint32_t buffer, std::size_t start,
                    std::size_t length);

// A text as the sequence of pieces it is made of, kept in a balanced tree (a treap) whose nodes
// know the bytes, line feeds and UTF-16 units below them: finding an offset, a line or a UTF-16
// place, and cutting or putting in pieces, cost by the depth of the tree, not by the text's size.
class PieceTree {
 public:
  struct Sums {
    std::size_t bytes = 0;
    std::size_t line_feeds = 0;
    std::size_t utf16 = 0;
  };
  // Where a place lies: the piece, the bytes into it, and the sums of everything before it.
  struct Place {
    Piece piece;
    std::size_t into = 0;
    Sums before;
  };

  Sums Total() const { return SumsOf(m_root); }
  // Puts pieces in at offset; a piece that only goes on where the piece before it ends in the
  // same buffer lengthens that piece.
  void Insert(std::size_t offset, const std::vector<Piece>& pieces, const TextBuffers& buffers);
  // Takes the bytes from..to out and gives their pieces.
  std::vector<Piece> Remove(std::size_t from, std::size_t to, const TextBuffers& buffers);

  // The piece holding the byte at offset (for the end: the last piece, at its end). Empty text:
  // an empty piece.
  Place AtOffset(std::size_t offset) const;
  // The piece holding the n-th line feed (from 0), into it up to that line feed.
  Place AtLineFeed(std::size_t n, const TextBuffers& buffers) const;
  // The piece holding the first character boundary with units UTF-16 units before it.
  Place AtUtf16(std::size_t units, const TextBuffers& buffers) const;
  // Calls visit with each piece that holds bytes from..to, in order, and the part of the piece
  // (from its start) that lies in that range.
  using Visitor = std::function<void(const Piece& piece, std::size_t first, std::size_t last)>;
  void Visit(std::size_t from, std::size_t to, const Visitor& visit) const;

 private:
  using Index = std::uint32_t;
  static constexpr Index kNone = UINT32_MAX;
  struct Node {
    Piece piece;
    std::uint32_t priority = 0;
    Index left = kNone;
    Index right = kNone;
    Sums sums;
  };

  Sums SumsOf(Index node) const { return node == kNone ? Sums{} : m_nodes[node].sums; }
  Index NewNode(const Piece& piece);
  void Update(Index node);
  // Splits the tree at node into its first bytes and the rest.
  std::pair<Index, Index> Split(Index node, std::size_t bytes, const TextBuffers& buffers);
  Index Merge(Index left, Index right);
  // Lengthens the last piece of the tree by piece, which follows it in its buffer; false when
  // piece does not follow it.
  bool Lengthen(Index node, const Piece& piece);
  // Appends the pieces of the tree to pieces and frees its nodes.
  void Collect(Index node, std::vector<Piece>& pieces);
  // The first piece whose sums through its end reach what reaches wants, none giving the end
  // of the last piece.
  template <typename Reaches>
  Place Find(Reaches reaches) const;
  void VisitNode(Index node, std::size_t base, std::size_t from, std::size_t to,
                 const Visitor& visit) const;

  std::vector<Node> m_nodes;
  std::vector<Index> m_free;
  Index m_root = kNone;
  std::uint32_t m_random = 2463534242u;
};

}  // namespace kronvik
