#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/attr/attr_impl_base.h"
#include "quilo/service/service_manager_proxy.h"

namespace {

// Two encodings of one name and version would count once. A missing revision would have its files
// read by the next.
TEST(StaticPlugins, RegistersEveryEncodingUnderAnIdentityOfItsOwn) {
  const VeskEnvPtr pEnv(quilo::ServiceManagerProxy::CreateVeskEvnWithStaticPlugin());
  std::vector<RegisterAttrImpl> vRecords;
  EXPECT_EQ(pEnv->GetAttrMgr().ListEncoding(vRecords), 121u);

  for (const RegisterAttrImpl& record : vRecords) {
    const std::unique_ptr<AttrImplBase> pPlugin(record.m_pfnCreate());
    EXPECT_EQ(record.GetName(), pPlugin->EncodingName());
    EXPECT_EQ(record.m_nVersion, pPlugin->EncodingVersion()) << record.GetName();
  }
}

}  // namespace
