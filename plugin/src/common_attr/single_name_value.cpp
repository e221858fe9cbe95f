/*
 * Hands out a name and its language tag, writes them as escaped KIV text and can copy the name of
 * another feature through the reader.
 */
#include "plugin/common_attr/single_name_value.h"

#include "common/kiv/kiv_symbol.h"
#include "engine/reader/vesk_reader.h"
#include "plugin/base/value_text.h"

namespace {

const AttrSingleName* StoredName(const VeskReader& reader, FeatureId id) {
  const FeatType type = reader.GetFeatType(id);
  int nKey = reader.GetAttrId(type, KivSymbol::ATTRNAME_STREET_NAME);
  // The plain name is tried only when the feature type has no street name attribute, not when this
  // one feature lacks a value for it.
  if (nKey == kNoAttribute) nKey = reader.GetAttrId(type, KivSymbol::ATTRNAME_NAME);
  return reader.GetAttribute<AttrSingleName>(id, nKey);
}

}  // namespace

const char* SingleNameValue::GetName() const { return TextOrNull(m_name.m_strName); }

const char* SingleNameValue::GetLangTag() const { return TextOrNull(m_name.m_strLangTag); }

bool SingleNameValue::ToKiv(OutputStream* pOut) const {
  return WriteEscapedKivText(pOut, m_name.ToString());
}

VESK_RESULT_CODE SingleNameValue::CopyNameOf(FeatureId id) {
  const AttrSingleName* pSource = Reader() ? StoredName(*Reader(), id) : nullptr;
  if (!pSource) {
    // The old name is dropped, so a failed copy does not leave the name of an earlier feature
    // behind.
    m_name = {};
    return VESK_NO_ATTRIBUTE;
  }
  m_name = {TextOrEmpty(pSource->GetName()), TextOrEmpty(pSource->GetLangTag())};
  return VESK_OK;
}
