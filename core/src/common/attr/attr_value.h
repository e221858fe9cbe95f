// One decoded attribute of a feature. Between this class and an encoding's value class stands the
// interface of the attribute's type (AttrPolyline, AttrSingleName ...), which is all that callers
// see.
//
// A value is made by its plugin for one reader, outlives neither, and is used by the thread that
// holds that reader. It is refilled for feature after feature; after a failure its content means
// nothing.
#pragma once

#include "common/base/feature_id.h"
#include "common/base/result_code.h"
#include "common/base/types.h"

class OutputStream;
class VeskReader;

class AttrValue {
 public:
  virtual ~AttrValue() = default;

  // The display name of the attribute's type.
  virtual const char* TypeName() const = 0;

  // Becomes a copy of a value of the same class. False unless the encoding supports it.
  virtual bool Copy(AttrValue* pOther);

  // Parses the text exchange form, without its escapes.
  virtual bool FromKiv(const BYTE* pText, uint32_t nLength) = 0;
  virtual bool ToKiv(OutputStream* pOut) const = 0;

  // Decodes the value that starts `nBitOffset` bits after the byte at file position `nPos`.
  // `pBuf` points to that byte when the record is in memory and is null otherwise. Gives the bits
  // consumed, or -1.
  virtual int FromVesk(FeatureId id, const BYTE* pBuf, FilePosition nPos, uint32_t nBitOffset) = 0;

  // Writes the stored form. Gives the bits written, or -1.
  virtual int ToVesk(OutputStream* pOut) const = 0;

  // Rebuilds the value from other attributes of the feature.
  virtual VESK_RESULT_CODE FromFeature(FeatureId id) = 0;

  // How well the value matches a query text, higher being better; -1 when it has no score.
  virtual int GetRelevance(const char* szPattern) const = 0;

  // Whether a feature's value of the same attribute equals this one. False unless the encoding
  // supports it.
  virtual bool EqualTo(VeskReader* pReader, FeatureId id) const;

  // Whether this value's text form, without its escapes, is the NUL-terminated `pText`.
  virtual bool EqualToKiv(const BYTE* pText, uint32_t nLength) const;
};
