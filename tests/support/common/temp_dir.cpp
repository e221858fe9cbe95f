#include "support/common/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace test {

TempDir::TempDir() : m_strPath(std::filesystem::temp_directory_path() / "ostrid-XXXXXX") {
  if (!mkdtemp(m_strPath.data())) throw std::runtime_error("cannot create " + m_strPath);
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(m_strPath, ignored);
}

std::string TempDir::Write(std::string_view name, const Bytes& bytes) const {
  std::string strPath = Path(name);
  std::filesystem::create_directories(std::filesystem::path(strPath).parent_path());
  WriteFile(strPath, bytes);
  return strPath;
}

}  // namespace test
