/*
 * Wraps the POSIX file calls and reports failure through return values. Type checks go through
 * StatusOf, which follows links, so a dangling link counts as missing. ListEntries supplies the
 * names both for the file listings and for the recursive delete, and the wildcard search filters
 * such a listing with a regular expression.
 */
#include "io/dir_util.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/regex.hpp>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "io/unique_file.h"
#include "io/vk_string.h"

namespace {

constexpr mode_t kDirectoryMode = 0755;
constexpr int kMaxPathDepth = 100;
constexpr size_t kCurrentDirCapacity = 1024;
constexpr size_t kCopyChunkBytes = 16 * 1024;

std::optional<struct stat> StatusOf(const char* szPath) {
  struct stat status;
  if (szPath == nullptr || stat(szPath, &status) != 0) return std::nullopt;
  return status;
}

bool IsSymbolicLink(std::string strPath) {
  // With a slash at its end, the path would name the link's target.
  while (strPath.size() > 1 && strPath.back() == '/') strPath.pop_back();
  struct stat status;
  return lstat(strPath.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// Device and inode together identify a file, so a hard link, a symbolic link or another spelling
// of the path is recognised. False when either path is missing.
bool IsSameFile(const char* szFirst, const char* szSecond) {
  const auto first = StatusOf(szFirst);
  const auto second = StatusOf(szSecond);
  return first && second && first->st_dev == second->st_dev && first->st_ino == second->st_ino;
}

// The names in a directory, without "." and "..".
std::optional<std::vector<std::string>> ListEntries(const char* szDir) {
  if (szDir == nullptr) return std::nullopt;
  const std::unique_ptr<DIR, int (*)(DIR*)> pDir(opendir(szDir), closedir);
  if (!pDir) return std::nullopt;

  std::vector<std::string> vNames;
  // An entry is valid only until the next readdir, so its name is copied.
  while (const dirent* pEntry = readdir(pDir.get())) {
    const std::string_view strName = pEntry->d_name;
    if (strName != "." && strName != "..") vNames.emplace_back(strName);
  }
  return vNames;
}

// The dot goes first, because the other two replacements insert dots that must stay unescaped.
// "a*.tx?" becomes "a(.)*\.tx(.){1}".
std::string WildcardToExpression(std::string strPattern) {
  VkDirUtil::StringReplaceAll(strPattern, ".", "\\.");
  VkDirUtil::StringReplaceAll(strPattern, "*", "(.)*");
  VkDirUtil::StringReplaceAll(strPattern, "?", "(.){1}");
  return strPattern;
}

}  // namespace

bool VkDirUtil::IsExist(const char* szPath) { return StatusOf(szPath).has_value(); }

bool VkDirUtil::IsDirectory(const char* szPath) {
  const auto status = StatusOf(szPath);
  return status && S_ISDIR(status->st_mode);
}

bool VkDirUtil::IsFile(const char* szPath) {
  const auto status = StatusOf(szPath);
  return status && !S_ISDIR(status->st_mode);
}

bool VkDirUtil::IsRegularFile(const char* szPath) {
  const auto status = StatusOf(szPath);
  return status && S_ISREG(status->st_mode);
}

bool VkDirUtil::CreateDir(const char* szPath) {
  // An existing file also gives true, so this alone does not prove that there is a directory.
  return szPath != nullptr && (IsExist(szPath) || mkdir(szPath, kDirectoryMode) == 0);
}

bool VkDirUtil::CreateFullPath(const char* szPath) {
  if (szPath == nullptr) return false;
  int nDepth = 0;
  for (const char* pSlash = std::strchr(szPath, '/'); pSlash != nullptr;
       pSlash = std::strchr(pSlash + 1, '/')) {
    // For "a/b/c" the loop tries "a/" and "a/b/", and the call after it makes the last part.
    // Single results are ignored, since the closing IsDirectory check decides.
    CreateDir(std::string(szPath, pSlash + 1).c_str());
    // The 101st slash ends the walk with false; directories made up to then remain.
    if (++nDepth > kMaxPathDepth) return false;
  }
  CreateDir(szPath);
  return IsDirectory(szPath);
}

bool VkDirUtil::DeleteDir(const char* szPath) { return IsDirectory(szPath) && rmdir(szPath) == 0; }

bool VkDirUtil::DeleteDirRecursively(const char* szPath) {
  // The names are collected and the directory closed before anything is removed, so deeper levels
  // do not each hold a descriptor.
  const auto vNames = ListEntries(szPath);
  // The order matters: a null path gives no names and stops here, before IsSymbolicLink would
  // build a string from it.
  if (!vNames || IsSymbolicLink(szPath)) return false;
  for (const std::string& strName : *vNames) {
    const std::string strEntry = vk_join_path(szPath, strName);
    // unlink takes files and links alike, and refuses only what is really a directory.
    if (unlink(strEntry.c_str()) != 0) DeleteDirRecursively(strEntry.c_str());
  }
  // Failures below need no record: an entry that is left over makes rmdir fail here.
  return DeleteDir(szPath);
}

uint32_t VkDirUtil::GetCurrentDirPath(char** pszPath) {
  char szCurrent[kCurrentDirCapacity];
  // Also gives 0 when the path and its NUL do not fit in 1024 bytes; *pszPath is then left as it
  // was.
  if (pszPath == nullptr || getcwd(szCurrent, sizeof szCurrent) == nullptr) return 0;
  char* szCopy = strdup(szCurrent);
  if (szCopy == nullptr) return 0;
  *pszPath = szCopy;
  return static_cast<uint32_t>(std::strlen(szCopy) + 1);
}

bool VkDirUtil::GetFilesNameInDir(const char* szDir, std::vector<std::string>& vNames) {
  const auto vEntries = ListEntries(szDir);
  if (!vEntries) return false;
  for (const std::string& strName : *vEntries) {
    // This check follows links, so a link to a directory is left out, while a dangling one is
    // listed.
    if (!IsDirectory(vk_join_path(szDir, strName).c_str())) vNames.push_back(strName);
  }
  return true;
}

bool VkDirUtil::GetFilesNameWithWildcard(const char* szDir, const char* szPattern,
                                         std::vector<std::string>& vNames) {
  vNames.clear();
  std::vector<std::string> vFiles;
  if (szPattern == nullptr || !GetFilesNameInDir(szDir, vFiles)) return false;
  try {
    const boost::regex expression(WildcardToExpression(szPattern),
                                  boost::regex::perl | boost::regex::icase);
    for (const std::string& strName : vFiles) {
      // The whole name has to match: "*.txt" does not take "a.txt.bak".
      if (boost::regex_match(strName, expression)) vNames.push_back(strName);
    }
    return true;
  } catch (const std::runtime_error&) {  // a malformed pattern, or one too costly to match
    vNames.clear();
    return false;
  }
}

bool VkDirUtil::StringReplaceAll(std::string& strText, const char* szFrom, const char* szTo) {
  if (szFrom == nullptr || szTo == nullptr) return false;
  const std::string_view strFrom = szFrom;
  const std::string_view strTo = szTo;
  if (strFrom.empty()) return true;
  // Searching on behind the inserted text lets "." be replaced by "\." without finding the new dot
  // forever.
  for (size_t nAt = strText.find(strFrom); nAt != std::string::npos;
       nAt = strText.find(strFrom, nAt + strTo.size())) {
    strText.replace(nAt, strFrom.size(), strTo);
  }
  return true;
}

bool VkDirUtil::VkCopyFile(const char* szSource, const char* szDestination, bool /*bFlag*/) {
  // Both checks must precede the opening: "wb" empties its file at once, which would destroy the
  // source if the two were the same.
  if (!IsRegularFile(szSource) || szDestination == nullptr || IsSameFile(szSource, szDestination)) {
    return false;
  }
  const UniqueFile pSource(std::fopen(szSource, "rb"));
  if (!pSource) return false;
  // Opened after the source, so that an unreadable source leaves an existing destination intact.
  UniqueFile pDestination(std::fopen(szDestination, "wb"));
  if (!pDestination) return false;

  char chunk[kCopyChunkBytes];
  while (const size_t nRead = std::fread(chunk, 1, sizeof chunk, pSource.get())) {
    if (std::fwrite(chunk, 1, nRead, pDestination.get()) != nRead) return false;
  }
  // fread gives 0 at the end and on an error alike, and ferror tells them apart. Closing counts
  // too, because the last buffered bytes may be written only then.
  return std::ferror(pSource.get()) == 0 && CloseFile(pDestination) == 0;
}
