// A brand name as up to sixteen words, the frequent ones taken from a dictionary. Stored from the
// next byte boundary: the id of a mask, and then the words. The mask has two bits for each, which
// tell a word id from a length byte followed by the word itself.
//
// The common data is one block with the masks, the dictionary and a BrandPrefixIndex.
#pragma once

#include <string_view>
#include <vector>

#include "common/kiv/kiv_symbol.h"
#include "plugin/base/encoding.h"
#include "plugin/pf_attr/brand_prefix_index.h"
#include "plugin/pf_attr/single_brand_name.h"

class BrandNameImpl;

class BrandNameStd final : public SingleBrandName {
 public:
  BrandNameStd(VeskReader* pReader, const BrandNameImpl& plugin)
      : SingleBrandName(pReader), m_plugin(plugin) {}

  int ToVesk(OutputStream*) const override { return 0; }
  int GetRelevance(const char* szPattern) const override;

 private:
  int Decode(RecordCursor& in) override;

  const BrandNameImpl& m_plugin;
};

// A borrowed text and how often it occurs: a word, or an entry of a prefix table.
struct MatchWord {
  std::string_view m_text;
  uint32_t m_nMatch = 0;
};

class BrandNameImpl final : public Encoding<BrandNameImpl, BrandNameStd, ByteAligned> {
 public:
  static constexpr EncodingId kId{"BrandName", 0x03000100};

  using Words = std::vector<std::string_view>;
  using MatchWords = std::vector<MatchWord>;

  const char* TypeName() const override { return KivSymbol::ATTRNAME_BRAND_NAME; }

  int KeysForAttribute(VeskReader* pReader, FeatureId id, uint32_t* pKeys) override;
  int KeysForQuery(const char* szText, uint32_t* pKeys) override;

  // Passes over a name, and replaces `*pText` by it unless that is null.
  int Parse(BitCursor& in, std::string* pText) const;

  // The tables of a block, for the tool that writes maps: the texts back to back, and their offsets
  // from `nBase` on. Each gives the bytes written, or -1.
  static int WriteTable(OutputStream* pOut, const Words& vWords);
  static int WriteTableOffset(OutputStream* pOut, const Words& vWords, uint32_t nBase);
  static int WritePrefixTable(OutputStream* pOut, const MatchWords& vEntries);
  static int WritePrefixTableOffset(OutputStream* pOut, const MatchWords& vEntries, uint32_t nBase);

  // Appends the entries' texts, and gives their number.
  static int MatchWord2Word(Words& vWords, const MatchWords& vEntries);

  // Cuts sorted words into buckets of about `nThreshold` occurrences, where the shortest text tells
  // two buckets apart, and appends an entry for each cut.
  static void BuildPrefixArray(MatchWords& vEntries, const MatchWords& vWords, uint32_t nThreshold);

  // That tool chooses the dictionary and the masks itself, so there is nothing to build here.
  static uint32_t GetWordID(std::string_view) { return 0; }
  static uint32_t GetMaskID(uint32_t) { return 0; }
  static uint32_t GetMask(std::string_view) { return 0; }
  static bool IsWordReplace(std::string_view) { return false; }
  static bool IsWordMatched(std::string_view) { return true; }
  static void BuildWordDict() {}
  static void BuildMatchKey() {}
  static void CalcWordFreq() {}
  static void BuildWortTable() {}
  static void BuildMaskTable() {}
  static void BuildAll() {}

 private:
  struct Header {
    uint32_t m_nUnused1;
    uint32_t m_nMaskIdBytes;
    uint32_t m_nUnused2;
    uint32_t m_nWordIdBytes;
    uint32_t m_nCoarseBuckets;
    uint32_t m_nFineEntries;
    uint32_t m_nMasksOffset;
    uint32_t m_nWordsOffset;  // of the words' offsets, and one more that ends the last word
    uint32_t m_nCoarseOffset;
    uint32_t m_nFineOffset;
    uint32_t m_nBlockSize;
  };
  static_assert(sizeof(Header) == 44);

  int Measure(RecordCursor& in) const override { return Parse(in, nullptr); }
  int Load(CommonDataReader& in) override;

  // These fail the cursor for what lies outside the block.
  uint32_t TableEntry(BitCursor& in, uint32_t nTableOffset, uint64_t nIndex) const;
  std::string_view ParseDictionaryWord(BitCursor& in) const;

  Header m_header = {};
  std::vector<BYTE> m_vBlock;
  BrandPrefixIndex m_index{BrandPrefixIndex::Case::kAsStored};
};
