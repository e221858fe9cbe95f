/*
 * Reads brand names packed as a mask id followed by the data of their words. The mask comes from a
 * table in the loaded block and tells, two bits at a time from the low end, how each word is
 * stored. Parse joins the words with spaces, or just passes over the record when pText is null.
 * Index keys for features and queries come from m_index, which is bound to the same block.
 */
#include "plugin/pf_attr/brand_name_impl.h"

#include "plugin/base/value_text.h"
#include "plugin/pf_attr/brand_index.h"
#include "plugin/pf_attr/brand_name_matching.h"

namespace {

constexpr uint32_t kWordKindBits = 2;

// The values are the two-bit codes found in the masks, so their order is part of the stored
// format.
enum class WordKind { kEnd, kLiteral, kNone, kDictionary };

// Ids are read into at most 32 bits, hence the limit of 4 bytes.
bool IsIdWidth(uint32_t nBytes) { return nBytes >= 1 && nBytes <= sizeof(uint32_t); }

}  // namespace

int BrandNameImpl::Load(CommonDataReader& in) {
  m_header = ReadHeadedBlock<Header>(in, m_vBlock);
  const bool bBound = m_index.Bind(m_vBlock, {m_header.m_nCoarseBuckets, m_header.m_nFineEntries,
                                              m_header.m_nCoarseOffset, m_header.m_nFineOffset});
  if (!bBound || !IsIdWidth(m_header.m_nMaskIdBytes) || !IsIdWidth(m_header.m_nWordIdBytes)) {
    in.Fail();
  }
  return in.BytesRead();
}

uint32_t BrandNameImpl::TableEntry(BitCursor& in, uint32_t nTableOffset, uint64_t nIndex) const {
  // Computed in 64 bits, so a large index cannot wrap around and pass the bounds check.
  const uint64_t nOffset = nTableOffset + nIndex * sizeof(uint32_t);
  if (nOffset + sizeof(uint32_t) > m_vBlock.size()) in.Fail();
  // The 0 returned on failure reads as kEnd in Parse, so a bad mask id ends its loop at once.
  return in.Ok() ? LoadLittleEndian<uint32_t>(m_vBlock.data() + nOffset) : 0;
}

std::string_view BrandNameImpl::ParseDictionaryWord(BitCursor& in) const {
  const uint64_t nWord = in.Bits(m_header.m_nWordIdBytes * kBitsPerByte);
  const uint32_t nStart = TableEntry(in, m_header.m_nWordsOffset, nWord);
  // A word ends where the next one starts, so the last word needs a closing entry after its own.
  const uint32_t nEnd = TableEntry(in, m_header.m_nWordsOffset, nWord + 1);
  if (nStart > nEnd || nEnd > m_vBlock.size()) in.Fail();
  if (!in.Ok()) return {};
  return {reinterpret_cast<const char*>(m_vBlock.data()) + nStart, nEnd - nStart};
}

int BrandNameImpl::Parse(BitCursor& in, std::string* pText) const {
  if (pText) pText->clear();
  in.Align();
  const uint32_t nMaskId = in.Bits(m_header.m_nMaskIdBytes * kBitsPerByte);
  // A mask of binary 011101 gives 01 for a literal, 11 for a dictionary word, 01 for a literal and
  // then 00 for the end. The shift brings in zeros, so the loop stops after 16 words at the
  // latest.
  for (uint32_t nMask = TableEntry(in, m_header.m_nMasksOffset, nMaskId);;
       nMask >>= kWordKindBits) {
    const auto eKind = static_cast<WordKind>(nMask & LowBitsMask(kWordKindBits));
    if (eKind == WordKind::kEnd) return in.BitsRead();
    if (eKind == WordKind::kNone) continue;
    // Only a value needs the dictionary: a word id takes its bytes whatever word it names.
    if (eKind == WordKind::kDictionary && !pText) {
      in.Skip(m_header.m_nWordIdBytes * kBitsPerByte);
      continue;
    }

    const std::string_view word =
        eKind == WordKind::kLiteral ? in.AlignedText(in.U8()) : ParseDictionaryWord(in);
    if (!pText) continue;
    // The space goes in front of a word, so skipped words leave no double or trailing one.
    if (!pText->empty()) *pText += ' ';
    *pText += word;
  }
}

int BrandNameImpl::KeysForAttribute(VeskReader* pReader, FeatureId id, uint32_t* pKeys) {
  const FiledTexts texts = OfficialBrandText(pReader, id);
  // No reader or no attribute key gives -1; an empty list still goes to the index.
  return texts ? m_index.KeysForNames(*texts, pKeys) : -1;
}

int BrandNameImpl::KeysForQuery(const char* szText, uint32_t* pKeys) {
  return m_index.KeysForQuery(szText, pKeys);
}

int BrandNameStd::Decode(RecordCursor& in) {
  m_plugin.Parse(in, &m_strText);
  m_name.FromString(m_strText);
  return in.BitsRead();
}

int BrandNameStd::GetRelevance(const char* szPattern) const {
  return RelevanceUseEditDist(TextOrEmpty(szPattern), m_strText);
}
