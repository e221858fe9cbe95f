/*
 * Answers questions about a set of times stored as nested bytes, in which an operator's header
 * comes first, then its left operand, then its right. IsContain and ToString run IsSound over the
 * expression before anything else, so the recursive Meets and AppendText make no checks of their
 * own. A Leaf turns its stored fields into two periods around a reference point, and the operators
 * combine the answers of their operands.
 */
#include "common/time/validity_period.h"

#include <algorithm>
#include <functional>

#include "common/time/occurrences.h"

namespace {

// A node starts with a big-endian header: its kind, and then the byte length of an operator's left
// operand or the mask of a leaf's start.
enum NodeKind { kLeaf, kUnion, kDifference, kIntersection };
constexpr uint32_t kKindShift = 14;
constexpr char kOperatorSigns[] = " +-*";
// In the header of a leaf's second half: it is an end pattern, not a duration.
constexpr uint32_t kEndFlag = 0x1000;
// Deeper expressions count as damaged, which bounds the recursion.
constexpr int kMaxDepth = 512;

uint32_t ReadHeader(BitCursor& in) {
  const uint32_t nHigh = in.U8();
  return nHigh << kBitsPerByte | in.U8();
}

NodeKind KindOf(uint32_t nHeader) { return NodeKind(nHeader >> kKindShift); }

// Gives a cursor over an operator's left operand, and leaves `in` at the right one.
BitCursor TakeLeftOperand(uint32_t nHeader, BitCursor& in) {
  // Header 0x4005, for example, is a union (1) whose left operand takes 5 bytes.
  const uint32_t nBytes = nHeader & LowBitsMask(kKindShift);
  return {in.AlignedBytes(nBytes), nBytes};
}

bool IsBefore(const TimePoint& a, const TimePoint& b) { return a - b < 0; }

class Leaf {
 public:
  Leaf(uint32_t nHeader, BitCursor& in)
      : m_start(nHeader, in), m_nSecondHeader(ReadHeader(in)), m_second(m_nSecondHeader, in) {}

  // A leaf that never occurs gives periods of all-zero points.
  void FindPeriods(const TimePoint& reference, TimePoint (&starts)[2], TimePoint (&ends)[2]) const {
    starts[0] = starts[1] = ends[0] = ends[1] = {};
    const std::optional<Occurrences> start = FindOccurrences(m_start, reference);
    const std::optional<TimePoint> end = start ? FindEnd(start->m_latest) : std::nullopt;
    if (!end) return;
    starts[0] = start->m_latest;
    ends[0] = *end;
    // With a duration the second period runs backwards: Mondays at 7:00 for two hours give a start
    // of 9:00 and an end of 7:00. With an end pattern both points are the next start, so only a
    // window that spans that start meets it.
    starts[1] = HasEndPattern() ? start->m_next : m_second.AddedTo(start->m_next);
    ends[1] = start->m_next;
  }

  bool Meets(const TimePoint& from, const TimePoint& to) const {
    TimePoint starts[2];
    TimePoint ends[2];
    FindPeriods(from, starts, ends);
    for (int i = 0; i < 2; ++i) {
      // Orders the swapped ends, and those of a negative duration. Both tests are strict: between
      // 7:00 and 9:00 a point at 8:00 is inside, and one at 7:00 is not.
      const auto [earlier, later] = std::minmax(starts[i], ends[i], IsBefore);
      if (IsBefore(earlier, to) && IsBefore(from, later)) return true;
    }
    return false;
  }

  std::string Text() const {
    return m_start.PatternText() +
           (HasEndPattern() ? m_second.PatternText() : m_second.DurationText());
  }

 private:
  bool HasEndPattern() const { return (m_nSecondHeader & kEndFlag) != 0; }

  std::optional<TimePoint> FindEnd(const TimePoint& start) const {
    if (!HasEndPattern()) return m_second.AddedTo(start);
    const std::optional<Occurrences> end = FindOccurrences(m_second, start);
    if (!end) return std::nullopt;
    // For a start on Monday at 7:00, an end on Mondays at 17:00 has its latest occurrence later
    // that same day, and it is taken. An end at 6:00 has already passed, so the next Monday's is.
    return IsBefore(start, end->m_latest) ? end->m_latest : end->m_next;
  }

  // These three are initialised in the order declared here and read from one cursor, so they must
  // stay in the stored order.
  TimeFields m_start;
  uint32_t m_nSecondHeader;
  TimeFields m_second;
};

// Building the leaf is what moves the cursor past it.
void SkipLeaf(uint32_t nHeader, BitCursor& in) { Leaf(nHeader, in); }

bool IsSound(BitCursor in, int nDepth = 0) {
  const uint32_t nHeader = ReadHeader(in);
  if (KindOf(nHeader) == kLeaf) {
    SkipLeaf(nHeader, in);
    return in.Ok();
  }
  const BitCursor left = TakeLeftOperand(nHeader, in);
  return nDepth < kMaxDepth && IsSound(left, nDepth + 1) && IsSound(in, nDepth + 1);
}

bool Meets(BitCursor in, const TimePoint& from, const TimePoint& to) {
  const uint32_t nHeader = ReadHeader(in);
  if (KindOf(nHeader) == kLeaf) return Leaf(nHeader, in).Meets(from, to);
  const bool bLeft = Meets(TakeLeftOperand(nHeader, in), from, to);
  if (KindOf(nHeader) == kUnion) return bLeft || Meets(in, from, to);
  // An intersection needs the right operand to hold too, and a difference needs it not to.
  return bLeft && Meets(in, from, to) == (KindOf(nHeader) == kIntersection);
}

void AppendText(BitCursor in, std::string& strText) {
  const uint32_t nHeader = ReadHeader(in);
  strText += '[';
  if (KindOf(nHeader) == kLeaf) {
    strText += Leaf(nHeader, in).Text();
  } else {
    AppendText(TakeLeftOperand(nHeader, in), strText);
    strText += kOperatorSigns[KindOf(nHeader)];
    AppendText(in, strText);
  }
  strText += ']';
}

}  // namespace

uint32_t ValidityPeriod::ByteSize(const BYTE* pExpression) {
  BitCursor in = BitCursor::Unbounded(pExpression, 0);
  uint32_t nHeader = ReadHeader(in);
  // Steps over left operands by their stored lengths, so the leaf reached last ends the
  // expression.
  for (; KindOf(nHeader) != kLeaf; nHeader = ReadHeader(in)) TakeLeftOperand(nHeader, in);
  SkipLeaf(nHeader, in);
  return in.Ok() ? in.Position() / kBitsPerByte : 0;
}

bool ValidityPeriod::IsContain(const TimePoint& from, const TimePoint& to) const {
  const BitCursor in(m_pData, m_nBytes);
  return IsSound(in) && Meets(in, from, to);
}

std::string ValidityPeriod::ToString() const {
  const BitCursor in(m_pData, m_nBytes);
  std::string strText;
  if (IsSound(in)) AppendText(in, strText);
  return strText;
}

bool ValidityPeriod::ExtractAbsoluteTimePeriod(const TimePoint& reference, const BYTE* pLeaf,
                                               TimePoint (&starts)[2], TimePoint (&ends)[2]) const {
  const BYTE* pEnd = m_pData + m_nBytes;
  // std::less orders even pointers into different arrays, which the built-in comparison need not
  // do. A false return leaves starts and ends untouched.
  if (std::less<>()(pLeaf, m_pData) || !std::less<>()(pLeaf, pEnd)) return false;
  BitCursor in(pLeaf, pEnd - pLeaf);
  const uint32_t nHeader = ReadHeader(in);
  const Leaf leaf(nHeader, in);
  if (KindOf(nHeader) != kLeaf || !in.Ok()) return false;
  leaf.FindPeriods(reference, starts, ends);
  return true;
}
