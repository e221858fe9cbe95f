#include "engine/reader/vesk_env.h"

#include "common/attr/plugin_loader.h"
#include "config/attr_mgr_setting.h"
#include "config/config_file.h"

VeskEnv::VeskEnv() : m_pLoader(std::make_unique<PluginLoader>()) {}

VeskEnv::~VeskEnv() = default;

VeskEnv* VeskEnv::CreateInstance() { return new VeskEnv; }

VeskEnv* VeskEnv::CreateVeskEnvWithPluginPath(const char* szFolder) {
  if (!szFolder) return nullptr;
  VeskEnvPtr pEnv(CreateInstance());
  return pEnv->m_pLoader->Load(szFolder) != 0 && pEnv->RegisterPlugins() ? pEnv.release() : nullptr;
}

VeskEnv* VeskEnv::CreateVeskEnv(const VeskConfigHandle& config) {
  AttrMgrSetting setting;
  if (!setting.Parse(config.GetChildHandle("AttrMgr"))) return nullptr;
  VeskEnvPtr pEnv(CreateInstance());
  for (uint32_t i = 0; i < setting.GetPluginPathCount(); ++i) {
    if (pEnv->m_pLoader->Load(setting.GetPluginPath(i)) == 0) return nullptr;
  }
  return pEnv->RegisterPlugins() ? pEnv.release() : nullptr;
}

VeskEnv* VeskEnv::CreateVeskEnv(const char* szConfigPath) {
  VeskConfigFile file;
  if (!szConfigPath || !file.Load(szConfigPath)) return nullptr;
  return CreateVeskEnv(file.GetConfigHandle("VeskEnv"));
}

void VeskEnv::Release() {
  if (--m_nReferences == 0) delete this;
}

bool VeskEnv::RegisterPlugins() { return m_pLoader->RegisterEncodings(m_registry); }
