// File-system queries and changes. Every function is reentrant and fails on a null path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class VkDirUtil {
 public:
  static bool IsExist(const char* szPath);
  static bool IsDirectory(const char* szPath);
  // Anything that exists and is no directory.
  static bool IsFile(const char* szPath);
  // A regular file, or a link to one: what opens for reading without waiting, as a named pipe
  // would wait for a writer.
  static bool IsRegularFile(const char* szPath);

  // True also when the path exists already.
  static bool CreateDir(const char* szPath);
  // Creates every missing directory along the path; true when the path is a directory afterwards.
  static bool CreateFullPath(const char* szPath);
  // The directory must be empty.
  static bool DeleteDir(const char* szPath);
  // Symbolic links inside the tree are removed, never followed; a link given as szPath is refused.
  static bool DeleteDirRecursively(const char* szPath);

  // Hands over a buffer that the caller releases with free(). Its length with the NUL, or 0.
  static uint32_t GetCurrentDirPath(char** pszPath);

  // Appends the names of the entries that are not directories.
  static bool GetFilesNameInDir(const char* szDir, std::vector<std::string>& vNames);
  // Replaces vNames by the file names that match a pattern with * and ?, in any letter case.
  static bool GetFilesNameWithWildcard(const char* szDir, const char* szPattern,
                                       std::vector<std::string>& vNames);

  // Inserted text is not searched again. An empty szFrom occurs nowhere.
  static bool StringReplaceAll(std::string& strText, const char* szFrom, const char* szTo);

  // Creates or replaces the destination, whatever the flag says. Refuses to copy onto the source.
  static bool VkCopyFile(const char* szSource, const char* szDestination, bool bFlag);

  // The devices have no wide-character paths: these touch nothing and give fixed answers.
  static bool IsExist(const wchar_t*) { return true; }
  static bool IsDirectory(const wchar_t*) { return false; }
  static bool IsFile(const wchar_t*) { return true; }
  static bool CreateDir(const wchar_t*) { return false; }
  static bool CreateFullPath(const wchar_t*) { return true; }
  static bool DeleteDir(const wchar_t*) { return false; }
  static bool DeleteDirRecursively(const wchar_t*) { return false; }
  static uint32_t GetCurrentDirPath(wchar_t**) { return 0; }
};
