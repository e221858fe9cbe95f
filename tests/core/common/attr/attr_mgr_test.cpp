/*
 * Tests AttrMgr, the registry that finds the record able to read a stored encoding. Record builds
 * what is registered; ServingVersion asks for an entry and returns the version of the record
 * found. Records are told apart by name and version, and the order of registration does not affect
 * the order of listing.
 */
#include "common/attr/attr_mgr.h"

#include <gtest/gtest.h>

namespace {

RegisterAttrImpl Record(std::string_view strName, uint32_t nVersion) {
  RegisterAttrImpl record;
  record.SetName(strName);
  record.m_nVersion = nVersion;
  return record;
}

// 0 when nothing serves the entry.
uint32_t ServingVersion(const AttrMgr& registry, std::string_view strName, uint32_t nVersion) {
  EncodingInfo entry;
  // copy adds no terminator and stops at the size of the array, so a name that fills it reaches
  // the lookup unterminated.
  strName.copy(entry.m_szName, sizeof entry.m_szName);
  entry.m_nVersion = nVersion;
  const RegisterAttrImpl* pRecord = registry.FindEncoding(entry);
  return pRecord != nullptr ? pRecord->m_nVersion : 0;
}

TEST(AttrMgr, ServesWithTheLowestRevisionThatCanRead) {
  AttrMgr registry;
  EXPECT_EQ(ServingVersion(registry, "Polyline", 0x03010000), 0u);
  const std::string strLongest(31, 'x');
  const RegisterAttrImpl records[] = {
      Record("Polyline", 0x03030001), Record("Polyline", 0x03010000),
      Record("Polyline", 0x03020003), Record("Polyline", 0x03020000),
      Record(strLongest, 0x03030002)};
  ASSERT_EQ(registry.Register(records, 5), 5u);

  // The upper 16 bits must agree, and among the records with at least the stored lower 16 bits the
  // lowest wins: 0x03020001 gets 0x03020003, while 0x03020004 finds none high enough.
  const struct {
    std::string strName;
    uint32_t nStored, nServing;
  } cases[] = {{"Polyline", 0x03010000, 0x03010000},
               {"Polyline", 0x03020000, 0x03020000},
               {"Polyline", 0x03020001, 0x03020003},
               {"Polyline", 0x03030000, 0x03030001},
               {"Polyline", 0x03020004, 0},
               {"Polyline", 0x03000001, 0},
               {"Polyline", 0x03030002, 0},
               {"Poly", 0x03010000, 0},
               {std::string("Polyline\0junk", 13), 0x03010000, 0x03010000},
               {strLongest, 0x03030000, 0x03030002},
               {strLongest + 'x', 0x03030000, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(ServingVersion(registry, c.strName, c.nStored), c.nServing)
        << c.strName << ' ' << std::hex << c.nStored;
  }
}

TEST(AttrMgr, KeepsTheFirstRecordOfANameAndVersion) {
  AttrMgr registry;
  RegisterAttrImpl records[] = {Record("b", 1), Record("a", 2), Record("b", 1), Record("a", 1)};
  // Marks the duplicate of records[0], so the listing shows which of the two was kept.
  records[2].m_pfnDestroy = [](AttrImplBase*) {};
  EXPECT_EQ(registry.Register(records, 4), 3u);
  EXPECT_FALSE(registry.Register(&records[2]));
  EXPECT_FALSE(registry.Register(nullptr));

  // Starts with seven entries to show that the list is replaced, not added to.
  std::vector<RegisterAttrImpl> vListed(7);
  ASSERT_EQ(registry.ListEncoding(vListed), 3u);
  std::string strOrder;
  for (const auto& record : vListed) {
    strOrder += record.m_szName + std::to_string(record.m_nVersion);
  }
  EXPECT_EQ(strOrder, "a1a2b1");
  EXPECT_EQ(vListed[2].m_pfnDestroy, nullptr);
}

}  // namespace
