/*
 * Opens single files and groups of generated maps and checks that attribute names keep one shared
 * key per type, whichever file they come from. Each number stored in a map is a start value plus
 * the attribute's position there, so a value read back shows which feature and which column it
 * came from. In a group, plain members open at once and tagged ones on demand, by feature, set,
 * file number, tag or query; GetTagFileStatus tells how far each has got. A dataset must be
 * destroyed before it can be opened again as a group.
 */
#include "engine/file/vesk_file_manager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "common/stream/read_faults.h"
#include "engine/file/group_mgr.h"
#include "engine/reader/vesk_dataset_impl.h"
#include "engine/reader/vesk_reader_impl.h"
#include "support/common/deadline.h"
#include "support/engine/number_encoding.h"
#include "support/engine/shape_sets.h"

namespace test {
namespace {

std::vector<std::string> NumberedNames(int nCount) {
  std::vector<std::string> vNames;
  for (int i = 0; i < nCount; ++i) vNames.push_back("N" + std::to_string(i));
  return vNames;
}

TEST(SingleFiles, ShareKeysWhateverTheOrderOfTheirAttributes) {
  MapWriter first, second(2);
  const FeatureId road = AddNumbers(first, "Road", {"Speed", "Lanes"}, 10);
  const FeatureId stop = AddNumbers(first, "Stop", {"Lanes"}, 20);
  // Stored as Class 30, Lanes 31, Speed 32. Speed is third here but first in the other map, so
  // reading 32 requires translating the shared key into this set's own column.
  const FeatureId otherRoad = AddNumbers(second, "Road", {"Class", "Lanes", "Speed"}, 30);
  NumberDataset data;
  ASSERT_EQ(data.Open(first), VESK_OK);
  const VeskReader& reader = data.Reader();
  EXPECT_EQ(ReadNumber(reader, road, "Speed"), 10u);
  // A failed open must leave the first map and the reader obtained from it usable.
  EXPECT_EQ(data.Open(ToBytes("no map")), VESK_CANNOT_OPEN_FILE);
  ASSERT_EQ(data.Open(second), VESK_OK);

  EXPECT_EQ(ReadNumber(reader, otherRoad, "Speed"), 32u);
  EXPECT_EQ(ReadNumber(reader, otherRoad, "Class"), 30u);
  EXPECT_EQ(ReadNumber(reader, road, "Class"), std::nullopt);
  EXPECT_EQ(ReadNumber(reader, stop, "Lanes"), 20u);
  // Keys are given in the order names first appear: Speed 0 and Lanes 1 from the first map, then
  // Class 2 from the second.
  EXPECT_EQ(reader.GetAttrKey(otherRoad, "Speed"), 0);
  EXPECT_STREQ(reader.GetFileName(otherRoad), "map2.dat");

  AttributeKey aKeys[kMaxAttributes];
  ASSERT_EQ(reader.ListAttrNames("Road", aKeys), 3);
  EXPECT_STREQ(aKeys[2].m_szName, "Class");
  EXPECT_STREQ(reader.GetAttrName("Road", 1), "Lanes");
  // Just below the row, just past its three names, and 128, the number of names a full row holds.
  for (const int nKey : {-1, 3, 128}) EXPECT_EQ(reader.GetAttrName("Road", nKey), nullptr);
  EXPECT_EQ(reader.GetAttrId("Road", nullptr), kNoAttribute);
  EXPECT_EQ(reader.GetAttrId("Rail", "Speed"), kNoAttribute);

  FeatType aTypes[2];
  // A null array asks only for the count; the second call fills the array.
  ASSERT_EQ(reader.GetFeatTypeList(nullptr), 2);
  reader.GetFeatTypeList(aTypes);
  EXPECT_STREQ(aTypes[1].GetName(), "Stop");
}

TEST(SingleFiles, CoverWhatAllSetsOfATypeCover) {
  MapWriter map;
  map.AddSet({"Road", kGeometryPoint, {100, 100, 200, 200}});
  map.AddSet({"Stop", kGeometryPoint, {0, 0, 900, 900}});
  map.AddSet({"Road", kGeometryPoint, {150, 50, 300, 160}});
  TestDataset data;
  ASSERT_EQ(data.Open(map), VESK_OK);
  // The rectangle starts larger than the answer, so the result must replace it, not extend it. The
  // two Road sets join to 100, 50 and 300, 200; the wider Stop set must not count.
  BinRectangle coverage(0, 0, 999, 999);
  ASSERT_TRUE(data.Reader().GetCoverage("Road", coverage, nullptr));
  EXPECT_EQ(coverage.m_ptMin, BinPoint(100, 50));
  EXPECT_EQ(coverage.m_ptMax, BinPoint(300, 200));
  EXPECT_FALSE(data.Reader().GetCoverage("Rail", coverage, nullptr));
}

TEST(GlobalKeys, AFullRowStillMapsButTakesNoMoreNames) {
  MapWriter map;
  const FeatureId full = AddNumbers(map, "Road", NumberedNames(128), 0);
  // The row of Road is already full with N0 to N127. Extra gets no key and cannot be read, while
  // N127 still maps to this set's second column, 501.
  const FeatureId more = AddNumbers(map, "Road", {"Extra", "N127"}, 500);
  // Rows are kept per type, so Stop still has room.
  const FeatureId stop = AddNumbers(map, "Stop", {"Zone"}, 7);
  for (const bool bGroup : {false, true}) {
    NumberDataset data;
    ASSERT_EQ(bGroup ? data.OpenGroup({{"map", &map}}) : data.Open(map), VESK_OK);
    EXPECT_EQ(ReadNumber(data.Reader(), full, "N127"), 127u);
    EXPECT_EQ(ReadNumber(data.Reader(), more, "N127"), 501u);
    EXPECT_EQ(ReadNumber(data.Reader(), more, "Extra"), std::nullopt);
    EXPECT_EQ(ReadNumber(data.Reader(), stop, "Zone"), 7u);
  }
}

// A plain member, and one tagged member for each of the regions "a", "b" and "c".
class Group : public testing::Test {
 protected:
  VESK_RESULT_CODE Open() { return m_data.Dataset().OpenGrpFile(m_strPath, kOpenModeFileStream); }
  VeskDatasetImpl& Dataset() { return m_data.Dataset().Impl(); }

  // As the tests below show, 1 is open, 2 not opened yet, 3 a file that was missing when the group
  // was opened, and 4 a member whose opening failed.
  std::vector<int> Statuses() {
    std::vector<int> vStatuses;
    for (uint16_t i = 0; i < Dataset().GetFileManager().GetFileNumber(); ++i) {
      vStatuses.push_back(Dataset().GetFileManager().GetTagFileStatus(i));
    }
    return vStatuses;
  }

  // Counts back from the end of a member.
  void FlipByte(const char* szMember, size_t nFromEnd) {
    Bytes file = ReadFile(m_data.Folder().Path(szMember));
    file[file.size() - nFromEnd] ^= 1;
    m_data.Folder().Write(szMember, file);
  }

  template <class Change>
  void ChangeGroup(Change change) {
    GroupMgr group;
    ASSERT_EQ(group.OpenFile(m_strPath), VESK_OK);
    std::vector<FileRecord> vRecords = group.GetFileRecords().GetRecords();
    change(vRecords, group.GetFeatAttrs());
    group.GetFileRecords() = {};
    for (const FileRecord& record : vRecords) group.GetFileRecords().AddTail(record);
    ASSERT_TRUE(group.WriteToFile(m_strPath));
  }

  // The numbers are the ids of each map's first set: a.dat holds sets 1 and 2, so b.dat goes on at
  // 3.
  MapWriter m_base{0}, m_a{1}, m_b{3}, m_c{4};
  const FeatureId m_baseRoad = AddNumbers(m_base, "Road", {"Speed", "Lanes"}, 10);
  const FeatureId m_stopInA = AddNumbers(m_a, "Stop", {"Zone"}, 20);
  const FeatureId m_roadInA = AddNumbers(m_a, "Road", {"Lanes", "Speed"}, 30);
  const FeatureId m_roadInB = AddNumbers(m_b, "Road", {"Class", "Speed"}, 40);
  const FeatureId m_roadInC = AddNumbers(m_c, "Road", {"Speed"}, 50);
  NumberDataset m_data;
  // Comes after the maps have been filled and after m_data, because its initializer writes the
  // members into that folder.
  const std::string m_strPath = WriteGroup(m_data.Folder().Path(), "maps.grp",
                                           {{"base.dat", &m_base},
                                            {"a.dat", &m_a, "a", true},
                                            {"b.dat", &m_b, "b", true},
                                            {"c.dat", &m_c, "c", true}});
};

TEST_F(Group, OpensATaggedMemberWhenOneOfItsFeaturesIsRead) {
  ASSERT_EQ(Open(), VESK_OK);
  VeskReader& reader = m_data.Reader();
  // Class occurs only in b.dat, which is still closed; its key is known from the group file's list
  // of names. Asking for a geometry type does not open the member either.
  EXPECT_EQ(reader.GetAttrId("Road", "Class"), 2);
  EXPECT_EQ(reader.GetGeometryType(m_roadInB), kGeometryUnknown);
  EXPECT_EQ(Statuses(), std::vector({1, 2, 2, 2}));

  // Both pointers are taken before other members open and must stay valid afterwards.
  const InputStream* pStream = reader.Impl().GetInputStream(0);
  const auto* pHeld = reader.GetAttribute<Number>(m_baseRoad, "Speed");
  EXPECT_EQ(ReadNumber(reader, m_roadInB, "Speed"), 41u);
  EXPECT_EQ(ReadNumber(reader, m_roadInA, "Speed"), 31u);
  EXPECT_EQ(Statuses(), std::vector({1, 1, 1, 2}));
  EXPECT_EQ(reader.GetGeometryType(m_roadInB), kGeometryPoint);
  EXPECT_EQ(pHeld->Get(), 10u);
  EXPECT_EQ(pStream->GetFileSize(), m_base.Build().size());

  // An open member gives VESK_NOTHING_OPENED, while a set, file or tag the group does not have is
  // a bad argument.
  EXPECT_EQ(Dataset().OpenFileByFSID(m_stopInA.SetId()), VESK_NOTHING_OPENED);
  EXPECT_EQ(Dataset().OpenFileByFSID(5), VESK_BAD_ARGUMENT);
  EXPECT_EQ(Dataset().OpenFileByFileID(4), VESK_BAD_ARGUMENT);
  EXPECT_EQ(Dataset().OpenFileByTag("d"), VESK_BAD_ARGUMENT);
  EXPECT_EQ(Dataset().OpenFileByTag("c"), VESK_OK);
  EXPECT_EQ(Dataset().OpenFileByTag(nullptr), VESK_NOTHING_OPENED);
}

TEST_F(Group, OpensTheMembersOfATagList) {
  ASSERT_EQ(Open(), VESK_OK);
  const struct {
    const char* szTags;
    std::vector<int> vStatuses;
  } steps[] = {{"", {1, 2, 2, 2}}, {",c,,d,a,", {1, 1, 2, 1}}, {nullptr, {1, 1, 1, 1}}};
  for (const auto& step : steps) {
    EXPECT_EQ(m_data.Reader().Impl().OpenFileByTags(step.szTags), VESK_OK);
    EXPECT_EQ(Statuses(), step.vStatuses);
  }
}

TEST_F(Group, OpensNoMemberOfAnInactiveRegion) {
  ASSERT_EQ(Open(), VESK_OK);
  const char* aszRegions[] = {"a", nullptr, "b"};
  EXPECT_EQ(m_data.Dataset().GetActiveRegion(nullptr), 4);
  // The null entry is passed over, so two entries activate one region.
  EXPECT_EQ(m_data.Dataset().SetActiveRegion(aszRegions, 2), 1);
  EXPECT_EQ(Dataset().OpenFileByFileID(2), VESK_REGION_NOT_ACTIVE);
  m_data.Reader().Impl().OpenFileByTags(nullptr);
  EXPECT_EQ(Statuses(), std::vector({1, 1, 2, 2}));

  // The reader has given up on the member, but sees it once another has opened it.
  EXPECT_EQ(m_data.Dataset().SetActiveRegion(aszRegions, 3), 2);
  // Must come before the other reader's call: this reader tried while the region was inactive and
  // does not try again, even though b is active now.
  EXPECT_EQ(ReadNumber(m_data.Reader(), m_roadInB, "Speed"), std::nullopt);
  EXPECT_EQ(ReadNumber(*m_data.Dataset().GetVeskReader(), m_roadInB, "Speed"), 41u);
  EXPECT_EQ(ReadNumber(m_data.Reader(), m_roadInB, "Speed"), 41u);
}

TEST_F(Group, GoesOnWithoutTaggedMembersThatAreMissingOrNotItsOwn) {
  ChangeGroup([](std::vector<FileRecord>& vRecords, FeatAttrList&) {
    // The records now claim one set for a.dat, which has two, and two for b.dat. Set 3 still falls
    // to b.dat, so the lookup by set below reports its missing file.
    std::swap(vRecords[1].m_nFeatSetCount, vRecords[2].m_nFeatSetCount);
  });
  std::filesystem::remove(m_data.Folder().Path("b.dat"));
  // Damages the trailer, which is compared only when the member is opened, so c.dat still has
  // status 2 after Open.
  FlipByte("c.dat", 1);
  ASSERT_EQ(Open(), VESK_OK);
  EXPECT_EQ(Statuses(), std::vector({1, 2, 3, 2}));
  EXPECT_EQ(Dataset().OpenFileByFileID(1), VESK_CANNOT_OPEN_FILE);
  EXPECT_EQ(Dataset().OpenFileByFSID(m_roadInB.SetId()), VESK_FILE_NOT_FOUND);
  EXPECT_EQ(Dataset().OpenFileByFileID(3), VESK_CANNOT_OPEN_FILE);
  EXPECT_EQ(Statuses(), std::vector({1, 4, 3, 4}));

  ResultSet roads;
  m_data.Reader().Query(roads, "Road", true, nullptr, nullptr, nullptr);
  // The search goes on without the three members and finds the plain one's road.
  EXPECT_EQ(RemainingHits(roads, false), Ids({m_baseRoad}));
}

// Whatever stands in a member's place, the member does not open, and that is no failing read, which
// would cost the search that came upon it.
TEST_F(Group, TakesWhatIsNoFileInAMembersPlaceForAMemberThatDoesNotOpen) {
  namespace fs = std::filesystem;
  const std::string strPath = m_data.Folder().Path("b.dat");
  const Bytes file = ReadFile(strPath);
  // Each takes the place of the member's file.
  const struct {
    const char* szStandIn;
    void (*make)(const std::string& strPath);
  } cases[] = {
      {"the file cut short",
       [](const std::string& strPath) { fs::resize_file(strPath, fs::file_size(strPath) / 2); }},
      {"a named pipe",
       [](const std::string& strPath) {
         fs::remove(strPath);
         ASSERT_EQ(mkfifo(strPath.c_str(), 0600), 0);
       }},
      {"a folder",
       [](const std::string& strPath) {
         fs::remove(strPath);
         fs::create_directory(strPath);
       }},
      {"a link to /dev/null",
       [](const std::string& strPath) {
         fs::remove(strPath);
         fs::create_symlink("/dev/null", strPath);
       }},
  };
  // Opening a pipe for reading normally waits for a writer, so the deadline covers all the cases.
  const PipeDeadline deadline;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.szStandIn);
    c.make(strPath);
    ASSERT_EQ(Open(), VESK_OK);
    // Begins after Open, so that it covers just the attempts on the member.
    const ReadFaultWatch watch;
    EXPECT_EQ(Dataset().OpenFileByFileID(2), VESK_CANNOT_OPEN_FILE);
    // A new reader opens the rest; the broken member neither makes the call fail nor keeps a.dat
    // and c.dat closed.
    EXPECT_EQ(m_data.Dataset().GetVeskReader()->Impl().OpenFileByTags(nullptr), VESK_OK);
    EXPECT_EQ(Statuses(), std::vector({1, 1, 4, 1}));
    EXPECT_FALSE(watch.SawFault());
    m_data.Dataset().Destroy();
    fs::remove(strPath);
    WriteFile(strPath, file);
  }
}

TEST_F(Group, ComparesTrailersWithoutHashingAndMayOpenAfterAFailure) {
  // The plain member is opened along with the group, so its wrong trailer fails the whole open and
  // leaves no files listed.
  FlipByte("base.dat", 1);
  EXPECT_EQ(Open(), VESK_BAD_GROUP_FILE);
  EXPECT_TRUE(Statuses().empty());

  FlipByte("base.dat", 1);
  // Counting size - 8 back from the end gives byte 8 of the file. The content no longer matches
  // its digest, yet the open succeeds because only trailers are compared.
  FlipByte("base.dat", m_base.Build().size() - 8);  // a version word
  ASSERT_EQ(Open(), VESK_OK);
  EXPECT_EQ(ReadNumber(m_data.Reader(), m_roadInC, "Speed"), 50u);
}

TEST_F(Group, RefusesListsThatDoNotDescribeItsMembers) {
  using Records = std::vector<FileRecord>;
  const Bytes sound = ReadFile(m_strPath);
  void (*const changes[])(Records&, FeatAttrList&) = {
      [](Records& vRecords, FeatAttrList&) { vRecords.clear(); },
      [](Records& vRecords, FeatAttrList&) { vRecords[3].m_eKind = VeskFileKind::kSingle; },
      [](Records& vRecords, FeatAttrList&) { vRecords[0].m_nFeatSetCount = 2; },
      [](Records& vRecords, FeatAttrList&) { vRecords[2].m_nFeatSetCount = UINT16_MAX; },
      [](Records&, FeatAttrList& attributes) { attributes = {}; },
  };
  for (const auto& change : changes) {
    // ChangeGroup edits what is on disk, so each case starts from the sound list again.
    WriteFile(m_strPath, sound);
    ChangeGroup(change);
    EXPECT_EQ(Open(), VESK_BAD_GROUP_FILE) << &change - changes;
    EXPECT_TRUE(Statuses().empty());
  }
}

TEST_F(Group, DoesNotMixWithSingleFiles) {
  EXPECT_EQ(m_data.Dataset().OpenGrpFile(m_strPath, kOpenModeInitial), VESK_NOT_SUPPORTED);
  ASSERT_EQ(Open(), VESK_OK);
  EXPECT_EQ(Open(), VESK_WRONG_MODE);
  EXPECT_EQ(m_data.Open(m_base), VESK_WRONG_MODE);
  // Destroy ends group mode, after which a single file may be opened, and then the group is
  // refused in turn.
  m_data.Dataset().Destroy();
  ASSERT_EQ(m_data.Open(m_base), VESK_OK);
  EXPECT_EQ(Open(), VESK_WRONG_MODE);
}

TEST_F(Group, OpensTaggedMembersFromManyThreads) {
  constexpr int kThreads = 6;
  const char* const aszTags[] = {"c,b,a", "b,a,c", nullptr};
  const Ids vRoads = {m_baseRoad, m_roadInA, m_roadInB, m_roadInC};
  // Speed is the second name in a.dat and b.dat, hence 31 and 41, and the first in the other two.
  const uint32_t anSpeeds[] = {10, 31, 41, 50};

  for (int nRound = 0; nRound < 30; ++nRound) {
    // Reopening closes the tagged members again, so each round repeats the race to open them.
    ASSERT_EQ(Open(), VESK_OK);
    std::atomic<int> nWaiting = kThreads;
    const auto work = [&](int nThread, const VeskReader* pReader) {
      // Every thread counts itself in and waits for the rest, so the first reads start at nearly
      // the same time.
      for (--nWaiting; nWaiting > 0;) std::this_thread::yield();
      const int nRoad = nThread % 4;
      EXPECT_EQ(ReadNumber(*pReader, vRoads[nRoad], "Speed"), anSpeeds[nRoad]);
      ResultSet roads;
      // The tag lists name the same members in different orders, and the query must find all four
      // roads whichever thread opens them.
      pReader->Query(roads, "Road", true, nullptr, nullptr, aszTags[nThread % 3]);
      EXPECT_EQ(RemainingHits(roads, false), vRoads);
      for (int i = 0; i < 4; ++i) EXPECT_EQ(ReadNumber(*pReader, vRoads[i], "Speed"), anSpeeds[i]);
    };
    std::vector<std::thread> vThreads;
    for (int i = 0; i < kThreads; ++i) {
      // Each thread gets its own reader, fetched on the main thread.
      vThreads.emplace_back(work, i, m_data.Dataset().GetVeskReader());
    }
    // The threads use nWaiting and readers of this dataset, so they must end before Destroy and
    // before the round's variables go.
    for (std::thread& thread : vThreads) thread.join();
    m_data.Dataset().Destroy();
  }
}

}  // namespace
}  // namespace test
