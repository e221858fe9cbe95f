// The names of the two XML files and of what stands in them. The odd spellings are in use.
#pragma once

namespace quilo {

inline constexpr char SERVICE_CONFIG_FILE_NAME[] = "quilo_service.xml";
inline constexpr char SERVICE_CONFIG_NODE_ROOT[] = "QuiloService";
inline constexpr char SERVICE_CONFIG_SETTING_MAXTOTALRES[] = "MaxTotalResourceCount";
inline constexpr char SERVICE_CONFIG_SETTING_MAXRES[] = "maxRes";
inline constexpr char SERVICE_CONFIG_SETTING_RESERVERDRES[] = "reserverdRes";
inline constexpr char SERVICE_CONFIG_NODE_VESK_CACHE[] = "Cache";
inline constexpr char SERVICE_CONFIG_SETTING_FILECACHE[] = "fileCache";
inline constexpr char SERVICE_CONFIG_SETTING_SPATIALINDEXCACHE[] = "spatialIndexCache";
inline constexpr char SERVICE_CONFIG_SETTING_ATTRCACHE[] = "attrQueryCache";
inline constexpr char CONFIG_MAX_SEARCH_RADIUS[] = "MaxSearchRadius";
inline constexpr char CONFIG_MAX_RESULT_RECORDS[] = "MaxResultRecords";
inline constexpr char CONFIG_SETTING_VALUE[] = "value";

inline constexpr char SERVICE_CONFIG_DATAINFO_NAME[] = "DataInfo.xml";
inline constexpr char SEVICE_CONFIG_DATA_ROOT[] = "QuiloData";
inline constexpr char SEVICE_CONFIG_NODE_DATAINFO[] = "DataInfo";
inline constexpr char SEVICE_CONFIG_DATA_GROUP[] = "Group";
inline constexpr char SEVICE_CONFIG_DATA_VALUE[] = "value";

}  // namespace quilo

inline constexpr char CONFIG_FEAT_TYPE_MAPPING[] = "FeatTypeMapping";
inline constexpr char CONFIG_SERVICE_TYPE_AC[] = "AC";
inline constexpr char CONFIG_SERVICE_TYPE_RGC[] = "RGC";
inline constexpr char CONFIG_FEAT_TYPE_AD[] = "AD";
inline constexpr char CONFIG_FEAT_TYPE_RF[] = "RF";
inline constexpr char CONFIG_FEAT_TYPE_ST[] = "ST";
inline constexpr char CONFIG_FEAT_TYPE_CC[] = "CC";
inline constexpr char CONFIG_FEAT_TYPE_ZC[] = "ZC";
