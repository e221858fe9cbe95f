/*
 * Covers the life of environments, datasets, readers and the dataset pool: who keeps what alive,
 * what a returned reader remembers, and what ClearCache takes from it. Small maps of numbers are
 * written, opened and read back, so a wrong or stale value shows up as a wrong number. Caching is
 * observed from outside, either by counting the reads of a stream put under the reader or by
 * looking into its memos. The pool is shared by the whole process, so its tests remove the names
 * they create.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <thread>

#include "common/base/last_error.h"
#include "common/stream/io_handle.h"
#include "engine/cache/attr_object_cache.h"
#include "engine/cache/junction_cache.h"
#include "engine/cache/line_memo.h"
#include "engine/cache/quad_cell_cache.h"
#include "engine/reader/vesk_dataset_impl.h"
#include "engine/reader/vesk_dataset_pool.h"
#include "engine/reader/vesk_reader_impl.h"
#include "support/common/watched_stream.h"
#include "support/engine/number_encoding.h"

namespace test {
namespace {

TEST(VeskEnv, LoadsThePluginsOfItsFoldersAndLivesAsLongAsADataset) {
  const TempDir plugins, empty, dir;
  std::filesystem::copy_file(SAMPLE_PLUGIN_PATH, plugins.Path("sample.so"));
  // Each call overwrites the same env.xml, so a file serves just the environment that is made from
  // it right away.
  const auto fromFolders = [&](const std::vector<std::string>& vFolders) {
    std::string strText = "<VeskEnv>";
    for (const std::string& strPath : vFolders) strText += "<AttrMgr path='" + strPath + "'/>";
    const std::string strFile = dir.WriteText("env.xml", strText + "</VeskEnv>");
    return VeskEnvPtr(VeskEnv::CreateVeskEnv(strFile.c_str()));
  };
  EXPECT_FALSE(fromFolders({}));
  // One folder without a plugin is enough to make the whole environment fail, even next to a good
  // one.
  EXPECT_FALSE(fromFolders({plugins.Path(), empty.Path()}));
  EXPECT_FALSE(VeskEnv::CreateVeskEnv(dir.Path("none.xml").c_str()));
  EXPECT_FALSE(VeskEnv::CreateVeskEnvWithPluginPath(empty.Path().c_str()));
  EXPECT_FALSE(VeskEnv::CreateVeskEnvWithPluginPath(nullptr));

  MapWriter map;
  map.AddSet({"Road"}).AddAttribute({"Speed", "FixedWidth", 0x03001000});
  VeskEnvPtr apEnvs[] = {fromFolders({plugins.Path()}),
                         VeskEnvPtr(VeskEnv::CreateVeskEnvWithPluginPath(plugins.Path().c_str()))};
  for (VeskEnvPtr& pEnv : apEnvs) {
    ASSERT_TRUE(pEnv);
    VeskDataset dataset(pEnv.get());
    // The test gives up its own hold before the file is opened, so the dataset has to keep the
    // environment alive by itself.
    pEnv.reset();
    EXPECT_EQ(dataset.OpenFile(dir.Write("map.dat", map.Build()), kOpenModeFileStream), VESK_OK);
  }
}

TEST(VeskDataset, ReportsAMissingPlugin) {
  MapWriter map;
  AddNumbers(map, "Road", {"Speed"}, 1);
  TestDataset data;
  // Opened alone, the map reports a general failure; opened through a group, it reports the
  // missing plugin, which the reader's last error then repeats.
  EXPECT_EQ(data.Open(map), VESK_CANNOT_OPEN_FILE);
  EXPECT_EQ(data.OpenGroup({{"map", &map}}), VESK_PLUGIN_MISSING);
  EXPECT_EQ(data.Reader().GetLastErrorInfo().GetLastErrorCode(), VESK_PLUGIN_MISSING);
}

TEST(VeskDataset, LendsAReaderAgainWithItsCachesUntilTheyAreCleared) {
  MapWriter map;
  const FeatureId road = AddNumbers(map, "Road", {"Speed"}, 50);
  SetWriter& blocks = map.AddSet(
      {"Road", kGeometryPoint, {0, 0, 1000000, 1000000}, SpatialIndex::kTwoLevel, {24, 3}});
  const uint32_t nInBlock = blocks.AddFeature(BinPoint(2, 2));
  blocks.Put(nInBlock, blocks.AddAttribute(NumberAttribute("Speed")), EncodeNumber(60));
  for (const CacheSizes& caches : {kLargeCaches, kNoCaches}) {
    SCOPED_TRACE(caches.m_nFileBlocks);
    NumberDataset data(caches);
    ASSERT_EQ(data.Open(map), VESK_OK);
    VeskDataset& dataset = data.Dataset();
    VeskReader* pFirst = dataset.GetVeskReader();
    VeskReader* pSecond = dataset.GetVeskReader();
    // Both readers are on loan at once, so the second request may not return the first one's
    // reader.
    ASSERT_NE(pFirst, pSecond);

    const auto pStream = std::make_shared<WatchedStream>(map.Build());
    auto pStreams = std::make_unique<IoHandle>();
    pStreams->AppendStream(pStream);
    // The reader now reads through the counting stream, while the shared pointer kept here lets
    // the test go on looking at the counter.
    pSecond->Impl().SetIoHandle(std::move(pStreams));
    // Without a file-block cache nothing keeps raw bytes.
    std::vector<std::function<void()>> reads = {
        [&] { EXPECT_EQ(ReadNumber(*pSecond, road, "Speed"), 50u); },
        [&] { EXPECT_EQ(ReadNumber(*pSecond, blocks.Id(nInBlock), "Speed"), 60u); },
        [&] {
          EXPECT_EQ(pSecond->Impl().GetFeatKey(blocks.Id(nInBlock)), blocks.KeyOf(nInBlock));
        }};
    if (caches.m_nFileBlocks != 0) {
      reads.push_back([&] { EXPECT_EQ(*pSecond->GetRawData(0, 0, 1), 0xFE); });
    }
    // The counter is reset before each read, so the answer concerns that read alone.
    const auto readsFile = [&](const std::function<void()>& read) {
      pStream->m_nReads = 0;
      read();
      return pStream->m_nReads != 0;
    };
    // This first round fills what the reader remembers; its results are dropped on purpose.
    for (const auto& read : reads) readsFile(read);

    dataset.ReleaseVeskReader(pFirst, true);
    dataset.ReleaseVeskReader(pSecond, false);
    // The second reader went back with false, and it must be the one lent again. The call also
    // takes it out on loan once more, so the clearing below has to reach a reader in use.
    ASSERT_EQ(dataset.GetVeskReader(), pSecond);
    // This holds without caches too: numbers and keys already read need no further access to the
    // file.
    for (const auto& read : reads) EXPECT_FALSE(readsFile(read)) << &read - reads.data();
    // One read after each clearing, since the blocks that one read brings in may serve the next.
    for (const auto& read : reads) {
      dataset.ClearCache();
      EXPECT_TRUE(readsFile(read)) << &read - reads.data();
      // The second call shows that the clearing emptied the memory but did not switch it off.
      EXPECT_FALSE(readsFile(read)) << &read - reads.data();
    }
  }
}

// Remembers a number until its reader forgets it.
struct NumberMemo final : ReaderMemo {
  explicit NumberMemo(VeskReader&) {}
  // A fresh memo starts at 0, so finding 0 where 7 was stored means that the stored one is gone.
  uint32_t m_nNumber = 0;
};

TEST(VeskDataset, ClearsTheMemosOfEveryReader) {
  MapWriter map;
  const FeatureId road = AddNumbers(map, "Road", {"Speed"}, 50);
  const DirectedEdgeId end(road, 1);
  const BinPoint aPoints[] = {{1, 2}, {3, 4}};
  NumberDataset data;
  ASSERT_EQ(data.Open(map), VESK_OK);
  VeskDataset& dataset = data.Dataset();
  VeskReader* const apReaders[] = {dataset.GetVeskReader(), dataset.GetVeskReader()};
  BinPolyline line;
  // Over a wider box the road's key names another cell, which only a cache that has forgotten the
  // road's cell looks up.
  MapWriter wider;
  const SpatialKeyGenerator& widerKeys =
      wider.AddSet({"Road", kGeometryPoint, {0, 0, 8000000, 8000000}}).Keys();
  const SpatialKey nRoadKey = apReaders[0]->Impl().GetFeatKey(road);
  // Asks the cache for the road's key but offers the wider generator. While the road's own cell is
  // remembered the generator is not consulted, and the old cell comes back; after a clearing the
  // wider one does.
  const auto cellOfRoad = [&](VeskReaderImpl& reader) {
    const QuadCellCache::Cell& cell = reader.GetQuadCellCache().Get(
        road.SetId(), widerKeys, nRoadKey, true, SpatialKeyGenerator::kNoLevelLimit);
    return std::pair(cell.m_lower, cell.m_upper);
  };
  std::pair<BinPoint, BinPoint> ownCell, widerCell;
  unsigned nLevel = 0;
  ASSERT_TRUE(widerKeys.QueryQuadcell(nRoadKey, widerCell.first, widerCell.second, nLevel, true,
                                      SpatialKeyGenerator::kNoLevelLimit));
  const auto objectIsValid = [&](VeskReader& reader) {
    const AttrObjectItem* pItem = reader.Impl().GetAttrObject(road, 0);
    return pItem && pItem->IsValid();
  };
  for (VeskReader* pReader : apReaders) {
    VeskReaderImpl& reader = pReader->Impl();
    reader.GetMemo<NumberMemo>().m_nNumber = 7;
    // Each kind of memory gets an entry, and the checks up to the end of the loop make sure it is
    // really there before anything is cleared.
    reader.GetMemo<LineMemo>().Keep(road, {2, aPoints});
    reader.GetJunctionCache().m_points.Put(end, aPoints[0]);
    reader.GetJunctionCache().m_owners.Put(end, end);
    ASSERT_TRUE(pReader->AddAttrObjectCache("Road", "Speed", 4));
    EXPECT_EQ(ReadNumber(*pReader, road, "Speed"), 50u);
    ASSERT_TRUE(objectIsValid(*pReader));
    ASSERT_TRUE(reader.GetMemo<LineMemo>().Find(road, line));
    ASSERT_TRUE(reader.QuadCell(road, ownCell.first, ownCell.second, nLevel, true,
                                SpatialKeyGenerator::kNoLevelLimit));
    // If the two cells were equal, the check after the clearing could not tell a remembered cell
    // from a new one.
    ASSERT_NE(ownCell, widerCell);
    ASSERT_EQ(cellOfRoad(reader), ownCell);
  }
  // One reader is now idle and the other still on loan, and the clearing must reach both. The
  // pointer to the idle one stays usable because it went back with false.
  dataset.ReleaseVeskReader(apReaders[1], false);

  dataset.ClearCache();
  for (VeskReader* pReader : apReaders) {
    VeskReaderImpl& reader = pReader->Impl();
    EXPECT_EQ(reader.GetMemo<NumberMemo>().m_nNumber, 0u);
    EXPECT_FALSE(reader.GetMemo<LineMemo>().Find(road, line));
    EXPECT_EQ(reader.GetJunctionCache().m_points.Find(end), nullptr);
    EXPECT_EQ(reader.GetJunctionCache().m_owners.Find(end), nullptr);
    // This has to come before the number is read again, since that read fills the object cache
    // anew. The cache itself, added once above, outlasts the clearing.
    EXPECT_FALSE(objectIsValid(*pReader));
    EXPECT_EQ(cellOfRoad(reader), widerCell);
    EXPECT_EQ(ReadNumber(*pReader, road, "Speed"), 50u);
    EXPECT_TRUE(objectIsValid(*pReader));
  }
}

TEST(VeskReader, OpensFilesItselfOnlyWithAPrivateDataset) {
  MapWriter first, second(1);
  AddNumbers(first, "Road", {"Speed"}, 50);
  const FeatureId road = AddNumbers(second, "Road", {"Lanes", "Speed"}, 70);
  NumberDataset data;
  const TempDir& dir = data.Folder();
  // Writing the group also puts the two map files into the folder, where they are opened one by
  // one below.
  const std::string strGroup =
      WriteGroup(dir.Path(), "group", {{"first", &first}, {"second", &second, "a", true}});

  VeskReader ofGroup(&data.Env(), true), ofFiles(&data.Env(), true), unbound(&data.Env(), false);
  ASSERT_EQ(ofGroup.OpenGrpFile(strGroup, kOpenModeFileStream, 1 << 16, 1000, 100, 100), VESK_OK);
  ASSERT_EQ(ofFiles.OpenFile(dir.Path("first"), kOpenModeFileStream), VESK_OK);
  // Cache sizes may be changed between two files, and the second one still opens.
  ASSERT_TRUE(ofFiles.SetCacheSize(0, 1000, 0, 0, 128));
  ASSERT_EQ(ofFiles.OpenFile(dir.Path("second"), kOpenModeFileStream), VESK_OK);
  // The numbers count up from 70 through the attributes, so Lanes holds 70 and Speed 71.
  EXPECT_EQ(ReadNumber(ofGroup, road, "Speed"), 71u);
  EXPECT_EQ(ReadNumber(ofFiles, road, "Speed"), 71u);

  // With no dataset behind it the reader can open nothing, and reading gives no value. A reader
  // that belongs to a shared dataset is refused as well.
  EXPECT_EQ(unbound.OpenFile(dir.Path("first"), kOpenModeFileStream), VESK_INTERNAL_ERROR);
  EXPECT_EQ(ReadNumber(unbound, road, "Speed"), std::nullopt);
  EXPECT_EQ(data.Reader().OpenGrpFile(strGroup, kOpenModeFileStream, 0, 0, 0, 0),
            VESK_INTERNAL_ERROR);
}

TEST(VeskDatasetPool, NamesReplacesAndRemovesDatasets) {
  const VeskEnvPtr pEnv(VeskEnv::CreateInstance());
  VeskDatasetPool& pool = VeskDatasetPool::GetInstance();
  pool.CreateDataset("anonymous_1", pEnv.get())->GetVeskReader();
  pool.CreateDataset("anonymous_3", pEnv.get());
  // The names with 1 and 3 are taken, so the generated name has to be the one between them.
  VeskDataset* pUnnamed = pool.CreateDataset(pEnv.get());
  EXPECT_STREQ(pUnnamed->GetName(), "anonymous_2");
  // A name in use is no error: the new dataset takes the place of the old one, although that one
  // has lent out a reader.
  const VeskDataset* pReplacement = pool.CreateDataset("anonymous_1", pEnv.get());
  EXPECT_EQ(pool.GetDataset("anonymous_1"), pReplacement);

  const std::unique_ptr<VeskReader> pLastReader(pUnnamed->GetVeskReader());
  EXPECT_FALSE(pUnnamed->Impl().Register(pLastReader.get()));
  // With its last reader unregistered, the unnamed dataset leaves the pool by itself, which is why
  // anonymous_2 is gone below without a Remove. pUnnamed must not be used after this line.
  EXPECT_TRUE(pUnnamed->Impl().Unregister(pLastReader.get()));
  pool.Remove("anonymous_1");
  pool.Remove("anonymous_3");
  for (const char* szName : {"anonymous_1", "anonymous_2", "anonymous_3"}) {
    EXPECT_EQ(pool.GetDataset(szName), nullptr);
  }
}

TEST(VeskDatasetPool, GivesThreadsDifferentNames) {
  const VeskEnvPtr pEnv(VeskEnv::CreateInstance());
  VeskDatasetPool& pool = VeskDatasetPool::GetInstance();
  // The vector has its full size before the threads start, so each thread writes to its own string
  // and none of them moves.
  std::vector<std::string> vNames(8);
  std::vector<std::thread> vThreads;
  for (std::string& strName : vNames) {
    vThreads.emplace_back([&] {
      strName = pool.CreateDataset(pEnv.get())->GetName();
      pool.ClearCache();
    });
  }
  for (std::thread& thread : vThreads) thread.join();
  EXPECT_EQ(std::set(vNames.begin(), vNames.end()).size(), vNames.size());
  // Names left in the shared pool would change which names other tests are given.
  for (const std::string& strName : vNames) pool.Remove(strName);
}

}  // namespace
}  // namespace test
