// An image's content as one code of the name codec, whose parameters are all the common data.
#pragma once

#include <string>

#include "common/attr/display/attr_img_content.h"
#include "plugin/base/encoding.h"
#include "utility/name_toolkit/decoder.h"

class ImgContentV1Impl;

class ImgContentV1 final : public EncodedValue<AttrImgContent> {
 public:
  ImgContentV1(VeskReader* pReader, const ImgContentV1Impl& plugin)
      : EncodedValue(pReader), m_plugin(plugin) {}

  const char* GetImgContent() const override { return m_strText.c_str(); }

  bool ToKiv(OutputStream* pOut) const override;
  // Takes the feature's "Name" if that is an image's content, and is empty otherwise.
  VESK_RESULT_CODE FromFeature(FeatureId id) override;

 private:
  int Decode(RecordCursor& in) override;

  const ImgContentV1Impl& m_plugin;
  std::string m_strText;
};

class ImgContentV1Impl final : public Encoding<ImgContentV1Impl, ImgContentV1> {
 public:
  static constexpr EncodingId kId{"ImgContent", 0x03010000};

  void ReadText(BitCursor& in, std::string& strText) const { m_decoder.Read(in, strText); }

 private:
  int Measure(RecordCursor& in) const override;
  int Load(CommonDataReader& in) override;

  NameToolkit::Decoder m_decoder;
};
