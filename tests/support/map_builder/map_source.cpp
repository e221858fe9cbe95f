#include "support/map_builder/map_source.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string_view>

#include "utility/text/geocode_string_utils.h"

namespace test {
namespace {

using Fields = std::vector<std::string_view>;

constexpr std::string_view kCityHeader = "country\tstate\tcity\tlat\tlon";
constexpr std::string_view kPostalCodeHeader = "code\tcountry\tstate\tcity\tlat\tlon";
constexpr std::string_view kRoadHeader =
    "country\tstate\tcity\tname\tleft_from\tleft_to\tright_from\tright_to\tshape";

// Some editors begin a UTF-8 file with this mark. It is not part of the header.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What is wrong with a line. ReadTable adds where it stands.
using LineError = std::invalid_argument;

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

// The bytes that may begin a sequence of several in well-formed UTF-8, with the sequence's length
// and the range of its second byte; the later bytes are 0x80 to 0xBF. The narrower ranges rule out
// overlong forms, surrogates and code points past U+10FFFF.
struct Utf8Lead {
  unsigned char nFirst;
  unsigned char nLast;
  size_t nLength;
  unsigned char nSecondLow;
  unsigned char nSecondHigh;
};
constexpr Utf8Lead kUtf8Leads[] = {{0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF},
                                   {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F},
                                   {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
                                   {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F}};
constexpr unsigned char kUtf8Single = 0x80;  // bytes below it stand alone
constexpr unsigned char kUtf8LaterLow = 0x80;
constexpr unsigned char kUtf8LaterHigh = 0xBF;

// U+0000 to U+001F. A field never holds the tab, which separates fields.
constexpr unsigned char kLastControl = 0x1F;

// The house-number search counts in signed 32 bits: a higher number is placed at the wrong point.
constexpr uint32_t kMaxHouseNumber = INT32_MAX;

// A street's name is read back with its terminating NUL in at most 4096 bytes; a longer one is
// taken for damage and the street is never found.
constexpr size_t kMaxStreetNameBytes = 4095;

// A postal code keeps its place as text, "country!city!state!" and places apart by ';', with no
// escape: a name holding either would be split there.
constexpr std::string_view kPostalPlaceSeparators = "!;";

bool IsUtf8(std::string_view text) {
  const auto byteAt = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char nLead = byteAt(i);
    if (nLead < kUtf8Single) {
      ++i;
      continue;
    }
    const Utf8Lead* pLead = std::find_if(
        std::begin(kUtf8Leads), std::end(kUtf8Leads),
        [&](const Utf8Lead& lead) { return lead.nFirst <= nLead && nLead <= lead.nLast; });
    if (pLead == std::end(kUtf8Leads) || text.size() - i < pLead->nLength) return false;
    for (size_t k = 1; k < pLead->nLength; ++k) {
      const unsigned char nLow = k == 1 ? pLead->nSecondLow : kUtf8LaterLow;
      const unsigned char nHigh = k == 1 ? pLead->nSecondHigh : kUtf8LaterHigh;
      if (byteAt(i + k) < nLow || byteAt(i + k) > nHigh) return false;
    }
    i += pLead->nLength;
  }
  return true;
}

// The first control character of a field, as U+XXXX, or nothing when it has none.
std::string ControlCharacterIn(std::string_view text) {
  const auto it = std::find_if(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) <= kLastControl;
  });
  if (it == text.end()) return {};
  char szCodePoint[sizeof "U+0000"];
  std::snprintf(szCodePoint, sizeof szCodePoint, "U+%04X", static_cast<unsigned char>(*it));
  return szCodePoint;
}

Fields Split(std::string_view text, char cSeparator) {
  Fields vFields;
  for (;;) {
    const size_t nEnd = text.find(cSeparator);
    vFields.push_back(text.substr(0, nEnd));
    if (nEnd == std::string_view::npos) return vFields;
    text.remove_prefix(nEnd + 1);
  }
}

template <class Number>
Number ParseNumber(std::string_view text, const char* szWhat) {
  Number value{};
  const auto [pEnd, eError] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (eError != std::errc() || pEnd != text.data() + text.size()) {
    throw LineError(Quoted(text) + " is not a " + szWhat);
  }
  return value;
}

BinPoint ParsePosition(std::string_view lat, std::string_view lon) {
  const auto dLat = ParseNumber<double>(lat, "latitude");
  const auto dLon = ParseNumber<double>(lon, "longitude");
  if (!(std::abs(dLat) <= 90 && std::abs(dLon) <= 180)) {
    throw LineError(std::string(lat) + ' ' + std::string(lon) + " is not on the earth");
  }
  return At(dLat, dLon);
}

// Whether two points in a row lie more than half a circle apart in longitude, so that the shorter
// way between them crosses the 180th meridian. The compact form cannot store such a road.
bool CrossesTheMeridian(const std::vector<BinPoint>& vShape) {
  for (size_t i = 1; i < vShape.size(); ++i) {
    if (std::abs(int64_t{vShape[i].m_nX} - vShape[i - 1].m_nX) > BinPoint::kMaxX) return true;
  }
  return false;
}

std::vector<BinPoint> ParseShape(std::string_view text) {
  const Fields vPoints = Split(text, ',');
  if (vPoints.size() < 2) throw LineError("a shape needs two points or more");
  std::vector<BinPoint> vShape;
  vShape.reserve(vPoints.size());
  for (const std::string_view point : vPoints) {
    const size_t nBlank = point.find(' ');
    if (nBlank == std::string_view::npos) throw LineError(Quoted(point) + " is not a point");
    vShape.push_back(ParsePosition(point.substr(0, nBlank), point.substr(nBlank + 1)));
  }
  if (CrossesTheMeridian(vShape)) {
    throw LineError("a shape crosses the 180th meridian between two points; end the road on it");
  }
  return vShape;
}

uint32_t ParseHouseNumber(std::string_view text) {
  const auto nNumber = ParseNumber<uint64_t>(text, "house number");
  if (nNumber > kMaxHouseNumber) {
    throw LineError("the house number " + std::string(text) + " is above " +
                    std::to_string(kMaxHouseNumber) + ", the highest that a map places right");
  }
  return static_cast<uint32_t>(nNumber);
}

SourceNumbers ParseNumbers(std::string_view from, std::string_view to, const char* szSide) {
  if (from.empty() && to.empty()) return {};
  if (from.empty() || to.empty()) {
    throw LineError(std::string("the ") + szSide +
                    " side has one house number: a side takes both columns or neither");
  }
  return {ParseHouseNumber(from), ParseHouseNumber(to)};
}

// Address search drops the spaces around a name that it is asked for and makes one of a run of
// them, so a name stored otherwise would never be found, or would be answered with its spaces.
void RequireSpacesAsAsked(std::string_view name, const char* szWhat) {
  const std::string strName = std::string("the ") + szWhat + ' ' + Quoted(name);
  if (!name.empty() && (name.front() == ' ' || name.back() == ' ')) {
    throw LineError(strName + (name.front() == ' ' ? " begins" : " ends") +
                    " with a space: address search looks for a name without one");
  }
  if (name.find("  ") != std::string_view::npos) {
    throw LineError(strName +
                    " holds two spaces in a row: address search looks for a name with one");
  }
}

Place ParsePlace(std::string_view country, std::string_view state, std::string_view city) {
  if (country.empty() || state.empty() || city.empty()) {
    throw LineError("a country, a state and a city are needed");
  }
  RequireSpacesAsAsked(country, "country");
  RequireSpacesAsAsked(state, "state");
  RequireSpacesAsAsked(city, "city");
  return {std::string(country), std::string(state), std::string(city)};
}

std::string ParseStreetName(std::string_view name) {
  if (name.size() > kMaxStreetNameBytes) {
    throw LineError("the name is " + std::to_string(name.size()) +
                    " bytes long: a street name has " + std::to_string(kMaxStreetNameBytes) +
                    " at most");
  }
  RequireSpacesAsAsked(name, "name");
  return std::string(name);
}

void RequireNoSeparatorInPostalPlace(const Place& place) {
  const std::pair<const char*, const std::string&> names[] = {
      {"country", place.m_strCountry}, {"state", place.m_strState}, {"city", place.m_strCity}};
  for (const auto& [szWhat, strName] : names) {
    if (const size_t nAt = strName.find_first_of(kPostalPlaceSeparators);
        nAt != std::string::npos) {
      throw LineError(std::string("the ") + szWhat + ' ' + Quoted(strName) + " holds a " +
                      Quoted(strName.substr(nAt, 1)) + ", which the place of a postal code cannot");
    }
  }
}

bool BeginsWithByteOrderMark(std::string_view line) {
  return line.substr(0, kByteOrderMark.size()) == kByteOrderMark;
}

// The fields of a data line, one for each column, each well-formed UTF-8 without a control
// character. Throws a LineError for anything else.
Fields SplitRow(std::string_view line, const Fields& vColumns) {
  if (BeginsWithByteOrderMark(line)) {
    throw LineError("the line begins with a byte-order mark, which only the header may");
  }
  const Fields vFields = Split(line, '\t');
  if (vFields.size() != vColumns.size()) {
    throw LineError(std::to_string(vColumns.size()) + " fields are needed, not " +
                    std::to_string(vFields.size()));
  }
  for (size_t i = 0; i < vFields.size(); ++i) {
    const std::string strField = "the " + std::string(vColumns[i]) + " field";
    if (!IsUtf8(vFields[i])) throw LineError(strField + " is not UTF-8");
    if (const std::string strControl = ControlCharacterIn(vFields[i]); !strControl.empty()) {
      throw LineError(strField + " holds the control character " + strControl);
    }
  }
  return vFields;
}

// What the path names is looked at before it is opened: opening a named pipe waits for a writer,
// and a folder opens and reads as if it were empty.
std::ifstream OpenSourceFile(const std::string& strPath) {
  std::error_code error;
  if (const std::filesystem::file_status status = std::filesystem::status(strPath, error);
      std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    throw std::runtime_error(strPath + ": cannot be read as a file");
  }
  std::ifstream file(strPath);
  if (!file) throw std::runtime_error(strPath + ": cannot be opened");
  return file;
}

// Calls `readRow` with the fields and the number of every line but the header and those that are
// empty.
template <class ReadRow>
void ReadTable(const std::string& strPath, std::string_view header, ReadRow readRow) {
  std::ifstream file = OpenSourceFile(strPath);
  const Fields vColumns = Split(header, '\t');
  std::string strLine;
  const auto nextLine = [&] {
    if (!std::getline(file, strLine)) return false;
    if (!strLine.empty() && strLine.back() == '\r') strLine.pop_back();
    return true;
  };

  size_t nLine = 1;
  try {
    const bool bHeader = nextLine();
    if (BeginsWithByteOrderMark(strLine)) strLine.erase(0, kByteOrderMark.size());
    if (!bHeader || strLine != header) throw LineError("the header must be " + Quoted(header));
    while (++nLine, nextLine()) {
      if (!strLine.empty()) readRow(SplitRow(strLine, vColumns), nLine);
    }
    if (file.bad()) throw LineError("cannot be read");
  } catch (const LineError& error) {
    throw std::runtime_error(strPath + ':' + std::to_string(nLine) + ": " + error.what());
  }
}

// Whether anything at all stands at the path. A link to nothing does, and is refused when it is
// read, so that the file it was meant to be is not left out without a word.
bool IsThere(const std::string& strPath) {
  std::error_code error;
  return std::filesystem::symlink_status(strPath, error).type() !=
         std::filesystem::file_type::not_found;
}

// Address search asks for a country in capital letters and matches it exactly, so it would never
// find one stored otherwise.
void RequireCapitalLetters(const std::string& strCountry) {
  if (const std::string strUpper = GeocodeStringUtils::StringToUpper(strCountry);
      strUpper != strCountry) {
    throw LineError("the country " + Quoted(strCountry) +
                    " is not in capital letters: address search looks for " + Quoted(strUpper));
  }
}

class SourceReader {
 public:
  void AddCity(const Fields& v) {
    const Place place = ParsePlace(v[0], v[1], v[2]);
    RequireCapitalLetters(place.m_strCountry);
    if (!m_places.insert(place).second) throw LineError(place.ToString() + " is listed twice");
    m_source.m_vCities.push_back({place, ParsePosition(v[3], v[4])});
  }

  void AddPostalCode(const Fields& v, size_t nLine) {
    if (v[0].empty()) throw LineError("the postal code is empty");
    // Address search takes only digits for a postal code.
    if (!GeocodeStringUtils::IsStringAllNumber(v[0])) {
      throw LineError(Quoted(v[0]) + " is not a postal code: a code is digits alone");
    }
    SourcePostalCode code{std::string(v[0]), ListedPlace(v[1], v[2], v[3]),
                          ParsePosition(v[4], v[5])};
    RequireNoSeparatorInPostalPlace(code.m_place);
    // Two positions for one code in one city would answer a question for it twice.
    const auto [itFirst, bNew] =
        m_codeLines.emplace(std::pair(code.m_strCode, code.m_place), nLine);
    if (!bNew) {
      throw LineError(code.m_strCode + " is listed twice in " + code.m_place.ToString() +
                      ", first on line " + std::to_string(itFirst->second));
    }
    m_source.m_vPostalCodes.push_back(std::move(code));
  }

  void AddRoad(const Fields& v) {
    m_source.m_vRoads.push_back({ListedPlace(v[0], v[1], v[2]), ParseStreetName(v[3]),
                                 ParseNumbers(v[4], v[5], "left"),
                                 ParseNumbers(v[6], v[7], "right"), ParseShape(v[8])});
  }

  MapSource Take() { return std::move(m_source); }

 private:
  Place ListedPlace(std::string_view country, std::string_view state, std::string_view city) const {
    Place place = ParsePlace(country, state, city);
    if (m_places.count(place) == 0) throw LineError(place.ToString() + " is not a listed city");
    return place;
  }

  MapSource m_source;
  std::set<Place> m_places;
  std::map<std::pair<std::string, Place>, size_t> m_codeLines;  // the line of each code in a city
};

}  // namespace

MapSource ReadMapSource(const std::string& strFolder) {
  SourceReader reader;
  ReadTable(strFolder + "/cities.tsv", kCityHeader,
            [&](const Fields& v, size_t) { reader.AddCity(v); });
  if (const std::string strPath = strFolder + "/postal_codes.tsv"; IsThere(strPath)) {
    ReadTable(strPath, kPostalCodeHeader,
              [&](const Fields& v, size_t nLine) { reader.AddPostalCode(v, nLine); });
  }
  if (const std::string strPath = strFolder + "/roads.tsv"; IsThere(strPath)) {
    ReadTable(strPath, kRoadHeader, [&](const Fields& v, size_t) { reader.AddRoad(v); });
  }
  return reader.Take();
}

std::string SampleTownFolder() { return SAMPLE_TOWN_FOLDER; }

MapSource InUpperCase(MapSource source) {
  const auto raise = [](Place& place) {
    place.m_strState = GeocodeStringUtils::StringToUpper(place.m_strState);
    place.m_strCity = GeocodeStringUtils::StringToUpper(place.m_strCity);
  };
  for (SourceCity& city : source.m_vCities) raise(city.m_place);
  for (SourcePostalCode& code : source.m_vPostalCodes) raise(code.m_place);
  for (SourceRoad& road : source.m_vRoads) {
    raise(road.m_place);
    road.m_strName = GeocodeStringUtils::StringToUpper(road.m_strName);
  }
  return source;
}

}  // namespace test
