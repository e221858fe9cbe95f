#include "plugin/common_attr/token_name_encoding.h"

#include <utility>

TokenNameEncoding::Directory TokenNameEncoding::ReadDirectory(CommonDataReader& in,
                                                              uint16_t nWords) {
  return {in.U32(), in.U32(), in.U32(), in.Array<uint32_t>(nWords)};
}

void TokenNameEncoding::LoadTables(CommonDataReader& in, Directory directory) {
  TokenNameDecoder::Tables tables;
  tables.m_vWordOffsets = std::move(directory.m_vWordOffsets);
  tables.m_vCharacterCodes = in.Section(directory.m_nCharacterBytes);
  m_tags.Load(in, directory.m_nTagBytes);
  tables.m_vWordCodes = in.Section(directory.m_nWordBytes);
  m_texts.Load(std::move(tables), in);
}
