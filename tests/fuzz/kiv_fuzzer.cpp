// Kiv texts. An input is given to every record class and every encoding, and what they take is
// written out again. It also serves as a query text.
#include <array>
#include <memory>

#include "common/attr/attr_impl_base.h"
#include "fuzzer.h"
#include "utility/kiv/kiv_feature_ids.h"
#include "utility/kiv/kiv_links.h"
#include "utility/kiv/kiv_multi_name.h"
#include "utility/kiv/kiv_partial_shapes.h"
#include "utility/kiv/kiv_point_address.h"
#include "utility/kiv/kiv_shapes.h"
#include "utility/kiv/kiv_street_address.h"
#include "utility/kiv/kiv_zip_code.h"
#include "value_getters.h"

namespace {

// The bytes are not terminated, so that the sanitizer sees any look beyond them.
void ReadAndWrite(KivObject&& record, const test::Bytes& text) {
  const auto* pText = reinterpret_cast<const char*>(text.data());
  if (record.FromString(pText, static_cast<uint32_t>(text.size()))) record.ToString();
}

template <class... Records>
void TryRecords(const test::Bytes& text) {
  (ReadAndWrite(Records(), text), ...);
}

void TryEncoding(const RegisterAttrImpl& encoding, const test::Bytes& text) {
  const std::string strText(text.begin(), text.end());
  const std::unique_ptr<AttrImplBase> pPlugin(encoding.m_pfnCreate());
  std::array<uint32_t, kMaxIndexKeys> anKeys;
  pPlugin->KeysForQuery(strText.c_str(), anKeys.data());

  const std::unique_ptr<AttrValue> pValue(pPlugin->CreateAttribute(nullptr));
  if (!pValue->FromKiv(text.data(), static_cast<uint32_t>(text.size()))) return;
  fuzz::CallGetters(*pValue);
  fuzz::WriteAndMatch(*pValue, strText.c_str());
}

}  // namespace

void fuzz::Fuzz(const test::Bytes& input) {
  TryRecords<KivFeatureId, KivMultiFeatureIds, KivDoubleFeatureIds, KivUplinkRef, KivDirectedEdge,
             KivDownLinks, KivMultiName, KivPartialPolyline, KivPartialPolygon, KivPointAddress,
             KivPoint, KivLineString, KivLinearRing, KivPolygon, KivBoundingBox, KivStreetAddress,
             KivMultiStreetAddress, KivZipCode>(input);
  for (const RegisterAttrImpl& encoding : Encodings()) TryEncoding(encoding, input);
}
