// The inside of a dataset: its files, its readers and the settings for new ones.
//
// Readers may call OpenFileBy... and OpenStream from any thread. For the rest, see VeskDataset.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/base/last_error.h"
#include "common/stream/io_layer.h"
#include "engine/file/vesk_file_manager.h"
#include "engine/reader/cache_sizes.h"
#include "engine/reader/vesk_env.h"

class VeskDataset;
class VeskReader;

class VeskDatasetImpl {
 public:
  VeskDatasetImpl(VeskDataset* pOwner, VeskEnv* pEnv);
  ~VeskDatasetImpl();

  const std::string& GetName() const { return m_strName; }
  void SetName(const std::string& strName) { m_strName = strName; }
  const VeskLastError& GetLastErrorInfo() const { return m_lastError; }
  VeskFileManager& GetFileManager() { return m_files; }
  void SetCacheSize(const CacheSizes& sizes) { m_cacheSizes = sizes; }

  VESK_RESULT_CODE OpenGrpFile(const std::string& strPath, VESK_OPEN_MODE eMode);
  VESK_RESULT_CODE OpenFile(const std::string& strPath, VESK_OPEN_MODE eMode);

  VESK_RESULT_CODE OpenFileByFileID(uint16_t nFileId) {
    return m_files.OpenFileByFileID(&m_lastError, m_io, nFileId);
  }
  VESK_RESULT_CODE OpenFileByTag(const char* szTag) {
    return m_files.OpenFileByTag(&m_lastError, m_io, szTag);
  }
  VESK_RESULT_CODE OpenFileByFSID(uint16_t nSetId) {
    return m_files.OpenFileByFSID(&m_lastError, m_io, nSetId);
  }
  // A stream for one reader; null when the file does not open.
  std::shared_ptr<InputStream> OpenStream(uint16_t nFileId) const {
    return m_io.OpenRegisteredFile(nFileId);
  }

  VeskReader* GetVeskReader();
  void ReleaseVeskReader(VeskReader* pReader, bool bDestroy);
  void ClearCache();
  void Destroy();

  // Lists a reader as in use, and so takes it over. False when it was listed already.
  bool Register(VeskReader* pReader);
  // Hands a listed reader back to the caller. A dataset of the pool goes with its last reader.
  bool Unregister(VeskReader* pReader);

 private:
  struct ListedReader {
    bool m_bInUse;
    std::unique_ptr<VeskReader> m_pReader;
  };

  std::vector<ListedReader>::iterator Find(const VeskReader* pReader);

  VeskDataset* m_pOwner;
  std::string m_strName;
  CacheSizes m_cacheSizes;
  VESK_OPEN_MODE m_eMode = kOpenModeInitial;
  VeskLastError m_lastError;

  // Each of these needs those before it until it is destroyed.
  VeskEnvPtr m_pEnv;
  IoLayer m_io;
  VeskFileManager m_files;
  std::vector<ListedReader> m_vReaders;
};
