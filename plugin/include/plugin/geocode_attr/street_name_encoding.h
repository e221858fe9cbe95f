// What the three encodings of street names share. A record holds the name as TokenNameDecoder
// reads it; the common data holds the decoder's tables and then the tries, whose entry numbers make
// the index keys:
//
//   entry e of the trie of area a                    a << 12 | e
//   entry e of the global trie, in the state s > 0   (0xFFFFF - s) << 12 | e
//   the same without a state                         0xFFFF0000 | e, in 16 bits
//
// From entry 4096 on the keys of neighbouring areas overlap. Stored indexes are filed that way.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/attr/basic/attr_single_name.h"
#include "engine/file/feat_type.h"
#include "plugin/base/encoding.h"
#include "plugin/base/index_keys.h"
#include "plugin/common_attr/token_name_decoder.h"
#include "plugin/geocode_attr/admin_key_layout.h"
#include "plugin/geocode_attr/street_name_tries.h"

class StreetQuery;

class StreetNameEncoding : public EncodingBase {
 public:
  int WriteCommonData(OutputStream*) final { return -1; }

  // 0 for a street without an area, or whose name is in no trie; -1 for one without a name, or
  // whose key needs the state of an area that has no "Admin Info".
  int KeysForAttribute(VeskReader* pReader, FeatureId id, uint32_t* pKeys) final;
  // The text is that of a StreetQuery. An exact query finds the longest stored name that its name
  // starts with, and so does a prefix query whose name starts no stored one. The name is looked for
  // in each form that a map may hold it in (StoredForms).
  int KeysForQuery(const char* szQuery, uint32_t* pKeys) final;

  // The lookups of StreetNameTries among the names.
  IdRange QueryEnrtyIndexRange(uint32_t& nAreaKey, std::string_view name) const {
    return m_names.GetRange(nAreaKey, name);
  }
  int QueryEntryIndex(uint32_t nAreaKey, std::string_view name) const {
    return m_names.GetEntry(nAreaKey, name);
  }
  std::string QueryPrefix(uint32_t& nAreaKey, std::string_view name) const {
    return m_names.GetLongestPrefixText(nAreaKey, name);
  }

  // Sets the bits of an admin key's fields in the three outputs.
  void ParseADKey(uint32_t nAdminKey, uint32_t& nCountry, uint32_t& nState, uint32_t& nCity) const;
  // Cuts the text at its first colon.
  static void TrimLangMark(std::string& strText);

  // Forgets the common data.
  virtual void Reset();

  const TokenNameDecoder& NameDecoder() const { return m_decoder; }

 protected:
  // Where a street lies, or is looked for.
  struct Area {
    uint32_t m_nKey;                     // as StreetNameTries takes and changes it
    std::optional<uint32_t> m_adminKey;  // needed only for the keys of the global trie
  };

  enum class Filing { kFiled, kNotInTrie, kNoAdminKey };

  StreetNameEncoding(uint32_t nGlobalKey, AdminKeyLayout adminKeys)
      : m_names(nGlobalKey), m_adminKeys(adminKeys) {}

  // The attribute keys of a street or an area are those of this type; `szUsualType` by default.
  virtual FeatType TypeOf(const VeskReader& reader, FeatureId id, const char* szUsualType) const;
  virtual std::optional<uint32_t> ReadAdminKey(const VeskReader& reader, FeatureId areaId,
                                               int nAdminInfoKey) const;

  virtual void ReadDataForIndex(CommonDataReader& in) { m_names.Load(in); }

  // False when a key cannot be made for want of the area's admin key.
  virtual bool AddStreetKeys(Area area, std::string_view name, IndexKeys& keys) const = 0;
  virtual void AddQueryKeys(const StreetQuery& query, IndexKeys& keys) const = 0;

  // The key of the longest entry that the text starts with.
  Filing AddLongestPrefixKey(const StreetNameTries& tries, Area& area, std::string_view text,
                             IndexKeys& keys) const;
  // The keys that answer the query in these tries, for its name in the form that they hold.
  void AddMatchingKeys(const StreetNameTries& tries, const StreetQuery& query,
                       std::string_view text, IndexKeys& keys) const;

  static std::string Normalized(std::string_view name);
  // The normalised name, then the forms in which a map written with the earlier list of street
  // types may hold it: that list read CT as COURTS, so such a map holds "Elm Ct" as "ELM COURTS".
  // At most a few.
  static std::vector<std::string> StoredForms(std::string strNormal);
  // Calls addKeys for each stored form of the query's name, and keeps each key once. A prefix query
  // skips the forms that begin with an earlier one, whose keys it has already.
  void AddKeysOfForms(const StreetQuery& query, IndexKeys& keys,
                      const std::function<void(std::string_view, IndexKeys&)>& addKeys) const;

  StreetNameTries m_names;

 private:
  int Measure(RecordCursor& in) const final;
  int Load(CommonDataReader& in) final;
  void ReadDataForCompression(CommonDataReader& in);

  uint32_t KeyOf(const StreetNameTries& tries, const Area& area, uint32_t nEntry) const;

  AdminKeyLayout m_adminKeys;
  TokenNameDecoder m_decoder;
};

class StreetNameLzTrie : public EncodedValue<AttrSingleName> {
 public:
  StreetNameLzTrie(VeskReader* pReader, const StreetNameEncoding& plugin)
      : EncodedValue(pReader), m_decoder(plugin.NameDecoder()) {}

  const char* GetName() const final { return m_strName.c_str(); }
  const char* GetLangTag() const final { return nullptr; }

  bool ToKiv(OutputStream* pOut) const final;
  // Copies the feature's "Street Name", whatever its encoding.
  VESK_RESULT_CODE FromFeature(FeatureId id) final;

 private:
  int Decode(RecordCursor& in) final;

  const TokenNameDecoder& m_decoder;
  std::string m_strName;
};
