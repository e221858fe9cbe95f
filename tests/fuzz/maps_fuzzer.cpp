// A damaged map through the start-up and every kind of search. An input's last byte chooses a file
// of the sample town, compact or plain, and the rest takes the place of its content.
#include <filesystem>
#include <set>

#include "fuzzer.h"
#include "support/common/fuzz_seeds.h"
#include "support/facade/questions.h"
#include "support/facade/running_library.h"
#include "support/map_builder/map_builder.h"

namespace {

struct MapFile {
  const test::TempDir* m_pMap;
  std::string m_strName;
  test::Bytes m_intact;
};

struct SampleMaps {
  SampleMaps() {
    Build(m_compact, test::MapForm::kCompact);
    Build(m_plain, test::MapForm::kPlain);
  }

  void Build(const test::TempDir& map, test::MapForm eForm) {
    test::BuildMap(test::ReadMapSource(test::SampleTownFolder()), map.Path(), {eForm});
    const std::filesystem::directory_iterator listing(map.Path());
    for (const auto& path : std::set<std::filesystem::path>(begin(listing), end(listing))) {
      if (path.extension() == ".xml") continue;
      m_vFiles.push_back({&map, path.filename(), test::ReadFile(path)});
    }
  }

  test::TempDir m_compact;
  test::TempDir m_plain;
  std::vector<MapFile> m_vFiles;
};

const std::vector<MapFile>& Files() {
  static const SampleMaps maps;
  return maps.m_vFiles;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  for (size_t i = 0; i < Files().size(); ++i) {
    test::Bytes input = fuzz::ContentOf(Files()[i].m_intact);
    input.push_back(static_cast<BYTE>(i));
    test::KeepSeed("maps", input);
  }
  return 0;
}

void fuzz::Fuzz(const test::Bytes& input) {
  static const test::Questions vTour = test::TourOfSampleTown();
  if (input.empty()) return;
  const MapFile& file = Files()[input.back() % Files().size()];
  // A member keeps the digest that the group lists for it.
  const test::Bytes digest =
      file.m_strName == test::kGroupFileName ? test::Bytes() : DigestOf(file.m_intact);
  file.m_pMap->Write(file.m_strName, Sealed({input.begin(), input.end() - 1}, digest));

  EmbeddedSearch& search = *EmbeddedSearch::GetInstance();
  if (search.Initialize(file.m_pMap->Path(), file.m_pMap->Path())) test::Ask(vTour);
  test::StopLibrary();
  file.m_pMap->Write(file.m_strName, file.m_intact);
}
