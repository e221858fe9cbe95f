// One open map file: its header and its feature sets, which it owns. It keeps no stream; readers
// bring their own. A file is opened by one thread and only read afterwards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/base/result_code.h"
#include "common/hash/md5.h"
#include "common/stream/open_mode.h"
#include "engine/file/feat_set_item.h"
#include "engine/file/vesk_file_kind.h"

class IoLayer;
class VeskEnv;
struct Note;

struct VeskFileHeader {
  static constexpr uint32_t kMagic = 0x56534BFE;
  static constexpr uint32_t kCurrentFormat = 0x01000000;

  uint32_t m_nMagic = 0;
  uint32_t m_nFormatVersion = 0;
  uint32_t m_nSecondVersion = 0;
  uint32_t m_nThirdVersion = 0;
  FilePosition m_nNotesOffset = 0;  // 0 in a file without notes
  FilePosition m_nFeatSetsOffset = 0;
  FilePosition m_nDigestOffset = 0;  // the digest covers all that is before it, and ends the file
};
static_assert(sizeof(VeskFileHeader) == 28);

// An entry of the feature-set table.
struct FeatSetInfo {
  char m_szType[FeatType::kStoredBytes] = {};
  uint8_t m_nGeometryType = 0;
  FilePosition m_nHeaderOffset = 0;
};
static_assert(sizeof(FeatSetInfo) == 20);

class VeskFile {
 public:
  static constexpr int kMaxListedFeatSets = 36;

  VeskFile(uint16_t nFileId, VeskFileKind eKind, std::string strTag);

  // Checks a file's magic number, its length and, on request, its digest, and gives its header.
  static VESK_RESULT_CODE Verify(const std::string& strPath, bool bCheckDigest,
                                 VeskFileHeader& header);

  // Reads the header and builds the feature sets. After a failure the file has none.
  VESK_RESULT_CODE OpenFile(VeskLastError* pError, VeskEnv* pEnv, IoLayer& io,
                            const std::string& strPath, VESK_OPEN_MODE eMode);
  VESK_RESULT_CODE Initialize(VeskLastError* pError, InputStream* pIn, VeskEnv* pEnv);
  VESK_RESULT_CODE CreateFeatSet(VeskLastError* pError, InputStream* pIn, VeskEnv* pEnv,
                                 const FeatSetInfo& info, std::unique_ptr<FeatSetBase>& pSet) const;
  void ReleaseFeatSet() { m_vItems.clear(); }

  // The arrays have room for kMaxNotes and kMaxListedFeatSets. The count is 0 after a failure.
  VESK_RESULT_CODE GetNotes(InputStream* pIn, Note* pNotes, int& nCount) const;
  VESK_RESULT_CODE GetFeatureSets(InputStream* pIn, FeatSetInfo* pInfos, int& nCount) const;
  // The digest as the file stores it.
  bool GetChecksum(InputStream* pIn, Md5Result& digest) const;

  // The number of a set's attributes that have an index.
  static int CacheAttrIndex(const FeatSetBase& set);
  // Gives each of a set's attribute indexes the cache size that it asks for, or `nMinimum`.
  static void InitAttrIndexCache(FeatSetBase& set, uint32_t nMinimum);

  uint16_t GetFileId() const { return m_nFileId; }
  VeskFileKind GetKind() const { return m_eKind; }
  const std::string& GetTag() const { return m_strTag; }
  // Empty unless the file is open.
  const std::string& GetPath() const { return m_strPath; }
  // As it was when the feature sets were read.
  uint32_t GetSize() const { return m_nSize; }
  std::vector<FeatSetItem>& GetItems() { return m_vItems; }

 private:
  uint16_t m_nFileId;
  VeskFileKind m_eKind;
  std::string m_strTag;
  std::string m_strPath;
  uint32_t m_nSize = 0;
  VeskFileHeader m_header;
  std::vector<FeatSetItem> m_vItems;
};
