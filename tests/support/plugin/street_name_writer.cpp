/*
 * Builds the common data, records and index keys of street names. The constructor does all the
 * work: it normalises each distinct name once, collects the normal forms by area and over all
 * areas, and codes the names as given through TokenNameWriter. The tries and the numbers come from
 * the same sets, so a key and its trie entry rest on the same names. Record and Keys then just
 * look up what was prepared.
 */
#include "support/plugin/street_name_writer.h"

#include "common/kiv/kiv_symbol.h"
#include "plugin/geocode_attr/street_name_lz_trie_v3_impl.h"
#include "support/plugin/encoding_check.h"
#include "support/utility/enum_trie_writer.h"
#include "support/utility/word_trie_writer.h"
#include "utility/text/geocode_string_utils.h"

namespace test {
namespace {

// The number of a name takes the low 12 bits of an area key, and the area takes the bits above.
constexpr uint32_t kEntryBits = 12;
constexpr uint32_t kListKeyFlag = 0x80000000;

Bytes Sized(const Bytes& section) { return BitWriter().U32(section.size()).Append(section).Data(); }

}  // namespace

// The offsets and the pool have no size of their own here. The offsets follow from the word count
// at four bytes a word, and the pool comes last.
Bytes StreetCompressionBlock(const TokenNameWriter& tokens) {
  BitWriter out;
  out.U16(tokens.WordCount()).U32(tokens.CharacterTable().size()).U32(tokens.WordTable().size());
  out.Append(tokens.WordOffsets()).Append(tokens.CharacterTable()).Append(tokens.WordTable());
  return out.Append(tokens.WordPool()).Data();
}

Bytes StreetTriesBlock(const std::set<std::string>& globalNames, const NamesByArea& areaNames) {
  Bytes block = Sized(EnumTrieImage(globalNames));
  AppendBytes(block, Sized(MultiTrieBlock(areaNames)));
  return block;
}

Bytes StreetListBlock(const std::set<std::string>& names) { return Sized(WriteListTrie(names)); }

StreetNameWriter::StreetNameWriter(const std::vector<Street>& vStreets) {
  std::vector<std::string> vNames;
  NamesByArea areaNames;
  std::set<std::string> allNames;
  for (const Street& street : vStreets) {
    // A name found in several areas is normalised and recorded once, but it still enters the set
    // of each area below.
    const auto [it, bNew] = m_names.try_emplace(street.m_strName);
    std::string& strNormal = it->second.m_strNormal;
    if (bNew) {
      GeocodeStringUtils::NormalizeStreetName(street.m_strName, strNormal);
      // A name that is only a direction stays as it is, but a query for it is in upper case.
      strNormal = GeocodeStringUtils::StringToUpper(strNormal);
      allNames.insert(strNormal);
    }
    areaNames[street.m_nArea].insert(strNormal);
    // Repeats are kept, since the token writer takes its weights from them.
    vNames.push_back(street.m_strName);
  }

  const TokenNameWriter tokens(vNames);
  for (auto& [strName, name] : m_names) tokens.Write(name.m_record, strName);
  for (const auto& [nArea, names] : areaNames) m_areaNumbers[nArea] = Number(names);
  m_listNumbers = Number(allNames);

  m_commonData = StreetCompressionBlock(tokens);
  AppendBytes(m_commonData, StreetTriesBlock({}, areaNames));
  AppendBytes(m_commonData, StreetListBlock(allNames));
}

StreetNameWriter::Numbers StreetNameWriter::Number(const std::set<std::string>& names) {
  Numbers numbers;
  // Numbers start at 1 in the sorted order of the set: "ELM ST" and "OAK ST" get 1 and 2.
  for (const std::string& strName : names) numbers.emplace(strName, numbers.size() + 1);
  return numbers;
}

AttributeSpec StreetNameWriter::Attribute() const {
  return AttributeOf<StreetNameLzTrieV3Impl>(KivSymbol::ATTRNAME_STREET_NAME, m_commonData);
}

const BitWriter& StreetNameWriter::Record(const std::string& strName) const {
  return m_names.at(strName).m_record;
}

std::vector<uint32_t> StreetNameWriter::Keys(uint32_t nArea, const std::string& strName) const {
  const std::string& strNormal = m_names.at(strName).m_strNormal;
  // Area 3 with the name number 5 gives 3 * 4096 + 5 = 12293. The list key has the top bit set
  // instead of an area. Names with the same normal form share their keys.
  return {nArea << kEntryBits | m_areaNumbers.at(nArea).at(strNormal),
          kListKeyFlag | m_listNumbers.at(strNormal)};
}

}  // namespace test
