/*
 * Sets up an environment and a dataset with the given cache sizes, then opens maps by writing them
 * into the temporary folder first. Plugins go into the environment's attribute manager, and the
 * reader is fetched from the dataset at its first use.
 */
#include "support/engine/test_dataset.h"

#include <memory>

#include "common/attr/attr_impl_base.h"
#include "support/common/fuzz_seeds.h"

namespace test {

TestDataset::TestDataset(const CacheSizes& caches)
    : m_pEnv(VeskEnv::CreateInstance()), m_dataset(m_pEnv.get()) {
  m_dataset.SetCacheSize(caches.m_nFileBlocks, caches.m_nFeatureBlocks, caches.m_nAttrIndexLevel1,
                         caches.m_nAttrIndexLevel2, caches.m_nSubBlockFeatures);
}

void TestDataset::Register(AttrImplBase* (*create)()) {
  // The sample lives only for this call, to tell the name and version under which its factory is
  // registered.
  const std::unique_ptr<AttrImplBase> pSample(create());
  RegisterAttrImpl record;
  record.SetName(pSample->EncodingName());
  record.m_nVersion = pSample->EncodingVersion();
  record.m_pfnCreate = create;
  record.m_pfnDestroy = [](AttrImplBase* pPlugin) { delete pPlugin; };
  m_pEnv->GetAttrMgr().Register(&record);
}

VESK_RESULT_CODE TestDataset::Open(const Bytes& file) {
  KeepSeed("encodings", file);
  // The counter keeps names apart, as in map0.dat and map1.dat, so a later map does not overwrite
  // an earlier one.
  const std::string strName = "map" + std::to_string(m_nFiles++) + ".dat";
  return m_dataset.OpenFile(m_folder.Write(strName, file), kOpenModeFileStream);
}

VESK_RESULT_CODE TestDataset::OpenGroup(const std::vector<GroupMember>& vMembers) {
  return m_dataset.OpenGrpFile(WriteGroup(m_folder.Path(), "maps.grp", vMembers),
                               kOpenModeFileStream);
}

VeskReader& TestDataset::Reader() {
  if (!m_pReader) m_pReader = m_dataset.GetVeskReader();
  return *m_pReader;
}

}  // namespace test
