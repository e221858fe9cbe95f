/*
 * Loads the tables of token-coded names in the order they are stored: character codes, language
 * tags, word codes and the word pool.
 */
#include "plugin/common_attr/token_name_encoding.h"

#include <utility>

TokenNameEncoding::Directory TokenNameEncoding::ReadDirectory(CommonDataReader& in,
                                                              uint16_t nWords) {
  // The braces keep the reads in order, three sizes before the word offsets.
  return {in.U32(), in.U32(), in.U32(), in.Array<uint32_t>(nWords)};
}

void TokenNameEncoding::LoadTables(CommonDataReader& in, Directory directory) {
  m_texts.LoadCharacterCodes(in, directory.m_nCharacterBytes);
  m_tags.Load(in, directory.m_nTagBytes);
  m_texts.LoadWordCodes(in, directory.m_nWordBytes);
  m_texts.LoadPool(in, std::move(directory.m_vWordOffsets));
}
