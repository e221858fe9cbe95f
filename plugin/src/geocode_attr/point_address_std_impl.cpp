/*
 * Reads, measures and writes lists of point addresses. A record holds the positions of the whole
 * list first, then a number list per address, then a text per address. Parse passes over the
 * record once and notes where the three sections start; Measure needs no more than that, and
 * Decode then moves the three cursors in step, taking one item from each per address. The KIV text
 * form goes through KivPointAddress in both directions.
 */
#include "plugin/geocode_attr/point_address_std_impl.h"

#include <algorithm>

#include "plugin/base/hand_out.h"
#include "plugin/base/value_text.h"
#include "utility/kiv/kiv_point_address.h"

namespace {

constexpr uint32_t kCountBits = 16;
// One element is a 16-bit number and its 8-bit end position, as ReadNumbers takes them; the two
// must change together.
constexpr uint32_t kNumberBits = 24;

// Cursors on the sections of a record that is known to be whole.
struct Sections {
  uint32_t m_nCount = 0;
  BitCursor m_positions;
  BitCursor m_numbers;
  BitCursor m_texts;
};

// Passes over lists that each start with an 8-bit length, and gives a cursor on the first.
BitCursor PassLists(BitCursor& in, uint32_t nLists, uint32_t nElementBits) {
  const BitCursor first = in;
  for (uint32_t i = 0; i < nLists; ++i) in.Skip(uint64_t{in.U8()} * nElementBits);
  return first;
}

Sections Parse(BitCursor& in) {
  in.Align();
  const uint32_t nCount = in.Count(kCountBits, BinPoint::kStoredBits);
  const BitCursor positions = in;
  in.Skip(uint64_t{nCount} * BinPoint::kStoredBits);
  const BitCursor numbers = PassLists(in, nCount, kNumberBits);
  const BitCursor texts = PassLists(in, nCount, kBitsPerByte);
  // After a failed read the count is 0, so Decode yields an empty list and leaves the section
  // cursors alone.
  return {in.Ok() ? nCount : 0, positions, numbers, texts};
}

void ReadNumbers(BitCursor& in, PANumber& numbers) {
  numbers.m_nCount = in.U8();
  numbers.m_vNumbers.resize(numbers.m_nCount);
  numbers.m_vEndPositions.resize(numbers.m_nCount);
  for (uint32_t i = 0; i < numbers.m_nCount; ++i) {
    numbers.m_vNumbers[i] = in.U16();
    numbers.m_vEndPositions[i] = in.U8();
  }
}

}  // namespace

int PointAddressStdImpl::Measure(RecordCursor& in) const {
  Parse(in);
  return in.BitsRead();
}

int PointAddressStd::Decode(RecordCursor& in) {
  Sections sections = Parse(in);
  m_vAddresses.resize(sections.m_nCount);
  for (PointAddressInfo& address : m_vAddresses) {
    // Braces fix the order of evaluation, so the two reads happen from left to right.
    address.m_position = {sections.m_positions.I32(), sections.m_positions.I32()};
    ReadNumbers(sections.m_numbers, address.m_numbers);
    address.m_strText = sections.m_texts.AlignedText(sections.m_texts.U8());
  }
  return in.BitsRead();
}

int PointAddressStd::GetOnePointAddress(const PointAddressInfo** ppAddresses) const {
  return HandOut(m_vAddresses, ppAddresses);
}

bool PointAddressStd::InsertOneRecord(const PointAddressInfo& address) {
  m_vAddresses.push_back(address);
  return true;
}

// A negative count would turn into a huge size_t, for which reserve throws.
void PointAddressStd::Reserve(int nCount) { m_vAddresses.reserve(std::max(nCount, 0)); }

bool PointAddressStd::FromKiv(const BYTE* pText, uint32_t nLength) {
  Reset();
  KivPointAddress record;
  if (!ParseKivText(pText, nLength, record)) return false;
  PointAddressInfo address;
  for (int i = 0; record.GetOnePointAddress(i, address); ++i) InsertOneRecord(address);
  return true;
}

bool PointAddressStd::ToKiv(OutputStream* pOut) const {
  KivPointAddress record;
  for (const PointAddressInfo& address : m_vAddresses) record.InsertOneRecord(address);
  return WriteKivText(pOut, record.ToString());
}
