// The data files that the region definition lists. File names are relative to the data folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quilo {

// A file that every installation needs.
struct MandatoryInfo {
  int32_t m_nSize = 0;
  std::string m_strName;
  std::string m_strMd5;  // may be empty
};

// Files that are installed and removed together.
struct RegionInfo {
  int32_t m_nId = 0;
  int32_t m_nTotalSize = 0;
  std::string m_strName;  // also the name of its state in the boundary file
  std::string m_strDispName;
  std::string m_strDesp;
  // One entry for each file in all three.
  std::vector<std::string> m_vFileNames;
  std::vector<int32_t> m_vFileSizes;
  std::vector<std::string> m_vFileMd5s;
};

}  // namespace quilo
