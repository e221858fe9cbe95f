#include "utility/text/abbreviation_list.h"

#include <algorithm>

namespace {

// One group to a line, its head first. The street names in the maps were normalised with this list,
// so a change to it makes them unfindable, but for the one change that EarlierHead undoes.
constexpr std::string_view kSynonymGroups[] = {
    "ALLEY,ALLEE,ALY,ALLY",
    "ANNEX,ANEX,ANX,ANNX",
    "ARCADE,ARC",
    "AVENUE,AV,AVE,AVEN,AVENU,AVN,AVNUE",
    "BAYOO,BAYOU,BYU",
    "BEACH,BCH",
    "BEND,BND",
    "BLUFF,BLF,BLUF",
    "BLUFFS,BLFS",
    "BOTTOM,BOT,BTM,BOTTM",
    "BOULEVARD,BLVD,BOUL,BOULV",
    "BRANCH,BR,BRNCH",
    "BRIDGE,BRDGE,BRG",
    "BROOK,BRK",
    "BROOKS,BRKS",
    "BURG,BG",
    "BURGS,BGS",
    "BYPASS,BYP,BYPA,BYPAS,BYPS",
    "CAMP,CMP,CP",
    "CANYON,CANYN,CYN,CNYN",
    "CAPE,CPE",
    "CAUSEWAY,CSWY",
    "CENTER,CEN,CTR,CENT,CENTR,CENTRE,CNTER,CNTR",
    "CENTERS,CTRS",
    "CIRCLE,CIR,CIRC,CRCL,CIRCL,CRCLE",
    "CIRCLES,CIRS",
    "CLIFF,CLF",
    "CLIFFS,CLFS",
    "CLUB,CLB",
    "COMMON,CMN",
    "CORNER,COR",
    "CORNERS,CORS",
    "COUNTY,CO",
    "COUNTY ROAD,CR",
    "COURSE,CRSE",
    "COURT,CRT,CT",
    "COURTS,CTS",
    "COVE,CV",
    "COVES,CVS",
    "CREEK,CK,CRK",
    "CRESCENT,CRSCNT,CRES,CRSENT,CRSNT",
    "CREST,CRST",
    "CROSSING,CROSSING,XING,CRSSING,CRSSNG",
    "CROSSROAD,XRD",
    "CURVE,CURV",
    "DALE,DL",
    "DAM,DM",
    "DIVIDE,DIV,DV,DVD",
    "DRIVE,DR,DRIV,DRV",
    "DRIVES,DRS",
    "ESTATE,EST",
    "ESTATES,ESTS",
    "EXPRESSWAY,EXP,EXPY,EXPR,EXPRESS,EXPW,EXPWY",
    "EXTENSION,EXT,EXTN,EXTNSN",
    "EXTENSIONS,EXTS",
    "FALLS,FLS",
    "FARM TO MARKET,FM",
    "FERRY,FRRY,FRY",
    "FIELD,FLD",
    "FIELDS,FLDS",
    "FLAT,FLT",
    "FLATS,FLTS",
    "FORD,FRD",
    "FORDS,FRDS",
    "FOREST,FOREST,FRST,FORESTS",
    "FORGE,FORG,FRG",
    "FORGES,FRGS",
    "FORK,FRK",
    "FORKS,FRKS",
    "FORT,FRT,FT",
    "FREEWAY,FREEWY,FWY,FRWAY,FRWY",
    "GARDEN,GARDN,GDN,GRDEN,GRDN",
    "GARDENS,GRDNS,GDNS",
    "GATEWAY,GATEWY,GTWY,GATWAY,GTWAY",
    "GLEN,GLN",
    "GLENS,GLNS",
    "GREEN,GRN",
    "GREENS,GRNS",
    "GROVE,GROV,GRV",
    "GROVES,GRVS",
    "HARBOR,HARB,HBR,HARBR,HRBOR",
    "HARBORS,HBRS",
    "HAVEN,HAVN,HVN",
    "HEIGHTS,HEIGHT,HTS,HGTS,HT",
    "HIGHWAY,HIGHWY,HWY,HIWAY,HIWY,HWAY",
    "HILL,HL",
    "HILLS,HLS",
    "HOLLOW,HLLW,HOLW,HOLLOWS,HOLWS",
    "INLET,INLT",
    "ISLAND,ISLND,IS",
    "ISLANDS,ISLNDS,ISS",
    "ISLE,ISLES",
    "JUNCTION,JCT,JCTION,JCTN,JUNCTN",
    "JUNCTIONS,JCTNS,JCTS",
    "KEY,KY",
    "KEYS,KYS",
    "KNOLL,KNOL,KNL",
    "KNOLLS,KNLS",
    "LAKE,LK",
    "LAKES,LKS",
    "LANDING,LNDNG,LNDG",
    "LANE,LA,LN,LANES",
    "LIGHT,LGT",
    "LIGHTS,LGTS",
    "LOAF,LF",
    "LOCK,LCK",
    "LOCKS,LCKS",
    "LODGE,LDG,LDGE,LODG",
    "LOOP,LOOPS",
    "MANOR,MNR",
    "MANORS,MNRS",
    "MEADOW,MDW",
    "MEADOWS,MDWS,MEDOWS",
    "MILL,ML",
    "MILLS,MLS",
    "MISSION,MISSN,MSN,MSSN",
    "MOTORWAY,MTWY",
    "MOUNT,MNT,MT",
    "MOUNTAIN,MNTAIN,MTN,MNTN,MOUNTIN,MTIN",
    "MOUNTAINS,MNTNS,MTNS",
    "NECK,NCK",
    "ORCHARD,ORCHRD,ORCH",
    "OVAL,OVL",
    "OVERPASS,OPAS",
    "PARK,PK,PRK",
    "PARKWAY,PARKWY,PKWY,PKWAY,PKY",
    "PARKWAYS,PKWYS",
    "PASSAGE,PSGE",
    "PATH,PATHS",
    "PIKE,PIKES",
    "PINE,PNE",
    "PINES,PNES",
    "PLACE,PL",
    "PLAIN,PLN",
    "PLAINS,PLAINES,PLNS",
    "PLAZA,PLZA,PLZ",
    "POINT,PT",
    "POINTS,PTS",
    "PORT,PRT",
    "PORTS,PRTS",
    "PRAIRIE,PR,PRARIE,PRR",
    "RADIAL,RAD,RADL,RADIEL",
    "RANCH,RANCHES,RNCH",
    "RAPID,RPD",
    "RAPIDS,RPDS",
    "REST,RST",
    "RIDGE,RDG,RDGE",
    "RIDGES,RDGS",
    "RIVER,RIV,RIVR,RVR",
    "ROAD,RD",
    "ROADS,RDS",
    "ROUTE,RTE",
    "SHOAL,SHL",
    "SHOALS,SHLS",
    "SHORE,SHOAR,SHR",
    "SHORES,SHRS",
    "SKYWAY,SKWY",
    "SPRING,SPG,SPNG,SPRNG",
    "SPRINGS,SPGS,SPNGS,SPRNGS",
    "SPURS,SPUR",
    "SQUARE,SQR,SQ,SQRE,SQU",
    "SQUARES,SQRS,SQS",
    "STATION,STA,STATN,STN",
    "STRAVENUE,STRA,STRAV,STRAVE,STRAVEN,STRAVN,STRVN,STRVNUE",
    "STREAM,STREME,STRM",
    "STREET,STR,ST,STRT",
    "STREETS,STS",
    "SUMMIT,SUMIT,SMT,SUMITT",
    "TERRACE,TERR,TER",
    "THROUGHWAY,TRWY",
    "TRACE,TRACES,TRCE",
    "TRACK,TRACKS,TRAK,TRK,TRKS",
    "TRAFFICWAY,TRFY",
    "TRAIL,TR,TRL,TRAILS,TRLS",
    "TUNNEL,TUNEL,TUNL,TUNLS,TUNNELS,TUNNL",
    "TURNPIKE,TPK,TPKE,TRNPK,TRPK,TURNPK",
    "UNDERPASS,UPAS",
    "UNION,UN,UN",
    "UNIONS,UNS",
    "VALLEY,VALLY,VLY,VLLY",
    "VALLEYS,VLYS",
    "VIADUCT,VDCT,VIA,VIADCT",
    "VIEW,VW",
    "VIEWS,VWS",
    "VILLAGE,VILL,VLG,VILLAG,VILLG,VILLIAGE",
    "VILLAGES,VLGS",
    "VILLE,VL",
    "VISTA,VIST,VIS,VST,VSTA",
    "WALKS,WALK",
    "WAY,WY",
    "WELL,WL",
    "WELLS,WLS",
};

// Calls visit(word, head of its group) for every word of the list, in order.
template <class Visit>
void ForEachSynonym(Visit visit) {
  for (std::string_view strGroup : kSynonymGroups) {
    const std::string_view strHead = strGroup.substr(0, strGroup.find(','));
    while (!strGroup.empty()) {
      const std::string_view strWord = strGroup.substr(0, strGroup.find(','));
      visit(strWord, strHead);
      strGroup.remove_prefix(std::min(strWord.size() + 1, strGroup.size()));
    }
  }
}

}  // namespace

const AbbreviationList* AbbreviationList::GetInstance() {
  // Never destroyed: a search may still be running while the process exits.
  static const AbbreviationList* const pInstance = new AbbreviationList;
  return pInstance;
}

AbbreviationList::AbbreviationList() {
  ForEachSynonym([this](std::string_view strWord, std::string_view) {
    m_words.AddWord(strWord.data(), static_cast<uint32_t>(strWord.size()), 1);
  });

  m_vHeads.resize(m_words.GetWordCount());
  ForEachSynonym([this](std::string_view strWord, std::string_view strHead) {
    uint32_t nKey = 0;
    if (m_words.GetKey(strWord, nKey)) m_vHeads[nKey] = strHead;
  });
}

std::optional<std::string_view> AbbreviationList::FindHead(std::string_view strWord) const {
  PrefixTrieEntry cursor = m_words.Root();
  uint32_t nKey = 0;
  if (!WalkToKey(cursor, strWord, nKey)) return std::nullopt;
  return m_vHeads[nKey];
}

std::optional<std::string_view> AbbreviationList::EarlierHead(std::string_view strHead) {
  if (strHead == "COURT") return "COURTS";
  if (strHead == "PARKWAY") return "PARKWAYS";
  return std::nullopt;
}

bool AbbreviationList::GetOrigString(std::string_view strWord, std::string& strHead) const {
  const std::optional<std::string_view> head = FindHead(strWord);
  if (head) strHead = *head;
  return head.has_value();
}
