/*
 * Runs ReadMapSource on small folders of tab-separated text and checks either the MapSource it
 * returns or the text of the std::runtime_error it throws. Each case writes its files into a new
 * TempDir, so no case sees the rows of another. cities.tsv is required, and a postal code must
 * name a city listed there, while postal_codes.tsv and roads.tsv may be absent. Accepting tests
 * look at the parsed fields; refusing ones mostly go through ErrorOf and compare the path, the
 * line number and the reason.
 */
#include "support/map_builder/map_source.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/common/deadline.h"
#include "support/common/temp_dir.h"

namespace test {
namespace {

using namespace std::string_literals;

const std::string kCities = "country\tstate\tcity\tlat\tlon\nUSA\tOR\tElmford\t45.9\t-119.5\n";
const std::string kCodes = "code\tcountry\tstate\tcity\tlat\tlon\n";
const std::string kRoads =
    "country\tstate\tcity\tname\tleft_from\tleft_to\tright_from\tright_to\tshape\n";

// Turns the outcome of a read into text. A read that succeeds gives "no error", which then fails
// the comparison with the expected message. An exception that is not a std::runtime_error passes
// through and fails the test by itself.
std::string ErrorOf(const TempDir& folder) {
  try {
    ReadMapSource(folder.Path());
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "no error";
}

// The file gives latitude before longitude, while a BinPoint takes longitude first, in millionths
// of a degree: "45.90001 -119.5" becomes {-119500000, 45900010}. The row ends in CR LF with an
// empty line behind it, so the read must drop the CR from the shape and must not take the empty
// line for a row.
TEST(MapSource, ReadsARoadWhateverEndsItsLine) {
  const TempDir folder;
  folder.WriteText("cities.tsv", kCities);
  folder.WriteText(
      "roads.tsv",
      kRoads + "USA\tOR\tElmford\tElm St\t\t\t98\t0\t45.90001 -119.5,-0.00007 3\r\n\n");
  const MapSource source = ReadMapSource(folder.Path());
  ASSERT_EQ(source.m_vRoads.size(), 1U);
  const SourceRoad& road = source.m_vRoads[0];
  EXPECT_EQ(road.m_strName, "Elm St");
  // Two empty house number columns mean a side without numbers. The right side, 98 to 0, shows
  // that a range may run downwards and that 0 is a real number, not a mark of absence.
  EXPECT_FALSE(road.m_left.m_bPresent);
  EXPECT_TRUE(road.m_right.m_bPresent && road.m_right.m_nFrom == 98 && road.m_right.m_nTo == 0);
  EXPECT_EQ(road.m_vShape, (std::vector<BinPoint>{{-119500000, 45900010}, {3000000, -70}}));
  // No postal_codes.tsv was written, and that gives an empty list instead of an error.
  EXPECT_TRUE(source.m_vPostalCodes.empty());
}

// The result is in millionths but keeps five decimals, so it is a multiple of 10. A half goes away
// from zero in 45.123455 (45123460) and in -0.000005 (-10). The last case expects 30 for 0.000035,
// where exact decimal rounding of the half away from zero would give 40, so a change to the
// arithmetic can fail here alone.
TEST(MapSource, RoundsPositionsToFiveDecimals) {
  const struct {
    const char* szDegrees;
    int32_t nStored;  // millionths of a degree
  } cases[] = {{"45.123454999", 45123450}, {"45.123455", 45123460}, {"-45.123455", -45123460},
               {"0.0000049", 0},           {"-0.000005", -10},      {"0.000035", 30}};
  for (const auto& c : cases) {
    const TempDir folder;
    folder.WriteText("cities.tsv", kCities + "USA\tOR\tAsh\t" + c.szDegrees + "\t1\n");
    // Index 0 is the Elmford row of kCities. Latitude is the m_nY of the point, and at() throws if
    // the appended row was lost.
    EXPECT_EQ(ReadMapSource(folder.Path()).m_vCities.at(1).m_center.m_nY, c.nStored) << c.szDegrees;
  }
}

// Without the skip, the three bytes would become part of the first column name and the header
// would not match. Only one mark is skipped: two in a row are refused in
// NamesTheFileAndLineOfAFault.
TEST(MapSource, SkipsAByteOrderMarkBeforeTheHeader) {
  const TempDir folder;
  folder.WriteText("cities.tsv", "\xEF\xBB\xBF" + kCities);
  folder.WriteText("postal_codes.tsv",
                   "\xEF\xBB\xBF" + kCodes + "97001\tUSA\tOR\tElmford\t1\t1\r\n");
  const MapSource source = ReadMapSource(folder.Path());
  ASSERT_EQ(source.m_vCities.size(), 1U);
  EXPECT_EQ(source.m_vCities[0].m_place.m_strCountry, "USA");
  ASSERT_EQ(source.m_vPostalCodes.size(), 1U);
  EXPECT_EQ(source.m_vPostalCodes[0].m_strCode, "97001");
}

TEST(MapSource, TakesACountryInCapitalLettersBeyondAscii) {
  const TempDir folder;
  // The check for capitals has to know letters outside ASCII, as the É here is one already. A hex
  // escape in a literal runs on for as long as hex digits follow; it ends before the X here, but a
  // letter from A to F would be swallowed.
  folder.WriteText("cities.tsv", kCities + "M\xC3\x89XICO\tJAL\tAjijic\t20.3\t-103.3\n");
  EXPECT_EQ(ReadMapSource(folder.Path()).m_vCities.at(1).m_place.m_strCountry, "M\xC3\x89XICO");
}

// A code is unique within its city, not in the file: 9799 stands under both Elmford and Ash. The
// expected list also fixes that codes keep the order of their rows.
TEST(MapSource, TakesCodesOfDigitsAtAnyLengthAndOneCodeInSeveralCities) {
  const TempDir folder;
  folder.WriteText("cities.tsv", kCities + "USA\tOR\tAsh\t1\t1\n");
  folder.WriteText("postal_codes.tsv", kCodes + "9799\tUSA\tOR\tElmford\t1\t1\n" +
                                           "123456\tUSA\tOR\tElmford\t2\t2\n" +
                                           "9799\tUSA\tOR\tAsh\t3\t3\n");
  std::vector<std::string> vCodes;
  // The loop binds to a data member of the returned object, which keeps that whole temporary alive
  // until the loop ends. Going through an accessor function would not extend its life in the same
  // way.
  for (const SourcePostalCode& code : ReadMapSource(folder.Path()).m_vPostalCodes) {
    vCodes.push_back(code.m_strCode + " " + code.m_place.m_strCity);
  }
  EXPECT_EQ(vCodes, (std::vector<std::string>{"9799 Elmford", "123456 Elmford", "9799 Ash"}));
}

TEST(MapSource, NamesTheFileAndLineOfAFault) {
  // Stops after the name and its tab, so a case adds the four house number columns and the shape.
  const std::string strRoad = kRoads + "USA\tOR\tElmford\tElm St\t";
  // What follows a postal code, and a city's country, on their lines.
  const std::string strInElmford = "\tUSA\tOR\tElmford\t1\t1\n";
  const std::string strAsh = "\tOR\tAsh\t1\t1\n";
  const struct {
    const char* szFile;
    // A std::string, not a const char*, because one case holds a NUL in the middle of a city. That
    // case also needs the s suffix on its literal, or the text would end at the NUL.
    std::string strText;
    // The start of the message after the path. A case may stop early where another one already
    // fixes the rest of the wording.
    const char* szError;
  } cases[] = {
      {"cities.tsv", "", ":1: the header"},
      {"cities.tsv", "\xEF\xBB\xBF", ":1: the header"},
      {"cities.tsv", "\xEF\xBB\xBF\xEF\xBB\xBF" + kCities, ":1: the header"},
      {"postal_codes.tsv", kCodes + "1\t\xEF\xBB\xBFUSA\tOR\tElmford\t1\t1\n",
       ":2: Elmford, OR, \xEF\xBB\xBFUSA is not a listed city"},
      {"cities.tsv", kCities + "USA\tOR\tElmford\t1\t1\n", ":3: Elmford, OR, USA is listed twice"},
      {"cities.tsv", kCities + "usa" + strAsh,
       ":3: the country \"usa\" is not in capital letters: address search looks for \"USA\""},
      {"cities.tsv", kCities + "Usa" + strAsh, ":3: the country \"Usa\" is not in capital"},
      {"cities.tsv", kCities + "\xC3\xADsland" + strAsh,
       ":3: the country \"\xC3\xADsland\" is not in capital letters: address search looks for "
       "\"\xC3\x8DSLAND\""},
      {"cities.tsv", kCities + "\xEF\xBB\xBFUSA" + strAsh,
       ":3: the line begins with a byte-order mark, which only the header may"},
      {"roads.tsv", kRoads + "\xEF\xBB\xBFUSA\tOR\tElmford\t\t\t\t\t\t1 1,2 2\n",
       ":2: the line begins with a byte-order mark"},
      {"cities.tsv", kCities + "\nUSA\tOR\tAsh\t1\n", ":4: 5 fields are needed, not 4"},
      {"cities.tsv", kCities + "USA\t\tAsh\t1\t1\n", ":3: a country, a state and a city"},
      {"cities.tsv", kCities + "USA\tOR\tAsh\t91\t1\n", ":3: 91 1 is not on the earth"},
      {"cities.tsv", kCities + "USA\tOR\tAsh\t1\tnan\n", ":3: 1 nan is not on the earth"},
      {"cities.tsv", kCities + "USA\tOR\tAsh\t1N\t1\n", ":3: \"1N\" is not a latitude"},
      {"postal_codes.tsv", kCodes + "1\tUSA\tWA\tElmford\t1\t1\n", ":2: Elmford, WA, USA is not"},
      {"postal_codes.tsv", kCodes + strInElmford, ":2: the postal code is empty"},
      {"postal_codes.tsv", kCodes + "ABCDE" + strInElmford,
       ":2: \"ABCDE\" is not a postal code: a code is digits alone"},
      {"postal_codes.tsv", kCodes + "12AB5" + strInElmford, ":2: \"12AB5\" is not a"},
      {"postal_codes.tsv", kCodes + "97001-1234" + strInElmford, ":2: \"97001-1234\" is not a"},
      {"postal_codes.tsv", kCodes + "A1B2C3" + strInElmford, ":2: \"A1B2C3\" is not a"},
      {"postal_codes.tsv",
       kCodes + "97001\tUSA\tOR\tElmford\t1\t1\n\n97002\tUSA\tOR\tElmford\t1\t1\n" +
           "97001\tUSA\tOR\tElmford\t2\t2\n",
       ":5: 97001 is listed twice in Elmford, OR, USA, first on line 2"},
      {"cities.tsv", kCities + "USA\tOR\tCaf\xE9\t1\t1\n", ":3: the city field is not UTF-8"},
      {"postal_codes.tsv", kCodes + "97\xC0\xB0" + strInElmford, ":2: the code field is not UTF-8"},
      {"roads.tsv", kRoads + "USA\tO\xE0\x80\xAF\tElmford\t\t\t\t\t\t1 1,2 2\n",
       ":2: the state field is not UTF-8"},
      {"cities.tsv", kCities + "USA\tOR\tSage\0wick\t1\t1\n"s,
       ":3: the city field holds the control character U+0000"},
      {"postal_codes.tsv", kCodes + "97001\tUSA\tOR\tElmford\t1\t1\r\r\n",
       ":2: the lon field holds the control character U+000D"},
      {"cities.tsv", kCities + "USA\tOR\tAsh\x1F\t1\t1\n",
       ":3: the city field holds the control character U+001F"},
      {"roads.tsv", kRoads + "USA\tOR\tElmford\tElm\rSt\t\t\t\t\t1 1,2 2\n",
       ":2: the name field holds the control character U+000D"},
      {"roads.tsv", strRoad + "1\t\t\t\t1 1,2 2\n",
       ":2: the left side has one house number: a side takes both columns or neither"},
      {"roads.tsv", strRoad + "\t7\t2\t8\t1 1,2 2\n", ":2: the left side has one house number"},
      {"roads.tsv", strRoad + "1\t9\t\t8\t1 1,2 2\n", ":2: the right side has one house number"},
      {"roads.tsv", strRoad + "1\t9\t2\t\t1 1,2 2\n", ":2: the right side has one house number"},
      {"roads.tsv", strRoad + "\t\t-1\t9\t1 1,2 2\n", ":2: \"-1\" is not a house number"},
      {"roads.tsv", strRoad + "1\t4294967295\t\t\t1 1,2 2\n",
       ":2: the house number 4294967295 is above 2147483647, the highest that a map places right"},
      {"roads.tsv", strRoad + "\t\t2147483648\t2\t1 1,2 2\n", ":2: the house number 2147483648 is"},
      {"roads.tsv", strRoad + "99999999999\t1\t\t\t1 1,2 2\n", ":2: the house number 99999999999"},
      {"roads.tsv", kRoads + "USA\tOR\tElmford\t" + std::string(4096, 'Q') + "\t\t\t\t\t1 1,2 2\n",
       ":2: the name is 4096 bytes long: a street name has 4095 at most"},
      {"roads.tsv", kRoads + "USA\tOR\tElmford\t Elm St\t\t\t\t\t1 1,2 2\n",
       ":2: the name \" Elm St\" begins with a space: address search looks for a name without one"},
      {"roads.tsv", kRoads + "USA\tOR\tElmford\tElm St \t\t\t\t\t1 1,2 2\n",
       ":2: the name \"Elm St \" ends with a space"},
      {"cities.tsv", kCities + "USA\tOR\t Pinecrest\t1\t1\n",
       ":3: the city \" Pinecrest\" begins with a space: address search looks for a name without"},
      {"cities.tsv", kCities + "USA\tOR\tPinecrest \t1\t1\n",
       ":3: the city \"Pinecrest \" ends with"},
      {"cities.tsv", kCities + "USA\t OR\tAsh\t1\t1\n",
       ":3: the state \" OR\" begins with a space"},
      {"cities.tsv", kCities + "USA \tOR\tAsh\t1\t1\n",
       ":3: the country \"USA \" ends with a space"},
      {"roads.tsv", kRoads + "USA\tOR\tElmford \t\t\t\t\t\t1 1,2 2\n",
       ":2: the city \"Elmford \" ends"},
      {"cities.tsv", kCities + "USA\tOR\tNew  Ash\t1\t1\n", ":3: the city \"New  Ash\" holds two"},
      {"roads.tsv", kRoads + "USA\tOR\tElmford\tElm  St\t\t\t\t\t1 1,2 2\n",
       ":2: the name \"Elm  St\" holds two spaces in a row: address search looks for a name with "
       "one"},
      {"roads.tsv", strRoad + "\t\t\t\t1 1\n", ":2: a shape needs two points"},
      {"roads.tsv", strRoad + "\t\t\t\t1 1,2\n", ":2: \"2\" is not a point"},
      {"roads.tsv", strRoad + "\t\t\t\t1 1,51.915 179.998,51.915 -179.998\n",
       ":2: a shape crosses the 180th meridian"},
  };
  for (const auto& c : cases) {
    const TempDir folder;
    // A valid city list comes first so that faults in the other two files are reached. When the
    // case is about cities.tsv itself, the next write replaces this one.
    folder.WriteText("cities.tsv", kCities);
    const std::string strPath = folder.WriteText(c.szFile, c.strText);
    EXPECT_THAT(ErrorOf(folder), testing::StartsWith(strPath + c.szError));
  }
  // The temporary folder is empty and its path is not kept, so only the end of the message can be
  // compared.
  EXPECT_THAT(ErrorOf(TempDir()), testing::EndsWith("cities.tsv: cannot be opened"));
}

// Stands just inside the limits that the fault table tests from outside: a name of 4095 bytes
// passes where 4096 is refused, and 2147483647 passes where 2147483648 is refused. A "!" or ";" in
// a city or state is fine as long as no postal code refers to it.
TEST(MapSource, TakesWhatAMapGivesBackRightUpToItsLimits) {
  const TempDir folder;
  const std::string strLongName(4095, 'Q');
  folder.WriteText("cities.tsv", kCities + "GBR\tDevon\tWestward Ho!\t51\t-4\n" +
                                     "GBR\tDevon;Cornwall\tBude\t50.8\t-4.5\n");
  folder.WriteText("roads.tsv", kRoads + "USA\tOR\tElmford\t" + strLongName +
                                    "\t1\t2147483647\t0\t2147483646\t1 1,2 2\n");
  const MapSource source = ReadMapSource(folder.Path());
  ASSERT_EQ(source.m_vRoads.size(), 1U);
  const SourceRoad& road = source.m_vRoads[0];
  EXPECT_EQ(road.m_strName, strLongName);
  EXPECT_EQ(road.m_left.m_nTo, 2147483647U);
  EXPECT_EQ(road.m_right.m_nTo, 2147483646U);
  EXPECT_EQ(source.m_vCities.at(1).m_place.m_strCity, "Westward Ho!");
  EXPECT_EQ(source.m_vCities.at(2).m_place.m_strState, "Devon;Cornwall");
}

// Only a postal code keeps its place as text, which cannot hold a '!' or a ';'.
TEST(MapSource, RefusesASeparatorInThePlaceOfAPostalCode) {
  const struct {
    const char* szPlace;
    const char* szError;
  } cases[] = {
      {"GBR\tDevon\tWestward Ho!",
       ":2: the city \"Westward Ho!\" holds a \"!\", which the place of a postal code cannot"},
      {"GBR\tDevon;Cornwall\tBude", ":2: the state \"Devon;Cornwall\" holds a \";\", which"},
      {"G!B\tDevon\tBude", ":2: the country \"G!B\" holds a \"!\""},
      {"GBR\tDevon\tBude;Stratton", ":2: the city \"Bude;Stratton\" holds a \";\""},
  };
  for (const auto& c : cases) {
    const TempDir folder;
    // The same place goes into both files, so the lookup of the city cannot be what fails. The
    // expected path is that of postal_codes.tsv, which shows that cities.tsv took the same text
    // without complaint.
    folder.WriteText("cities.tsv", kCities + c.szPlace + "\t51\t-4\n");
    const std::string strPath =
        folder.WriteText("postal_codes.tsv", kCodes + "39391\t" + c.szPlace + "\t51\t-4\n");
    EXPECT_THAT(ErrorOf(folder), testing::StartsWith(strPath + c.szError));
  }
}

TEST(MapSource, RefusesASourceFileThatIsNotAPlainFile) {
  // On POSIX, a plain blocking open of a pipe that has no writer waits without end, so a reader
  // that opens before it checks the file type would hang in the pipe case. The object is declared
  // first and lives through the whole loop.
  const PipeDeadline deadline;
  // Each makes something other than a plain file at a path.
  const struct {
    // The lambdas capture nothing, so they convert to a plain function pointer. The ASSERT_EQ in
    // the pipe case needs a void function, and on failure it leaves only the lambda, not the test.
    void (*make)(const std::string& strPath);
    const char* szError;
  } cases[] = {
      {[](const std::string& strPath) { std::filesystem::create_directory(strPath); },
       ": cannot be read as a file"},
      {[](const std::string& strPath) { ASSERT_EQ(mkfifo(strPath.c_str(), 0600), 0); },
       ": cannot be read as a file"},
      {[](const std::string& strPath) {
         // The target is never made. For the two optional files this differs from absence: a
         // missing roads.tsv is accepted, but a link that leads nowhere is an error.
         std::filesystem::create_symlink(strPath + ".gone", strPath);
       },
       ": cannot be opened"},
  };
  for (const auto& c : cases) {
    // Each element is copied into a std::string, so that the comparison below is of text and not
    // of pointers.
    for (const std::string strFile : {"cities.tsv", "postal_codes.tsv", "roads.tsv"}) {
      const TempDir folder;
      // The path must be free for make, which creates the entry itself. For the other two files
      // the city list has to be valid, or its error would come first.
      if (strFile != "cities.tsv") folder.WriteText("cities.tsv", kCities);
      c.make(folder.Path(strFile));
      // The whole message is compared, and it has no line number, since no line was read.
      EXPECT_EQ(ErrorOf(folder), folder.Path(strFile) + c.szError);
    }
  }
}

TEST(MapSource, ReadsAFileThroughALink) {
  const TempDir folder;
  folder.WriteText("cities.tsv", kCities);
  // WriteText returns the path it wrote, which serves as the target of the link. The rule about
  // plain files applies to what the link leads to, not to the link.
  const std::string strRoads =
      folder.WriteText("elsewhere.tsv", kRoads + "USA\tOR\tElmford\tElm St\t\t\t\t\t1 1,2 2\n");
  std::filesystem::create_symlink(strRoads, folder.Path("roads.tsv"));
  const MapSource source = ReadMapSource(folder.Path());
  ASSERT_EQ(source.m_vRoads.size(), 1U);
  EXPECT_EQ(source.m_vRoads[0].m_strName, "Elm St");
}

TEST(MapSource, TakesWellFormedUtf8AndRefusesAnythingElse) {
  // Returns the name as read, or the error text if the read is refused, so one helper serves both
  // lists below. A result without any road makes at() throw std::out_of_range, which is not a
  // std::runtime_error and so is not mistaken for a refusal.
  const auto roadNamed = [](const std::string& strName) {
    const TempDir folder;
    folder.WriteText("cities.tsv", kCities);
    folder.WriteText("roads.tsv", kRoads + "USA\tOR\tElmford\t" + strName + "\t\t\t\t\t1 1,2 2\n");
    try {
      return ReadMapSource(folder.Path()).m_vRoads.at(0).m_strName;
    } catch (const std::runtime_error& error) {
      // The conversion is needed because both returns must give the lambda the same type.
      return std::string(error.what());
    }
  };
  // The first and last code point of each length, and those around the surrogates.
  for (const std::string strName :
       {"Caf\xC3\xA9", "\xC2\x80", "\xDF\xBF", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xEE\x80\x80",
        "\xEF\xBF\xBF", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF"}) {
    // The bytes must come back unchanged, which also rules out any normalising of the name.
    EXPECT_EQ(roadNamed(strName), strName);
  }
  // Each sequence breaks one rule of UTF-8, and several sit right next to an accepted one: ED 9F
  // BF passes above, ED A0 80 is refused here. szWhy is only printed when a case fails.
  const struct {
    const char* szName;
    const char* szWhy;
  } refused[] = {
      {"Caf\xE9", "a Latin-1 byte"},
      {"\x80", "a continuation byte alone"},
      {"\xC1\xBF", "an overlong form of two bytes"},
      {"\xE0\x9F\xBF", "an overlong form of three bytes"},
      {"\xF0\x8F\xBF\xBF", "an overlong form of four bytes"},
      {"\xED\xA0\x80", "the first surrogate"},
      {"\xED\xBF\xBF", "the last surrogate"},
      {"\xF4\x90\x80\x80", "past U+10FFFF"},
      {"\xF5\x80\x80\x80", "a lead byte past U+10FFFF"},
      {"\xFF", "a byte that never occurs"},
      {"Elm \xE2\x82", "a sequence cut short by the end of the field"},
      {"\xE2\x82 St", "a sequence cut short by another character"},
  };
  for (const auto& c : refused) {
    // The folder is gone once roadNamed returns, so the message is compared from the file name on.
    EXPECT_THAT(roadNamed(c.szName), testing::EndsWith("roads.tsv:2: the name field is not UTF-8"))
        << c.szWhy;
  }
}

}  // namespace
}  // namespace test
