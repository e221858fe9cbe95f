// Several brand names, compressed. Stored from any bit: the Huffman code of the three groups'
// sizes, then each name in the name codec, followed by the index of its language tag.
//
// The common data is a block with a BrandPrefixIndex, the sized Huffman table, the parameters of
// the name codec, and a u32 count of NUL-terminated language tags.
#pragma once

#include <string>
#include <vector>

#include "plugin/base/code_table.h"
#include "plugin/pf_attr/brand_prefix_index.h"
#include "plugin/pf_attr/multi_brand_name.h"
#include "utility/codec/huffman_decoder.h"
#include "utility/name_toolkit/decoder.h"

class MultiBrandNameV2Impl;

class MultiBrandNameV2 final : public MultiBrandName {
 public:
  MultiBrandNameV2(VeskReader* pReader, const MultiBrandNameV2Impl& plugin)
      : MultiBrandName(pReader), m_plugin(plugin) {}

  VESK_RESULT_CODE FromFeature(FeatureId) override { return VESK_OK; }

 private:
  int Decode(RecordCursor& in) override;

  const MultiBrandNameV2Impl& m_plugin;
};

class MultiBrandNameV2Impl final : public Encoding<MultiBrandNameV2Impl, MultiBrandNameV2> {
 public:
  static constexpr EncodingId kId{"MultiBrandName", 0x03010100};

  struct NameCounter {
    uint32_t Word() const;
    bool IsEmpty() const { return Word() == 0; }
    bool operator==(const NameCounter& other) const { return Word() == other.Word(); }
    bool operator<(const NameCounter& other) const { return Word() < other.Word(); }

    uint8_t m_nOfficial = 0;
    uint8_t m_nAlternate = 0;
    uint8_t m_nTrade = 0;
    uint8_t m_nUnused = 0;
  };
  static_assert(sizeof(NameCounter) == 4);

  const char* TypeName() const override { return kMultiBrandNameType; }
  VESK_RESULT_CODE Initialize() override;

  int KeysForAttribute(VeskReader* pReader, FeatureId id, uint32_t* pKeys) override;
  int KeysForQuery(const char* szText, uint32_t* pKeys) override;

  // Passes over the names, and replaces `*pGroups` by them unless that is null.
  int Parse(BitCursor& in, BrandNameGroups* pGroups) const;

 private:
  int Measure(RecordCursor& in) const override { return Parse(in, nullptr); }
  int Load(CommonDataReader& in) override;
  void LoadNameCodec(CommonDataReader& in);
  void LoadLangTags(CommonDataReader& in);

  bool HasNameCodes() const { return m_names.GetCoderParam().m_nMaxCodeBits != 0; }
  void ParseName(BitCursor& in, SingleName* pName) const;

  std::vector<BYTE> m_vIndexBlock;
  BrandPrefixIndex m_index{BrandPrefixIndex::Case::kUpper};
  CodeTable<HuffmanDecoder<NameCounter>> m_counters;
  NameToolkit::Decoder m_names;
  std::vector<std::string> m_vLangTags;  // sorted and distinct
  uint32_t m_nLangBits = 0;
};
