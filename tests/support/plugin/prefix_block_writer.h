// Lays out a block of common data that is a header of u32 fields followed by tables, which are
// addressed from the block's start:
//
//   PrefixBlockWriter block(2);
//   const uint32_t nTable = block.AddPrefixTable({{"", 0}, {"M", 4}}, 7);
//   Bytes data = block.Finish({nTable});
#pragma once

#include <string>
#include <vector>

#include "support/common/bit_writer.h"

namespace test {

struct PrefixEntry {
  std::string m_strText;
  uint32_t m_nMatch = 1;
};

class PrefixBlockWriter {
 public:
  explicit PrefixBlockWriter(uint32_t nHeaderFields) : m_nHeaderFields(nHeaderFields) {}

  // Each gives the offset of its table. Prefix and word tables get their closing entry.
  uint32_t AddNumbers(const std::vector<uint32_t>& vNumbers);
  uint32_t AddPrefixTable(const std::vector<PrefixEntry>& vEntries, uint32_t nClosingMatch = 1);
  uint32_t AddWordTable(const std::vector<std::string>& vWords);

  // Takes all fields of the header but the last, which is the size of the block.
  Bytes Finish(const std::vector<uint32_t>& vFields) const;

 private:
  uint32_t Size() const;
  uint32_t AddText(const std::string& strText);

  uint32_t m_nHeaderFields;
  BitWriter m_tables;
};

}  // namespace test
