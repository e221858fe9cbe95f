#include "plugin/pf_attr/brand_prefix_index.h"

#include "common/text/utf8_case.h"
#include "plugin/pf_attr/brand_index.h"
#include "plugin/pf_attr/brand_name_matching.h"

namespace {

// A text that spans more fine buckets is looked up in the coarse table.
constexpr uint32_t kMaxFineBuckets = 20;
// A one-letter text is expected to span this part of the coarse table.
constexpr uint32_t kLetters = 26;
constexpr uint32_t kMaxQueryKeys = kMaxIndexKeys - 1;

// The buckets that hold all names starting with the text, unless they are more than `nMaxBuckets`.
std::optional<AttrKeys> BucketsStartingWith(const PrefixArray& table, uint32_t nKeyBase,
                                            std::string_view text, uint32_t nMaxBuckets) {
  const uint32_t nFirst = table.Find(text);
  const auto nLength = static_cast<uint32_t>(text.size());
  uint32_t nMatch = 0;
  for (uint32_t nEnd = nFirst + 1; nEnd - nFirst <= nMaxBuckets; ++nEnd) {
    nMatch += table.GetMatch(nEnd);
    if (nEnd >= table.Size() || text < table.Prefix(nEnd, nLength)) {
      return AttrKeys{nMatch, nKeyBase + nFirst, nKeyBase + nEnd - 1};
    }
  }
  return std::nullopt;
}

}  // namespace

bool BrandPrefixIndex::Bind(const std::vector<BYTE>& vBlock, const Tables& tables) {
  const uint32_t nCoarseBuckets = tables.m_nCoarseOffset == 0 ? 0 : tables.m_nCoarseBuckets;
  const bool bBound =
      tables.m_nFineOffset != 0 && tables.m_nFineEntries != 0 &&
      m_fine.Bind(vBlock.data(), vBlock.size(), tables.m_nFineOffset, tables.m_nFineEntries - 1) &&
      m_coarse.Bind(vBlock.data(), vBlock.size(), tables.m_nCoarseOffset, nCoarseBuckets);
  if (!bBound) m_fine = m_coarse = PrefixArray();
  return bBound;
}

// The endings lie in `strPacked`.
std::vector<std::string_view> BrandPrefixIndex::Endings(std::string_view text,
                                                        std::string& strPacked) const {
  std::string strWords = PlainWords(text);
  if (m_eCase == Case::kUpper) ToUpperUTF8(strWords.data());
  strPacked = strWords;
  EraseSpace(strPacked);

  std::vector<std::string_view> vSpaced;
  std::vector<std::string_view> vPacked;
  SplitIntoSuffix(strWords.c_str(), vSpaced, strPacked, vPacked);
  return vPacked;
}

int BrandPrefixIndex::KeysForNames(const std::vector<std::string>& vNames, uint32_t* pKeys) const {
  IndexKeys keys(pKeys);
  std::string strPacked;
  for (const std::string& strName : vNames) {
    if (!IsBound()) return -1;
    for (const std::string_view ending : Endings(strName, strPacked)) {
      if (!FileUnder(keys, m_fine.Find(ending))) return -1;
      if (m_coarse.Validate() && !FileUnder(keys, m_fine.Size() + m_coarse.Find(ending))) return -1;
    }
  }
  return keys.Count();
}

std::optional<AttrKeys> BrandPrefixIndex::KeysStartingWith(std::string_view text,
                                                           uint32_t nRoom) const {
  if (!m_coarse.Validate()) return BucketsStartingWith(m_fine, 0, text, nRoom);
  const auto fine = BucketsStartingWith(m_fine, 0, text, std::min(nRoom, kMaxFineBuckets));
  return fine ? fine : BucketsStartingWith(m_coarse, m_fine.Size(), text, nRoom);
}

int BrandPrefixIndex::KeysForQuery(const char* szText, uint32_t* pKeys) const {
  if (!szText) return 0;
  std::string strPacked;
  const std::vector<std::string_view> vEndings = Endings(szText, strPacked);
  const uint64_t nKeysPerEnding = std::max(kMaxFineBuckets, m_coarse.Size() / kLetters);
  if (vEndings.size() * nKeysPerEnding > kMaxIndexKeys) return -1;

  std::vector<AttrKeys> vRanges;
  uint32_t nRoom = kMaxQueryKeys;
  for (const std::string_view ending : vEndings) {
    const std::optional<AttrKeys> range = KeysStartingWith(ending, nRoom);
    if (!range) return -1;
    nRoom -= range->m_nLastKey - range->m_nFirstKey + 1;
    vRanges.push_back(*range);
  }
  KeepRarest(vRanges);

  IndexKeys keys(pKeys);
  for (const AttrKeys& range : vRanges) {
    for (uint32_t nKey = range.m_nFirstKey; nKey <= range.m_nLastKey; ++nKey) keys.AddOnce(nKey);
  }
  return keys.Count();
}
