#include "support/plugin/multi_name_writers.h"

#include <algorithm>

namespace test {
namespace {

constexpr size_t kSectionsBeforeExits = 3;

std::vector<std::string> TextsOf(const std::vector<SingleName>& vNames) {
  std::vector<std::string> vTexts;
  for (const SingleName& name : vNames) vTexts.push_back(name.m_strName);
  return vTexts;
}

std::vector<LangTag> TagsOf(const std::vector<SingleName>& vNames) {
  std::vector<LangTag> vTags;
  for (const SingleName& name : vNames) vTags.emplace_back(name.m_strLangTag.c_str());
  return vTags;
}

std::vector<SingleName> NamesOf(const std::vector<NameSections>& vLists) {
  std::vector<SingleName> vNames;
  for (const NameSections& sections : vLists) {
    for (const auto& vSection : sections) {
      vNames.insert(vNames.end(), vSection.begin(), vSection.end());
    }
  }
  return vNames;
}

std::vector<uint8_t> SectionSizesOf(const std::vector<NameSections>& vLists) {
  std::vector<uint8_t> vSizes;
  for (const NameSections& sections : vLists) {
    for (size_t i = 0; i < kSectionsBeforeExits; ++i) vSizes.push_back(sections[i].size());
  }
  return vSizes;
}

}  // namespace

BitWriter PlainMultiNameRecord(const NameSections& sections) {
  const std::vector<SingleName> vNames = NamesOf({sections});
  BitWriter record;
  record.Align().U8(vNames.size());
  uint32_t nEnd = 0;
  for (const uint8_t nSize : SectionSizesOf({sections})) record.U8(nEnd += nSize);
  for (const SingleName& name : vNames) {
    record.TerminatedText(name.m_strName).TerminatedText(name.m_strLangTag);
  }
  return record;
}

SingleNameV1Writer::SingleNameV1Writer(const std::vector<SingleName>& vNames)
    : m_texts(TextsOf(vNames)), m_tags(TagsOf(vNames)) {}

Bytes SingleNameV1Writer::CommonData(const Bytes& ownTable) const {
  BitWriter common;
  common.U16(m_texts.WordCount());
  if (!ownTable.empty()) common.U32(ownTable.size());
  const std::array<Bytes, 3> tables = {m_texts.CharacterTable(), m_tags.Table(),
                                       m_texts.WordTable()};
  for (const Bytes& table : tables) common.U32(table.size());
  common.Append(m_texts.WordOffsets()).Append(ownTable);
  for (const Bytes& table : tables) common.Append(table);
  return common.Append(m_texts.WordPool()).Data();
}

BitWriter SingleNameV1Writer::Record(const SingleName& name) const {
  BitWriter record;
  m_texts.Write(record, name.m_strName);
  return m_tags.Write(record, LangTag(name.m_strLangTag.c_str()));
}

MultiNameV1Writer::MultiNameV1Writer(const std::vector<NameSections>& vLists)
    : m_sectionSizes(SectionSizesOf(vLists)), m_names(NamesOf(vLists)) {}

BitWriter MultiNameV1Writer::Record(const NameSections& sections, size_t nStoredNames) const {
  BitWriter record;
  for (const uint8_t nSize : SectionSizesOf({sections})) m_sectionSizes.Write(record, nSize);
  const std::vector<SingleName> vNames = NamesOf({sections});
  for (size_t i = 0; i < std::min(nStoredNames, vNames.size()); ++i) {
    record.Append(m_names.Record(vNames[i]));
  }
  return record;
}

}  // namespace test
