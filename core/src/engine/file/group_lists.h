// The lists that a group file consists of. They are plain values, for one thread at a time.
//
// FromFile replaces a list by the one that is stored at an offset, and leaves it empty on failure.
// WriteToFile appends a list to a file and gives the number of bytes, which is 0 on failure.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/types.h"
#include "common/hash/md5.h"
#include "engine/file/feat_type.h"
#include "engine/file/vesk_file_kind.h"

class InputStream;
class VeskMemoryFile;

// A member of a group, as stored.
struct FileRecord {
  char m_szName[64] = {};  // relative to the folder of the group file
  Md5Result m_digest{};
  uint16_t m_nFeatSetCount = 0;
  VeskFileKind m_eKind = VeskFileKind::kMember;
  char m_szTag[64] = {};
};
static_assert(sizeof(FileRecord) == 148);

// The members, in the order of their file ids. No two have the same name.
class FileRecordList {
 public:
  bool FromFile(InputStream* pIn, FilePosition nOffset);
  // An empty list takes no bytes.
  uint32_t WriteToFile(VeskMemoryFile& file) const;

  bool AddTail(const FileRecord& record);
  bool UpdateMd5(size_t nIndex, const Md5Result& digest);
  bool UpdateFileTag(size_t nIndex, std::string_view tag);

  const std::vector<FileRecord>& GetRecords() const { return m_vRecords; }

 private:
  std::vector<FileRecord> m_vRecords;
  std::set<std::string> m_names;
};

// The attribute names of one feature type. Only their first 31 characters count.
class AttrNameList {
 public:
  bool FromFile(InputStream* pIn, FilePosition nOffset);
  uint32_t WriteToFile(VeskMemoryFile& file) const;

  // Both give the name's index; FindName gives -1 for a name that is not listed.
  int AddName(std::string_view name);
  int FindName(std::string_view name) const;
  // The names behind it move down.
  void RemoveName(std::string_view name);
  void Clear();

  // Null for an index out of range.
  const char* GetName(int nIndex) const;
  int GetNameCount() const { return static_cast<int>(m_vNames.size()); }

 private:
  void Append(std::string_view name);

  std::vector<std::string> m_vNames;
  std::map<std::string, int, std::less<>> m_indexes;
};

struct FeatAttribute {
  FeatType m_type;
  AttrNameList m_names;
};

// The attribute names of every feature type, in the order that fixes their keys.
class FeatAttrList {
 public:
  bool FromFile(InputStream* pIn, FilePosition nOffset);
  uint32_t WriteToFile(VeskMemoryFile& file) const;

  // Null for a type that is not listed.
  const AttrNameList* GetAttrNameList(const FeatType& type) const;
  // The names that the type has already keep their indexes.
  void AddAttrNameList(const FeatType& type, const AttrNameList& names);

  const std::vector<FeatAttribute>& GetEntries() const { return m_vEntries; }

 private:
  void Append(const FeatType& type, AttrNameList names);

  std::vector<FeatAttribute> m_vEntries;
  std::map<FeatType, size_t> m_indexes;
};
