// Several brand names as plain texts, filed under the numbers of their upper-case words. The common
// data is the sized image of the list trie that numbers them.
#pragma once

#include "plugin/pf_attr/multi_brand_name.h"
#include "utility/trie/buffered_list_trie.h"

class MultiBrandNameV3 final : public PlainMultiBrandName {
 public:
  using PlainMultiBrandName::PlainMultiBrandName;
};

class MultiBrandNameV3Impl final
    : public Encoding<MultiBrandNameV3Impl, MultiBrandNameV3, PlainMultiBrandNameEncoding> {
 public:
  static constexpr EncodingId kId{"MultiBrandName", 0x03030000};

  const char* TypeName() const override { return kMultiBrandNameType; }
  VESK_RESULT_CODE Initialize() override;
  bool AddToCommonData(VeskReader*, FeatureId, AttrValue*) override { return false; }

  // -1 when the names have more words than there is room for.
  int KeysForAttribute(VeskReader* pReader, FeatureId id, uint32_t* pKeys) override;
  // The words that start with any word of the text, as far as there is room for them.
  int KeysForQuery(const char* szText, uint32_t* pKeys) override;

 private:
  int Load(CommonDataReader& in) override;

  BufferedListTrie m_words;
};
