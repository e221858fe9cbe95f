// The vocabulary of Kiv, the text form of attribute values. The record types and attribute names
// are also those of the map files, so the misspelt ones have to stay as they are.
#pragma once

#include <cstdint>

// Holds constants only, with no state: characters and texts that delimit Kiv, the codes of record
// types, the keys inside values, the names of attributes and lists of column names. A record's
// type picks the list, and an index in the list is the column's place in the record, so a name
// inserted or moved shifts the columns after it. Many delimiters exist both as a character and as
// a text, and each such pair has to stay equal. Several constants share one text, so a text gets
// its meaning from where it was read.
class KivSymbol {
 public:
  // Delimiters, as characters.
  static constexpr char CHAR_DELIM_COMMA = ',';
  // KivPreCoder does not reserve the semicolon, nor the comma, colon, percent, plus and minus
  // signs, so Encode leaves them as they are inside a text.
  static constexpr char CHAR_DELIM_SEMICOLON = ';';
  static constexpr char CHAR_DELIM_COLON = ':';
  // The same character as CHAR_NEW_DELIM_FIELD. KivPreCoder reserves it, so inside an encoded text
  // it appears as a backslash and a 3.
  static constexpr char CHAR_DELIM_VERTICAL = '|';
  static constexpr char CHAR_DELIM_PERCENT = '%';
  static constexpr char CHAR_DELIM_PLUS = '+';
  static constexpr char CHAR_DELIM_MINUS = '-';
  // Not reserved by KivPreCoder: a text that contains a caret comes out of Encode with the caret
  // unchanged.
  static constexpr char CHAR_DELIM_ATTR_VALUE = '^';
  // Restore looks for this constant, but the tables of KivPreCoder spell the backslash out
  // themselves, so both places have to change together.
  static constexpr char CHAR_NEW_ESCAPE_CHAR = '\\';
  // This and the field, quote and bracket characters below are reserved by KivPreCoder, so an
  // encoded text contains none of them and can be split at them before it is restored.
  static constexpr char CHAR_NEW_DELIM_KEYVALUE = '=';
  static constexpr char CHAR_NEW_DELIM_FIELD = '|';
  static constexpr char CHAR_NEW_DELIM_STRINGQUOTE = '\'';
  static constexpr char CHAR_NEW_DELIM_BIN_BEGIN = '(';
  static constexpr char CHAR_NEW_DELIM_BIN_END = ')';
  // The same character as CHAR_DELIM_COMMA, and not escaped, so a comma in an encoded text looks
  // just like this delimiter.
  static constexpr char CHAR_NEW_DELIM_LATLON = ',';
  static constexpr char CHAR_NEW_DELIM_SPACE = ' ';
  static constexpr char CHAR_NEW_DELIM_TAB = '\t';
  // Line ends are not reserved either: Encode passes a carriage return or a line feed inside a
  // text through unchanged.
  static constexpr char CHAR_NEW_DELIM_LINE_FINAL0 = '\r';
  static constexpr char CHAR_NEW_DELIM_LINE_FINAL1 = '\n';
  // Encode and Restore go by the size of the string and so carry a zero character along; code that
  // reads the text as a C string stops at it.
  static constexpr char CHAR_NEW_DELIM_STRING_FINAL = '\0';

  // The byte order mark of UTF-8.
  static constexpr uint32_t UTF8_HEADER_LEN = 3;
  // Three bytes and a terminating zero, which UTF8_HEADER_LEN leaves out. The bytes are negative
  // where char is signed, so compare them as char or with memcmp, not with integers such as 0xEF.
  static constexpr const char* UTF8_HEADER_FLAG = "\xEF\xBB\xBF";

  // Degrees to one unit of an integer coordinate.
  static constexpr double POINT_CONVERT_SCALE = 1e-5;
  // The unit of BaseIntLatLon, and equal to POINT_CONVERT_SCALE: 3712345 * 1e-5 is 37.12345
  // degrees.
  static constexpr double POINT_CONVERT_SCALE_DM5 = 1e-5;
  // Ten times finer, the same ratio as BaseIntLatLon::kBinUnitsPerUnit: the same 37.12345 degrees
  // are 37123450 here. Using the wrong scale puts a position off by a factor of ten.
  static constexpr double POINT_CONVERT_SCALE_DM6 = 1e-6;

  // Delimiters, as texts.
  static constexpr const char* DELIM_SEMICOLON = ";";
  // These are pointers, so == between one of them and another const char* compares addresses, not
  // characters. Compare through std::string or std::string_view, as KivPreCoder does with its
  // escapes.
  static constexpr const char* DELIM_VERTICAL = "|";
  static constexpr const char* DELIM_PERCENT = "%";
  static constexpr const char* DELIM_COMMA = ",";
  static constexpr const char* DELIM_EQUAL = "=";
  // One backslash once compiled, and the same text as NEW_ESCAPE_CHAR.
  static constexpr const char* DELIM_BACKSLASH = "\\";
  static constexpr const char* DELIM_SLASH = "/";
  static constexpr const char* DELIM_UNDERLINE = "_";
  static constexpr const char* DELIM_PLUS = "+";
  static constexpr const char* DELIM_MINUS = "-";
  static constexpr const char* DELIM_SPACE = " ";
  static constexpr const char* DELIM_COLON = ":";
  static constexpr const char* NEW_ESCAPE_CHAR = "\\";
  // The same text as DELIM_EQUAL. It pairs with CHAR_NEW_DELIM_KEYVALUE.
  static constexpr const char* NEW_DELIM_KEYVALUE = "=";
  static constexpr const char* NEW_DELIM_FIELD = "|";
  static constexpr const char* NEW_DELIM_STRINGQUOTE = "'";
  static constexpr const char* NEW_DELIM_BIN_BEGIN = "(";
  static constexpr const char* NEW_DELIM_BIN_END = ")";
  static constexpr const char* NEW_DELIM_LATLON = ",";
  // Pairs with CHAR_DELIM_ATTR_VALUE, whose name lacks the NEW.
  static constexpr const char* NEW_DELIM_ATTR_VALUE = "^";

  // Record types.
  static constexpr const char* RECORD_TYPE_VOLUME_HEADER = "VH";
  static constexpr const char* RECORD_TYPE_DATASET_HEADER = "DH";
  // Also the text of ATTRNAME_JV_MT, so it is a record type only where a type is expected.
  static constexpr const char* RECORD_TYPE_METADATA = "MT";
  static constexpr const char* RECORD_TYPE_SCHEMA = "Schema";
  static constexpr const char* RECORD_TYPE_ROAD = "RF";
  // Also the text of ATTR_KEY_PRECEDES_OR_FOLLOWS, which is a key inside a value. The columns of
  // this type are in PF_FIELD_NAME.
  static constexpr const char* RECORD_TYPE_POI = "PF";
  static constexpr const char* RECORD_TYPE_LINE = "LF";
  static constexpr const char* RECORD_TYPE_AREA = "AF";
  static constexpr const char* RECORD_TYPE_NOTE = "NT";
  // The four SC types differ only in the last digit, so a comparison has to cover all four
  // characters.
  static constexpr const char* RECORD_TYPE_SC_2 = "SC_2";
  static constexpr const char* RECORD_TYPE_SC_3 = "SC_3";
  static constexpr const char* RECORD_TYPE_SC_4 = "SC_4";
  static constexpr const char* RECORD_TYPE_SC_5 = "SC_5";
  // Also the text of ATTR_KEY_ADDRESS.
  static constexpr const char* RECORD_TYPE_AD = "AD";
  static constexpr const char* RECORD_TYPE_ST = "ST";
  static constexpr const char* RECORD_TYPE_CC = "CC";
  // Written with a capital P, so a comparison that heeds case does not match it with "Airport", as
  // in ATTRNAME_AIRPORT_CODE.
  static constexpr const char* RECORD_TYPE_AIRPORT = "AirPort";
  static constexpr const char* RECORD_TYPE_STATEBOUNDARY = "SB";
  static constexpr const char* RECORD_TYPE_TF = "TF";
  static constexpr const char* RECORD_TYPE_CAM = "CAM";
  // Ends in the text of RECORD_TYPE_POI, as do BPF and MPF, so a search for "PF" within a type
  // finds these as well; compare the whole text.
  static constexpr const char* RECORD_TYPE_SPF = "SPF";
  static constexpr const char* RECORD_TYPE_BPF = "BPF";
  static constexpr const char* RECORD_TYPE_MPF = "MPF";
  // Also the text of ATTRNAME_CT.
  static constexpr const char* RECORD_TYPE_CONNECTTYPE = "CT";
  // SR and SP are both attribute names too. Their columns agree only up to Official Name, so each
  // needs its own list.
  static constexpr const char* RECORD_TYPE_SIGNPOST = "SR";
  static constexpr const char* RECORD_TYPE_NEW_SIGNPOST = "SP";
  static constexpr const char* RECORD_TYPE_GRADESEPARATOR = "GS";
  static constexpr const char* RECORD_TYPE_TOLLBOOTH = "TB";
  static constexpr const char* RECORD_TYPE_CONVERSION = "CV";
  static constexpr const char* RECORD_TYPE_DIVIDERTYPE = "DJ";
  static constexpr const char* RECORD_TYPE_ANNOTATION = "ZF";
  // Also the text of ATTR_KEY_LANGUAGE_CODE.
  static constexpr const char* RECORD_TYPE_LANECONNECTIVITY = "LC";
  static constexpr const char* RECORD_TYPE_BIFURCATION = "BF";
  static constexpr const char* RECORD_TYPE_JUNCTIONVIEW = "JV";
  static constexpr const char* RECORD_TYPE_TRAFFICSIGNAL = "TS";

  // Restrictions and name prefixes.
  static constexpr const char* LIMIT_HIGHT = "LHIGHT";
  static constexpr const char* LIMIT_WIDTH = "LWIDHT";
  static constexpr const char* LIMIT_WEIGHT = "LWEIGHT";
  static constexpr const char* LIMIT_SHAPE = "LSHAPE";
  static constexpr const char* PREFIX_RAMP = "RAMP";
  static constexpr const char* PREFIX_EXIT = "EXIT";

  // The keys inside values of several fields.
  static constexpr const char* ATTR_KEY_OFFICIAL_NAME = "ON";
  static constexpr const char* ATTR_KEY_ALTERNATE_NAME = "AN";
  // Three keys end in R and differ only in their first character: &R here, #R for the number on a
  // sign and @R for the address scheme on the right.
  static constexpr const char* ATTR_KEY_ROUTE_NUMBER = "&R";
  static constexpr const char* ATTR_KEY_EXIT_NUMBER = "@X";
  static constexpr const char* ATTR_KEY_SHIELD_ICON = "SI";
  static constexpr const char* ATTR_KEY_SIGN_TEXT_TYPE = "@T";
  static constexpr const char* ATTR_KEY_BASE_NAME = "!B";
  static constexpr const char* ATTR_KEY_OFFICIAL_STREET_TYPE = "OST";
  static constexpr const char* ATTR_KEY_ALTERNATE_STREET_TYPE = "AST";
  static constexpr const char* ATTR_KEY_PRECEDES_OR_FOLLOWS = "PF";
  static constexpr const char* ATTR_KEY_ATTACHED_OR_UNATTACHED = "AU";
  static constexpr const char* ATTR_KEY_PREFIX = "!P";
  // Begins with the digit one, not with the exclamation mark of ATTR_KEY_PREFIX and
  // ATTR_KEY_BASE_NAME.
  static constexpr const char* ATTR_KEY_SUFFIX = "1Q";
  static constexpr const char* ATTR_KEY_EXPLICATABLE = "@E";
  static constexpr const char* ATTR_KEY_POSTAL_NAME = "@P";
  static constexpr const char* ATTR_KEY_STALE_NAME = "@S";
  static constexpr const char* ATTR_KEY_VANITY_NAME = "@V";
  static constexpr const char* ATTR_KEY_JUNCTION_NAME = "@J";
  static constexpr const char* ATTR_KEY_LANGUAGE_CODE = "LC";
  static constexpr const char* ATTR_KEY_ROUTE_NUMBER_ON_SIGN = "#R";
  static constexpr const char* ATTR_KEY_ROUTE_TYPE_LEVEL = "@7";
  static constexpr const char* ATTR_KEY_ROUTE_DIRECTION = "@D";
  static constexpr const char* ATTR_KEY_ADDRESS_FORMAT_LEFT = "@8";
  static constexpr const char* ATTR_KEY_ADDRESS_FORMAT_RIGHT = "@9";
  static constexpr const char* ATTR_KEY_ADDRESS_SCHEME_LEFT = "@L";
  static constexpr const char* ATTR_KEY_ADDRESS_SCHEME_RIGHT = "@R";
  static constexpr const char* ATTR_KEY_ADDRESS_TYPE = "@A";
  // LS and LE are the two ends of the house numbers on the left, RS and RE of those on the right.
  static constexpr const char* ATTR_KEY_FIRST_HOUSE_NUMBER_LEFT = "LS";
  static constexpr const char* ATTR_KEY_FIRST_HOUSE_NUMBER_RIGHT = "RS";
  static constexpr const char* ATTR_KEY_HOUSE_NUMBER_STRUCTURE = "HS";
  static constexpr const char* ATTR_KEY_LAST_HOUSE_NUMBER_LEFT = "LE";
  static constexpr const char* ATTR_KEY_LAST_HOUSE_NUMBER_RIGHT = "RE";
  static constexpr const char* ATTR_KEY_ISO_COUNTRY_CODE = "IC";
  // From L2 to L6 the areas run from state down to settlement, so a larger digit means a smaller
  // area.
  static constexpr const char* ATTR_KEY_STATE_NAME = "L2";
  static constexpr const char* ATTR_KEY_COUNTY_NAME = "L3";
  static constexpr const char* ATTR_KEY_BOROUGH_NAME = "L4";
  static constexpr const char* ATTR_KEY_CITY_NAME = "L5";
  static constexpr const char* ATTR_KEY_SETTLEMENT_NAME = "L6";
  static constexpr const char* ATTR_KEY_POSTAL_CODE = "PS";
  // Digits, but still a text: this key and those for TRAFFICTHROUGH and TMCID are compared as
  // characters, not as numbers.
  static constexpr const char* ATTR_KEY_TIME_ZONE = "18";
  static constexpr const char* ATTR_KEY_TELEPHONE_NUMBER = "TL";
  static constexpr const char* ATTR_KEY_ADDRESS = "AD";
  static constexpr const char* ATTR_KEY_ACTUAL_ADDRESS = "$V";
  static constexpr const char* ATTR_KEY_VECHICLETYPE = "VT";
  static constexpr const char* ATTR_KEY_VP = "VP";
  static constexpr const char* ATTR_KEY_TRAFFICTHROUGH = "23";
  static constexpr const char* ATTR_KEY_NP = "NP";
  static constexpr const char* ATTR_KEY_ALLLANE = "AL";
  // Also the first character of ATTR_KEY_TRAFFICTHROUGH, "23", so a test for a prefix would
  // confuse the two.
  static constexpr const char* ATTR_KEY_TMCID = "2";
  // Unlike the short keys above, this is also a column name, found in the lists for RF, AF, LF,
  // PF, SPF, BPF and MPF.
  static constexpr const char* ATTR_KEY_SIMPLEVALUE = "Simple Value String";

  // The names of attributes in map files.
  static constexpr const char* ATTRNAME_UID = "UID";
  // The text differs from the constant's name. Counting from 0, it is column 3 of AF, LF, PF, SPF,
  // BPF and MPF.
  static constexpr const char* ATTRNAME_PRIORITY = "Display Class";
  static constexpr const char* ATTRNAME_THEME = "Theme Code";
  static constexpr const char* ATTRNAME_TYPE = "Feature Code";
  static constexpr const char* ATTRNAME_NAME = "Name";
  // The same text as ATTRNAME_NAME and ATTRNAME_AIRPORT_NAME, so a lookup by any of the three
  // finds the same attribute, and a map keyed by text holds one entry for them.
  static constexpr const char* ATTRNAME_BRAND_NAME = "Name";
  // Its place depends on the record type: column 11 in RF, 7 in AF and LF, and 10 in PF, SPF, BPF
  // and MPF.
  static constexpr const char* ATTRNAME_ADMIN = "Admin Area";
  static constexpr const char* ATTRNAME_SHORTCUT_ID = "FC ID";
  static constexpr const char* ATTRNAME_AT_4 = "@4";
  // Also the start of ATTRNAME_SHORTCUT_ID, "FC ID", which is a different attribute.
  static constexpr const char* ATTRNAME_FC = "FC";
  static constexpr const char* ATTRNAME_RST = "RST";
  // Column 5 in RF but 4 in TF, which has no DF column before it; RST follows it in both.
  static constexpr const char* ATTRNAME_RT = "RT";
  static constexpr const char* ATTRNAME_SPEED_CATEGORY = "Speed Category";
  static constexpr const char* ATTRNAME_CATEGORY_ID = "Category_ID";
  static constexpr const char* ATTRNAME_CATEGORY_ID2 = "Category_ID2";
  static constexpr const char* ATTRNAME_CATEGORY_ID3 = "Category_ID3";
  // Not the same name as ATTRNAME_CATEGORY_COM, which has neither the underscore nor the final p.
  static constexpr const char* ATTRNAME_CATEGORY_COMP = "Category_Comp";
  static constexpr const char* ATTRNAME_ROAD_ANGLE = "Road Angle";
  static constexpr const char* ATTRNAME_DISTANCE = "Distance";
  static constexpr const char* ATTRNAME_FREEWAY_LENGTH = "Freeway Length";
  static constexpr const char* ATTRNAME_BRIDGE_LENGTH = "Bridge Length";
  static constexpr const char* ATTRNAME_TUNNEL_LENGTH = "Tunnel Length";
  static constexpr const char* ATTRNAME_ROUT_LEVEL = "Rout Level";
  static constexpr const char* ATTRNAME_ROUT_SPEED = "Rout Speed";
  static constexpr const char* ATTRNAME_TOLL = "Toll";
  static constexpr const char* ATTRNAME_FERRY = "Ferry";
  static constexpr const char* ATTRNAME_HOV = "Hov";
  static constexpr const char* ATTRNAME_UNPAVEDROAD = "IsUnpavedRoad";
  static constexpr const char* ATTRNAME_INTERSECTION = "IsIntersection";
  static constexpr const char* ATTRNAME_HOUSE_NUMBER = "House Number";
  static constexpr const char* ATTRNAME_STREET_NAME = "Street Name";
  static constexpr const char* ATTRNAME_CT = "CT";
  static constexpr const char* ATTRNAME_EDGE_ID = "Edge Id";
  static constexpr const char* ATTRNAME_SPEED_LIMIT = "Speed Limit";
  static constexpr const char* ATTRNAME_BASE_DOWN_LINKS = "Base Down Links";
  static constexpr const char* ATTRNAME_DOWN_LINKS = "Down Links";
  // One word with a capital L, unlike "Down Links", which has a space.
  static constexpr const char* ATTRNAME_UPLINK = "UpLink";
  static constexpr const char* ATTRNAME_DRIVE_SIDE_FLAG = "Drive Side";
  static constexpr const char* ATTRNAME_FEATUREID = "FID";
  static constexpr const char* ATTRNAME_BACKWARD = "Back";
  static constexpr const char* ATTRNAME_FORWARD = "Fwd";
  static constexpr const char* ATTRNAME_TRAFFIC_FLOW = "DF";
  static constexpr const char* ATTRNAME_RA = "RA";
  static constexpr const char* ATTRNAME_SC_RA = "SC_RA";
  static constexpr const char* ATTRNAME_SR = "SR";
  static constexpr const char* ATTRNAME_SP = "SP";
  static constexpr const char* ATTRNAME_JV_MN = "MN";
  static constexpr const char* ATTRNAME_JV_ML = "ML";
  static constexpr const char* ATTRNAME_JV_MD = "MD";
  static constexpr const char* ATTRNAME_JV_MT = "MT";
  static constexpr const char* ATTRNAME_AD_ID = "Ad Id";
  static constexpr const char* ATTRNAME_RD_IDS = "Rd Ids";
  static constexpr const char* ATTRNAME_ADMIN_INFO = "Admin Info";
  static constexpr const char* ATTRNAME_CITY_CENTER = "City Center";
  // The column lists say "Postal Code" instead, so this name does not find that column.
  static constexpr const char* ATTRNAME_ZIP_CODE = "Zip Code";
  static constexpr const char* ATTRNAME_POINT_ADDRESS = "Point Address";
  static constexpr const char* ATTRNAME_AIRPORT_CODE = "Airport Code";
  // The same text as SHAPE_POINT, and thus the geometry column of PF, BPF and DPF.
  static constexpr const char* ATTRNAME_AIRPORT_POINT = "ShapePoint";
  static constexpr const char* ATTRNAME_AIRPORT_NAME = "Name";
  static constexpr const char* ATTRNAME_STREET_ADDRESS = "Address";
  static constexpr const char* ATTRNAME_PHONE_NUMBER = "Phone Number";
  static constexpr const char* ATTRNAME_CATEGORY_COM = "CategoryCom";
  static constexpr const char* ATTRNAME_POI_STREET = "Street";
  static constexpr const char* ATTRNAME_AIRPORT_ABBR = "AirportAbbr";
  // The name of the attribute; the key for a time zone inside a value is ATTR_KEY_TIME_ZONE.
  static constexpr const char* ATTRNAME_TIME_ZONE = "Time Zone";
  static constexpr const char* ATTRNAME_IMG_AC = "AC";
  static constexpr const char* ATTRNAME_IMG_DC = "DC";
  static constexpr const char* ATTRNAME_IMG_POI_ATTRS = "ImgPoiAttrs";
  // Column 17 in RF and 9 in TF. The space sets it apart from the start of ATTRNAME_VSK_ID_RAW,
  // "TMCID Raw".
  static constexpr const char* ATTRNAME_TMC_ID = "TMC ID";
  static constexpr const char* ATTRNAME_VSK_ID_RAW = "TMCID Raw";
  static constexpr const char* ATTRNAME_TMC_CAMINFO_COMP = "Camera Info Comp";
  static constexpr const char* ATTRNAME_SPEED_CAMERA_ID = "Cam Ids";
  static constexpr const char* ATTRNAME_SC_EXPAND = "ScExpand";
  static constexpr const char* ATTRNAME_CATEGORY_TYPE = "Category Type";
  static constexpr const char* ATTRNAME_COUNTRY = "Country";
  static constexpr const char* ATTRNAME_DIRECTION = "Direction";
  static constexpr const char* ATTRNAME_LABEL_POSITION = "Label Position";
  static constexpr const char* ATTRNAME_FONT = "Font";

  // The names of geometry attributes.
  static constexpr const char* SHAPE_POINT = "ShapePoint";
  // Column 2 of RF, LF, TF, SPF and MPF. Lists whose column 2 is "Point" use none of the names in
  // this group.
  static constexpr const char* SHAPE_LINE = "ShapeLine";
  static constexpr const char* SHAPE_RING = "ShapeRing";
  static constexpr const char* BOUNDING_BOX = "Bounding Box";
  static constexpr const char* GEOMETRY_LIST = "Column Geometry";

  // The columns of each record type, in order.
  // clang-format off
  static constexpr const char* RF_FIELD_NAME[] = {
      "Record Type", "Record ID", "ShapeLine", "FC", "DF", "RT", "RST", "Speed Category",
      "Lane Category", "Street Name", "House Number", "Admin Area", "Border", "Attributes",
      "Simple Value String", "Construction Status", "Speed Limit", "TMC ID", "Block Passenger",
      "Time Zone", "Lane Information"};
  // The same ten columns as LF except for column 2, which is a ring here and a line there.
  static constexpr const char* AF_FIELD_NAME[] = {
      "Record Type", "Record ID", "ShapeRing", "Display Class", "Theme Code", "Feature Code",
      "Name", "Admin Area", "Attributes", "Simple Value String"};
  static constexpr const char* LF_FIELD_NAME[] = {
      "Record Type", "Record ID", "ShapeLine", "Display Class", "Theme Code", "Feature Code",
      "Name", "Admin Area", "Attributes", "Simple Value String"};
  // Columns 10 to 19, from Admin Area to Media Pair, have the same places in SPF, BPF and MPF, so
  // code that reads them by index can serve all four.
  static constexpr const char* PF_FIELD_NAME[] = {
      "Record Type", "Record ID", "ShapePoint", "Display Class", "Theme Code", "Feature Code",
      "Name", "Phone Number", "Postal Code", "Entry Road name", "Admin Area", "Actual address",
      "Chain id", "Sub-type", "Attributes", "Simple Value String", "Category String", "Brand Icon",
      "ON Language", "Media Pair"};
  // The first four columns are shared by CT, GS, SR, SP, LC, TB, BF, JV and TS: type, ID, point
  // and participants. What is particular to a type starts at column 4.
  static constexpr const char* CT_FIELD_NAME[] = {
      "Record Type", "Record ID", "Point", "Participant IDs", "Type of Restriction", "Attributes"};
  // Identical to the columns of TB, so only the value of the record type tells the two apart.
  static constexpr const char* GS_FIELD_NAME[] = {
      "Record Type", "Record ID", "Point", "Participant IDs"};
  static constexpr const char* SR_FIELD_NAME[] = {
      "Record Type", "Record ID", "Point", "Participant IDs", "Official Name", "Exit Number",
      "Route Number", "Attributes"};
  // Place Name and Other Destination stand before Exit Number, which is therefore column 7 here
  // and 5 in SR.
  static constexpr const char* SP_FIELD_NAME[] = {
      "Record Type", "Record ID", "Point", "Participant IDs", "Official Name", "Place Name",
      "Other Destination", "Exit Number", "Route Number", "Attributes"};
  static constexpr const char* LC_FIELD_NAME[] = {
      "Record Type", "Record ID", "Point", "Participant IDs", "Lane Pair"};
  static constexpr const char* TB_FIELD_NAME[] = {
      "Record Type", "Record ID", "Point", "Participant IDs"};
  static constexpr const char* BF_FIELD_NAME[] = {
      "Record Type", "Record ID", "Point", "Participant IDs", "Bifurcation Type", "Attributes"};
  static constexpr const char* JV_FIELD_NAME[] = {
      "Record Type", "Record ID", "Point", "Participant IDs", "Junction View Info", "Attributes"};
  static constexpr const char* TS_FIELD_NAME[] = {
      "Record Type", "Record ID", "Point", "Participant IDs", "Traffic Signal Location",
      "Attributes"};
  // The Unknown columns keep the places of the others: without the first three, TMC ID would move
  // from column 9 to 6.
  static constexpr const char* TF_FIELD_NAME[] = {
      "Record Type", "Record ID", "ShapeLine", "FC", "RT", "RST", "Unknown 1", "Unknown 2",
      "Unknown 3", "TMC ID", "Unknown 4", "Unknown 5", "Unknown 6", "Unknown 7"};
  // "Sub Type" at column 5 and "Sub-type" at 13 are two columns, told apart only by the hyphen and
  // the case of the t.
  static constexpr const char* SPF_FIELD_NAME[] = {
      "Record Type", "Record ID", "ShapeLine", "Display Class", "Category Type", "Sub Type", "Name",
      "Phone Number", "Postal Code", "Addressing", "Admin Area", "Actual address", "Chain id",
      "Sub-type", "Attributes", "Simple Value String", "Category String", "Brand Icon",
      "ON Language", "Media Pair", "Unknown 1", "New Name", "New Admin", "Unknown 2", "Unknown 3",
      "Parent ID"};
  // Differs from MPF only in column 2, a point here and a line there. SPF in turn differs from MPF
  // only in column 4, Category Type instead of Main Type.
  static constexpr const char* BPF_FIELD_NAME[] = {
      "Record Type", "Record ID", "ShapePoint", "Display Class", "Main Type", "Sub Type", "Name",
      "Phone Number", "Postal Code", "Addressing", "Admin Area", "Actual address", "Chain id",
      "Sub-type", "Attributes", "Simple Value String", "Category String", "Brand Icon",
      "ON Language", "Media Pair", "Unknown 1", "New Name", "New Admin", "Unknown 2", "Unknown 3",
      "Parent ID"};
  static constexpr const char* MPF_FIELD_NAME[] = {
      "Record Type", "Record ID", "ShapeLine", "Display Class", "Main Type", "Sub Type", "Name",
      "Phone Number", "Postal Code", "Addressing", "Admin Area", "Actual address", "Chain id",
      "Sub-type", "Attributes", "Simple Value String", "Category String", "Brand Icon",
      "ON Language", "Media Pair", "Unknown 1", "New Name", "New Admin", "Unknown 2", "Unknown 3",
      "Parent ID"};
  // Category Type is column 5 here but 4 in SPF, and Name is column 6 in both.
  static constexpr const char* DPF_FIELD_NAME[] = {
      "Record Type", "Record ID", "ShapePoint", "Unknown 1", "Unknown 2", "Category Type", "Name",
      "Font Direction"};

  // Indexes run from 0 for Gasoline to 7 for Electric; a name added at the end leaves them
  // unchanged. "HyDrogen" has a capital D, which matters to a comparison that heeds case.
  static constexpr const char* FUEL_TYPE_NAME[] = {
      "Gasoline", "E85", "HyDrogen", "CNG", "LPG", "Diesel", "Biodiesel", "Electric"};
  // clang-format on
};
