/*
 * Checks two encodings of a single address that store the same parts in a different order. The
 * fixture's small builders each return a piece of a record, and the tests append the pieces as the
 * encoding expects them. Codes for house numbers and streets come from m_doors and m_streets,
 * whose tables also go into the common data, so a record is readable only with data from the same
 * fixture. Describe() turns the result into one line for comparison.
 */
#include <gtest/gtest.h>

#include "address_map.h"
#include "plugin/pf_attr/poi_address_std_impl.h"
#include "plugin/pf_attr/poi_address_v1_impl.h"
#include "support/utility/code_writers.h"

namespace test {
namespace {

class PoiAddresses : public testing::Test {
 protected:
  static BitWriter Text(std::string_view text) { return BitWriter().U8(text.size()).Text(text); }
  static BitWriter Kind(uint32_t nKind) { return BitWriter().Bits(nKind, 2); }
  static BitWriter Written(std::string_view text) { return Kind(2).Append(Text(text)); }

  // The index counts within the set of features that the common data names.
  static BitWriter Area(uint32_t nIndex) {
    BitWriter out;
    return WriteVarUInt32(out, nIndex);
  }
  // The index 0x0FFFFFFF stands for no feature; it says that the area follows as a text.
  static BitWriter Area(std::string_view text) { return Area(0x0FFFFFFF).Append(Text(text)); }

  BitWriter Door(int32_t nNumber) const {
    BitWriter out = Kind(1);
    return m_doors.Write(out, nNumber);
  }
  // The code belongs to the pair of kPoi and the street, so a street must be listed in m_streets
  // to be written.
  BitWriter Street(FeatureId id) const {
    BitWriter out = Kind(1);
    return m_streets.Write(out, kPoi, id);
  }

  // Both sizes precede both tables, and the tables follow in the order of their sizes.
  Bytes StdData(uint16_t nAreaSet = kPlainArea.SetId()) const {
    BitWriter out;
    out.U16(nAreaSet).U32(m_doors.Table().size()).U32(m_streets.Table().size());
    return out.Append(m_doors.Table()).Append(m_streets.Table()).Data();
  }
  Bytes V1Data() const {
    BitWriter out;
    return out.U16(kPlainArea.SetId())
        .U32(m_streets.Table().size())
        .Append(m_streets.Table())
        .Data();
  }

  // Keeps a null text apart from an empty one, since the two encodings differ in what they give
  // for a missing part.
  static std::string Describe(const AttrPoiAddress* pAddress) {
    if (!pAddress) return "invalid";
    const auto show = [](const char* szText) { return std::string(szText ? szText : "null"); };
    return show(pAddress->GetHouseNumber()) + "|" + show(pAddress->GetName()) + "|" +
           pAddress->GetAdminArea().ToString();
  }

  const GroupWriter m_doors{{0, 221, -1}};
  const FeatIdWriter m_streets{{{kPoi, kElmStreet}, {kPoi, kNamelessStreet}, {kPoi, kBareStreet}}};
};

TEST_F(PoiAddresses, StdStartsWithTheHouseNumber) {
  // A street brings its own areas, so an area follows only a written or absent name. House number
  // 0 reads as empty and -1 is refused. A written area is put in capitals and needs more than one
  // part: "usa!Lima!oh" passes with an empty fourth part, "usa" does not.
  const std::pair<BitWriter, const char*> cases[] = {
      {Door(221).Append(Street(kElmStreet)), "221|Elm St|USA!ADA!OH!OLD TOWN"},
      {Door(0).Append(Street(kNamelessStreet)), "0||!!!"},
      {Written("12A").Append(Written("Oak Rd")).Append(Area("usa!Lima!oh")),
       "12A|Oak Rd|USA!LIMA!OH!"},
      {Kind(0).Append(Kind(3)).Append(Area(0u)), "||USA!ADA!OH!OLD TOWN"},
      {Door(-1).Append(Street(kElmStreet)), "invalid"},
      {Kind(3).Append(Street(kBareStreet)), "invalid"},
      {Kind(0).Append(Kind(0)).Append(Area(5)), "invalid"},
      {Kind(0).Append(Kind(0)).Append(Area("usa")), "invalid"}};
  AddressMap<PoiAddressStdImpl> map(StdData());
  for (const auto& [record, szExpected] : cases) {
    EXPECT_EQ(Describe(map.Decode(record)), szExpected);
  }
}

TEST_F(PoiAddresses, V1EndsWithTheHouseNumberAndDropsAnAreasSubCity) {
  // One flag tells whether a house number follows. Areas taken from a feature lose "OLD TOWN",
  // while a written area keeps "DOCKS". Missing parts are null here, not empty.
  const std::pair<BitWriter, const char*> cases[] = {
      {Street(kElmStreet).Flag(true).Append(Text("12A")), "12A|Elm St|USA!ADA!OH!"},
      {Street(kNamelessStreet).Flag(true).Append(Text("7")), "7|null|!!!"},
      {Written("Oak Rd").Append(Area("USA!LIMA!OH!DOCKS")).Flag(false),
       "null|Oak Rd|USA!LIMA!OH!DOCKS"},
      {Kind(0).Append(Area(0u)).Flag(false), "null|null|USA!ADA!OH!"}};
  AddressMap<PoiAddressV1Impl> map(V1Data());
  for (const auto& [record, szExpected] : cases) {
    EXPECT_EQ(Describe(map.Decode(record)), szExpected);
  }
}

TEST_F(PoiAddresses, DecodeAndCopyAtAnOddOffset) {
  const BitWriter place = Written("Oak Rd").Append(Area("USA!LIMA!OH"));
  EncodingCheck<PoiAddressStdImpl> check(StdData());
  const BitWriter record = Door(221).Append(place);
  EXPECT_EQ(Describe(&check.Decode(record)), "221|Oak Rd|USA!LIMA!OH!");
  EXPECT_EQ(check.Copy(record), record.Data());

  EncodingCheck<PoiAddressV1Impl> checkV1(V1Data());
  EXPECT_EQ(Describe(&checkV1.Decode(BitWriter(place).Flag(false))), "null|Oak Rd|USA!LIMA!OH!");
  // A reference to a street is only copied, which needs the tables but not the street itself.
  const BitWriter referring = Street(kElmStreet).Flag(false);
  EXPECT_EQ(checkV1.Copy(referring), referring.Data());
}

TEST_F(PoiAddresses, NeedNoTablesWhenEverythingIsWrittenOut) {
  // Tables of size 0 are accepted; only records that need a code from them are refused.
  EncodingCheck<PoiAddressStdImpl> check(BitWriter().U16(0).U32(0).U32(0).Data());
  const BitWriter place = Written("Oak Rd").Append(Area("USA!LIMA!OH"));
  EXPECT_EQ(Describe(&check.Decode(Written("7").Append(place))), "7|Oak Rd|USA!LIMA!OH!");
  EXPECT_TRUE(check.Rejects(Door(221).Append(place)));
  EXPECT_TRUE(check.Rejects(Written("7").Append(Street(kElmStreet))));
}

TEST_F(PoiAddresses, RefuseAnAreaOfTheOtherKindOfAdminInfo) {
  AddressMap<PoiAddressStdImpl> map(StdData(kLanguageArea.SetId()));
  // The same record decodes in StdStartsWithTheHouseNumber, so the set of areas in the common data
  // alone makes it fail.
  EXPECT_EQ(map.Decode(Door(221).Append(Street(kElmStreet))), nullptr);
}

}  // namespace
}  // namespace test
