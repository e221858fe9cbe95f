// A compact category: the index of its main type, then its sub type as two group codes. The common
// data is a 32-bit size, the group table and the index dictionary of the main types. A size of 0
// ends it, and the attribute then has no values.
#pragma once

#include <string>

#include "plugin/base/dictionary_encoding.h"
#include "plugin/img_poi_attr/category_type_value.h"
#include "plugin/img_poi_attr/vindex_dict_decoder.h"
#include "utility/codec/group_decoder.h"

class CategoryTypeV1Impl;

class CategoryTypeV1 final : public CategoryTypeValue {
 public:
  CategoryTypeV1(VeskReader* pReader, const CategoryTypeV1Impl& plugin)
      : CategoryTypeValue(pReader), m_plugin(plugin) {}

 private:
  int Decode(RecordCursor& in) override;

  const CategoryTypeV1Impl& m_plugin;
};

class CategoryTypeV1Impl final
    : public Encoding<CategoryTypeV1Impl, CategoryTypeV1, DictionaryEncoding> {
 public:
  static constexpr EncodingId kId{"CategoryType", 0x03010000};

  // A positive part stands for its number, and a negative one for the character of that code.
  struct LabelSubType {
    // "12", "12.3", "A" or "7.b".
    std::string ToString() const;

    int32_t m_nMajor;  // 0 only in a damaged record
    int32_t m_nMinor;  // 0 when there is none
  };

  VESK_RESULT_CODE Initialize() override;

  // Damage fails the cursor. The main type is 0 when the dictionary is empty.
  uint8_t ReadMainTypeFrom(BitCursor& in) const;
  LabelSubType ReadSubTypeFrom(BitCursor& in) const;

 private:
  int Measure(RecordCursor& in) const override;
  int Load(CommonDataReader& in) override;

  CodeTable<GroupDecoder> m_subTypes;
  VIndexDictDecoder<uint8_t> m_mainTypes;
};
