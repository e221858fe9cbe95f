// The handle through which a map database is read: queries, attribute values and raw bytes.
//
// A reader shares the files and the numbering of its dataset, but has streams and caches of its
// own, and is used by one thread at a time. Whatever it hands out stays its own. Calls that name a
// feature or a set open the tagged file that holds it if need be.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/base/feature_id.h"
#include "common/base/result_code.h"
#include "common/base/types.h"
#include "common/geometry/geometry_type.h"
#include "common/stream/open_mode.h"
#include "engine/file/attribute_key.h"
#include "engine/file/feat_type.h"
#include "engine/reader/interface_cast.h"

struct BinBandHull;
struct BinPoint;
struct BinRectangle;
class ResultSet;
class VeskEnv;
class VeskLastError;
class VeskReaderImpl;
struct Note;

struct AttrEncodingInfo {
  char m_szName[kAttrNameBytes] = {};
  uint32_t m_nVersion = 0;
};

class VeskReader {
 public:
  // Readers usually come from VeskDataset::GetVeskReader. One with a private dataset stands alone
  // and opens its files itself.
  VeskReader(VeskEnv* pEnv, bool bPrivateDataset);
  ~VeskReader();
  VeskReader(const VeskReader&) = delete;
  VeskReader& operator=(const VeskReader&) = delete;

  // Checks of a map file that need no open database. Outputs are untouched on failure.
  static void GetEngineVersion(uint32_t& nFormat, uint32_t& nSecond, uint32_t& nThird,
                               uint32_t& nFourth);
  static VESK_RESULT_CODE VerifyFileIntegrity(const std::string& strPath, bool bCheckDigest);
  static VESK_RESULT_CODE GetFileVersion(const std::string& strPath, bool& bCurrent,
                                         uint32_t& nFormat, uint32_t& nSecond, uint32_t& nThird);
  // Not supported: notes are read from an open file, with GetNotes.
  static VESK_RESULT_CODE GetFileNotes(const std::string& strPath, Note* pNotes);

  // Only for a reader with a private dataset. Sizes are in bytes; 0 turns a cache off.
  VESK_RESULT_CODE OpenGrpFile(const std::string& strPath, VESK_OPEN_MODE eMode,
                               uint32_t nFileBlocks, uint32_t nFeatureBlocks,
                               uint32_t nAttrIndexLevel1, uint32_t nAttrIndexLevel2);
  VESK_RESULT_CODE OpenFile(const std::string& strPath, VESK_OPEN_MODE eMode);

  bool SetCacheSize(uint32_t nFileBlocks, uint32_t nFeatureBlocks, uint32_t nAttrIndexLevel1,
                    uint32_t nAttrIndexLevel2, uint32_t nSubBlockFeatures);

  // Keeps the decoded values of an attribute for up to `nFeatures` features of each open set.
  bool AddAttrObjectCache(const FeatType& type, const char* szAttrName, int nFeatures);

  const VeskLastError& GetLastErrorInfo() const;

  // Files. `pNotes` has room for kMaxNotes; the result is the number read.
  uint16_t GetFileNumber() const;
  int GetNotes(uint16_t nFileId, Note* pNotes) const;
  // Without its folder. Null for an unknown set, and for a file that was opened without a folder.
  const char* GetFileName(FeatureId id) const;

  // Feature types. The list gives its length and fills `pTypes` unless that is null.
  int GetFeatTypeList(FeatType* pTypes) const;
  // Empty for an unknown set.
  FeatType GetFeatType(FeatureId id) const;
  // Unknown for a set that is not open: this opens no file.
  VESK_GEOMETRY_TYPE GetGeometryType(FeatureId id) const;
  bool GetCoverage(const FeatType& type, BinRectangle& coverage, const char* szTags) const;

  // Attributes are named by keys, which hold for all sets of a type. What is unknown gives
  // kNoAttribute or null.
  int GetAttrId(const FeatType& type, const char* szName) const;
  // The quick way to the key of an attribute that the feature's own set has.
  int GetAttrKey(FeatureId id, std::string_view name) const;
  const char* GetAttrName(const FeatType& type, int nKey) const;
  // `pKeys` has room for kMaxAttributes; the result is the number filled.
  int ListAttrNames(const FeatType& type, AttributeKey* pKeys) const;
  const char* GetAttrTypeName(const FeatType& type, int nKey) const;
  AttrEncodingInfo GetAttrEncodingInfo(FeatureId id, int nKey) const;
  // VESK_OK when some set of the type has an index of the attribute, else VESK_NO_ATTRIBUTE_INDEX.
  VESK_RESULT_CODE CheckAttrIndex(const FeatType& type, int nKey) const;

  // A feature's decoded value; null when it has none or is damaged. The value lasts until the same
  // attribute of the same set is read again.
  AttrValue* GetFeatureAttribute(FeatureId id, int nKey) const;

  // The same through an interface or a value class; null also when the value is of another one.
  template <class Attr>
  Attr* GetAttribute(FeatureId id, int nKey) const {
    return static_cast<Attr*>(GetAttributeAs(id, nKey, &CastToInterface<Attr>));
  }
  template <class Attr>
  Attr* GetAttribute(FeatureId id, std::string_view name) const {
    return GetAttribute<Attr>(id, GetAttrKey(id, name));
  }

  // Several values at once, null for those that the feature lacks. False for an unknown feature, a
  // damaged record, or more than kMaxAttributes keys.
  bool GetFeatureAttributes(FeatureId id, const int* pKeys, uint32_t nCount,
                            AttrValue** ppValues) const;

  // Bytes of the file that holds a set, with zeros for any beyond its end; null when they cannot be
  // read. They last until the next call on the reader. Records are read through a RecordCursor.
  const BYTE* GetRawData(uint16_t nSetId, FilePosition nPos, uint32_t nBytes) const;

  // Queries bind `results` to the features of a type that meet a shape. With a pattern, only those
  // whose attribute `szAttrName` matches it are found; an unknown attribute gives VESK_NO_ATTRIBUTE
  // and no filter. `szTags` lists regions, separated by commas, whose files are opened and to which
  // the query is restricted. Null opens all files; an empty list opens none and restricts nothing.
  VESK_RESULT_CODE Query(ResultSet& results, const FeatType& type, const BinRectangle& box,
                         const char* szAttrName, const char* szPattern, const char* szTags) const;
  VESK_RESULT_CODE Query(ResultSet& results, const FeatType& type, const BinBandHull& corridor,
                         const char* szAttrName, const char* szPattern, const char* szTags) const;
  // Everywhere; `bSkipPartial` leaves out the pieces of split lines and areas.
  VESK_RESULT_CODE Query(ResultSet& results, const FeatType& type, bool bSkipPartial,
                         const char* szAttrName, const char* szPattern, const char* szTags) const;
  // Nearest first, within `dRadius` metres.
  VESK_RESULT_CODE Query(ResultSet& results, const FeatType& type, const BinPoint& center,
                         int nRelevanceThreshold, bool bFilterByRelevance, double dRadius,
                         uint32_t nMaxHits, const char* szAttrName, const char* szPattern,
                         const char* szTags) const;
  VESK_RESULT_CODE QueryContain(ResultSet& results, const FeatType& type,
                                const BinPoint& point) const;

  // The operations for plugins, iterators and searchers.
  VeskReaderImpl& Impl() const { return *m_pImpl; }

 private:
  void* GetAttributeAs(FeatureId id, int nKey, InterfaceCast cast) const;

  std::unique_ptr<VeskReaderImpl> m_pImpl;
};
