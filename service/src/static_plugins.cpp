// Every encoding that the library carries. A new one needs its header and its name added here.
#include "plugin/common_attr/single_name_std_impl.h"
#include "plugin/common_attr/single_name_v3_impl.h"
#include "quilo/service/service_manager_proxy.h"

namespace quilo {
namespace {

template <class Plugin>
void RegisterPlugin(AttrMgr& registry) {
  RegisterAttrImpl record;
  record.SetName(Plugin::kId.m_szName);
  record.m_nVersion = Plugin::kId.m_nVersion;
  record.m_pfnCreate = &Plugin::_instance;
  record.m_pfnDestroy = &Plugin::_destroy;
  registry.Register(&record);
}

template <class... Plugins>
void RegisterPlugins(AttrMgr& registry) {
  (RegisterPlugin<Plugins>(registry), ...);
}

}  // namespace

VeskEnv* ServiceManagerProxy::CreateVeskEvnWithStaticPlugin() {
  VeskEnvPtr pEnv(VeskEnv::CreateInstance());
  RegisterPlugins<SingleNameStdImpl, SingleNameV3Impl>(pEnv->GetAttrMgr());
  return pEnv.release();
}

}  // namespace quilo
