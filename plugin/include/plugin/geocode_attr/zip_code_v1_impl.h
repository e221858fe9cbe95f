// Postal codes that are filed under their numbers in a list trie, so that the start of a code finds
// all that go on from there. A query is looked up whole and unchanged, as the start of a code. The
// common data is that trie behind a 32-bit size, 0 for none.
#pragma once

#include "plugin/geocode_attr/zip_code_list.h"
#include "utility/trie/buffered_list_trie.h"

class ZipCodeV1 final : public ZipCodeList {
 public:
  using ZipCodeList::ZipCodeList;
};

class ZipCodeV1Impl final : public Encoding<ZipCodeV1Impl, ZipCodeV1, ZipCodeEncoding> {
 public:
  static constexpr EncodingId kId{"ZipCode", 0x03010000};

  VESK_RESULT_CODE Initialize() override;
  bool AddToCommonData(VeskReader*, FeatureId, AttrValue*) override { return false; }

 private:
  int Load(CommonDataReader& in) override;
  void AddStoredKey(std::string_view code, IndexKeys& keys) const override;
  void AddQueryKeys(std::string_view code, IndexKeys& keys) const override;

  BufferedListTrie m_codes;
};
