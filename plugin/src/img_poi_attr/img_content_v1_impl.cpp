#include "plugin/img_poi_attr/img_content_v1_impl.h"

#include "common/kiv/kiv_symbol.h"
#include "plugin/base/source_value.h"
#include "plugin/base/value_text.h"

int ImgContentV1::Decode(RecordCursor& in) {
  m_plugin.ReadText(in, m_strText);
  return in.BitsRead();
}

bool ImgContentV1::ToKiv(OutputStream* pOut) const { return WriteEscapedKivText(pOut, m_strText); }

VESK_RESULT_CODE ImgContentV1::FromFeature(FeatureId id) {
  const auto* pSource = SourceValue<AttrImgContent>(Reader(), id, KivSymbol::ATTRNAME_NAME);
  m_strText = pSource ? TextOrEmpty(pSource->GetImgContent()) : "";
  return VESK_OK;
}

// An empty codec decodes every code as an empty text, but the code is stored all the same.
int ImgContentV1Impl::Measure(RecordCursor& in) const {
  m_decoder.Skip(in);
  return in.BitsRead();
}

int ImgContentV1Impl::Load(CommonDataReader& in) {
  NameToolkit::CoderParam param;
  in.LoadBlock(param);
  return m_decoder.Init(param) ? in.BytesRead() : -1;
}
