/*
 * Decodes a 16-bit byte count and a block of terminated texts, one administrative area per text.
 * Measure passes over the block without parsing it, so a text that cannot be parsed is noticed in
 * Decode.
 */
#include "plugin/geocode_attr/admin_area_std_impl.h"

namespace {

// A cursor over the texts of a record.
BitCursor ReadTexts(BitCursor& in) {
  in.Align();
  const uint32_t nBytes = in.U16();
  // A block of 0 bytes counts as a failure.
  if (nBytes == 0) in.Fail();
  return {in.AlignedBytes(nBytes), nBytes};
}

}  // namespace

int AdminAreaStdImpl::Measure(RecordCursor& in) const {
  ReadTexts(in);
  return in.BitsRead();
}

int AdminAreaStd::Decode(RecordCursor& in) {
  m_areas.Clear();
  for (BitCursor texts = ReadTexts(in); texts.BitsLeft() > 0;) {
    AdminArea area;
    if (!area.FromString(texts.TerminatedText())) return in.Fail();
    m_areas.AddAdminArea(std::move(area));
  }
  return in.BitsRead();
}
