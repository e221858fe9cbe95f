#include "support/map_builder/map_folder.h"

#include <filesystem>

#include "support/map_builder/map_builder.h"

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr char kStagingName[] = ".unfinished";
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

void WriteAndMoveIn(const fs::path& folder, const std::vector<GroupMember>& vMembers) {
  const fs::path staging = folder / kStagingName;
  fs::create_directory(staging);
  WriteGroup(staging, kGroupFileName, vMembers);
  WriteFile(staging / kServiceConfigName, ToBytes(kServiceConfig));
  WriteFile(staging / kDataInfoName, ToBytes(DataInfo()));

  const auto moveIn = [&](const std::string& strName) {
    fs::rename(staging / strName, folder / strName);
  };
  for (const GroupMember& member : vMembers) moveIn(member.m_strName);
  for (const char* szName : {kGroupFileName, kServiceConfigName, kDataInfoName}) moveIn(szName);
  fs::remove_all(staging);
}

}  // namespace

void WriteMapFolder(const std::string& strFolder, const std::vector<GroupMember>& vMembers) {
  const fs::path folder = strFolder;
  const bool bCreated = fs::create_directories(folder);
  try {
    WriteAndMoveIn(folder, vMembers);
  } catch (...) {
    std::error_code ignored;
    fs::remove_all(folder / kStagingName, ignored);
    if (bCreated) fs::remove(folder, ignored);
    throw;
  }
}

}  // namespace test
