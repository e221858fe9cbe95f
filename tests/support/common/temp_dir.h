// A new, empty folder that is removed, with all that it holds, when the object goes.
#pragma once

#include <string>
#include <string_view>

#include "support/common/bytes.h"

namespace test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The folder's path, without a separator at its end.
  const std::string& Path() const { return m_strPath; }
  std::string Path(std::string_view name) const { return m_strPath + '/' + std::string(name); }

  // Writes a file in the folder and gives its path.
  std::string Write(std::string_view name, const Bytes& bytes) const;
  std::string WriteText(std::string_view name, std::string_view text) const {
    return Write(name, ToBytes(text));
  }

 private:
  std::string m_strPath;
};

}  // namespace test
