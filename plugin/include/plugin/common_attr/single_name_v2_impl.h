// A single name of dictionary words and literal UTF-8 characters, stored from any bit position. The
// common data:
//
//   u32 words, u32 sizes of the two code tables and of the dictionary, u32 offset of each word,
//   codes of the language tags, codes of the word numbers, dictionary
#pragma once

#include "plugin/common_attr/coded_name.h"
#include "plugin/common_attr/dictionary_name_decoder.h"

class SingleNameV2 final : public CodedSingleName<DictionaryNameDecoder> {
 public:
  using CodedSingleName::CodedSingleName;
};

class SingleNameV2Impl final
    : public Encoding<SingleNameV2Impl, SingleNameV2, CodedNameEncoding<DictionaryNameDecoder>> {
 public:
  static constexpr EncodingId kId{"SingleName", 0x03010100};

 private:
  int Load(CommonDataReader& in) override;
};
