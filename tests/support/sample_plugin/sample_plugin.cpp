// A plugin library that offers "FixedWidth" in the versions 0x03000800 and 0x03001000.
#include "common/attr/encoding_info.h"
#include "support/sample_plugin/fixed_width_codec.h"

namespace {

// The width is a template argument because the lambdas must capture nothing to become plain
// function pointers.
template <int nBits>
void Describe(RegisterAttrImpl& record) {
  const test::FixedWidthCodec codec(nBits);
  record.SetName(codec.EncodingName());
  record.m_nVersion = codec.EncodingVersion();
  record.m_pfnCreate = []() -> AttrImplBase* { return new test::FixedWidthCodec(nBits); };
  record.m_pfnDestroy = [](AttrImplBase* pCodec) { delete pCodec; };
}

}  // namespace

// With null it just returns the number of records; otherwise the caller must provide room for two.
extern "C" [[gnu::visibility("default")]] int ListEncoding(RegisterAttrImpl* pRecords) {
  if (pRecords != nullptr) {
    Describe<8>(pRecords[0]);
    Describe<16>(pRecords[1]);
  }
  return 2;
}
