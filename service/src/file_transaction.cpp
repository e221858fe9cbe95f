#include "quilo/service/file_transaction.h"

#include <cstdio>

#include "io/dir_util.h"

namespace quilo {

bool FileTransaction::Move(const std::string& strSource, const std::string& strTarget) {
  if (!VkDirUtil::IsFile(strSource.c_str())) return false;
  return strSource == strTarget || (Vacate(strTarget) && Rename({strSource, strTarget, false}));
}

bool FileTransaction::Remove(const std::string& strPath) {
  std::string strAside = strPath + ".old";
  while (VkDirUtil::IsExist(strAside.c_str())) strAside += '~';
  return VkDirUtil::IsFile(strPath.c_str()) && Rename({strPath, strAside, true});
}

bool FileTransaction::Create(const std::string& strPath) {
  if (!Vacate(strPath)) return false;
  m_vChanges.push_back({"", strPath, false});
  return true;
}

void FileTransaction::Commit() {
  for (const Change& change : m_vChanges) {
    if (change.m_bRemoved) std::remove(change.m_strNow.c_str());
  }
  m_vChanges.clear();
}

void FileTransaction::RollBack() {
  for (; !m_vChanges.empty(); m_vChanges.pop_back()) {
    const Change& change = m_vChanges.back();
    if (change.m_strBefore.empty()) {
      std::remove(change.m_strNow.c_str());
    } else {
      std::rename(change.m_strNow.c_str(), change.m_strBefore.c_str());
    }
  }
}

bool FileTransaction::Vacate(const std::string& strPath) {
  return !VkDirUtil::IsExist(strPath.c_str()) || Remove(strPath);
}

bool FileTransaction::Rename(Change change) {
  m_vChanges.push_back(std::move(change));
  const Change& recorded = m_vChanges.back();
  if (std::rename(recorded.m_strBefore.c_str(), recorded.m_strNow.c_str()) == 0) return true;
  m_vChanges.pop_back();
  return false;
}

}  // namespace quilo
