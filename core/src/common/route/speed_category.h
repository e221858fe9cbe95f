// The sixteen speed categories of roads, 1 being the fastest.
#pragma once

constexpr int kSpeedCategoryCount = 16;

// The speed that stands for each category, from 1 on.
inline constexpr int kCategorySpeeds[kSpeedCategoryCount] = {35, 32, 27, 25, 22, 20, 17, 15,
                                                             14, 12, 11, 10, 8,  6,  3,  1};

// 0 for a number that is no category.
constexpr int SpeedOfCategory(int nCategory) {
  return nCategory >= 1 && nCategory <= kSpeedCategoryCount ? kCategorySpeeds[nCategory - 1] : 0;
}

// The category with the nearest speed; of two, the faster.
constexpr int CalcSpeedCategory(double dSpeed) {
  for (int nCategory = 1; nCategory < kSpeedCategoryCount; ++nCategory) {
    const double dMidpoint = (SpeedOfCategory(nCategory) + SpeedOfCategory(nCategory + 1)) / 2.0;
    if (dSpeed >= dMidpoint) return nCategory;
  }
  return kSpeedCategoryCount;
}
