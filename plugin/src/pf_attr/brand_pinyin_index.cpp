/*
 * Computes index keys for Chinese brand names from three tables in one loaded block: characters,
 * sounds and pairs of pinyin initials. Load must run first and lays the tables' keys end to end,
 * so a key tells both table and bucket. KeysForName files a name under all the tables it can use,
 * while KeysForQuery picks one by the query's first byte. Filing and querying must cut the text in
 * the same way, or their keys would not meet.
 */
#include "plugin/pf_attr/brand_pinyin_index.h"

#include <cstring>

#include "plugin/pf_attr/brand_index.h"
#include "utility/pinyin/pinyin_util.h"
#include "utility/text/common_string_util.h"

namespace {

constexpr char kInitialsQuery = 'A';
constexpr char kSoundsQuery = 'H';
constexpr size_t kQueryLeadBytes = 2;
constexpr size_t kPairBytes = 2;
constexpr size_t kTables = 3;

struct Header {
  uint32_t m_anEntries[kTables];  // the closing one included
  uint32_t m_anOffsets[kTables];
  uint32_t m_nBlockSize;
};
// Seven 32-bit fields without padding, 12 + 12 + 4 bytes, as the stored header has them.
static_assert(sizeof(Header) == 28);

// The ASCII, the financial and the everyday Chinese digits.
constexpr size_t kDigits = 10;
// The column is the digit's value, which lets one form be exchanged for the others. Both Chinese
// rows write zero with the same character.
constexpr std::string_view kDigitForms[][kDigits] = {
    {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
    {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"},
    {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"}};

// The first digit that has a form in the bucket.
std::optional<size_t> DigitIn(const PrefixArray& characters, uint32_t nBucket) {
  for (const auto& forms : kDigitForms) {
    for (size_t nDigit = 0; nDigit < kDigits; ++nDigit) {
      // Buckets are compared, not characters, so a character that merely shares a bucket with a
      // digit is taken for that digit.
      if (characters.Find(forms[nDigit]) == nBucket) return nDigit;
    }
  }
  return std::nullopt;
}

std::vector<std::string> Characters(const char* szText) {
  std::vector<std::string> vCharacters;
  CommonStringUtil::SplitUtf8Str2Words(szText, vCharacters);
  return vCharacters;
}

PointerWord InPlace(const std::string& strCharacter) {
  // The word points into strCharacter, which must therefore outlive it.
  return {strCharacter.data(), static_cast<uint8_t>(strCharacter.size())};
}

// The possible initials of each character that has any.
std::vector<std::vector<char>> InitialsOf(const std::vector<std::string>& vCharacters) {
  std::vector<std::vector<char>> vChoices;
  for (const std::string& strCharacter : vCharacters) {
    std::vector<char> vInitials;
    PinyinUtil::GetInstance()->getFirstChars(InPlace(strCharacter), vInitials);
    if (!vInitials.empty()) vChoices.push_back(std::move(vInitials));
  }
  return vChoices;
}

// The pairs that occur in any reading, or the initials of a lone character. Neighbours alone decide
// them, so the readings, which multiply with every character, need not be spelled out.
std::vector<std::string> PairsOf(const std::vector<std::vector<char>>& vChoices) {
  std::vector<std::string> vPairs;
  if (vChoices.size() == 1) {
    for (const char cOnly : vChoices.front()) vPairs.push_back({cOnly});
  }
  // Choices {z, c} and {h} give "zh" and "ch". Ten characters with two initials each make 9 * 4 =
  // 36 pairs, against 1024 full readings.
  for (size_t i = 1; i < vChoices.size(); ++i) {
    for (const char cFirst : vChoices[i - 1]) {
      for (const char cSecond : vChoices[i]) vPairs.push_back({cFirst, cSecond});
    }
  }
  return vPairs;
}

}  // namespace

int BrandPinyinIndex::Load(CommonDataReader& in) {
  // The old tables are bound to m_vBlock, which is about to be refilled, so they are dropped
  // first.
  m_characters = m_sounds = m_initials = Table();
  const auto header = ReadHeadedBlock<Header>(in, m_vBlock);
  Table* const apTables[kTables] = {&m_characters, &m_sounds, &m_initials};
  uint32_t nNextKey = 0;
  for (size_t i = 0; i < kTables; ++i) {
    PrefixArray& entries = apTables[i]->m_entries;
    // The closing entry is not a bucket, so a count of 101 binds 100. A count of 0 is refused
    // before the subtraction could wrap around.
    if (header.m_anOffsets[i] == 0 || header.m_anEntries[i] == 0 ||
        !entries.Bind(m_vBlock.data(), m_vBlock.size(), header.m_anOffsets[i],
                      header.m_anEntries[i] - 1)) {
      return in.Fail();
    }
    // For sizes of 100, 50 and 30 the first keys are 0, 100 and 150.
    apTables[i]->m_nFirstKey = nNextKey;
    nNextKey += entries.Size();
  }
  return in.BytesRead();
}

// Returns the number of keys, or -1 when the character table cannot be used or one of the filing
// steps fails. The sounds and initials are optional, the characters are not.
int BrandPinyinIndex::KeysForName(std::string strName, uint32_t* pKeys) const {
  if (!m_characters.m_entries.Validate()) return -1;
  const auto vCharacters = Characters(CommonStringUtil::FormatString(strName).c_str());
  IndexKeys keys(pKeys);
  for (const std::string& strCharacter : vCharacters) {
    if (!FileCharacter(strCharacter, keys) || !FileSound(strCharacter, keys)) return -1;
  }
  return FileInitials(vCharacters, keys) ? keys.Count() : -1;
}

bool BrandPinyinIndex::FileCharacter(const std::string& strCharacter, IndexKeys& keys) const {
  const PrefixArray& entries = m_characters.m_entries;
  const uint32_t nBucket = entries.Find(strCharacter);
  const std::optional<size_t> digit = DigitIn(entries, nBucket);
  if (!digit) return FileUnder(keys, m_characters.Key(nBucket));
  // A digit is filed under all its forms, so that a name with "3" can also be found by 叁 or 三.
  for (const auto& forms : kDigitForms) {
    if (!FileUnder(keys, m_characters.Key(entries.Find(forms[*digit])))) return false;
  }
  return true;
}

bool BrandPinyinIndex::FileSound(const std::string& strCharacter, IndexKeys& keys) const {
  // Without a table of sounds the name is still filed under its characters.
  if (!m_sounds.m_entries.Validate()) return true;
  const int nEntry = FindSound(strCharacter);
  // A character without a known sound adds no key, but a full list must still stop the filing.
  return nEntry < 0 ? !keys.IsFull() : FileUnder(keys, m_sounds.Key(nEntry));
}

bool BrandPinyinIndex::FileInitials(const std::vector<std::string>& vCharacters,
                                    IndexKeys& keys) const {
  if (!m_initials.m_entries.Validate()) return true;
  // Checked here because a name without any initials has no pairs and would never reach a
  // FileUnder that could report the full list.
  if (keys.IsFull()) return false;
  for (const std::string& strPair : PairsOf(InitialsOf(vCharacters))) {
    if (!FileUnder(keys, m_initials.Key(m_initials.m_entries.Find(strPair)))) return false;
  }
  return true;
}

int BrandPinyinIndex::FindSound(const std::string& strCharacter) const {
  return m_sounds.m_entries.Find(PinyinUtil::GetInstance()->getHomophone(InPlace(strCharacter)));
}

// The text starts after two lead bytes, of which only the first is looked at: A asks for initials,
// H for sounds, and anything else for characters. A query with nothing after the lead has 0 keys.
int BrandPinyinIndex::KeysForQuery(const char* szQuery, uint32_t* pKeys) const {
  if (!szQuery || std::strlen(szQuery) <= kQueryLeadBytes) return 0;
  if (!m_characters.m_entries.Validate()) return -1;

  const char* szText = szQuery + kQueryLeadBytes;
  std::vector<BrandNameAttrKey> vParts = *szQuery == kInitialsQuery ? InitialKeys(szText)
                                         : *szQuery == kSoundsQuery ? SoundKeys(szText)
                                                                    : CharacterKeys(szText);
  KeepRarest(vParts);
  IndexKeys keys(pKeys);
  for (const BrandNameAttrKey& part : vParts) {
    // A query may repeat a character, and its key should count once.
    keys.AddOnce(part.m_nKey);
    // The test follows the addition, so a list filled by its very last part also gives -1.
    if (keys.IsFull()) return -1;
  }
  return keys.Count();
}

std::vector<BrandNameAttrKey> BrandPinyinIndex::CharacterKeys(const char* szText) const {
  std::vector<BrandNameAttrKey> vKeys;
  for (const std::string& strCharacter : Characters(szText)) {
    vKeys.push_back(m_characters.CountedKey(m_characters.m_entries.Find(strCharacter)));
  }
  return vKeys;
}

std::vector<BrandNameAttrKey> BrandPinyinIndex::SoundKeys(const char* szText) const {
  std::vector<BrandNameAttrKey> vKeys;
  for (const std::string& strCharacter : Characters(szText)) {
    const int nEntry = FindSound(strCharacter);
    // A character without a sound is left out of the query and does not fail it.
    if (nEntry >= 0) vKeys.push_back(m_sounds.CountedKey(nEntry));
  }
  return vKeys;
}

std::vector<BrandNameAttrKey> BrandPinyinIndex::InitialKeys(std::string_view initials) const {
  if (!m_initials.m_entries.Validate()) return {};
  std::vector<BrandNameAttrKey> vKeys;
  // The pairs overlap, as they do in PairsOf: "abc" gives "ab" and "bc". The test for i == 0 lets
  // a single initial through as a key of its own, which matches how a name of one character is
  // filed.
  for (size_t i = 0; i == 0 || i + kPairBytes <= initials.size(); ++i) {
    vKeys.push_back(
        m_initials.CountedKey(m_initials.m_entries.Find(initials.substr(i, kPairBytes))));
  }
  return vKeys;
}
