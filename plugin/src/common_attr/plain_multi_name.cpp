#include "plugin/common_attr/plain_multi_name.h"

namespace {

struct Header {
  // Only a value needs the sections in order and within the list: the size follows from the
  // number of names alone.
  bool SectionsInOrder() const {
    return m_ends.m_nON <= m_ends.m_nAN && m_ends.m_nAN <= m_ends.m_nRN && m_ends.m_nRN <= m_nNames;
  }

  uint32_t m_nNames = 0;
  NameSectionEnds m_ends;
};

Header ReadHeader(BitCursor& in) {
  in.Align();
  const uint32_t nNames = in.U8();
  const NameSectionEnds ends = {in.U8(), in.U8(), in.U8()};
  return {nNames, ends};
}

}  // namespace

int PlainMultiNameEncoding::Measure(RecordCursor& in) const {
  for (uint32_t nTexts = 2 * ReadHeader(in).m_nNames; nTexts > 0; --nTexts) in.TerminatedText();
  return in.BitsRead();
}

int PlainMultiName::Decode(RecordCursor& in) {
  Header header = ReadHeader(in);
  if (!header.SectionsInOrder()) in.Fail();
  // That of an empty list after a failure.
  if (!in.Ok()) header = {};
  m_ends = header.m_ends;
  m_vNames.resize(header.m_nNames);
  for (SingleName& name : m_vNames) {
    name.m_strName = in.TerminatedText();
    name.m_strLangTag = in.TerminatedText();
  }
  return in.BitsRead();
}
