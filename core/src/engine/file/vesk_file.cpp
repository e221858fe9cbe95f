/*
 * Opens one map file and turns its feature-set table into loaded sets, and reads its notes, table
 * and digest for callers. OpenFile gets a stream and loads the header, from which Initialize and
 * the getters take their offsets, so the header has to be read before they run. Initialize creates
 * the sets one after another and takes them over only when all have loaded. Verify stands apart:
 * it checks a path with a stream of its own and fills the caller's header.
 */
#include "engine/file/vesk_file.h"

#include <algorithm>
#include <utility>

#include "common/stream/file_input_stream.h"
#include "common/stream/io_layer.h"
#include "common/stream/read_faults.h"
#include "engine/file/note.h"
#include "engine/file/stored_data.h"
#include "engine/index/attribute_index.h"
#include "engine/reader/vesk_env.h"
#include "io/dir_util.h"

namespace {

// The notes and the feature-set table both begin with their length.
using StoredCount = uint16_t;

// The entries follow the count directly: with the table at 100, set 3 lies at 102 plus the size of
// three entries.
uint64_t FeatSetInfoPosition(const VeskFileHeader& header, uint32_t nSet) {
  return uint64_t{header.m_nFeatSetsOffset} + sizeof(StoredCount) + nSet * sizeof(FeatSetInfo);
}

// Reads a text that is not empty and fits the field with its NUL, and moves `nPos` past it.
template <size_t N>
bool ReadNoteText(InputStream& in, uint64_t& nPos, char (&szField)[N]) {
  // Also keeps the subtraction below from wrapping when nPos is past the end.
  if (!in.HasRange(nPos, 1)) return false;
  char stored[N];
  const auto nRoom = static_cast<uint32_t>(std::min<uint64_t>(N, in.GetFileSize() - nPos));
  if (!in.ReadExact(stored, nRoom, static_cast<FilePosition>(nPos))) return false;
  const size_t nLength = strnlen(stored, nRoom);
  // A length equal to the room means that no NUL was found: a field of 16 bytes takes at most 15
  // characters, and a text cut off by the end of the file fails.
  if (nLength == 0 || nLength == nRoom) return false;
  StoreText(szField, {stored, nLength});
  nPos += nLength + 1;
  return true;
}

}  // namespace

VeskFile::VeskFile(uint16_t nFileId, VeskFileKind eKind, std::string strTag)
    : m_nFileId(nFileId), m_eKind(eKind), m_strTag(std::move(strTag)) {}

VESK_RESULT_CODE VeskFile::Verify(const std::string& strPath, bool bCheckDigest,
                                  VeskFileHeader& header) {
  if (!VkDirUtil::IsExist(strPath.c_str())) return VESK_FILE_NOT_FOUND;
  FileInputStream in;
  if (Failed(in.Open(strPath))) return VESK_CANNOT_OPEN_FILE;
  if (!ReadStored(in, 0, header)) return VESK_SIZE_MISMATCH;
  if (header.m_nMagic != VeskFileHeader::kMagic) return VESK_BAD_CONTENT;
  // The digest has to be the last thing in the file, so a truncated or extended file is refused
  // even without hashing.
  if (in.GetFileSize() != uint64_t{header.m_nDigestOffset} + sizeof(Md5Result)) {
    return VESK_SIZE_MISMATCH;
  }
  return bCheckDigest ? VerifyDigest(in, header.m_nDigestOffset) : VESK_OK;
}

VESK_RESULT_CODE VeskFile::OpenFile(VeskLastError* pError, VeskEnv* pEnv, IoLayer& io,
                                    const std::string& strPath, VESK_OPEN_MODE eMode) {
  if (strPath.empty() || !pEnv) return VESK_INTERNAL_ERROR;
  // Set again only on success, so the path stays empty after a failure further down.
  m_strPath.clear();
  std::unique_ptr<InputStream> pIn;
  VESK_RESULT_CODE nResult = io.OpenStream(pIn, strPath, eMode, false);
  if (Failed(nResult)) return nResult;
  if (!ReadStored(*pIn, 0, m_header)) return VESK_INTERNAL_ERROR;
  nResult = Initialize(pError, pIn.get(), pEnv);
  if (nResult == VESK_OK) m_strPath = strPath;
  return nResult;
}

VESK_RESULT_CODE VeskFile::Initialize(VeskLastError* pError, InputStream* pIn, VeskEnv* pEnv) {
  ReleaseFeatSet();
  if (!pIn) return VESK_INTERNAL_ERROR;
  // Has to exist before the first read, since it is asked about faults once all sets have loaded.
  const ReadFaultWatch watch;
  StoredCount nCount = 0;
  if (m_header.m_nFeatSetsOffset == 0 || !ReadStored(*pIn, m_header.m_nFeatSetsOffset, nCount) ||
      nCount == 0) {
    return VESK_BAD_CONTENT;
  }

  // Collected apart from m_vItems, so that an early return drops the sets made so far and leaves
  // no partial list.
  std::vector<FeatSetItem> vItems;
  for (uint32_t i = 0; i < nCount; ++i) {
    FeatSetInfo info;
    if (!ReadStored(*pIn, FeatSetInfoPosition(m_header, i), info)) return VESK_INTERNAL_ERROR;
    std::unique_ptr<FeatSetBase> pSet;
    const VESK_RESULT_CODE nResult = CreateFeatSet(pError, pIn, pEnv, info, pSet);
    if (nResult != VESK_OK) return nResult;
    // Until the file joins a dataset, its attributes are their own keys.
    for (int nLocal = 0; nLocal < pSet->GetAttrCount(); ++nLocal) {
      pSet->MapAttribute(nLocal, nLocal);
    }
    vItems.push_back(
        {info.m_nGeometryType, m_nFileId, std::move(pSet), FeatType(info.m_szType), m_strTag});
  }
  // An index or a table that could not be read would be empty for as long as the file is open.
  if (watch.SawFault()) return VESK_INTERNAL_ERROR;
  m_nSize = pIn->GetFileSize();
  m_vItems = std::move(vItems);
  return VESK_OK;
}

VESK_RESULT_CODE VeskFile::CreateFeatSet(VeskLastError* pError, InputStream* pIn, VeskEnv* pEnv,
                                         const FeatSetInfo& info,
                                         std::unique_ptr<FeatSetBase>& pSet) const {
  if (!pIn) return VESK_INTERNAL_ERROR;
  auto pNew = std::make_unique<FeatSetBase>(m_nFileId, pEnv ? &pEnv->GetAttrMgr() : nullptr);
  const VESK_RESULT_CODE nResult = pNew->Initialize(pError, pIn, info.m_nHeaderOffset);
  if (nResult == VESK_OK) pSet = std::move(pNew);
  return nResult;
}

// The caller's array needs room for kMaxNotes entries. On failure nCount is 0, though some entries
// may have been filled.
VESK_RESULT_CODE VeskFile::GetNotes(InputStream* pIn, Note* pNotes, int& nCount) const {
  nCount = 0;
  if (!pIn) return VESK_INTERNAL_ERROR;
  if (m_header.m_nNotesOffset == 0) return VESK_OK;
  StoredCount nStored = 0;
  if (!ReadStored(*pIn, m_header.m_nNotesOffset, nStored) || nStored > kMaxNotes) {
    return VESK_BAD_CONTENT;
  }
  uint64_t nPos = uint64_t{m_header.m_nNotesOffset} + sizeof nStored;
  for (int i = 0; i < nStored; ++i) {
    if (!ReadNoteText(*pIn, nPos, pNotes[i].m_szName) ||
        !ReadNoteText(*pIn, nPos, pNotes[i].m_szValue)) {
      return VESK_BAD_CONTENT;
    }
  }
  nCount = nStored;
  return VESK_OK;
}

// Unlike Initialize, this accepts a file without a table or with an empty one. The array needs
// room for kMaxListedFeatSets entries.
VESK_RESULT_CODE VeskFile::GetFeatureSets(InputStream* pIn, FeatSetInfo* pInfos,
                                          int& nCount) const {
  nCount = 0;
  if (!pIn) return VESK_INTERNAL_ERROR;
  if (m_header.m_nFeatSetsOffset == 0) return VESK_OK;
  StoredCount nStored = 0;
  if (!ReadStored(*pIn, m_header.m_nFeatSetsOffset, nStored) || nStored > kMaxListedFeatSets) {
    return VESK_BAD_CONTENT;
  }
  for (uint32_t i = 0; i < nStored; ++i) {
    if (!ReadStored(*pIn, FeatSetInfoPosition(m_header, i), pInfos[i])) return VESK_BAD_CONTENT;
    // A stored type may fill its field without a NUL; callers get a string of at most 14
    // characters.
    pInfos[i].m_szType[FeatType::kMaxLength] = '\0';
  }
  nCount = nStored;
  return VESK_OK;
}

bool VeskFile::GetChecksum(InputStream* pIn, Md5Result& digest) const {
  return pIn && ReadStored(*pIn, m_header.m_nDigestOffset, digest);
}

// Only counts the attributes that have an index; the set stays as it is.
int VeskFile::CacheAttrIndex(const FeatSetBase& set) {
  int nIndexed = 0;
  for (int nLocal = 0; nLocal < set.GetAttrCount(); ++nLocal) {
    if (set.GetAttrIndex(nLocal)) ++nIndexed;
  }
  return nIndexed;
}

void VeskFile::InitAttrIndexCache(FeatSetBase& set, uint32_t nMinimum) {
  for (int nLocal = 0; nLocal < set.GetAttrCount(); ++nLocal) {
    if (AttributeIndex* pIndex = set.GetAttrIndex(nLocal)) {
      // The minimum can only raise a size: with 50, a suggestion of 20 becomes 50 and one of 80
      // stays.
      pIndex->SetCacheSize(std::max(nMinimum, pIndex->GetSuggestedCacheSize()));
    }
  }
}
