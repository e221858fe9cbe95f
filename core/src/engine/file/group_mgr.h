// A group file, which makes one database of several map files: it lists them, and the attribute
// names that they share. The engine only reads group files; writing is for the makers of maps. One
// thread at a time.
#pragma once

#include <string>

#include "common/base/result_code.h"
#include "engine/file/group_lists.h"

class GroupMgr {
 public:
  // After a failure the manager is closed and its lists are empty.
  VESK_RESULT_CODE OpenFile(const std::string& strPath);
  bool WriteToFile(const std::string& strPath) const;
  bool IsOpen() const { return m_bOpen; }

  FileRecordList& GetFileRecords() { return m_records; }
  FeatAttrList& GetFeatAttrs() { return m_attributes; }

 private:
  bool m_bOpen = false;
  FileRecordList m_records;
  FeatAttrList m_attributes;
};
