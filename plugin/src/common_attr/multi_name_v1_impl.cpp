#include "plugin/common_attr/multi_name_v1_impl.h"

#include <algorithm>
#include <utility>

#include "common/kiv/kiv_symbol.h"
#include "plugin/base/source_value.h"

namespace {

struct NameList {
  std::vector<SingleName> m_vNames;
  NameSectionEnds m_ends;
};

NameList WithoutExitNumbers(const AttrMultiName& source) {
  std::vector<SingleName> vNames;
  const auto append = [&](auto getSection) {
    const SingleName* pNames = nullptr;
    const int nCount = (source.*getSection)(&pNames);
    vNames.insert(vNames.end(), pNames, pNames + nCount);
    return static_cast<uint32_t>(vNames.size());
  };
  const NameSectionEnds ends = {append(&AttrMultiName::GetON), append(&AttrMultiName::GetAN),
                                append(&AttrMultiName::GetRN)};
  return {std::move(vNames), ends};
}

bool IsSameName(const SingleName& a, const SingleName& b) {
  return a.m_strName == b.m_strName && a.m_strLangTag == b.m_strLangTag;
}

}  // namespace

int MultiNameV1::Decode(RecordCursor& in) {
  m_ends = m_plugin.ReadSectionEnds(in);
  if (m_ends.m_nRN > kMaxNames) {
    in.Fail();
    m_ends = {};
  }
  m_vNames.resize(m_ends.m_nRN);
  for (SingleName& name : m_vNames) m_plugin.GetName(in, name);
  return m_vNames.empty() ? -1 : in.BitsRead();
}

VESK_RESULT_CODE MultiNameV1::FromFeature(FeatureId id) {
  const auto* pSource = SourceValue<AttrMultiName>(Reader(), id, KivSymbol::ATTRNAME_NAME);
  NameList list = pSource ? WithoutExitNumbers(*pSource) : NameList();
  m_vNames = std::move(list.m_vNames);
  m_ends = list.m_ends;
  return m_vNames.empty() ? VESK_NO_ATTRIBUTE : VESK_OK;
}

bool MultiNameV1::EqualTo(VeskReader* pReader, FeatureId id) const {
  // Copied first, as the reader may decode the other feature into this very value.
  const NameList own = {m_vNames, m_ends};
  const auto* pOther = SourceValue<AttrMultiName>(pReader, id, KivSymbol::ATTRNAME_NAME);
  if (!pOther) return false;
  const NameList other = WithoutExitNumbers(*pOther);
  return own.m_ends == other.m_ends &&
         std::equal(own.m_vNames.begin(), own.m_vNames.end(), other.m_vNames.begin(), IsSameName);
}

NameSectionEnds MultiNameV1Impl::ReadSectionEnds(BitCursor& in) const {
  NameSectionEnds ends;
  ends.m_nON = GetNameNumber(in);
  ends.m_nAN = ends.m_nON + GetNameNumber(in);
  ends.m_nRN = ends.m_nAN + GetNameNumber(in);
  return in.Ok() ? ends : NameSectionEnds();
}

int MultiNameV1Impl::Measure(RecordCursor& in) const {
  // Without tables the values have no size, so that those behind them cannot be found either.
  if (!m_sectionSizes->IsBound()) return in.Fail();
  // The stored names are as many as the last end says in 8 bits. Only a value needs ends that do
  // not wrap, for its sections run between them.
  const auto nNames = static_cast<uint8_t>(ReadSectionEnds(in).m_nRN);
  for (uint32_t nLeft = nNames; nLeft > 0; --nLeft) SkipName(in);
  return in.BitsRead();
}

int MultiNameV1Impl::Load(CommonDataReader& in) {
  m_sectionSizes.Reset();
  m_texts.Reset();
  m_tags.Reset();
  const uint16_t nWords = in.U16();
  if (nWords == 0) return in.BytesRead();

  const uint32_t nSectionSizeBytes = in.U32();
  Directory directory = ReadDirectory(in, nWords);
  m_sectionSizes.Load(in, nSectionSizeBytes);
  LoadTables(in, std::move(directory));
  return in.BytesRead();
}
