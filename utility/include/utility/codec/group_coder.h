// Stores integers of a skewed distribution compactly; GroupDecoder reads them back.
//
// One thread fills a coder and builds it. After that it is only read.
#pragma once

#include "utility/codec/code_cursor.h"
#include "utility/codec/group_table.h"

class GroupCoder {
 public:
  // Parameters for BuildCode that suit most distributions.
  static constexpr uint32_t kUsualMaxFrequency = 1000;
  static constexpr float kUsualRatio = 5;
  static constexpr float kUsualTolerance = 0.05f;

  void AddData(int32_t nValue, uint32_t nCount) { m_counts[nValue] += nCount; }

  // Builds the code of all that was added; GroupTable::Parameters explains the arguments.
  bool BuildCode(uint32_t nMaxFrequency, float fRatio, float fTolerance);

  // Gives the bits written, or kUncodableBits for a value that was not added. The nine bytes from
  // the one that holds the first bit may be overwritten.
  size_t ToBits(int32_t nValue, BYTE* pTarget, size_t nBitOffset) const;

  void GetEncodableDataCount(uint32_t& nGroups, uint32_t& nValues) const;

  // Forgets the code, but not what was added.
  void Reset() { m_table.Reset(); }

  const HuffTree<GroupLookupTableRow>& GetTree() const { return m_table.GetTree(); }

 private:
  std::map<int32_t, uint64_t> m_counts;
  GroupTable m_table;
};

// Writes the table that a GroupDecoder binds.
class GroupDataObject {
 public:
  // `pStream` and `nSize` are as for HuffmanDataObject.
  static bool BuildStream(BYTE* pStream, size_t& nSize, const HuffTree<GroupLookupTableRow>& tree);
};
