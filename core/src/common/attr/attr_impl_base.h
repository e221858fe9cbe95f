// An attribute plugin: all that the engine knows of an encoding.
//
// Every open feature set owns one plugin for each of its attributes. The plugin holds that
// attribute's common data, which is written while the set opens and only read afterwards, by the
// threads of all readers at once.
#pragma once

#include "common/base/feature_id.h"
#include "common/base/result_code.h"
#include "common/base/types.h"

class AttrValue;
class InputStream;
class OutputStream;
class VeskReader;

// The room in the key arrays of KeysForAttribute and KeysForQuery.
constexpr int kMaxIndexKeys = 1000;

class AttrImplBase {
 public:
  virtual ~AttrImplBase() = default;

  // The display name of the attribute's type, as its values give it.
  virtual const char* TypeName() const = 0;

  // What map files call the encoding: a name of at most 31 characters and a version 0xTTMMmmpp.
  // A plugin reads the revisions pp of its own 0xTTMMmm, up to its own.
  virtual const char* EncodingName() const = 0;
  virtual uint32_t EncodingVersion() const = 0;

  // Prepares a new plugin. Anything but VESK_OK stops the feature set from opening.
  virtual VESK_RESULT_CODE Initialize() = 0;

  // A new, empty value for a reader. The caller owns it and gives it to DestroyAttribute.
  virtual AttrValue* CreateAttribute(VeskReader* pReader) = 0;
  virtual void DestroyAttribute(AttrValue* pValue) = 0;

  // The bits that AttrValue::FromVesk would consume at this place, or -1.
  virtual int BitSize(VeskReader* pReader, FeatureId id, const BYTE* pBuf, FilePosition nPos,
                      uint32_t nBitOffset) = 0;

  // Appends a stored value to a stream; the caller vouches for `pBuf`. Gives the bits written,
  // or -1.
  virtual int CopyValue(OutputStream* pOut, const BYTE* pBuf, uint32_t nBitOffset);

  // Gathers a value into the common data of a map that is being built.
  virtual bool AddToCommonData(VeskReader* pReader, FeatureId id, AttrValue* pValue) = 0;

  // Load and store the common data. They give its size in bytes, or -1.
  virtual int ReadCommonData(InputStream* pIn, uint32_t nOffset) = 0;
  virtual int WriteCommonData(OutputStream* pOut) = 0;

  // The attribute-index keys under which a feature is filed, and those under which the matches of
  // a query text are found. They give the number of keys, at most kMaxIndexKeys; -1 when the
  // feature has no such value.
  virtual int KeysForAttribute(VeskReader* pReader, FeatureId id, uint32_t* pKeys) = 0;
  virtual int KeysForQuery(const char* szText, uint32_t* pKeys) = 0;
};
