// An open map database, and the readers that it lends and owns.
//
// The calls of this class are not locked: callers serialise them, and open files, clear caches and
// destroy only while no reader is at work. The readers that are on loan may all be used at once,
// each by one thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/base/result_code.h"
#include "common/stream/open_mode.h"

class VeskDatasetImpl;
class VeskEnv;
class VeskLastError;
class VeskReader;

class VeskDataset {
 public:
  // Holds a reference to the environment for as long as it lives.
  explicit VeskDataset(VeskEnv* pEnv);
  ~VeskDataset();

  // A new dataset is ready as it is.
  void Initialize() {}

  // Empty unless the dataset is in the pool.
  const char* GetName() const;
  const VeskLastError& GetLastErrorInfo() const;

  // The budgets, in bytes, of the readers that are made from now on.
  void SetCacheSize(uint32_t nFileBlocks, uint32_t nFeatureBlocks, uint32_t nAttrIndexLevel1,
                    uint32_t nAttrIndexLevel2, uint32_t nSubBlockFeatures);

  // A dataset opens one group, or any number of single files.
  VESK_RESULT_CODE OpenGrpFile(const std::string& strPath, VESK_OPEN_MODE eMode);
  VESK_RESULT_CODE OpenFile(const std::string& strPath, VESK_OPEN_MODE eMode);

  // Only the tagged files of active regions open; at first all are active. Both give the number of
  // active regions. GetActiveRegion fills `pszNames` unless that is null.
  int GetActiveRegion(const char** pszNames) const;
  int SetActiveRegion(const char* const* pszNames, int nCount);

  // Lends an idle reader, with its caches as they were left, or a new one. Null on failure.
  VeskReader* GetVeskReader();
  void ReleaseVeskReader(VeskReader* pReader, bool bDestroy);

  // Empties the caches and memos of all readers, none of which may be in the middle of a call.
  void ClearCache();

  // Destroys the readers, closes the files and forgets the name.
  void Destroy();

  VeskDatasetImpl& Impl() const { return *m_pImpl; }

 private:
  std::unique_ptr<VeskDatasetImpl> m_pImpl;
};
