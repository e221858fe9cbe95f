/*
 * Loads a group file into its two lists, or writes them out. The layout is a header, the member
 * records, the attribute names and an MD5 digest of all that precedes it. Reading checks the magic
 * and the digest before it parses either list.
 */
#include "engine/file/group_mgr.h"

#include "common/stream/file_input_stream.h"
#include "common/stream/vesk_memory_file.h"
#include "engine/file/stored_data.h"

namespace {

constexpr uint32_t kGroupMagic = 0x00475250;  // "PRG"

struct GroupHeader {
  uint32_t m_nMagic = kGroupMagic;
  FilePosition m_nRecordsOffset = 0;
  FilePosition m_nAttributesOffset = 0;
  FilePosition m_nDigestOffset = 0;
};
static_assert(sizeof(GroupHeader) == 16);

}  // namespace

VESK_RESULT_CODE GroupMgr::OpenFile(const std::string& strPath) {
  *this = {};
  FileInputStream in;
  if (Failed(in.Open(strPath))) return VESK_CANNOT_OPEN_FILE;
  GroupHeader header;
  if (!ReadStored(in, 0, header)) return VESK_INTERNAL_ERROR;
  if (header.m_nMagic != kGroupMagic) return VESK_BAD_CONTENT;
  const VESK_RESULT_CODE nResult = VerifyDigest(in, header.m_nDigestOffset);
  if (Failed(nResult)) return nResult;

  // A group without members has no list of them, not even a count.
  const bool bHasRecords = header.m_nRecordsOffset != header.m_nAttributesOffset;
  // The attribute list is read even when there are no members, and the manager counts as open only
  // if both steps succeed.
  m_bOpen = (!bHasRecords || m_records.FromFile(&in, header.m_nRecordsOffset)) &&
            m_attributes.FromFile(&in, header.m_nAttributesOffset);
  if (m_bOpen) return VESK_OK;
  *this = {};
  return VESK_BAD_GROUP_FILE;
}

bool GroupMgr::WriteToFile(const std::string& strPath) const {
  VeskMemoryFile file;
  GroupHeader header;
  // Reserves 16 bytes for the header, whose offsets are not known yet; without members both list
  // offsets become 16.
  if (!file.WriteBytes(&header, sizeof header)) return false;
  header.m_nRecordsOffset = file.GetCursorPos();
  if (m_records.WriteToFile(file) == 0 && !m_records.GetRecords().empty()) return false;
  header.m_nAttributesOffset = file.GetCursorPos();
  if (m_attributes.WriteToFile(file) == 0) return false;
  header.m_nDigestOffset = file.GetCursorPos();

  Md5Result digest;
  // The final header has to be in place before the digest is computed, which covers it too.
  return file.WriteData(0, &header, sizeof header) &&
         MD5Encoder::Calculate(file.GetData(), header.m_nDigestOffset, digest) &&
         file.WriteBytes(digest.data(), sizeof digest) && file.WriteToFile(strPath);
}
