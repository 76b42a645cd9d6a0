/*
 * Keeps a text as a sequence of pieces, each a range of bytes in one of the buffers, in a randomly
 * balanced tree (a treap) whose left-to-right order is the text's order. Nodes store no text
 * offsets, only the sums of their subtree, so an edit renumbers nothing. Insert and Remove cut the
 * tree with Split and join it with Merge; the lookups walk down from the root, adding up sums. The
 * buffers passed in must be those the pieces point into.
 */
#include "core/text/piece_tree.h"

#include <algorithm>

namespace kronvik {
namespace {

PieceTree::Sums operator+(const PieceTree::Sums& a, const PieceTree::Sums& b) {
  return {a.bytes + b.bytes, a.line_feeds + b.line_feeds, a.utf16 + b.utf16};
}

PieceTree::Sums SumsOfPiece(const Piece& piece) {
  return {piece.length, piece.line_feeds, piece.utf16};
}

}  // namespace

Piece MeasuredPiece(const TextBuffers& buffers, std::uint32_t buffer, std::size_t start,
                    std::size_t length) {
  const TextBuffer& bytes = buffers[buffer];
  const std::size_t end = start + length;
  return {buffer, start, length, bytes.LineFeedsBefore(end) - bytes.LineFeedsBefore(start),
          bytes.Utf16Before(end) - bytes.Utf16Before(start)};
}

// Reuses a slot freed by Collect before it grows m_nodes. Growing may move the nodes, so a
// reference to one must not be held across this call; indices stay good.
PieceTree::Index PieceTree::NewNode(const Piece& piece) {
  // xorshift: priorities need only be spread, not secret.
  m_random ^= m_random << 13;
  m_random ^= m_random >> 17;
  m_random ^= m_random << 5;
  Node node{piece, m_random, kNone, kNone, SumsOfPiece(piece)};
  if (!m_free.empty()) {
    const Index index = m_free.back();
    m_free.pop_back();
    m_nodes[index] = node;
    return index;
  }
  m_nodes.push_back(node);
  return static_cast<Index>(m_nodes.size() - 1);
}

void PieceTree::Update(Index node) {
  Node& n = m_nodes[node];
  n.sums = SumsOf(n.left) + SumsOfPiece(n.piece) + SumsOf(n.right);
}

// Gives the first `bytes` bytes and the rest as two trees. With 10 bytes on the left and a piece
// of 6, a split at 10 goes left and one at 16 goes right; at 12 the piece is cut into 2 and 4, so
// no empty piece arises.
std::pair<PieceTree::Index, PieceTree::Index> PieceTree::Split(Index node, std::size_t bytes,
                                                               const TextBuffers& buffers) {
  if (node == kNone) return {kNone, kNone};
  const std::size_t left_bytes = SumsOf(m_nodes[node].left).bytes;
  const Piece piece = m_nodes[node].piece;
  if (bytes <= left_bytes) {
    const auto [first, rest] = Split(m_nodes[node].left, bytes, buffers);
    m_nodes[node].left = rest;
    Update(node);
    return {first, node};
  }
  if (bytes >= left_bytes + piece.length) {
    const auto [first, rest] =
        Split(m_nodes[node].right, bytes - left_bytes - piece.length, buffers);
    m_nodes[node].right = first;
    Update(node);
    return {node, rest};
  }
  // The split falls inside this node's piece: it keeps the first part, a new node the rest.
  const std::size_t kept = bytes - left_bytes;
  const Index rest =
      NewNode(MeasuredPiece(buffers, piece.buffer, piece.start + kept, piece.length - kept));
  m_nodes[node].piece = MeasuredPiece(buffers, piece.buffer, piece.start, kept);
  const Index right = m_nodes[node].right;
  m_nodes[node].right = kNone;
  Update(node);
  // The new node has a priority of its own, so Merge must find its place among the nodes to the
  // right.
  return {node, Merge(rest, right)};
}

// All of left comes before all of right in the text. The root with the higher priority stays on
// top, which keeps the tree shallow on average whatever the order of edits.
PieceTree::Index PieceTree::Merge(Index left, Index right) {
  if (left == kNone) return right;
  if (right == kNone) return left;
  if (m_nodes[left].priority > m_nodes[right].priority) {
    m_nodes[left].right = Merge(m_nodes[left].right, right);
    Update(left);
    return left;
  }
  m_nodes[right].left = Merge(left, m_nodes[right].left);
  Update(right);
  return right;
}

// Grows the last piece when the new one follows it directly in the same buffer: 100..105 and
// 105..106 become 100..106, so steady typing adds no nodes. The sums on the way down are renewed
// only on success.
bool PieceTree::Lengthen(Index node, const Piece& piece) {
  if (node == kNone) return false;
  Node& n = m_nodes[node];
  if (n.right != kNone) {
    if (!Lengthen(n.right, piece)) return false;
  } else if (n.piece.buffer == piece.buffer && n.piece.start + n.piece.length == piece.start) {
    n.piece.length += piece.length;
    n.piece.line_feeds += piece.line_feeds;
    n.piece.utf16 += piece.utf16;
  } else {
    return false;
  }
  Update(node);
  return true;
}

// The subtree must already be cut off from the tree, since its slots are given back here.
void PieceTree::Collect(Index node, std::vector<Piece>& pieces) {
  if (node == kNone) return;
  Collect(m_nodes[node].left, pieces);
  pieces.push_back(m_nodes[node].piece);
  Collect(m_nodes[node].right, pieces);
  m_free.push_back(node);
}

void PieceTree::Insert(std::size_t offset, const std::vector<Piece>& pieces,
                       const TextBuffers& buffers) {
  if (pieces.empty()) return;
  auto [before, after] = Split(m_root, offset, buffers);
  auto piece = pieces.begin();
  if (Lengthen(before, *piece)) ++piece;
  for (; piece != pieces.end(); ++piece) {
    if (piece->length > 0) before = Merge(before, NewNode(*piece));
  }
  m_root = Merge(before, after);
}

std::vector<Piece> PieceTree::Remove(std::size_t from, std::size_t to, const TextBuffers& buffers) {
  const auto [before, rest] = Split(m_root, from, buffers);
  // Offsets in rest count from its own start. Removing 3..5 of a single 10-byte piece gives back a
  // piece of 2 and leaves pieces of 3 and 5.
  const auto [removed, after] = Split(rest, to - from, buffers);
  std::vector<Piece> pieces;
  Collect(removed, pieces);
  m_root = Merge(before, after);
  return pieces;
}

// Finds the first piece whose sums, counted from the start of the text through its end, satisfy
// reaches. Once true, reaches must stay true for larger sums, or whole subtrees would be skipped
// wrongly.
template <typename Reaches>
PieceTree::Place PieceTree::Find(Reaches reaches) const {
  Place place;
  Sums before;
  Index node = m_root;
  while (node != kNone) {
    const Node& n = m_nodes[node];
    const Sums left = before + SumsOf(n.left);
    if (n.left != kNone && reaches(left)) {
      node = n.left;
      continue;
    }
    const Sums through = left + SumsOfPiece(n.piece);
    place = {n.piece, 0, left};
    if (reaches(through)) return place;
    before = through;
    node = n.right;
  }
  // Nothing reaches it: the end of the last piece.
  place.into = place.piece.length;
  return place;
}

PieceTree::Place PieceTree::AtOffset(std::size_t offset) const {
  // An offset on a border belongs to the piece that starts there: with pieces of 4 and 6 bytes, 4
  // is the start of the second and 10 its end.
  Place place = Find([offset](const Sums& sums) { return sums.bytes > offset; });
  place.into = std::min(offset - place.before.bytes, place.piece.length);
  return place;
}

PieceTree::Place PieceTree::AtLineFeed(std::size_t n, const TextBuffers& buffers) const {
  Place place = Find([n](const Sums& sums) { return sums.line_feeds > n; });
  if (place.piece.line_feeds == 0) return place;
  const TextBuffer& buffer = buffers[place.piece.buffer];
  const std::size_t first = buffer.LineFeedsBefore(place.piece.start);
  // Turns the text's count into the buffer's: with 7 line feeds before the piece in its buffer and
  // 10 before it in the text, number 12 is the buffer's number 9, counted from 0.
  place.into = buffer.LineFeedAt(first + n - place.before.line_feeds) - place.piece.start;
  return place;
}

PieceTree::Place PieceTree::AtUtf16(std::size_t units, const TextBuffers& buffers) const {
  Place place = Find([units](const Sums& sums) { return sums.utf16 > units; });
  // Nothing reached units, or the tree is empty and there is no piece to look into.
  if (place.into == place.piece.length) return place;
  const std::size_t offset =
      buffers[place.piece.buffer].OffsetAfterUtf16(place.piece.start, units - place.before.utf16);
  place.into = std::min(offset - place.piece.start, place.piece.length);
  return place;
}

// base is the text offset where this subtree starts. The visitor gets offsets within the piece:
// for a piece at 10..16 and a range of 12..20 these are 2 and 6. It must not change the tree,
// which is still being walked.
void PieceTree::VisitNode(Index node, std::size_t base, std::size_t from, std::size_t to,
                          const Visitor& visit) const {
  if (node == kNone || to <= base || from >= base + m_nodes[node].sums.bytes) return;
  const Node& n = m_nodes[node];
  VisitNode(n.left, base, from, to, visit);
  const std::size_t start = base + SumsOf(n.left).bytes;
  const std::size_t end = start + n.piece.length;
  const std::size_t first = std::max(from, start);
  const std::size_t last = std::min(to, end);
  if (first < last) visit(n.piece, first - start, last - start);
  VisitNode(n.right, end, from, to, visit);
}

void PieceTree::Visit(std::size_t from, std::size_t to, const Visitor& visit) const {
  VisitNode(m_root, 0, from, to, visit);
}

}  // namespace kronvik
