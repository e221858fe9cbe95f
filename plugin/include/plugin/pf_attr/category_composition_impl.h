// Up to three categories. Stored from any bit: a flag for each, then the group codes of those that
// are present. The common data is the group table, after its 16-bit size.
#pragma once

#include <array>
#include <utility>

#include "common/attr/poi/attr_category.h"
#include "plugin/base/code_table.h"
#include "plugin/pf_attr/category_encoding.h"
#include "utility/codec/group_decoder.h"

// The file from which the tool that writes maps takes the order of the categories.
constexpr char CATEGORY_TREE_CSV[] = "catTreeCatOrder.csv";

// Orders categories, each an id and its weight, the heaviest first.
struct CateIdCompare {
  bool operator()(const std::pair<int, int>& a, const std::pair<int, int>& b) const {
    return a.second > b.second;
  }
};

class CategoryCompositionImpl;

class CategoryComposition final : public EncodedValue<AttrCategoryComposition> {
 public:
  using Ids = std::array<int, 3>;

  CategoryComposition(VeskReader* pReader, const CategoryCompositionImpl& plugin)
      : EncodedValue(pReader), m_plugin(plugin) {}

  int GetCategoryId() const override { return m_anIds[0]; }
  int GetCategoryId2() const override { return m_anIds[1]; }
  int GetCategoryId3() const override { return m_anIds[2]; }

  // Gathers the feature's three single categories. Without the first it reads no further.
  VESK_RESULT_CODE FromFeature(FeatureId id) override;
  int GetRelevance(const char*) const override { return 0; }

 private:
  int Decode(RecordCursor& in) override;

  const CategoryCompositionImpl& m_plugin;
  Ids m_anIds = {kNoCategory, kNoCategory, kNoCategory};
};

class CategoryCompositionImpl final
    : public Encoding<CategoryCompositionImpl, CategoryComposition, CategoryEncoding> {
 public:
  static constexpr EncodingId kId{"CategoryComp", 0x03000000};

  CategoryComposition::Ids Parse(BitCursor& in) const;

 private:
  int Measure(RecordCursor& in) const override;
  int Load(CommonDataReader& in) override;

  CodeTable<GroupDecoder> m_ids;
};
