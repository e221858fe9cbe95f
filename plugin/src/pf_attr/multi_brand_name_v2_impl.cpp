#include "plugin/pf_attr/multi_brand_name_v2_impl.h"

#include <cstring>
#include <set>

#include "plugin/pf_attr/brand_index.h"

namespace {

struct IndexHeader {
  BrandPrefixIndex::Tables m_tables;
  uint32_t m_nBlockSize;
};
static_assert(sizeof(IndexHeader) == 20);

}  // namespace

uint32_t MultiBrandNameV2Impl::NameCounter::Word() const {
  uint32_t nWord = 0;
  std::memcpy(&nWord, this, sizeof nWord);
  return nWord;
}

VESK_RESULT_CODE MultiBrandNameV2Impl::Initialize() {
  m_counters.Reset();
  return VESK_OK;
}

int MultiBrandNameV2Impl::Load(CommonDataReader& in) {
  const auto header = ReadHeadedBlock<IndexHeader>(in, m_vIndexBlock);
  if (!m_index.Bind(m_vIndexBlock, header.m_tables)) in.Fail();
  m_counters.Load(in, in.U32());
  LoadNameCodec(in);
  LoadLangTags(in);
  return in.BytesRead();
}

void MultiBrandNameV2Impl::LoadNameCodec(CommonDataReader& in) {
  NameToolkit::CoderParam param;
  in.LoadBlock(param);
  // An empty codec needs no tables.
  if (!m_names.Init(param) && HasNameCodes()) in.Fail();
}

void MultiBrandNameV2Impl::LoadLangTags(CommonDataReader& in) {
  const uint32_t nTags = in.U32();
  std::set<std::string> tags;
  for (uint32_t i = 0; i < nTags && in.Ok(); ++i) tags.insert(in.TerminatedText());
  m_vLangTags.assign(tags.begin(), tags.end());
  m_nLangBits = nTags > 1 ? SignificantBits(nTags) : 0;
}

int MultiBrandNameV2Impl::Parse(BitCursor& in, BrandNameGroups* pGroups) const {
  const NameCounter counter = m_counters->Read(in);
  const uint32_t nFirstTrade = counter.m_nOfficial + counter.m_nAlternate;
  const uint32_t nNames = nFirstTrade + counter.m_nTrade;
  if (pGroups) {
    pGroups->m_vNames.resize(nNames);
    pGroups->m_nFirstAlternate = counter.m_nOfficial;
    pGroups->m_nFirstTrade = nFirstTrade;
  }
  for (uint32_t i = 0; i < nNames && in.Ok(); ++i) {
    ParseName(in, pGroups ? &pGroups->m_vNames[i] : nullptr);
  }
  return in.BitsRead();
}

void MultiBrandNameV2Impl::ParseName(BitCursor& in, SingleName* pName) const {
  if (pName) {
    m_names.Read(in, pName->m_strName);
  } else if (HasNameCodes()) {
    m_names.Skip(in);
  }
  const uint32_t nTag = in.Bits(m_nLangBits);
  if (pName) pName->m_strLangTag = nTag < m_vLangTags.size() ? m_vLangTags[nTag].c_str() : "";
}

int MultiBrandNameV2Impl::KeysForAttribute(VeskReader* pReader, FeatureId id, uint32_t* pKeys) {
  if (!m_index.IsBound()) return -1;
  const FiledTexts texts = AllBrandTexts(pReader, id);
  return texts ? m_index.KeysForNames(*texts, pKeys) : -1;
}

int MultiBrandNameV2Impl::KeysForQuery(const char* szText, uint32_t* pKeys) {
  return m_index.KeysForQuery(szText, pKeys);
}

int MultiBrandNameV2::Decode(RecordCursor& in) { return m_plugin.Parse(in, &m_groups); }
