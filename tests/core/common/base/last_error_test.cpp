/*
 * Checks that a report longer than the buffer is cut instead of overflowing it, and that the next
 * report replaces it whole.
 */
#include "common/base/last_error.h"

#include <gtest/gtest.h>

namespace {

TEST(VeskLastError, KeepsTheLastReportCutTo1023Characters) {
  VeskLastError error;
  EXPECT_STREQ(error.GetLastErrorDetail(), "");
  error.SetLastErrorInfo(VESK_BAD_CONTENT, "%s", std::string(2000, 'x').c_str());
  EXPECT_EQ(error.GetLastErrorDetail(), std::string(1023, 'x'));

  // The short report follows the long one, so leftovers would show.
  error.SetLastErrorInfo(VESK_PLUGIN_MISSING, "%s %x", "Polyline", 0x05000000);
  EXPECT_EQ(error.GetLastErrorCode(), VESK_PLUGIN_MISSING);
  EXPECT_STREQ(error.GetLastErrorDetail(), "Polyline 5000000");
  EXPECT_GT(error.GetLastErrorTime().GetDay(), 0u);
}

}  // namespace
