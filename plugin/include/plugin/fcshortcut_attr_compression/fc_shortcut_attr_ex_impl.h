// The compressed route attributes of a shortcut: the fields of the compressed form, with further
// lengths and the count of down links after the length, and the first down link and both end points
// at the end.
#pragma once

#include "plugin/fcshortcut_attr/shortcut_route_attrs.h"
#include "plugin/rf_attr/compressed_route_form.h"

struct CompressedShortcutFields : CompressedRouteFields<FcShortcutCombinedAttrsEx>, ShortcutFields {
  uint32_t m_nDownLinkCount = 0;
};

using CompressedShortcutRecord = RouteRecord<CompressedShortcutFields, TimeFilter::kOutsidePeriod>;

class FcShortcutAttrExImpl;

class FcShortcutAttrsEx final
    : public CompressedRouteValue<ShortcutRouteAttrs<CompressedShortcutRecord>> {
 public:
  FcShortcutAttrsEx(VeskReader* pReader, const FcShortcutAttrExImpl& plugin)
      : CompressedRouteValue(pReader), m_plugin(plugin) {}

  // Leaves the pointer alone when neither end has restrictions.
  uint32_t GetRestrictions(const Restriction** ppFirst, bool bEnd, uint32_t nTime) const override {
    return m_record.HasRestrictions() ? EdgeRouteAttrs::GetRestrictions(ppFirst, bEnd, nTime) : 0;
  }

  // 0 when the chain below ends of itself where the shortcut does.
  uint32_t GetDownLinkCount() const override { return m_record.m_nDownLinkCount; }
  bool GetDownLink(DirectedEdgeId& edge) const override {
    if (m_record.m_downLink.IsValid()) edge = m_record.m_downLink;
    return m_record.m_downLink.IsValid();
  }

 private:
  int Decode(RecordCursor& in) override;
  // From the shortcut's stored route attributes; VESK_INTERNAL_ERROR without any.
  VESK_RESULT_CODE Build(FeatureId id, const FeatType& type) override;

  const FcShortcutAttrExImpl& m_plugin;
};

class FcShortcutAttrExImpl final
    : public Encoding<FcShortcutAttrExImpl, FcShortcutAttrsEx,
                      CompressedRouteEncoding<CompressedShortcutFields>> {
 public:
  static constexpr EncodingId kId{"FcShortcutAttrsEx", 0x03020001};

  const FeatIdDecoder& GetDownlinkFeatIdDecoder() const { return *m_downLinkIds; }
  const GroupDecoder& GetDownLinkCountDecoder() const { return *m_downLinkCounts; }

  int ReadFromBitstream(BitCursor& in, FeatureId id, CompressedShortcutFields& fields,
                        EdgeRestrictions* pRestrictions) const override;

 private:
  int Load(CommonDataReader& in) override;
  void ReadRestrictions(BitCursor& in, const FcShortcutCombinedAttrsEx& word,
                        EdgeRestrictions* pRestrictions) const;

  CodeTable<FeatIdDecoder> m_downLinkIds;
  CodeTable<GroupDecoder> m_downLinkCounts;
};
