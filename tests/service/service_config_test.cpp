/*
 * Loads quilo_service.xml from a temporary folder and checks the reader counts and cache sizes
 * that come out, first without a usable file and then with one that holds malformed values.
 */
#include <gtest/gtest.h>

#include "quilo/service/service_config_manager.h"
#include "quilo/service/service_ids.h"
#include "support/common/temp_dir.h"

namespace {

using namespace quilo;

TEST(ServiceConfig, AnswersWithDefaultsWithoutAUsableFile) {
  const test::TempDir folder;
  ServiceConfigManager config;
  EXPECT_FALSE(config.Load(folder.Path()));
  // This is well-formed XML under the wrong root. Load must refuse it, and its 9 must not show up
  // in the counts below.
  folder.WriteText("quilo_service.xml", R"(<Other><ServiceAC maxRes="9"/></Other>)");
  EXPECT_FALSE(config.Load(folder.Path()));

  EXPECT_EQ(config.GetMaxTotalResCount(), 4);
  const struct {
    int nId, nReserved, nMaximum;
  } cases[] = {{1, 0, 1}, {4, 1, 2}, {8, 0, 1}, {32, 0, 0}, {64, 0, 1}, {256, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(config.GetReservedResCount(c.nId), c.nReserved) << c.nId;
    EXPECT_EQ(config.GetMaxResCount(c.nId), c.nMaximum) << c.nId;
  }
}

TEST(ServiceConfig, ReadsCountsAndCacheSizes) {
  const test::TempDir folder;
  // Text that is no number reads as 0, while an empty maxRes gives 1. The first ServiceAC element
  // wins, so the 7 of the second is ignored.
  folder.WriteText("quilo_service.xml", R"(<QuiloService>
    <MaxTotalResourceCount maxRes="many"/>
    <Cache fileCache="3" spatialIndexCache="" attrQueryCache="-1"/>
    <ServiceAC reserverdRes="2" maxRes=""/> <ServiceAC maxRes="7"/>
  </QuiloService>)");
  ServiceConfigManager config;
  ASSERT_TRUE(config.Load(folder.Path() + "/"));
  EXPECT_EQ(config.GetMaxTotalResCount(), 0);
  EXPECT_EQ(config.GetReservedResCount(kServiceAC), 2);
  EXPECT_EQ(config.GetMaxResCount(kServiceAC), 1);

  VeskConfigHandle handle;
  // A handle exists only for a service that has an element in the file.
  EXPECT_TRUE(config.GetConfigHandle(kServiceAC, handle));
  EXPECT_FALSE(config.GetConfigHandle(kServiceRgc, handle));
  ASSERT_TRUE(config.GetServiceConfigHandle(handle));
  const CacheSizes caches = ServiceConfigManager::GetCacheSizes(handle);
  // The 3 of fileCache becomes 3 × 1024 = 3072 blocks.
  EXPECT_EQ(caches.m_nFileBlocks, 3072u);
  EXPECT_EQ(caches.m_nFeatureBlocks, 2097152u);
  EXPECT_EQ(caches.m_nAttrIndexLevel2, 0u);
}

}  // namespace
