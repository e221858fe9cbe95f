/*
 * Decodes a category from shared tables: an index for the main type, then two codes that form the
 * subtype's text. Measure skips the index without looking it up but still has to read the codes to
 * find their length.
 */
#include "plugin/img_poi_attr/category_type_v1_impl.h"

namespace {

std::string PartText(int32_t nPart) {
  if (nPart >= 0) return std::to_string(nPart);
  // A negative part stands for a character: 12 and -65 together give "12.A". Negating as unsigned
  // keeps the smallest int32_t from overflowing.
  return std::string(1, static_cast<char>(0 - static_cast<uint32_t>(nPart)));
}

}  // namespace

std::string CategoryTypeV1Impl::LabelSubType::ToString() const {
  if (m_nMajor == 0) return {};
  return m_nMinor == 0 ? PartText(m_nMajor) : PartText(m_nMajor) + '.' + PartText(m_nMinor);
}

int CategoryTypeV1::Decode(RecordCursor& in) {
  m_nMainType = m_plugin.ReadMainTypeFrom(in);
  m_strSubType = m_plugin.ReadSubTypeFrom(in).ToString();
  return in.BitsRead();
}

uint8_t CategoryTypeV1Impl::ReadMainTypeFrom(BitCursor& in) const {
  uint8_t nMainType = 0;
  m_mainTypes.Read(in, nMainType);
  return nMainType;
}

CategoryTypeV1Impl::LabelSubType CategoryTypeV1Impl::ReadSubTypeFrom(BitCursor& in) const {
  const LabelSubType subType = {m_subTypes->Read(in), m_subTypes->Read(in)};
  // A zero major part means no subtype, which a stored category must have.
  if (subType.m_nMajor == 0) in.Fail();
  return subType;
}

int CategoryTypeV1Impl::Measure(RecordCursor& in) const {
  in.Skip(m_mainTypes.GetIndexBits());
  ReadSubTypeFrom(in);
  return in.BitsRead();
}

VESK_RESULT_CODE CategoryTypeV1Impl::Initialize() {
  m_subTypes.Reset();
  return VESK_OK;
}

int CategoryTypeV1Impl::Load(CommonDataReader& in) {
  // Cleared first because an empty subtype table skips the load below, and old entries would
  // otherwise remain.
  m_mainTypes = {};
  m_subTypes.LoadUnlessEmpty(in, in.U32());
  if (m_subTypes->IsBound()) m_mainTypes.Load(in);
  return in.BytesRead();
}
