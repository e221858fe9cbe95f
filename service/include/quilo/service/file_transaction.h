// Changes of files that take effect together or not at all. Until Commit nothing is deleted: a file
// that is removed or replaced only steps aside under another name. Whatever has not been committed
// is undone when the object goes.
#pragma once

#include <string>
#include <vector>

namespace quilo {

class FileTransaction {
 public:
  FileTransaction() = default;
  ~FileTransaction() { RollBack(); }
  FileTransaction(const FileTransaction&) = delete;
  FileTransaction& operator=(const FileTransaction&) = delete;

  // Replaces any file at the target.
  bool Move(const std::string& strSource, const std::string& strTarget);
  // False also when there is no such file.
  bool Remove(const std::string& strPath);
  // Clears a path for a file that the caller is about to write.
  bool Create(const std::string& strPath);

  void Commit();
  void RollBack();

 private:
  struct Change {
    std::string m_strBefore;  // empty for a new file
    std::string m_strNow;
    bool m_bRemoved;
  };

  bool Vacate(const std::string& strPath);
  bool Rename(Change change);

  std::vector<Change> m_vChanges;
};

}  // namespace quilo
