/*
 * Loads the name tables in stored order: four 32-bit sizes, the word offsets, the tags and then
 * the texts.
 */
#include "plugin/common_attr/single_name_v2_impl.h"

#include <utility>

int SingleNameV2Impl::Load(CommonDataReader& in) {
  const uint32_t nWords = in.U32();
  const uint32_t nTagBytes = in.U32();
  const uint32_t nCodeBytes = in.U32();
  const uint32_t nDictionaryBytes = in.U32();
  std::vector<uint32_t> vWordOffsets = in.Array<uint32_t>(nWords);
  m_tags.Load(in, nTagBytes);
  m_texts.Load(in, std::move(vWordOffsets), nCodeBytes, nDictionaryBytes);
  return in.BytesRead();
}
