// A road's official name, without a language. A record is a flag bit and:
//
//   1  the length of the name in eight bits, then its bytes
//   0  the feature-id code of a street, whose "Street Name" it is
//
// The common data is a 32-bit size and the feature-id codec, which is empty if no record needs it.
#pragma once

#include <string>

#include "plugin/base/dictionary_encoding.h"
#include "plugin/img_road_attr/img_rd_name_value.h"
#include "utility/codec/feat_id_decoder.h"

class ImgRdNameV1Impl;

class AttrImgRdNameV1 final : public ImgRdNameValue {
 public:
  AttrImgRdNameV1(VeskReader* pReader, const ImgRdNameV1Impl& plugin)
      : ImgRdNameValue(pReader), m_plugin(plugin) {}

  // Not escaped.
  bool ToKiv(OutputStream* pOut) const override;
  int GetRelevance(const char*) const override { return 0; }

 private:
  int Decode(RecordCursor& in) override;

  const ImgRdNameV1Impl& m_plugin;
};

class ImgRdNameV1Impl final
    : public Encoding<ImgRdNameV1Impl, AttrImgRdNameV1, DictionaryEncoding> {
 public:
  static constexpr EncodingId kId{"ImgRdName", 0x03000002};

  // What a record holds before the bytes of a name.
  struct Head {
    bool m_bInline = false;
    uint32_t m_nTextBytes = 0;
    FeatureId m_street;
  };

  Head ReadHead(RecordCursor& in) const;

 private:
  int Measure(RecordCursor& in) const override;
  int Load(CommonDataReader& in) override;

  CodeTable<FeatIdDecoder> m_streets;
};
