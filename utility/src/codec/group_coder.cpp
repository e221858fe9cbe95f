#include "utility/codec/group_coder.h"

#include <cstdio>

#include "utility/codec/huffman_data_object.h"
#include "utility/codec/huffman_encoder.h"

bool GroupCoder::BuildCode(uint32_t nMaxFrequency, float fRatio, float fTolerance) {
  if (m_counts.empty()) std::printf("\n[GroupCoder] Build emptry group coder... ");
  if (m_table.BuildTable(m_counts, {nMaxFrequency, fRatio, fTolerance})) return true;
  std::printf("\n[GroupCoder] Fail to create Group Table... ");
  return false;
}

size_t GroupCoder::ToBits(int32_t nValue, BYTE* pTarget, size_t nBitOffset) const {
  const CodeInfo* pGroup = m_table.FindCodeInfo(nValue);
  if (!pGroup) return kUncodableBits;
  const HuffmanEncoder<GroupLookupTableRow> rowEncoder(&GetTree());
  size_t nCodeBits = 0;
  if (!rowEncoder.ToBits(pGroup->Row(), pTarget, nCodeBits, nBitOffset)) {
    std::printf("\n[GroupCoder] Problem with Group Encoding. . . ");
    return kUncodableBits;
  }
  WriteCodeWord(pTarget, nBitOffset + nCodeBits, static_cast<uint32_t>(nValue - pGroup->nBase));
  return nCodeBits + pGroup->nExtraBits;
}

void GroupCoder::GetEncodableDataCount(uint32_t& nGroups, uint32_t& nValues) const {
  nGroups = m_table.GetGroupCount();
  nValues = m_table.GetValueCount();
}

bool GroupDataObject::BuildStream(BYTE* pStream, size_t& nSize,
                                  const HuffTree<GroupLookupTableRow>& tree) {
  return HuffmanDataObject<GroupLookupTableRow>::BuildStream(tree.GetDecodeMap(),
                                                             tree.GetCatchAll(), pStream, nSize);
}
