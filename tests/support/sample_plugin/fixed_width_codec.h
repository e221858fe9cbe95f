// The least that is a codec: it measures every value as the same number of bits and decodes none.
#pragma once

#include "common/attr/attr_impl_base.h"

namespace test {

class FixedWidthCodec : public AttrImplBase {
 public:
  explicit FixedWidthCodec(int nBits) : m_nBits(nBits) {}

  const char* TypeName() const override { return "Fixed Width"; }
  const char* EncodingName() const override { return "FixedWidth"; }
  // Each width is a family of its own.
  uint32_t EncodingVersion() const override {
    return 0x03000000 | static_cast<uint32_t>(m_nBits) << 8;
  }
  VESK_RESULT_CODE Initialize() override { return VESK_OK; }
  AttrValue* CreateAttribute(VeskReader*) override { return nullptr; }
  void DestroyAttribute(AttrValue*) override {}
  int BitSize(VeskReader*, FeatureId, const BYTE*, FilePosition, uint32_t) override {
    return m_nBits;
  }
  bool AddToCommonData(VeskReader*, FeatureId, AttrValue*) override { return true; }
  int ReadCommonData(InputStream*, uint32_t) override { return 0; }
  int WriteCommonData(OutputStream*) override { return 0; }
  int KeysForAttribute(VeskReader*, FeatureId, uint32_t*) override { return 0; }
  int KeysForQuery(const char*, uint32_t*) override { return 0; }

 private:
  int m_nBits;
};

}  // namespace test
