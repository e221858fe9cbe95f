// A dataset in a temporary folder, for tests that read a map:
//
//   TestDataset data;
//   data.Register<SpeedImpl>();
//   ASSERT_EQ(data.Open(map), VESK_OK);
//   data.Reader().GetAttribute<AttrSpeed>(id, "Speed");
#pragma once

#include <string>
#include <vector>

#include "engine/reader/cache_sizes.h"
#include "engine/reader/vesk_dataset.h"
#include "engine/reader/vesk_env.h"
#include "engine/reader/vesk_reader.h"
#include "support/common/temp_dir.h"
#include "support/engine/group_writer.h"
#include "support/engine/map_writer.h"

namespace test {

constexpr CacheSizes kNoCaches = {0, 0, 0, 0};
constexpr CacheSizes kTinyCaches = {16384, 600, 100, 100, 4};
constexpr CacheSizes kLargeCaches = {1 << 22, 1 << 22, 1 << 20, 1 << 20};

class TestDataset {
 public:
  explicit TestDataset(const CacheSizes& caches = kLargeCaches);

  // Encodings are registered before files are opened.
  template <class Plugin>
  void Register() {
    Register([]() -> AttrImplBase* { return new Plugin; });
  }
  void Register(AttrImplBase* (*create)());

  // Each writes its files into the folder first. Several single files may be opened.
  VESK_RESULT_CODE Open(const MapWriter& map) { return Open(map.Build()); }
  VESK_RESULT_CODE Open(const Bytes& file);
  VESK_RESULT_CODE OpenGroup(const std::vector<GroupMember>& vMembers);

  // The same reader every time. Dataset lends more.
  VeskReader& Reader();
  VeskDataset& Dataset() { return m_dataset; }
  VeskEnv& Env() { return *m_pEnv; }
  const TempDir& Folder() const { return m_folder; }

 private:
  TempDir m_folder;
  VeskEnvPtr m_pEnv;
  VeskDataset m_dataset;
  VeskReader* m_pReader = nullptr;
  int m_nFiles = 0;
};

}  // namespace test
