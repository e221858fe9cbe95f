// Cuts the distinct values of a distribution into groups of neighbours, and gives each group a
// Huffman code. A group is widened to a power of two, which its extra bits cover anyway, and
// further while it stays about equally dense.
//
// A table is built by one thread and then only read.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "utility/codec/group_lookup_table_row.h"
#include "utility/codec/huff_tree.h"

// A value and the number of times that it occurs.
struct DataTuple {
  int32_t nValue;
  uint64_t nCount;
};

// A finished group.
struct CodeInfo {
  uint32_t nGroupId;
  int32_t nBase;
  int32_t nLast;
  uint32_t nExtraBits;
  uint64_t nFrequency;

  GroupLookupTableRow Row() const { return {nBase, static_cast<uint8_t>(nExtraBits)}; }
};

class GroupTable {
 public:
  struct Parameters {
    // A group takes values freely until it is this frequent.
    uint32_t nMaxFrequency = 0;
    // By this factor a value may differ from the first of its group.
    double dRatio = 0;
    // By this share widening may change a group's average frequency.
    double dTolerance = 0;
  };

  // Without any input there is one group, of the value 0.
  bool BuildTable(const std::map<int32_t, uint64_t>& counts, const Parameters& parameters);
  void Reset();

  // The group of a value of the input; null for any other value.
  const CodeInfo* FindCodeInfo(int32_t nValue) const;

  uint32_t GetGroupCount() const { return static_cast<uint32_t>(m_vGroups.size()); }
  uint32_t GetValueCount() const { return static_cast<uint32_t>(m_vInput.size()); }
  const HuffTree<GroupLookupTableRow>& GetTree() const { return m_rowCoder.GetTree(); }

 private:
  // A group in the making: a run of the input.
  struct GroupTuple {
    int32_t nFirst;
    int32_t nLast;
    uint64_t nFrequency;
    size_t nEnd;  // the index of the value after it

    uint32_t Span() const { return static_cast<uint32_t>(nLast) - static_cast<uint32_t>(nFirst); }
    float AverageFrequency() const;
  };

  enum class Quotient { kDivided, kByReciprocal };

  void BuildLoop();
  GroupTuple FindGroup(size_t nStart) const;
  GroupTuple PowTwoGroup(GroupTuple group) const;
  GroupTuple NextPossiblePowTwoGroup(const GroupTuple& group) const;
  GroupTuple BestAverageFreq(const GroupTuple& reference) const;
  bool MayTakeNext(const GroupTuple& group, Quotient eQuotient) const;
  GroupTuple WithNext(const GroupTuple& group) const;
  void writeGroup(const GroupTuple& group);
  bool BuildHuffmanCodes();

  Parameters m_parameters;
  std::vector<DataTuple> m_vInput;  // ascending
  std::vector<CodeInfo> m_vGroups;  // ascending
  HuffmanCoder<GroupLookupTableRow> m_rowCoder;
};
