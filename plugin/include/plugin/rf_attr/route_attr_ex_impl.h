// The compressed route attributes of a road: the fields of the compressed form, and no more.
#pragma once

#include "plugin/rf_attr/compressed_route_form.h"
#include "plugin/rf_attr/road_route_attrs.h"

using CompressedRoadFields = CompressedRouteFields<BaseEdgeCombinedAttrsEx>;

using CompressedRoadRecord = RouteRecord<CompressedRoadFields, TimeFilter::kMeetsNextTwoHours>;

class RouteAttrExImpl;

class RouteAttrsEx final : public CompressedRouteValue<RoadRouteAttrs<CompressedRoadRecord>> {
 public:
  RouteAttrsEx(VeskReader* pReader, const RouteAttrExImpl& plugin)
      : CompressedRouteValue(pReader), m_plugin(plugin) {}

  VeskReader* GetVeskReader() const { return Reader(); }
  const BaseEdgeCombinedAttrsEx& GetBaseEdgeCombinedAttrsExValue() const { return m_record.m_word; }

  // A dump for people to read.
  bool ToKiv(OutputStream* pOut) const override {
    return VeskHelperEx::RouteAttrToKiv(m_id, *this, pOut, Reader());
  }

 private:
  int Decode(RecordCursor& in) override;
  // From the road's stored route attributes; VESK_NO_ATTRIBUTE without any.
  VESK_RESULT_CODE Build(FeatureId id, const FeatType& type) override;

  const RouteAttrExImpl& m_plugin;
};

class RouteAttrExImpl final : public Encoding<RouteAttrExImpl, RouteAttrsEx,
                                              CompressedRouteEncoding<CompressedRoadFields>> {
 public:
  static constexpr EncodingId kId{"RouteAttrsEx", 0x03020001};

  int ReadFromBitstream(BitCursor& in, FeatureId id, CompressedRoadFields& fields,
                        EdgeRestrictions* pRestrictions) const override;

  // Builds an encoder's code and writes its stream. `nSize` brings the room and receives the bytes
  // written, 0 on failure.
  static void WriteHuffmanTable(FeatIdEncoder& encoder, BYTE* pStream, size_t& nSize);

 private:
  int Load(CommonDataReader& in) override;
  void ReadRestrictions(BitCursor& in, const BaseEdgeCombinedAttrsEx& word,
                        EdgeRestrictions* pRestrictions) const;
};
