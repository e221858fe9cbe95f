// A compressed list of names, without exit numbers. Stored from any bit position: the Huffman codes
// of the numbers of official names, alternative names and route numbers, then the names. The codes
// of those numbers are the encoding's own table in the common data.
//
// Common data that counts no words ends there, and its attribute has no values.
#pragma once

#include "plugin/common_attr/multi_name_value.h"
#include "plugin/common_attr/token_name_encoding.h"

class MultiNameV1Impl;

class MultiNameV1 final : public MultiNameValue {
 public:
  MultiNameV1(VeskReader* pReader, const MultiNameV1Impl& plugin)
      : MultiNameValue(pReader), m_plugin(plugin) {}

  bool ToKiv(OutputStream* pOut) const override { return WriteKiv(pOut); }

  // Both go by the feature's "Name", and leave out its exit numbers.
  VESK_RESULT_CODE FromFeature(FeatureId id) override;
  bool EqualTo(VeskReader* pReader, FeatureId id) const override;

 private:
  // Refuses an empty list.
  int Decode(RecordCursor& in) override;

  const MultiNameV1Impl& m_plugin;
};

class MultiNameV1Impl final : public Encoding<MultiNameV1Impl, MultiNameV1, TokenNameEncoding> {
 public:
  static constexpr EncodingId kId{"MultiName", 0x03020000};

  // The sums of the stored counts, which may pass kMaxNames; those of an empty list after a
  // failure.
  NameSectionEnds ReadSectionEnds(BitCursor& in) const;

 private:
  uint32_t GetNameNumber(BitCursor& in) const { return m_sectionSizes->Read(in); }

  int Measure(RecordCursor& in) const override;
  int Load(CommonDataReader& in) override;

  CodeTable<HuffmanDecoder<uint8_t>> m_sectionSizes;
};
