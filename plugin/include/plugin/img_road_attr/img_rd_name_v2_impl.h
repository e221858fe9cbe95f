// A road's official name and route number. A record is a flag bit for each, and then for each that
// is present a code of the road-name codec and the index of its language. The common data is the
// codec's parameters and the index dictionary of the languages.
#pragma once

#include "common/admin/lang_tag.h"
#include "plugin/base/encoding.h"
#include "plugin/img_poi_attr/vindex_dict_decoder.h"
#include "plugin/img_road_attr/img_rd_name_value.h"
#include "utility/name_toolkit/road_name_decoder.h"

class ImgRdNameV2Impl;

class ImgRdNameV2 final : public ImgRdNameValue {
 public:
  ImgRdNameV2(VeskReader* pReader, const ImgRdNameV2Impl& plugin)
      : ImgRdNameValue(pReader), m_plugin(plugin) {}

 private:
  int Decode(RecordCursor& in) override;

  const ImgRdNameV2Impl& m_plugin;
};

class ImgRdNameV2Impl final : public Encoding<ImgRdNameV2Impl, ImgRdNameV2> {
 public:
  static constexpr EncodingId kId{"ImgRdName", 0x03010001};

  // An empty name fails the cursor.
  void ReadName(BitCursor& in, SingleName& name) const;

 private:
  void SkipName(BitCursor& in) const;

  int Measure(RecordCursor& in) const override;
  int Load(CommonDataReader& in) override;

  RoadNameDecoder m_names;
  VIndexDictDecoder<LangTag> m_languages;
};
