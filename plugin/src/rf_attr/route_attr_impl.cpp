#include "plugin/rf_attr/route_attr_impl.h"

#include <utility>

#include "plugin/rf_attr/restriction_block.h"

namespace {

constexpr size_t kUpLinkBytes = 1 + FeatureId::kStoredBytes;

int Parse(BitCursor& in, const RouteAttrImpl& plugin, PlainRouteFields& fields,
          EdgeRestrictions* pRestrictions) {
  const BYTE* pHeader = in.AlignedBytes(sizeof(MandatoryAttr));
  if (!pHeader) return -1;
  fields.m_header = LoadLittleEndian<MandatoryAttr>(pHeader);
  const auto* pWord = plugin.GetBaseEdgeCombinedAttrs(fields.m_header.m_nCombinedIndex);
  if (!pWord) return in.Fail();
  fields.m_word = *pWord;

  if (pWord->m_bHasRestrictions) ReadRestrictionBlock(in, pRestrictions);
  fields.m_gradeLevels = pWord->m_bHasGradeLevels ? GRADE_LEVEL{in.U16(), in.U16()} : GRADE_LEVEL{};
  if (pWord->m_bHasUpLink) fields.m_upLink = {in.U8(), in.Id()};
  return in.BitsRead();
}

size_t StoredBytes(const PlainRouteFields& fields) {
  return sizeof(MandatoryAttr) + (fields.m_word.m_bHasGradeLevels ? sizeof(GRADE_LEVEL) : 0) +
         (fields.m_word.m_bHasUpLink ? kUpLinkBytes : 0);
}

}  // namespace

int RouteAttrImpl::Measure(RecordCursor& in) const {
  PlainRouteFields fields;
  return Parse(in, *this, fields, nullptr);
}

bool RouteAttrImpl::AddToCommonData(VeskReader*, FeatureId, AttrValue* pValue) {
  const auto* pRoute = dynamic_cast<const RouteAttrs*>(pValue);
  if (pRoute) m_words.Add(pRoute->GetCombinedAttrs());
  return pRoute != nullptr;
}

int RouteAttrs::Decode(RecordCursor& in) {
  Clear();
  const int nBits = Parse(in, m_plugin, m_record, &m_record.m_restrictions);
  if (nBits >= 0) m_id = in.Feature();
  return nBits;
}

void RouteAttrs::Assign(FeatureId id, RouteAttrsStructTmp record) {
  m_id = id;
  m_record = std::move(record);
  m_record.m_word.m_bHasRestrictions = !m_record.m_restrictions.IsEmpty();
  m_record.m_word.m_bHasGradeLevels = !m_record.m_gradeLevels.IsZero();
  m_record.m_word.m_bHasUpLink = m_record.m_upLink.m_nStatus != 0;
}

int RouteAttrs::ToVesk(OutputStream* pOut) const {
  const int nIndex = m_plugin.GetBaseEdgeCombinedAttrsIndex(m_record.m_word);
  if (!m_id.IsValid() || nIndex < 0) return -1;
  if (m_record.m_word.m_bHasRestrictions &&
      !FitsPlainRecord(m_record.m_restrictions, StoredBytes(m_record))) {
    return -1;
  }
  RecordWriter out(pOut);
  ToBuffer(out, nIndex);
  return out.BitsWritten();
}

void RouteAttrs::ToBuffer(RecordWriter& out, uint32_t nCombinedIndex) const {
  MandatoryAttr header = m_record.m_header;
  header.m_nCombinedIndex = nCombinedIndex;
  out.AlignedBytes(&header, sizeof header);
  const BaseEdgeCombinedAttrs& word = m_record.m_word;
  if (word.m_bHasRestrictions) WriteRestrictionBlock(out, m_record.m_restrictions);
  if (word.m_bHasGradeLevels) out.AlignedBytes(&m_record.m_gradeLevels, sizeof(GRADE_LEVEL));
  if (word.m_bHasUpLink) out.U8(m_record.m_upLink.m_nStatus).Id(m_record.m_upLink.m_id);
}
