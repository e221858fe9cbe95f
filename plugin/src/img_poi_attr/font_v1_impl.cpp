/*
 * Takes font size, font style and icon size from a shared table entry or from the feature's own
 * font attribute.
 */
#include "plugin/img_poi_attr/font_v1_impl.h"

#include "common/kiv/kiv_symbol.h"
#include "plugin/base/source_value.h"

int FontV1::Decode(RecordCursor& in) {
  const FontV1Impl::FontInfo font = m_plugin.ReadEntry(in);
  m_nFontSize = font.m_nFontSize;
  m_nFontStyle = font.m_nFontStyle;
  m_nIconSize = font.m_nIconSize;
  return in.BitsRead();
}

VESK_RESULT_CODE FontV1::FromFeature(FeatureId id) {
  const auto* pSource = SourceValue<AttrFont>(Reader(), id, KivSymbol::ATTRNAME_FONT);
  if (!pSource) return VESK_NO_ATTRIBUTE;
  m_nFontSize = pSource->GetFontSize();
  m_nFontStyle = pSource->GetFontStyle();
  m_nIconSize = pSource->GetIconSize();
  // An unset font size is accepted, unlike the other two. The fields are already overwritten when
  // the error is returned.
  return m_nFontStyle == kUnset || m_nIconSize == kUnset ? VESK_INTERNAL_ERROR : VESK_OK;
}

int FontV1Impl::Load(CommonDataReader& in) {
  m_entries.LoadUnlessEmpty(in, in.U32());
  return in.BytesRead();
}
