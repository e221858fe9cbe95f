/*
 * Takes the shared manager through start-up, failure, clearing and reloading on the fixture's
 * small map, and checks through NameOf whether readers are lent. A reload runs between BeginUpdate
 * and EndUpdate on the proxy. The last test uses a proxy of its own instead of the shared one.
 */
#include "common/admin/lang_tag.h"
#include "service_fixture.h"

namespace {

using namespace quilo;

using ServiceManagerTest = ServiceFixture;

TEST_F(ServiceManagerTest, StartsOnceAndAgainAfterClear) {
  EXPECT_EQ(NameOf(kBase), "");
  ASSERT_EQ(Start(), kStartUpOk);
  // A second start answers success without looking at its folders: these do not exist, and the
  // lookup below still reads the first map.
  EXPECT_EQ(Manager().Initialize("elsewhere", "elsewhere"), kStartUpOk);
  EXPECT_EQ(NameOf(kBase), "base");
  EXPECT_TRUE(RegionManager::GetInstance()->IsMandatoryInstalled());

  Manager().Clear();
  EXPECT_EQ(NameOf(kBase), "");
  ASSERT_EQ(Start(), kStartUpOk);
  EXPECT_EQ(NameOf(kRegional), "regional");
}

TEST_F(ServiceManagerTest, LendsNothingAfterAFailedStartUpAndCanBeTriedAgain) {
  // In turn: no group, a group without a value, a group file that is missing, and malformed XML.
  // Each failure must leave the manager unstarted, or the next Start would report success without
  // trying.
  for (const char* szDescription : {"", "<Group/>", "<Group value='missing.grp'/>", "<Broken"}) {
    Describe(szDescription);
    EXPECT_EQ(Start(), kDataNotOpened) << szDescription;
    EXPECT_EQ(NameOf(kBase), "");
  }
  WriteMap("");
  EXPECT_EQ(Start(), kStartUpOk);
}

TEST_F(ServiceManagerTest, ReloadsAGroupInASubfolder) {
  WriteMap("maps/");
  ASSERT_EQ(Start(), kStartUpOk);
  Proxy().BeginUpdate(0);
  // With the data set gone, Reload has to find the group again by its path, subfolder included.
  Proxy().DestroyDataSet();
  EXPECT_TRUE(Proxy().Reload());
  Proxy().EndUpdate();
  EXPECT_EQ(NameOf(kBase), "base");
}

TEST_F(ServiceManagerTest, KeepsFeatureTypeNamesAndMissingTextsOverAReload) {
  Describe(R"(<Group value="map.grp"/> <GeoCoding/>
    <DataInfo><Vendor value="V"/><data_version value="1"/><CopyRight value="C"/></DataInfo>
    <AC><FeatTypeMapping RF="Road"/></AC> <RGC><FeatTypeMapping RF="Edge" CC="City"/></RGC>)");
  ASSERT_EQ(Start(), kStartUpOk);
  VeskConfigHandle element;
  std::string strDataDir;
  EXPECT_TRUE(Manager().GetConfigHandle("GeoCoding", element, strDataDir));
  EXPECT_STREQ(element.GetName(), "GeoCoding");
  EXPECT_EQ(strDataDir, m_data.Path() + "/");

  Describe(R"(<Group value="map.grp"/> <DataInfo><data_version value="2"/><CopyRight/></DataInfo>
    <AC><FeatTypeMapping RF="Other" ZC="Zip"/></AC>)");
  Proxy().BeginUpdate(0);
  EXPECT_TRUE(Proxy().Reload());
  Proxy().EndUpdate();

  // A type name once loaded stays, so RF remains "Road" and not "Other", while ZC is new and gets
  // added. "Edge" survives although RGC is no longer described.
  EXPECT_STREQ(Manager().GetFeatTypeName(kServiceAC, kKindRoad), "Road");
  EXPECT_STREQ(Manager().GetFeatTypeName(kServiceAC, kKindZipCenter), "Zip");
  EXPECT_STREQ(Manager().GetFeatTypeName(kServiceRgc, kKindRoad), "Edge");
  EXPECT_EQ(Manager().GetFeatTypeName(kServiceRgc, kKindCityCenter), nullptr);
  // A missing element keeps its old text, as "V" shows, but an element that is present replaces it
  // even when empty: "C" becomes "".
  EXPECT_STREQ(Manager().GetSepcificDataInfo(kDataInfoVendorCode), "V");
  EXPECT_STREQ(Manager().GetSepcificDataInfo(kDataInfoCopyRight), "");
  EXPECT_STREQ(Manager().GetSepcificDataInfo(kDataInfoDataVersion), "2");
  EXPECT_EQ(Manager().GetSepcificDataInfo(static_cast<EDataInfo>(4)), nullptr);
}

TEST_F(ServiceManagerTest, KnowsTheDefaultLanguageOfACountry) {
  ASSERT_EQ(Start(), kStartUpOk);
  LangTag tag;
  EXPECT_TRUE(ServiceManagerProxy::GetDefaultLangTagByCountry("ITA", tag));
  EXPECT_FALSE(ServiceManagerProxy::GetDefaultLangTagByCountry("usa", tag));
  // Read after both calls, so this holds for the tag once a failed lookup has followed a
  // successful one.
  EXPECT_STREQ(tag.GetTag(), "FRE");
}

TEST_F(ServiceManagerTest, OpensTheDataWithAnEnvironmentFromOutside) {
  // Declared before the proxy, which is handed raw pointers, so both environments are destroyed
  // after it.
  const VeskEnvPtr pEmpty(VeskEnv::CreateInstance());
  const VeskEnvPtr pFull(ServiceManagerProxy::CreateVeskEvnWithStaticPlugin());
  ServiceManagerProxy proxy;
  proxy.UpdateVeskEnv(pEmpty.get());
  EXPECT_EQ(proxy.Initialize(m_data.Path(), m_data.Path()), kDataNotOpened);
  // The same proxy must recover from the failed attempt once it has an environment with the
  // plugins.
  proxy.UpdateVeskEnv(pFull.get());
  EXPECT_EQ(proxy.Initialize(m_data.Path(), m_data.Path()), kStartUpOk);
}

}  // namespace
