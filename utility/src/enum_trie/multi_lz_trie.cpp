#include "utility/enum_trie/multi_lz_trie.h"

#include <utility>

#include "common/bits/bit_cursor.h"
#include "utility/enum_trie/enum_trie.h"
#include "utility/enum_trie/enum_trie_searcher.h"

namespace {

void AppendU32(std::vector<BYTE>& vBlock, size_t nValue) {
  const size_t nPosition = vBlock.size();
  vBlock.resize(nPosition + sizeof(uint32_t));
  StoreLittleEndian(vBlock.data() + nPosition, static_cast<uint32_t>(nValue));
}

bool FindString(const BinEnumTrie& trie, uint32_t nId, std::string& strText) {
  strText = EnumTrieSearcher(trie).GetStringFromId(nId);
  return !strText.empty();
}

bool FindId(const BinEnumTrie& trie, std::string_view text, uint32_t& nId) {
  const int nFoundId = EnumTrieSearcher(trie).GetIdFromString(text);
  nId = static_cast<uint32_t>(nFoundId);
  return nFoundId != kNoStringId;
}

}  // namespace

int MultiLzTrieCreate::BuildMultiTrie(const std::map<uint32_t, std::set<std::string>>& strings,
                                      std::vector<BYTE>& vBlock) {
  std::vector<BYTE> vNewBlock;
  AppendU32(vNewBlock, strings.size());
  for (const auto& [nKey, keyStrings] : strings) {
    LzTrie::EnumTrie trie;
    if (!trie.Build(keyStrings)) return -1;
    const std::vector<BYTE> vImage = trie.GetImage();
    AppendU32(vNewBlock, nKey);
    AppendU32(vNewBlock, vImage.size());
    vNewBlock.insert(vNewBlock.end(), vImage.begin(), vImage.end());
    if (vNewBlock.size() > BitCursor::kMaxBytes) return -1;
  }
  vBlock = std::move(vNewBlock);
  return static_cast<int>(vBlock.size());
}

bool MultiLzTrieSearch::Init(const BYTE* pBlock, size_t nSize) {
  return Init(pBlock ? std::vector<BYTE>(pBlock, pBlock + nSize) : std::vector<BYTE>());
}

bool MultiLzTrieSearch::Init(std::vector<BYTE> vBlock) {
  m_tries.clear();
  m_pBlock = std::make_shared<const std::vector<BYTE>>(std::move(vBlock));
  BitCursor in(m_pBlock->data(), m_pBlock->size());
  for (uint32_t nTriesLeft = in.U32(); nTriesLeft > 0; --nTriesLeft) {
    const uint32_t nKey = in.U32();
    const uint32_t nImageSize = in.U32();
    const BYTE* pImage = in.AlignedBytes(nImageSize);
    BinEnumTrie trie;
    if (!pImage || !trie.Init(pImage, nImageSize)) return false;
    m_tries.insert_or_assign(m_tries.end(), nKey, trie);
  }
  return in.Ok() && in.Position() / kBitsPerByte == m_pBlock->size();
}

const BinEnumTrie* MultiLzTrieSearch::FindTrie(uint32_t nKey) const {
  const auto it = m_tries.find(nKey);
  return it == m_tries.end() ? nullptr : &it->second;
}

MultiLzTrieSearch::ResultCode MultiLzTrieSearch::InitTrie(uint32_t nKey, BinEnumTrie& trie) const {
  const BinEnumTrie* pTrie = FindTrie(nKey);
  if (!pTrie) return kNoTrie;
  trie = *pTrie;
  return kSuccess;
}

uint32_t MultiLzTrieSearch::GetSizeByIndex(uint32_t nKey) const {
  const BinEnumTrie* pTrie = FindTrie(nKey);
  return pTrie ? pTrie->GetEntryCount() : 0;
}

uint32_t MultiLzTrieSearch::GetStringNumByIndex(uint32_t nKey) const {
  const BinEnumTrie* pTrie = FindTrie(nKey);
  return pTrie ? pTrie->GetStringCount() : 0;
}

MultiLzTrieSearch::ResultCode MultiLzTrieSearch::GetPrefixIdRange(uint32_t nKey,
                                                                  std::string_view prefix,
                                                                  IdRange& range) const {
  const BinEnumTrie* pTrie = FindTrie(nKey);
  if (!pTrie) return kNoTrie;
  range = EnumTrieSearcher(*pTrie).GetPrefixIdRange(prefix);
  return kSuccess;
}

MultiLzTrieSearch::ResultCode MultiLzTrieSearch::GetPrefixIds(uint32_t nKey,
                                                              std::string_view prefix,
                                                              std::vector<uint32_t>& vIds) const {
  const BinEnumTrie* pTrie = FindTrie(nKey);
  if (!pTrie) return kNoTrie;
  EnumTrieSearcher(*pTrie).GetCasePrefixIDs(prefix, vIds);
  return kSuccess;
}

MultiLzTrieSearch::ResultCode MultiLzTrieSearch::GetPrefix(
    uint32_t nKey, std::string_view prefix, std::vector<std::string>& vStrings) const {
  const BinEnumTrie* pTrie = FindTrie(nKey);
  if (!pTrie) return kNoTrie;
  EnumTrieSearcher(*pTrie).Prefix(prefix, vStrings);
  return kSuccess;
}

MultiLzTrieSearch::ResultCode MultiLzTrieSearch::GetStringByKey(uint32_t nKey, uint32_t nId,
                                                                std::string& strText) const {
  const BinEnumTrie* pTrie = FindTrie(nKey);
  if (!pTrie) return kNoTrie;
  return FindString(*pTrie, nId, strText) ? kSuccess : kNotStored;
}

MultiLzTrieSearch::ResultCode MultiLzTrieSearch::GetKeyByString(uint32_t nKey,
                                                                std::string_view text,
                                                                uint32_t& nId) const {
  const BinEnumTrie* pTrie = FindTrie(nKey);
  if (!pTrie) return kNoTrie;
  return FindId(*pTrie, text, nId) ? kSuccess : kNotStored;
}

MultiLzTrieSearch::ResultCode MultiLzTrieSearch::GetLongestPrefix(uint32_t nKey,
                                                                  std::string_view text,
                                                                  StoredPrefix& longest) const {
  const BinEnumTrie* pTrie = FindTrie(nKey);
  if (!pTrie) return kNoTrie;
  longest = EnumTrieSearcher(*pTrie).GetLongestPrefix(text);
  return longest.nId != kNoStringId ? kSuccess : kNotStored;
}

int MultiLzTrieSearch::GetPrefixIdRange(const BYTE* pImage, size_t nSize, std::string_view prefix,
                                        IdRange& range) {
  BinEnumTrie trie;
  if (!trie.Init(pImage, nSize)) return 0;
  range = EnumTrieSearcher(trie).GetPrefixIdRange(prefix);
  return 1;
}

int MultiLzTrieSearch::GetStringByKey(const BYTE* pImage, size_t nSize, uint32_t nId,
                                      std::string& strText) {
  BinEnumTrie trie;
  return trie.Init(pImage, nSize) && FindString(trie, nId, strText);
}

int MultiLzTrieSearch::GetKeyByString(const BYTE* pImage, size_t nSize, std::string_view text,
                                      uint32_t& nId) {
  BinEnumTrie trie;
  return trie.Init(pImage, nSize) && FindId(trie, text, nId);
}
