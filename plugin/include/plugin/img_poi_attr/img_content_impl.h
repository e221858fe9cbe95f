// An image's content as a plain text.
#pragma once

#include "common/attr/display/attr_img_content.h"
#include "plugin/base/plain_text.h"

class ImgContent final : public PlainText<AttrImgContent, RefusedWrite::kAligns> {
 public:
  using PlainText::PlainText;

  const char* GetImgContent() const override { return m_strText.c_str(); }
};

class ImgContentImpl final : public Encoding<ImgContentImpl, ImgContent, PlainTextEncoding> {
 public:
  static constexpr EncodingId kId{"ImgContent", 0x03000000};
};
