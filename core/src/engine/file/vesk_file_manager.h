// The open map files of a dataset, which it owns, and the numbering that all readers share: file
// ids, feature-set ids that run across the files, and attribute keys.
//
// A dataset is either a series of single files or one group. The tagged members of a group get
// their ids when the group opens, but are opened only once a reader asks for them.
//
// OpenFile, OpenGrpFile and Reset need the manager to themselves. Everything else may be called by
// any number of threads: tagged members open under a lock and are published whole, so look-ups take
// none.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/result_code.h"
#include "common/hash/md5.h"
#include "common/stream/open_mode.h"
#include "engine/file/feat_set_item.h"
#include "engine/file/global_key_table.h"
#include "engine/file/vesk_file_kind.h"

class FeatAttrList;
class IoLayer;
class VeskEnv;
class VeskFile;
class VeskLastError;
struct FileRecord;

enum TagFileStatus : int32_t {
  kTagFileUnknown = 0,
  kTagFileOpen = 1,
  kTagFileClosed = 2,
  kTagFileMissing = 3,
  kTagFileBroken = 4,
};

// A member of a group.
struct VeskTagFileInfo {
  uint16_t m_nFileId = 0;
  VESK_OPEN_MODE m_eMode{};
  VeskFileKind m_eKind{};
  std::string m_strTag;
  std::string m_strPath;
  Md5Result m_digest{};
  uint16_t m_nFirstSetId = 0;
  uint16_t m_nSetCount = 0;
  std::atomic<TagFileStatus> m_eStatus{kTagFileClosed};
};

class VeskFileManager {
 public:
  using Members = std::vector<VeskTagFileInfo*>;

  // The environment must outlive the manager.
  explicit VeskFileManager(VeskEnv* pEnv);
  ~VeskFileManager();

  // A file that opens is registered with `io`, at the position of its file id. A failure leaves the
  // manager and `io` as they were. `pError` may be null.
  VESK_RESULT_CODE OpenFile(VeskLastError* pError, IoLayer& io, const std::string& strPath,
                            VESK_OPEN_MODE eMode);
  VESK_RESULT_CODE OpenGrpFile(VeskLastError* pError, IoLayer& io, const std::string& strPath,
                               VESK_OPEN_MODE eMode);
  void Reset();

  // Open tagged members; VESK_NOTHING_OPENED when there was nothing to do. A null tag means all.
  VESK_RESULT_CODE OpenFileByTag(VeskLastError* pError, IoLayer& io, const char* szTag);
  VESK_RESULT_CODE OpenFileByFileID(VeskLastError* pError, IoLayer& io, uint16_t nFileId);
  VESK_RESULT_CODE OpenFileByFSID(VeskLastError* pError, IoLayer& io, uint16_t nSetId);

  // Files. Null for a member that is not open.
  uint16_t GetFileNumber() const { return static_cast<uint16_t>(m_files.size()); }
  const VeskFile* GetFile(uint16_t nFileId) const;
  // Changes after each file that opens. What was worked out before may lack that file's features.
  uint32_t GetRevision() const { return m_nRevision.load(std::memory_order_acquire); }
  TagFileStatus GetTagFileStatus(uint16_t nFileId) const;
  // The members with a tag; null when there are none.
  const Members* GetFileIdByTag(const char* szTag) const;
  const Members* GetFileIdByTag(std::string_view tag) const;
  // The id of the file that holds a set, whether that is open or not; -1 for an unknown set.
  int GetFileIdBySetId(uint16_t nSetId) const;

  // Feature sets. Null for an unknown set and for one that is not open.
  uint16_t GetFeatSetNumber() const { return static_cast<uint16_t>(m_sets.size()); }
  const FeatSetItem* GetFeatSetItem(uint16_t nSetId) const {
    return nSetId < m_sets.size() ? m_sets[nSetId].m_pItem.load(std::memory_order_acquire)
                                  : nullptr;
  }
  const FeatSetBase* GetFeatSet(uint16_t nSetId) const {
    const FeatSetItem* pItem = GetFeatSetItem(nSetId);
    return pItem ? pItem->m_pSet.get() : nullptr;
  }
  // What the open sets of a type cover; false when there is none.
  bool GetCoverage(const FeatType& type, BinRectangle& coverage) const;

  // Feature types and their attribute keys. The lists give their length and fill an array that has
  // room for it, unless that is null.
  int GetFeatTypeNumber() const { return m_keys.GetRowCount(); }
  int GetFeatTypeList(FeatType* pTypes) const;
  int GetAttrTableRowId(const FeatType& type) const { return m_keys.FindRowId(type); }
  int GetAttrKeyList(const FeatType& type, AttributeKey* pKeys) const;
  const AttributeKey* FindAttrKey(const FeatType& type, int nId) const;
  const AttributeKey* FindAttrKey(const FeatType& type, const char* szName) const;

  // Only members of active regions open. Set and Get give the number of active regions; the names
  // from GetActiveRegion last until the regions are set again.
  int SetActiveRegion(const char* const* pszNames, int nCount);
  int GetActiveRegion(const char** pszNames) const;
  bool IsRegionActive(std::string_view tag) const;
  void SetAllRegionActive();

 private:
  struct FileSlot {
    std::unique_ptr<VeskFile> m_pOwned;
    std::atomic<const VeskFile*> m_pPublished{nullptr};
  };
  struct SetSlot {
    std::atomic<const FeatSetItem*> m_pItem{nullptr};
    uint16_t m_nFileId = 0;
  };

  VESK_RESULT_CODE AddMember(VeskLastError* pError, IoLayer& io, const FileRecord& record,
                             const std::string& strFolder, VESK_OPEN_MODE eMode);
  VESK_RESULT_CODE OpenTaggedFile(VeskLastError* pError, IoLayer& io, VeskTagFileInfo& member);
  VESK_RESULT_CODE OpenTaggedFiles(VeskLastError* pError, IoLayer& io, const Members& members);
  VESK_RESULT_CODE OpenMember(VeskLastError* pError, IoLayer& io, VeskTagFileInfo& member);
  bool AddFile(size_t nSetCount);
  void AddKeys(const FeatAttrList& attributes);
  void AddKeys(const FeatSetItem& item);
  VESK_RESULT_CODE UpdateAttrMapping(FeatSetItem& item) const;
  void Publish(std::unique_ptr<VeskFile> pFile, uint16_t nFirstSetId);

  VeskEnv* m_pEnv;
  bool m_bGroupMode = false;
  std::deque<FileSlot> m_files;
  std::deque<SetSlot> m_sets;
  std::atomic<uint32_t> m_nRevision{0};
  GlobalKeyTable m_keys;
  std::deque<VeskTagFileInfo> m_members;  // by file id
  std::map<std::string, Members, std::less<>> m_membersByTag;

  std::mutex m_openMutex;  // held while a tagged member opens
  mutable std::mutex m_regionMutex;
  std::vector<std::string> m_vActiveRegions;
};
