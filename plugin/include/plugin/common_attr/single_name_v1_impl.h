// A single name of pooled words and Huffman-coded characters, stored from any bit position.
#pragma once

#include "plugin/common_attr/token_name_encoding.h"

class SingleNameV1 final : public CodedSingleName<TokenNameDecoder> {
 public:
  using CodedSingleName::CodedSingleName;
};

class SingleNameV1Impl final : public Encoding<SingleNameV1Impl, SingleNameV1, TokenNameEncoding> {
 public:
  static constexpr EncodingId kId{"SingleName", 0x03020000};

 private:
  int Load(CommonDataReader& in) override;
};
