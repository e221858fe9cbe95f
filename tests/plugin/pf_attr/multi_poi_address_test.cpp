/*
 * Builds records of addresses bit by bit and checks how the plugin splits them into areas, names
 * and addresses. A record opens with one Huffman-coded word of counts; behind it come the areas,
 * then the names, then the addresses. The codes come from Counters(), whose table is also the
 * common data, so records and plugin agree only while both use it. References to streets and areas
 * are resolved through the features of AddressMap.
 */
#include <gtest/gtest.h>

#include "address_map.h"
#include "plugin/pf_attr/multi_poi_address_v1_impl.h"
#include "support/utility/code_writers.h"

namespace test {
namespace {

constexpr uint32_t kNothing = 0;
constexpr uint32_t kOneName = 1;
// The number of addresses starts at bit 24, above the counts of names.
constexpr uint32_t kOneAddress = 1 << 24;
// One official name, two alternative ones, no route number, one exit number, three addresses.
constexpr uint32_t kMany = 1 | 2 << 6 | 1 << 18 | 3 << 24;

// Two entries joined by ^^, each of five fields joined by >>. The second has an empty fourth
// field, hence its >>>>.
constexpr char kAdaAreas[] = "USA>>OH>>ADA>>OLD TOWN>>ENG^^EU>>OH>>ADA>>>>FRE";

const HuffmanWriter<uint32_t>& Counters() {
  static const HuffmanWriter<uint32_t> counters({kNothing, kOneName, kOneAddress, kMany});
  return counters;
}

// A record, field by field. Each field starts with its kind.
class Record : public BitWriter {
 public:
  explicit Record(uint32_t nCounter) { Counters().Write(*this, nCounter); }

  Record& Kind(uint32_t nKind) {
    Bits(nKind, 2);
    return *this;
  }
  // Kind() runs as an argument, so its two bits are out before the number is written. Feature()
  // and Written() nest their calls for the same reason.
  Record& Number(uint32_t nKind, uint32_t nNumber) {
    WriteVarUInt32(Kind(nKind), nNumber);
    return *this;
  }
  Record& Feature(uint32_t nKind, FeatureId id) {
    WriteVarUInt32(Number(nKind, id.SetId()), id.Index());
    return *this;
  }
  Record& Written(uint32_t nKind, std::string_view text) {
    WriteVString(Kind(nKind), text);
    return *this;
  }
};

Bytes CommonData() {
  return BitWriter().U32(Counters().Table().size()).Append(Counters().Table()).Data();
}

class MultiPoiAddresses : public testing::Test {
 protected:
  AddressMap<MultiPoiAddressV1Impl> m_map{CommonData()};
};

TEST_F(MultiPoiAddresses, SplitsNamesIntoSectionsAndReadsAddresses) {
  Record record(kMany);
  // Kind 2 gives no areas of the record's own, so they come from a street that it refers to.
  record.Kind(2).Feature(0, kElmStreet).Written(2, "Old Elm").Feature(1, kNamelessStreet);
  record.Written(2, "14B");
  // An address has its street first and its house number second. 4000000000 does not fit a signed
  // 32-bit number, so it must be read as unsigned.
  record.Feature(1, kElmStreet).Number(1, 4000000000).Written(2, "Oak Rd").Written(2, "12A");
  record.Written(2, "Pier").Kind(0);
  const MultiPoiAddress* pValue = m_map.Decode(record);
  ASSERT_NE(pValue, nullptr);

  const SingleName* pNames = nullptr;
  ASSERT_EQ(pValue->GetON(&pNames), 1);
  EXPECT_EQ(pNames[0].ToString(), "Elm St");
  ASSERT_EQ(pValue->GetAN(&pNames), 2);
  EXPECT_EQ(pNames[0].m_strName, "Old Elm");
  EXPECT_EQ(pNames[1].m_strName, "");
  // The pointer still holds the alternative names here; a count of 0 must reset it to null.
  EXPECT_EQ(pValue->GetRN(&pNames), 0);
  EXPECT_EQ(pNames, nullptr);
  ASSERT_EQ(pValue->GetEX(&pNames), 1);
  EXPECT_EQ(pNames[0].m_strName, "14B");

  const ActualAddress* pAddresses = nullptr;
  ASSERT_EQ(pValue->GetAddress(&pAddresses), 3);
  const char* const expected[] = {"4000000000|Elm St", "12A|Oak Rd", "|Pier"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(pAddresses[i].m_strHouseNumber + "|" + pAddresses[i].m_strStreetName, expected[i]);
  }
  EXPECT_EQ(pValue->GetAdminArea()->ToString(), kAdaAreas);
}

TEST_F(MultiPoiAddresses, TakesItsAreasFromAFeatureATextOrAStreet) {
  // Kind 0 refers to an area feature, 1 holds a text and 2 falls back on a street, or on nothing
  // if there is none. Kind 3 stays empty even though the record names Elm Street.
  const std::pair<Record, const char*> cases[] = {
      {Record(kNothing).Feature(0, kLanguageArea), kAdaAreas},
      {Record(kNothing).Written(1, "USA>>OH>>LIMA>>>>ENG"), "USA>>OH>>LIMA>>>>ENG"},
      {Record(kNothing).Kind(2), ""},
      {Record(kOneAddress).Kind(2).Feature(0, kElmStreet).Kind(0), kAdaAreas},
      {Record(kOneName).Kind(3).Feature(0, kElmStreet), ""}};
  for (const auto& [record, szAreas] : cases) {
    const MultiPoiAddress* pValue = m_map.Decode(record);
    ASSERT_NE(pValue, nullptr) << szAreas;
    EXPECT_EQ(pValue->GetAdminArea()->ToString(), szAreas);
  }
}

TEST_F(MultiPoiAddresses, RejectsUnknownKindsAndReferencesThatLeadNowhere) {
  // The first two swap the kinds: as a name, Elm Street decodes with kind 0 and the nameless
  // street with kind 1, but not the other way round.
  const Record records[] = {Record(kOneName).Kind(2).Feature(1, kElmStreet),
                            Record(kOneName).Kind(2).Feature(0, kNamelessStreet),
                            Record(kOneName).Kind(3).Feature(1, kBareStreet),
                            Record(kNothing).Feature(0, kPlainArea),
                            Record(kNothing).Number(1, 0xFFFFFFFF)};
  for (const Record& record : records) {
    // The loop variable must stay a reference into the array, or this subtraction would not give
    // the index of the record.
    EXPECT_EQ(m_map.Decode(record), nullptr) << &record - records;
  }
}

TEST_F(MultiPoiAddresses, MeasuresTheKindsThatOnlyDecodingRefuses) {
  // A house number of the unknown kind takes only its kind, a name of it a reference's numbers.
  const Record records[] = {Record(kOneAddress).Kind(3).Written(2, "Pier").Kind(3),
                            Record(kOneName).Kind(3).Feature(3, kElmStreet)};
  EncodingCheck<MultiPoiAddressV1Impl> check(CommonData());
  for (const Record& record : records) {
    EXPECT_EQ(m_map.Decode(record), nullptr) << &record - records;
    EXPECT_TRUE(check.RejectsAlone(record)) << &record - records;
  }
}

TEST_F(MultiPoiAddresses, RefusesADamagedTableOfCounters) {
  MultiPoiAddressV1Impl plugin;
  // The size of 4 matches the four bytes behind it, so the load fails on the contents of the
  // table.
  EXPECT_EQ(LoadCommonData(plugin, BitWriter().U32(4).U32(7).Data()), -1);
}

}  // namespace
}  // namespace test
