// The plain route attributes of a shortcut: the header of the plain form, the first down link, the
// blocks, the lengths that the combined word announces, and both end points.
#pragma once

#include "plugin/fcshortcut_attr/shortcut_route_attrs.h"
#include "plugin/rf_attr/plain_route_form.h"

struct PlainShortcutFields : PlainRouteFields<ShortcutCombinedAttrs>, ShortcutFields {
  // Gives `in.BitsRead()`.
  int Read(BitCursor& in, const CombinedWordTable<ShortcutCombinedAttrs>& words,
           EdgeRestrictions* pRestrictions);
};

using PlainShortcutRecord = RouteRecord<PlainShortcutFields, TimeFilter::kAlways>;

class FcShortcutAttrImpl;

class fcShortcutAttrs final : public PlainRouteValue<ShortcutRouteAttrs<PlainShortcutRecord>> {
 public:
  fcShortcutAttrs(VeskReader* pReader, const FcShortcutAttrImpl& plugin);

  uint32_t GetDownLinkCount() const override { return m_record.m_header.m_nDownLinkCount; }
  // Always true, even for an invalid one.
  bool GetDownLink(DirectedEdgeId& edge) const override {
    edge = m_record.m_downLink;
    return true;
  }

 private:
  VESK_RESULT_CODE Build(FeatureId id, const FeatType& type) override;
  void ToBuffer(RecordWriter& out) const override;
};

class FcShortcutAttrImpl final
    : public Encoding<FcShortcutAttrImpl, fcShortcutAttrs,
                      PlainRouteEncoding<fcShortcutAttrs, PlainShortcutFields>> {
 public:
  static constexpr EncodingId kId{"FcShortcutAttrs", 0x03010000};

  // Null for an index beyond the table.
  const ShortcutCombinedAttrs* GetShortcutCombinedAttrs(uint32_t nIndex) const {
    return Words().Find(nIndex);
  }
};
