/*
 * Stores a category as an aligned byte for the main type and a terminated text for the subtype,
 * with one Parse behind both Measure and Decode.
 */
#include "plugin/img_poi_attr/category_type_impl.h"

#include "common/stream/record_writer.h"

namespace {

struct StoredCategory {
  uint8_t m_nMainType;
  std::string_view m_subType;
};

StoredCategory Parse(BitCursor& in) {
  in.Align();
  return {in.U8(), in.TerminatedText()};
}

}  // namespace

int CategoryTypeImpl::Measure(RecordCursor& in) const {
  Parse(in);
  return in.BitsRead();
}

int CategoryType::Decode(RecordCursor& in) {
  const StoredCategory stored = Parse(in);
  m_nMainType = stored.m_nMainType;
  // The parsed text is a view, so it is copied to outlive the cursor's data.
  m_strSubType = stored.m_subType;
  return in.BitsRead();
}

int CategoryType::ToVesk(OutputStream* pOut) const {
  RecordWriter out(pOut);
  out.Align();
  if (m_strSubType.empty()) return -1;
  return out.U8(m_nMainType).TerminatedText(m_strSubType).BitsWritten();
}
