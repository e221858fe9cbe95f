#include "support/map_builder/map_folder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "support/map_builder/map_builder.h"

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr char kStagingPattern[] = ".unfinished-XXXXXX";
constexpr char kDataInfoName[] = "DataInfo.xml";
constexpr char kServiceConfigName[] = "quilo_service.xml";

constexpr char kServiceConfig[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<QuiloService>
  <MaxTotalResourceCount maxRes="9"/>
  <ServiceRgc reserverdRes="0" maxRes="4"/>
  <ServiceAC reserverdRes="0" maxRes="4"/>
</QuiloService>
)";

std::string DataInfo() {
  return std::string(R"(<?xml version="1.0" encoding="UTF-8"?>
<QuiloData>
  <DataInfo>
    <map_source value="make-map"/>
    <data_format_version value="2"/>
  </DataInfo>
  <AC><FeatTypeMapping AD="AD" RF="RF" ST="ST" CC="CC" ZC="ZipCenter"/></AC>
  <RGC><FeatTypeMapping AD="AD" RF="RF" ST="ST"/></RGC>
  <Group value=")") +
         kGroupFileName + "\"/>\n</QuiloData>\n";
}

[[noreturn]] void Fail(const char* szWhat, const fs::path& path, int nError) {
  throw fs::filesystem_error(szWhat, path, std::error_code(nError, std::generic_category()));
}

// Whether the folder was created; false where something stands there already.
bool CreateFolder(const fs::path& folder) {
  for (;;) {
    if (mkdir(folder.c_str(), 0777) == 0) return true;
    const int nError = errno;
    if (nError == EEXIST) return false;
    if (nError != ENOENT || !folder.has_parent_path()) {
      Fail("cannot create directory", folder, nError);
    }
    fs::create_directories(folder.parent_path());
  }
}

// The map folder, created if need be and locked until the object goes, so that two runs into one
// folder write one after the other. The lock is advisory and held on the folder itself: it leaves
// nothing behind, and the system drops it with a run that is killed.
class LockedFolder {
 public:
  explicit LockedFolder(const fs::path& folder) {
    // A run that created the folder removes it again when it fails, so that a run that waited for
    // it may find it gone, or hold the lock of a folder that is gone, and then tries again.
    for (;;) {
      m_bCreated = CreateFolder(folder);
      m_nFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (m_nFd < 0 && errno == ENOENT) continue;
      if (m_nFd < 0) Fail("cannot open", folder, errno);
      Lock(folder);
      if (IsAt(folder)) return;
      close(m_nFd);
    }
  }
  ~LockedFolder() { close(m_nFd); }
  LockedFolder(const LockedFolder&) = delete;
  LockedFolder& operator=(const LockedFolder&) = delete;

  bool Created() const { return m_bCreated; }

 private:
  void Lock(const fs::path& folder) const {
    while (flock(m_nFd, LOCK_EX) != 0) {
      const int nError = errno;
      if (nError == EINTR) continue;
      close(m_nFd);
      Fail("cannot lock", folder, nError);
    }
  }

  bool IsAt(const fs::path& folder) const {
    struct stat opened = {};
    struct stat named = {};
    return fstat(m_nFd, &opened) == 0 && stat(folder.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
  }

  int m_nFd = -1;
  bool m_bCreated = false;
};

// A folder of this run's own inside the map folder, so that each file moves in with a rename. Its
// name is one that no other file had; it goes with all it holds when the object goes.
class StagingFolder {
 public:
  explicit StagingFolder(const fs::path& folder) : m_strPath(folder / kStagingPattern) {
    if (!mkdtemp(m_strPath.data())) {
      const int nError = errno;
      Fail("cannot create directory", m_strPath, nError);
    }
  }
  ~StagingFolder() {
    std::error_code ignored;
    fs::remove_all(m_strPath, ignored);
  }
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;

  fs::path Path() const { return m_strPath; }

 private:
  std::string m_strPath;
};

void WriteAndMoveIn(const fs::path& folder, const std::vector<GroupMember>& vMembers) {
  const StagingFolder stagingFolder(folder);
  const fs::path staging = stagingFolder.Path();
  WriteGroup(staging, kGroupFileName, vMembers);
  WriteFile(staging / kServiceConfigName, ToBytes(kServiceConfig));
  WriteFile(staging / kDataInfoName, ToBytes(DataInfo()));

  const auto moveIn = [&](const std::string& strName) {
    fs::rename(staging / strName, folder / strName);
  };
  for (const GroupMember& member : vMembers) moveIn(member.m_strName);
  for (const char* szName : {kGroupFileName, kServiceConfigName, kDataInfoName}) moveIn(szName);
}

}  // namespace

void WriteMapFolder(const std::string& strFolder, const std::vector<GroupMember>& vMembers) {
  fs::path folder = strFolder;
  if (!folder.has_filename()) folder = folder.parent_path();  // as "map/" names "map"
  const LockedFolder locked(folder);
  try {
    WriteAndMoveIn(folder, vMembers);
  } catch (...) {
    std::error_code ignored;
    if (locked.Created()) fs::remove(folder, ignored);
    throw;
  }
}

}  // namespace test
