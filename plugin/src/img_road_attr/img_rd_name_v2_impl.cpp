/*
 * Reads up to two names, an official one and a route number, each announced by a flag. Both flags
 * stand before the first name, and Decode and Measure follow the same order. ReadName and SkipName
 * must pass over the same bits.
 */
#include "plugin/img_road_attr/img_rd_name_v2_impl.h"

namespace {

struct Presence {
  bool m_bOfficialName;
  bool m_bRouteNumber;
};

// Braces evaluate their elements from left to right, so the official name's flag is read first.
Presence ReadPresence(BitCursor& in) { return {in.Flag(), in.Flag()}; }

// Unlike an assignment, this keeps the room of the texts for the next feature.
void Clear(SingleName& name) {
  name.m_strName.clear();
  name.m_strLangTag.clear();
}

}  // namespace

int ImgRdNameV2::Decode(RecordCursor& in) {
  // Both are emptied because a name the record lacks must not keep the previous feature's text.
  Clear(m_officialName);
  Clear(m_routeNumber);
  const Presence present = ReadPresence(in);
  if (present.m_bOfficialName) m_plugin.ReadName(in, m_officialName);
  if (present.m_bRouteNumber) m_plugin.ReadName(in, m_routeNumber);
  return in.BitsRead();
}

int ImgRdNameV2Impl::Measure(RecordCursor& in) const {
  const Presence present = ReadPresence(in);
  if (present.m_bOfficialName) SkipName(in);
  if (present.m_bRouteNumber) SkipName(in);
  return in.BitsRead();
}

void ImgRdNameV2Impl::ReadName(BitCursor& in, SingleName& name) const {
  m_names.Read(in, name.m_strName);
  // A name that is announced but empty makes the read fail.
  if (name.m_strName.empty()) in.Fail();
  LangTag stored("");
  m_languages.Read(in, stored);
  name.m_strLangTag = LangTag(stored.GetTag()).GetTag();
}

void ImgRdNameV2Impl::SkipName(BitCursor& in) const {
  m_names.Skip(in);
  in.Skip(m_languages.GetIndexBits());
}

int ImgRdNameV2Impl::Load(CommonDataReader& in) {
  RoadNameCodecParam param;
  in.LoadBlock(param);
  if (!m_names.Init(param)) in.Fail();
  m_languages.Load(in);
  return in.BytesRead();
}
