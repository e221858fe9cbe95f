/*
 * Builds and searches a block that holds one trie per 32-bit key: the number of tries, then for
 * each its key, its image size and its image. BuildMultiTrie writes the block through EnumTrie,
 * and Init or InitInPieces reads it back into m_tries, which has to happen before the member
 * lookups can find a key. Those get a BinEnumTrie from FindTrie and hand it to an
 * EnumTrieSearcher. The static lookups take a single image with no block around it and need no
 * Init.
 */
#include "utility/enum_trie/multi_lz_trie.h"

#include <algorithm>
#include <utility>

#include "common/bits/bit_cursor.h"
#include "utility/enum_trie/enum_trie.h"
#include "utility/enum_trie/enum_trie_searcher.h"

namespace {

// Packed tries are a little slower to search, which is worth it only where it saves megabytes.
constexpr size_t kMaxUnpackedBytes = 2 << 20;

void AppendU32(std::vector<BYTE>& vBlock, size_t nValue) {
  const size_t nPosition = vBlock.size();
  vBlock.resize(nPosition + sizeof(uint32_t));
  StoreLittleEndian(vBlock.data() + nPosition, static_cast<uint32_t>(nValue));
}

// An empty text stands for an unknown id, so a failed call also clears strText.
bool FindString(const BinEnumTrie& trie, uint32_t nId, std::string& strText) {
  strText = EnumTrieSearcher(trie).GetStringFromId(nId);
  return !strText.empty();
}

bool FindId(const BinEnumTrie& trie, std::string_view text, uint32_t& nId) {
  const int nFoundId = EnumTrieSearcher(trie).GetIdFromString(text);
  // Written even when nothing is found, when it holds kNoStringId, so the result has to be checked
  // before nId is used.
  nId = static_cast<uint32_t>(nFoundId);
  return nFoundId != kNoStringId;
}

}  // namespace

int MultiLzTrieCreate::BuildMultiTrie(const std::map<uint32_t, std::set<std::string>>& strings,
                                      std::vector<BYTE>& vBlock) {
  // Built aside, so that vBlock keeps its old content when a trie fails or the block grows too
  // large.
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
  // A null block counts as size 0, so reading the number of tries fails and Init returns false.
  // The lambda moves pBlock forward, which hands out the pieces in order.
  return InitInPieces(pBlock ? nSize : 0, [&](BYTE* pTarget, uint32_t nBytes) {
    std::copy_n(pBlock, nBytes, pTarget);
    pBlock += nBytes;
    return true;
  });
}

bool MultiLzTrieSearch::InitInPieces(size_t nSize, const ReadBytes& read) {
  m_tries.clear();
  // Decided from the whole block before readPiece starts to lower nSize, so that all tries are
  // treated alike. A block of exactly 2097152 bytes is still kept unpacked.
  const bool bPack = nSize > kMaxUnpackedBytes;
  std::vector<BYTE> vPiece;
  const auto readPiece = [&](uint32_t nBytes) {
    // nSize is what remains, and testing it before vPiece grows keeps a false image size from
    // asking for more memory than the block has bytes.
    if (nBytes > nSize) return false;
    nSize -= nBytes;
    vPiece.resize(nBytes);
    return read(vPiece.data(), nBytes);
  };

  if (!readPiece(sizeof(uint32_t))) return false;
  for (uint32_t nLeft = BitCursor(vPiece.data(), vPiece.size()).U32(); nLeft > 0; --nLeft) {
    if (!readPiece(2 * sizeof(uint32_t))) return false;
    BitCursor header(vPiece.data(), vPiece.size());
    // Both numbers have to be read before the next readPiece overwrites vPiece.
    const uint32_t nKey = header.U32();
    const uint32_t nImageSize = header.U32();
    BinEnumTrie trie;
    // An image is kept only if Init takes it. After a failure the tries read before it stay in
    // m_tries.
    if (!readPiece(nImageSize) || !trie.Init(vPiece.data(), nImageSize)) return false;
    if (bPack) {
      // The packed trie copies the entries and the other branch copies the image, because vPiece
      // is reused for the next trie.
      m_tries[nKey] = PackedEnumTrie(trie);
    } else {
      m_tries[nKey] = vPiece;
    }
  }
  // Bytes left over after the last trie also make the block fail.
  return nSize == 0;
}

std::optional<BinEnumTrie> MultiLzTrieSearch::FindTrie(uint32_t nKey) const {
  BinEnumTrie trie;
  if (InitTrie(nKey, trie) != kSuccess) return std::nullopt;
  return trie;
}

MultiLzTrieSearch::ResultCode MultiLzTrieSearch::InitTrie(uint32_t nKey, BinEnumTrie& trie) const {
  const auto it = m_tries.find(nKey);
  if (it == m_tries.end()) return kNoTrie;
  if (const Image* pImage = std::get_if<Image>(&it->second)) {
    // The result can be ignored, as InitInPieces stored only images that Init had accepted.
    trie.Init(pImage->data(), pImage->size());
  } else {
    trie.Init(std::get<PackedEnumTrie>(it->second));
  }
  return kSuccess;
}

uint32_t MultiLzTrieSearch::GetSizeByIndex(uint32_t nKey) const {
  const auto trie = FindTrie(nKey);
  // 0 stands for a missing key as well as for an empty trie.
  return trie ? trie->GetEntryCount() : 0;
}

uint32_t MultiLzTrieSearch::GetStringNumByIndex(uint32_t nKey) const {
  const auto trie = FindTrie(nKey);
  return trie ? trie->GetStringCount() : 0;
}

MultiLzTrieSearch::ResultCode MultiLzTrieSearch::GetPrefixIdRange(uint32_t nKey,
                                                                  std::string_view prefix,
                                                                  IdRange& range) const {
  const auto trie = FindTrie(nKey);
  if (!trie) return kNoTrie;
  range = EnumTrieSearcher(*trie).GetPrefixIdRange(prefix);
  // Success means only that the key has a trie; the range may still be empty.
  return kSuccess;
}

MultiLzTrieSearch::ResultCode MultiLzTrieSearch::GetPrefixIds(uint32_t nKey,
                                                              std::string_view prefix,
                                                              std::vector<uint32_t>& vIds) const {
  const auto trie = FindTrie(nKey);
  if (!trie) return kNoTrie;
  EnumTrieSearcher(*trie).GetCasePrefixIDs(prefix, vIds);
  return kSuccess;
}

MultiLzTrieSearch::ResultCode MultiLzTrieSearch::GetPrefix(
    uint32_t nKey, std::string_view prefix, std::vector<std::string>& vStrings) const {
  const auto trie = FindTrie(nKey);
  if (!trie) return kNoTrie;
  EnumTrieSearcher(*trie).Prefix(prefix, vStrings);
  return kSuccess;
}

MultiLzTrieSearch::ResultCode MultiLzTrieSearch::GetStringByKey(uint32_t nKey, uint32_t nId,
                                                                std::string& strText) const {
  const auto trie = FindTrie(nKey);
  if (!trie) return kNoTrie;
  return FindString(*trie, nId, strText) ? kSuccess : kNotStored;
}

MultiLzTrieSearch::ResultCode MultiLzTrieSearch::GetKeyByString(uint32_t nKey,
                                                                std::string_view text,
                                                                uint32_t& nId) const {
  const auto trie = FindTrie(nKey);
  if (!trie) return kNoTrie;
  return FindId(*trie, text, nId) ? kSuccess : kNotStored;
}

MultiLzTrieSearch::ResultCode MultiLzTrieSearch::GetLongestPrefix(uint32_t nKey,
                                                                  std::string_view text,
                                                                  StoredPrefix& longest) const {
  const auto trie = FindTrie(nKey);
  if (!trie) return kNoTrie;
  longest = EnumTrieSearcher(*trie).GetLongestPrefix(text);
  return longest.nId != kNoStringId ? kSuccess : kNotStored;
}

int MultiLzTrieSearch::GetPrefixIdRange(const BYTE* pImage, size_t nSize, std::string_view prefix,
                                        IdRange& range) {
  BinEnumTrie trie;
  // A result of 0 means an unreadable image and leaves range as it was; a prefix without strings
  // still gives 1.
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
