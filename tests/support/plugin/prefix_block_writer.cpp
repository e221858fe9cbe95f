/*
 * Collects tables behind a header whose size is fixed in advance, so that each offset is final as
 * soon as its table is added. Texts go in ahead of the numbers that point to them. Finish then
 * puts the header in front.
 */
#include "support/plugin/prefix_block_writer.h"

namespace test {

// With 2 header fields the first table starts at 8, and three numbers there move the next one to
// 20.
uint32_t PrefixBlockWriter::Size() const {
  return static_cast<uint32_t>(m_nHeaderFields * sizeof(uint32_t) + m_tables.Data().size());
}

uint32_t PrefixBlockWriter::AddText(const std::string& strText) {
  const uint32_t nOffset = Size();
  m_tables.Text(strText);
  return nOffset;
}

uint32_t PrefixBlockWriter::AddNumbers(const std::vector<uint32_t>& vNumbers) {
  const uint32_t nOffset = Size();
  for (const uint32_t nNumber : vNumbers) m_tables.U32(nNumber);
  return nOffset;
}

uint32_t PrefixBlockWriter::AddPrefixTable(const std::vector<PrefixEntry>& vEntries,
                                           uint32_t nClosingMatch) {
  std::vector<uint32_t> vFields;
  for (const PrefixEntry& entry : vEntries) {
    vFields.insert(vFields.end(), {entry.m_nMatch, AddText(entry.m_strText)});
  }
  // The closing offset is where the last text ends, so it must be taken before AddNumbers appends
  // the table itself.
  vFields.insert(vFields.end(), {nClosingMatch, Size()});
  return AddNumbers(vFields);
}

uint32_t PrefixBlockWriter::AddWordTable(const std::vector<std::string>& vWords) {
  std::vector<uint32_t> vOffsets;
  for (const std::string& strWord : vWords) vOffsets.push_back(AddText(strWord));
  vOffsets.push_back(Size());
  return AddNumbers(vOffsets);
}

Bytes PrefixBlockWriter::Finish(const std::vector<uint32_t>& vFields) const {
  BitWriter block;
  // One field fewer or more than the constructor was told would shift the tables by 4 bytes
  // against their offsets.
  for (const uint32_t nField : vFields) block.U32(nField);
  return block.U32(Size()).Append(m_tables).Data();
}

}  // namespace test
