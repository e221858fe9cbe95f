// How callers name regions: by their tags, separated by commas.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Leaves out empty pieces. A null list has no tags.
inline std::vector<std::string> SplitTags(const char* szTags) {
  std::vector<std::string> vTags;
  for (std::string_view rest = szTags ? szTags : ""; !rest.empty();) {
    const std::string_view tag = rest.substr(0, rest.find(','));
    if (!tag.empty()) vTags.emplace_back(tag);
    rest.remove_prefix(std::min(tag.size() + 1, rest.size()));
  }
  return vTags;
}
