// What the indexed encodings of brand names share.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "plugin/base/common_data_reader.h"
#include "plugin/base/index_keys.h"

// The texts under which a feature's "Name" is filed: the first official name with its tag, or all
// names without theirs. The list is empty for a feature without a value, and absent without a
// reader and for a feature type that has no names.
using FiledTexts = std::optional<std::vector<std::string>>;
FiledTexts OfficialBrandText(VeskReader* pReader, FeatureId id);
FiledTexts AllBrandTexts(VeskReader* pReader, FeatureId id);

// Adds a key unless it is there already. False when the array is full, which for a brand name means
// that it cannot be filed.
inline bool FileUnder(IndexKeys& keys, uint32_t nKey) {
  if (keys.IsFull()) return false;
  keys.AddOnce(nKey);
  return true;
}

// Sorts the parts of a query by how many names they match, and drops those that match so many more
// than the rarest that they would only add noise.
template <class Part>
void KeepRarest(std::vector<Part>& vParts) {
  constexpr uint64_t kNoiseFactor = 30;
  if (vParts.empty()) return;
  std::stable_sort(vParts.begin(), vParts.end(), Part::CompareByMatch);
  const uint64_t nNoise = kNoiseFactor * vParts.front().m_nMatch;
  while (!vParts.empty() && vParts.back().m_nMatch >= nNoise) vParts.pop_back();
}

// Reads a block that starts with a header, whose m_nBlockSize and offsets count the header too.
// On failure the block is empty and the header all zeros.
template <class Header>
Header ReadHeadedBlock(CommonDataReader& in, std::vector<BYTE>& vBlock) {
  const auto header = CommonDataReader(in).Value<Header>();
  if (header.m_nBlockSize < sizeof header) in.Fail();
  vBlock = in.Section(header.m_nBlockSize);
  return in.Ok() ? header : Header{};
}
