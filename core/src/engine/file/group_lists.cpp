/*
 * Reads, edits and writes the lists of members and attribute names that make up a group file. A
 * stored list is a count and fixed-size items, so two templates do the input and output, and the
 * classes add what is not stored: the lookups by name and type, which FromFile rebuilds. A vector
 * and its lookup describe the same entries, so adding or removing one has to change both.
 */
#include "engine/file/group_lists.h"

#include <cstdio>
#include <limits>
#include <utility>

#include "common/stream/vesk_memory_file.h"
#include "engine/file/attribute_key.h"
#include "engine/file/stored_data.h"

namespace {

struct AttrName {
  char m_szName[kAttrNameBytes] = {};
};

#pragma pack(push, 1)
// Packed because the offset follows 15 bytes of text directly; with natural alignment it would
// start at byte 16 and the item would take 20 bytes.
struct StoredFeatAttribute {
  char m_szType[FeatType::kStoredBytes] = {};
  FilePosition m_nNamesOffset = 0;
};
#pragma pack(pop)
static_assert(sizeof(StoredFeatAttribute) == 19);

// Each list is a count followed by that many items.
template <class Count, class Item>
bool ReadList(InputStream* pIn, FilePosition nOffset, std::vector<Item>& vItems) {
  Count nCount = 0;
  return pIn && ReadStored(*pIn, nOffset, nCount) &&
         ReadStoredArray(*pIn, uint64_t{nOffset} + sizeof nCount, nCount, vItems);
}

template <class Count, class Item>
uint32_t WriteList(VeskMemoryFile& file, const std::vector<Item>& vItems) {
  // A list that its count cannot express is refused before a byte is written: 256 attribute names
  // do not fit a uint8_t count. An empty list still writes its count, so a result of 0 can only
  // mean failure.
  if (vItems.size() > std::numeric_limits<Count>::max()) return 0;
  const auto nCount = static_cast<Count>(vItems.size());
  const auto nBytes = static_cast<uint32_t>(nCount * sizeof(Item));
  if (!file.WriteBytes(&nCount, sizeof nCount)) return 0;
  if (nCount != 0 && !file.WriteBytes(vItems.data(), nBytes)) return 0;
  return sizeof nCount + nBytes;
}

// Names are cut for lookups as well as for storage, so two names that differ only behind the cut
// are one.
std::string_view CutToField(std::string_view name) { return name.substr(0, kAttrNameBytes - 1); }

}  // namespace

bool FileRecordList::FromFile(InputStream* pIn, FilePosition nOffset) {
  *this = {};
  std::vector<FileRecord> vStored;
  if (!ReadList<uint16_t>(pIn, nOffset, vStored)) return false;
  for (const FileRecord& record : vStored) {
    // Adding through AddTail refills the set of names; one repeated name rejects the whole list.
    if (AddTail(record)) continue;
    std::printf("Existing file: %s \n", std::string(StoredText(record.m_szName)).c_str());
    *this = {};
    return false;
  }
  return true;
}

uint32_t FileRecordList::WriteToFile(VeskMemoryFile& file) const {
  return m_vRecords.empty() ? 0 : WriteList<uint16_t>(file, m_vRecords);
}

bool FileRecordList::AddTail(const FileRecord& record) {
  if (!m_names.emplace(StoredText(record.m_szName)).second) return false;
  FileRecord& added = m_vRecords.emplace_back(record);
  // Storing the texts again puts a NUL in the last byte and zeros behind the text, whatever the
  // caller's record held there.
  StoreText(added.m_szName, StoredText(record.m_szName));
  StoreText(added.m_szTag, StoredText(record.m_szTag));
  return true;
}

bool FileRecordList::UpdateMd5(size_t nIndex, const Md5Result& digest) {
  if (nIndex >= m_vRecords.size()) return false;
  m_vRecords[nIndex].m_digest = digest;
  return true;
}

bool FileRecordList::UpdateFileTag(size_t nIndex, std::string_view tag) {
  if (nIndex >= m_vRecords.size() || tag.size() >= sizeof(FileRecord::m_szTag)) return false;
  StoreText(m_vRecords[nIndex].m_szTag, tag);
  return true;
}

bool AttrNameList::FromFile(InputStream* pIn, FilePosition nOffset) {
  Clear();
  std::vector<AttrName> vStored;
  if (nOffset == 0 || !ReadList<uint8_t>(pIn, nOffset, vStored)) return false;
  // Repeated names are kept, so that the names behind them keep their indexes; a lookup then finds
  // the first.
  for (const AttrName& name : vStored) Append(StoredText(name.m_szName));
  return true;
}

uint32_t AttrNameList::WriteToFile(VeskMemoryFile& file) const {
  std::vector<AttrName> vStored(m_vNames.size());
  for (size_t i = 0; i < vStored.size(); ++i) StoreText(vStored[i].m_szName, m_vNames[i]);
  return WriteList<uint8_t>(file, vStored);
}

int AttrNameList::AddName(std::string_view name) {
  if (const int nKnown = FindName(name); nKnown >= 0) return nKnown;
  Append(CutToField(name));
  return GetNameCount() - 1;
}

int AttrNameList::FindName(std::string_view name) const {
  const auto itName = m_indexes.find(CutToField(name));
  return itName == m_indexes.end() ? -1 : itName->second;
}

void AttrNameList::RemoveName(std::string_view name) {
  const int nRemoved = FindName(name);
  if (nRemoved < 0) return;
  m_vNames.erase(m_vNames.begin() + nRemoved);
  m_indexes.clear();
  // Removing the second of three names turns index 2 into 1, so the map is built anew.
  for (int i = 0; i < GetNameCount(); ++i) m_indexes.emplace(m_vNames[i], i);
}

void AttrNameList::Clear() {
  m_vNames.clear();
  m_indexes.clear();
}

const char* AttrNameList::GetName(int nIndex) const {
  return nIndex >= 0 && nIndex < GetNameCount() ? m_vNames[nIndex].c_str() : nullptr;
}

void AttrNameList::Append(std::string_view name) {
  // The index is the count before the name is added, so the map has to come first. For a repeated
  // name, emplace leaves the earlier entry alone.
  m_indexes.emplace(name, GetNameCount());
  m_vNames.emplace_back(name);
}

bool FeatAttrList::FromFile(InputStream* pIn, FilePosition nOffset) {
  *this = {};
  std::vector<StoredFeatAttribute> vDirectory;
  if (!ReadList<uint16_t>(pIn, nOffset, vDirectory)) return false;
  for (const StoredFeatAttribute& entry : vDirectory) {
    AttrNameList names;
    if (!names.FromFile(pIn, entry.m_nNamesOffset)) {
      *this = {};
      return false;
    }
    // The conversion to FeatType stops after 14 characters, so a stored type without a NUL is not
    // read past its field.
    Append(entry.m_szType, std::move(names));
  }
  return true;
}

uint32_t FeatAttrList::WriteToFile(VeskMemoryFile& file) const {
  // The directory comes first, and is filled in once the places of the name lists are known.
  const uint32_t nStart = file.GetCursorPos();
  std::vector<StoredFeatAttribute> vDirectory(m_vEntries.size());
  // Writes blank entries only to reserve their room. The offsets stored later count from the start
  // of the file, not of this list.
  if (WriteList<uint16_t>(file, vDirectory) == 0) return 0;
  for (size_t i = 0; i < m_vEntries.size(); ++i) {
    StoreText(vDirectory[i].m_szType, m_vEntries[i].m_type.GetName());
    vDirectory[i].m_nNamesOffset = file.GetCursorPos();
    if (m_vEntries[i].m_names.WriteToFile(file) == 0) return 0;
  }
  const auto nDirectoryBytes = static_cast<uint32_t>(vDirectory.size() * sizeof vDirectory[0]);
  if (nDirectoryBytes != 0 &&
      !file.WriteData(nStart + sizeof(uint16_t), vDirectory.data(), nDirectoryBytes)) {
    return 0;
  }
  // Right only while WriteData leaves the cursor behind the last name list.
  return file.GetCursorPos() - nStart;
}

const AttrNameList* FeatAttrList::GetAttrNameList(const FeatType& type) const {
  const auto itType = m_indexes.find(type);
  return itType == m_indexes.end() ? nullptr : &m_vEntries[itType->second].m_names;
}

void FeatAttrList::AddAttrNameList(const FeatType& type, const AttrNameList& names) {
  const auto itType = m_indexes.find(type);
  if (itType == m_indexes.end()) {
    Append(type, names);
    return;
  }
  AttrNameList& known = m_vEntries[itType->second].m_names;
  // AddName passes over known names and appends the others: a, b merged with b, c gives a, b, c.
  for (int i = 0; i < names.GetNameCount(); ++i) known.AddName(names.GetName(i));
}

void FeatAttrList::Append(const FeatType& type, AttrNameList names) {
  m_indexes.emplace(type, m_vEntries.size());
  m_vEntries.push_back({type, std::move(names)});
}
