// The tables from which AdminRulesMgr builds its rules. A country's RULE_TABLE has its level token
// for each field, empty where it has no such level; its EQV_TABLE names the other countries that
// are divided in the same way.
#pragma once

#include <array>
#include <initializer_list>

namespace AdminRuleDefine {

using RuleTable = std::array<const char*, 7>;
using EqvTable = std::initializer_list<const char*>;

// The position ties everything together: entry n of each rule table is the token for field n here.
// A new field needs a larger RuleTable and an entry in each table, as std::array fills missing
// entries with null pointers, not with empty strings.
inline constexpr RuleTable RULE_TABLE_FIELD_STRING = {"Country", "State",     "City",   "SubState",
                                                      "SubCity", "LocalCity", "ZipCode"};

// The numbers do not follow the order of the fields. "%L4+=8,SAN JOSE" names the City, while "%L3"
// is the SubState that lies between State and City.
inline constexpr RuleTable USA_RULE_TABLE = {"%IC", "%L2", "%L4", "%L3", "", "%L6", "%PS"};
// ARE, BRA, CHN, BGR and HKG have the same tokens, but each table stands for itself, so a change
// here does not reach them.
inline constexpr RuleTable MEX_RULE_TABLE = {"%IC", "%L2", "%L3", "", "%L4", "%L5", "%PS"};
// State starts at "%L3", and "%L2" belongs to no field. GUF is the same.
inline constexpr RuleTable AUS_RULE_TABLE = {"%IC", "%L3", "%L4", "", "%L5", "", "%PS"};
inline constexpr RuleTable ARE_RULE_TABLE = {"%IC", "%L2", "%L3", "", "%L4", "%L5", "%PS"};
inline constexpr RuleTable BRA_RULE_TABLE = {"%IC", "%L2", "%L3", "", "%L4", "%L5", "%PS"};
inline constexpr RuleTable URY_RULE_TABLE = {"%IC", "%L2", "%L3", "", "%L4", "", "%PS"};
inline constexpr RuleTable CHL_RULE_TABLE = {"%IC", "%L2", "%L4", "%L3", "%L5", "", "%PS"};
inline constexpr RuleTable GUF_RULE_TABLE = {"%IC", "%L3", "%L4", "", "%L5", "", "%PS"};
inline constexpr RuleTable ANT_RULE_TABLE = {"%IC", "%L2", "%L4", "%L3", "", "", "%PS"};
inline constexpr RuleTable CHN_RULE_TABLE = {"%IC", "%L2", "%L3", "", "%L4", "%L5", "%PS"};
// The fullest form, with a token for each field, shared by GBR and IND.
inline constexpr RuleTable ALB_RULE_TABLE = {"%IC", "%L2", "%L4", "%L3", "%L5", "%L6", "%PS"};
inline constexpr RuleTable BGR_RULE_TABLE = {"%IC", "%L2", "%L3", "", "%L4", "%L5", "%PS"};
// There is no State, so "%L2" already is the City, as in SGP.
inline constexpr RuleTable AND_RULE_TABLE = {"%IC", "", "%L2", "", "%L3", "%L4", "%PS"};
inline constexpr RuleTable GBR_RULE_TABLE = {"%IC", "%L2", "%L4", "%L3", "%L5", "%L6", "%PS"};
// All levels lie one deeper than in ALB: State is "%L3" rather than "%L2", and LocalCity reaches
// "%L7".
inline constexpr RuleTable BEL_RULE_TABLE = {"%IC", "%L3", "%L5", "%L4", "%L6", "%L7", "%PS"};
inline constexpr RuleTable IND_RULE_TABLE = {"%IC", "%L2", "%L4", "%L3", "%L5", "%L6", "%PS"};
inline constexpr RuleTable BRN_RULE_TABLE = {"%IC", "%L2", "%L3", "", "%L4", "", "%PS"};
inline constexpr RuleTable HKG_RULE_TABLE = {"%IC", "%L2", "%L3", "", "%L4", "%L5", "%PS"};
inline constexpr RuleTable PHL_RULE_TABLE = {"%IC", "%L2", "%L4", "%L3", "%L5", "", "%PS"};
inline constexpr RuleTable SGP_RULE_TABLE = {"%IC", "", "%L2", "", "%L3", "%L4", "%PS"};

// CAN, for example, is read with the tokens of USA. No code occurs twice in these lists or is also
// an entry of kCountries; keep it so, or a country would have two rules.
inline constexpr EqvTable USA_EQV_TABLE = {"CAN", "PRI", "VIR"};
// An empty list means that the rule serves its own country alone.
inline constexpr EqvTable MEX_EQV_TABLE = {};
inline constexpr EqvTable AUS_EQV_TABLE = {"NZL"};
inline constexpr EqvTable ARE_EQV_TABLE = {"BHR", "SAU", "OMN", "QAT", "KWT"};
inline constexpr EqvTable BRA_EQV_TABLE = {"ARG"};
inline constexpr EqvTable URY_EQV_TABLE = {};
inline constexpr EqvTable CHL_EQV_TABLE = {};
inline constexpr EqvTable GUF_EQV_TABLE = {"BLM", "GLP", "MAF", "MTQ"};
inline constexpr EqvTable ANT_EQV_TABLE = {};
inline constexpr EqvTable CHN_EQV_TABLE = {};
inline constexpr EqvTable ALB_EQV_TABLE = {"AUT", "BIH", "CHE", "CZE", "DEU", "ESP", "FRA",
                                           "GRC", "ITA", "LUX", "POL", "RUS", "SRB", "SVK"};
inline constexpr EqvTable BGR_EQV_TABLE = {
    "DNK", "EST", "HRV", "HUN", "LIE", "MKD", "MLT", "NLD", "NOR", "PRT", "ROU", "SVN", "SWE",
    "TUR", "IMN", "IRL", "BLR", "MDA", "UKR", "ISL", "LVA", "KOS", "FIN", "MNE", "LTU"};
inline constexpr EqvTable AND_EQV_TABLE = {"GIB", "MCO", "SMR", "VAT"};
inline constexpr EqvTable GBR_EQV_TABLE = {};
inline constexpr EqvTable BEL_EQV_TABLE = {};
inline constexpr EqvTable IND_EQV_TABLE = {};
inline constexpr EqvTable BRN_EQV_TABLE = {};
inline constexpr EqvTable HKG_EQV_TABLE = {"MAC", "TWN", "MYS", "THA", "IDN"};
inline constexpr EqvTable PHL_EQV_TABLE = {};
inline constexpr EqvTable SGP_EQV_TABLE = {};

// Ties a country code to its two tables. The members are references, so the tables must outlive
// the entry; those above do, as they exist for the whole run of the program.
struct Country {
  const char* szCode;
  const RuleTable& tokens;
  const EqvTable& equivalents;
};

// A table takes effect through its entry here, so a new country needs one besides its two tables.
// The compiler accepts any RuleTable beside any code, so a mismatched row goes unnoticed.
inline constexpr Country kCountries[] = {
    {"USA", USA_RULE_TABLE, USA_EQV_TABLE}, {"MEX", MEX_RULE_TABLE, MEX_EQV_TABLE},
    {"AUS", AUS_RULE_TABLE, AUS_EQV_TABLE}, {"ARE", ARE_RULE_TABLE, ARE_EQV_TABLE},
    {"BRA", BRA_RULE_TABLE, BRA_EQV_TABLE}, {"URY", URY_RULE_TABLE, URY_EQV_TABLE},
    {"CHL", CHL_RULE_TABLE, CHL_EQV_TABLE}, {"GUF", GUF_RULE_TABLE, GUF_EQV_TABLE},
    {"ANT", ANT_RULE_TABLE, ANT_EQV_TABLE}, {"CHN", CHN_RULE_TABLE, CHN_EQV_TABLE},
    {"ALB", ALB_RULE_TABLE, ALB_EQV_TABLE}, {"BGR", BGR_RULE_TABLE, BGR_EQV_TABLE},
    {"AND", AND_RULE_TABLE, AND_EQV_TABLE}, {"GBR", GBR_RULE_TABLE, GBR_EQV_TABLE},
    {"BEL", BEL_RULE_TABLE, BEL_EQV_TABLE}, {"IND", IND_RULE_TABLE, IND_EQV_TABLE},
    {"BRN", BRN_RULE_TABLE, BRN_EQV_TABLE}, {"HKG", HKG_RULE_TABLE, HKG_EQV_TABLE},
    {"PHL", PHL_RULE_TABLE, PHL_EQV_TABLE}, {"SGP", SGP_RULE_TABLE, SGP_EQV_TABLE},
};

}  // namespace AdminRuleDefine
