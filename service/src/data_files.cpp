#include "quilo/service/data_files.h"

#include <algorithm>

#include "io/file_reader.h"
#include "io/vk_string.h"

namespace quilo {

std::optional<std::string> ReadWholeFile(const std::string& strPath) {
  VkFileReader file;
  if (!file.Open(strPath.c_str())) return std::nullopt;
  std::string strBytes(file.GetFileSize(), '\0');
  if (file.Read(strBytes.data(), file.GetFileSize()) != strBytes.size()) return std::nullopt;
  return strBytes;
}

bool IsFileSame(const std::string& strFirstPath, const std::string& strSecondPath) {
  const std::optional<std::string> first = ReadWholeFile(strFirstPath);
  return first && first == ReadWholeFile(strSecondPath);
}

bool IsSafeFileName(std::string_view name) {
  return !name.empty() && name.front() != '/' && name.front() != '\\' &&
         name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool IsPartialOfOrigFile(std::string_view base, std::string_view candidate) {
  return candidate.size() >= base.size() + 2 && vk_startswith(candidate, base) &&
         candidate[base.size()] == '_' && vk_IsDigit(candidate.substr(base.size() + 1));
}

std::string PieceName(const std::string& strName, int nPiece) {
  return nPiece == 0 ? strName : strName + '_' + std::to_string(nPiece);
}

void CollectSerialPartialFiles(std::vector<std::string>& vNames,
                               std::map<std::string, int>& mapPieceCounts,
                               std::vector<std::string>& vWholeFiles) {
  std::sort(vNames.begin(), vNames.end());
  for (auto itBase = vNames.begin(); itBase != vNames.end();) {
    const auto itNext = std::find_if_not(itBase + 1, vNames.end(), [&](const std::string& strName) {
      return IsPartialOfOrigFile(*itBase, strName);
    });
    if (itNext - itBase == 1) {
      vWholeFiles.push_back(*itBase);
    } else {
      mapPieceCounts[*itBase] = static_cast<int>(itNext - itBase);
    }
    itBase = itNext;
  }
}

}  // namespace quilo
