/*
 * Reads a road name that is either held in the record as text or taken from a street feature the
 * record refers to. ReadHead reads the flag and then the length or the reference, and both Decode
 * and Measure begin with it, so they agree on the layout.
 */
#include "plugin/img_road_attr/img_rd_name_v1_impl.h"

#include "common/attr/basic/attr_single_name.h"
#include "common/kiv/kiv_symbol.h"
#include "plugin/base/source_value.h"
#include "plugin/base/value_text.h"

namespace {

const char* StreetName(VeskReader* pReader, FeatureId street) {
  const auto* pName = SourceValue<AttrSingleName>(pReader, street, KivSymbol::ATTRNAME_STREET_NAME);
  return pName ? TextOrEmpty(pName->GetName()) : "";
}

}  // namespace

int AttrImgRdNameV1::Decode(RecordCursor& in) {
  const ImgRdNameV1Impl::Head head = m_plugin.ReadHead(in);
  // Checked before the head is used, so a failed read neither sizes the text nor starts a street
  // lookup.
  if (!in.Ok()) return -1;
  std::string& strName = m_officialName.m_strName;
  if (head.m_bInline) {
    strName.resize(head.m_nTextBytes);
    in.CopyBits(strName.data(), uint64_t{head.m_nTextBytes} * kBitsPerByte);
  } else {
    strName = StreetName(Reader(), head.m_street);
  }
  return in.BitsRead();
}

bool AttrImgRdNameV1::ToKiv(OutputStream* pOut) const {
  return WriteNonEmptyKivText(pOut, m_officialName.ToString());
}

ImgRdNameV1Impl::Head ImgRdNameV1Impl::ReadHead(RecordCursor& in) const {
  Head head;
  head.m_bInline = in.Flag();
  if (head.m_bInline) {
    head.m_nTextBytes = in.U8();
  } else {
    head.m_street = m_streets->Read(in, in.Feature());
  }
  return head;
}

int ImgRdNameV1Impl::Measure(RecordCursor& in) const {
  // ReadHead leaves m_nTextBytes at its initial value for a street reference, which has no text to
  // skip.
  in.Skip(uint64_t{ReadHead(in).m_nTextBytes} * kBitsPerByte);
  return in.BitsRead();
}

int ImgRdNameV1Impl::Load(CommonDataReader& in) {
  m_streets.LoadUnlessEmpty(in, in.U32());
  return in.BytesRead();
}
