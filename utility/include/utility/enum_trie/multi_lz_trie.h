// A block of plain enumerated tries, each under a numeric key: their count, then for each its key,
// the size of its image and the image.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "utility/enum_trie/bin_enum_trie.h"
#include "utility/enum_trie/id_range.h"

class MultiLzTrieCreate {
 public:
  // Gives the block's size, or -1, with `vBlock` untouched, when a trie cannot be stored.
  static int BuildMultiTrie(const std::map<uint32_t, std::set<std::string>>& strings,
                            std::vector<BYTE>& vBlock);
};

// Owns a copy of each trie. After Init it may be used by any number of threads. The lookups are
// those of EnumTrieSearcher, and leave their results alone when the key has no trie.
class MultiLzTrieSearch {
 public:
  enum ResultCode { kSuccess = 1, kNoTrie = -1, kNotStored = -2 };

  // Replaces the tries. False when an image is damaged or the block is not exactly `nSize` bytes
  // long; the tries before the damage stay.
  bool Init(const BYTE* pBlock, size_t nSize);
  // The same for a block too large to hold at once. `read` gives its next bytes, or false.
  using ReadBytes = std::function<bool(BYTE* pTarget, uint32_t nBytes)>;
  bool InitInPieces(size_t nSize, const ReadBytes& read);

  // The view is valid until the next Init.
  ResultCode InitTrie(uint32_t nKey, BinEnumTrie& trie) const;

  // The numbers of entries and of strings; 0 when the key has no trie.
  uint32_t GetSizeByIndex(uint32_t nKey) const;
  uint32_t GetStringNumByIndex(uint32_t nKey) const;

  ResultCode GetPrefixIdRange(uint32_t nKey, std::string_view prefix, IdRange& range) const;
  // Ignores letter case.
  ResultCode GetPrefixIds(uint32_t nKey, std::string_view prefix,
                          std::vector<uint32_t>& vIds) const;
  ResultCode GetPrefix(uint32_t nKey, std::string_view prefix,
                       std::vector<std::string>& vStrings) const;

  // These three give kNotStored, with an empty text or the id -1, when the trie has no answer.
  ResultCode GetStringByKey(uint32_t nKey, uint32_t nId, std::string& strText) const;
  ResultCode GetKeyByString(uint32_t nKey, std::string_view text, uint32_t& nId) const;
  ResultCode GetLongestPrefix(uint32_t nKey, std::string_view text, StoredPrefix& longest) const;

  // The same on a single image. They give 1, or 0 for a refused image and in place of kNotStored.
  static int GetPrefixIdRange(const BYTE* pImage, size_t nSize, std::string_view prefix,
                              IdRange& range);
  static int GetStringByKey(const BYTE* pImage, size_t nSize, uint32_t nId, std::string& strText);
  static int GetKeyByString(const BYTE* pImage, size_t nSize, std::string_view text, uint32_t& nId);

 private:
  std::optional<BinEnumTrie> FindTrie(uint32_t nKey) const;

  using Image = std::vector<BYTE>;
  std::map<uint32_t, std::variant<Image, PackedEnumTrie>> m_tries;
};
