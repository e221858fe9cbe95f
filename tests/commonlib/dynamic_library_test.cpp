/*
 * Tests what VkDynamicLibrary does with the library it holds when it is asked to load again.
 * IsLoaded asks the dynamic loader itself, so a handle left open shows up even when every call
 * reported success. The plain library must not be loaded by anything else in the process, or those
 * checks prove nothing.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>

#include "io/dynamic_library.h"

namespace {

// Whether the process has the library loaded, through any handle.
bool IsLoaded(const char* szPath) {
  void* pHandle = dlopen(szPath, RTLD_NOW | RTLD_NOLOAD);
  // RTLD_NOLOAD still adds a reference when it finds the library, so the handle is given back;
  // otherwise the question itself would keep the library loaded.
  if (pHandle != nullptr) dlclose(pHandle);
  return pHandle != nullptr;
}

TEST(VkDynamicLibrary, LetsGoOfTheLibraryItHeldWhenItLoadsAgain) {
  ASSERT_FALSE(IsLoaded(PLAIN_LIBRARY_PATH));
  VkDynamicLibrary library;
  ASSERT_EQ(library.LoadDynamicLibrary(PLAIN_LIBRARY_PATH), 0);
  ASSERT_EQ(library.LoadDynamicLibrary(PLAIN_LIBRARY_PATH), 0);
  EXPECT_NE(library.GetFunction("SomethingElse"), nullptr);
  // dlopen counts references: had the second load leaked the first handle, this one unload would
  // leave the count at 1.
  EXPECT_EQ(library.UnLoadDynamicLibrary(), 0);
  EXPECT_FALSE(IsLoaded(PLAIN_LIBRARY_PATH)) << "the first handle is still open";

  ASSERT_EQ(library.LoadDynamicLibrary(PLAIN_LIBRARY_PATH), 0);
  ASSERT_EQ(library.LoadDynamicLibrary(SAMPLE_PLUGIN_PATH), 0);
  EXPECT_FALSE(IsLoaded(PLAIN_LIBRARY_PATH));
  EXPECT_NE(library.GetFunction("ListEncoding"), nullptr);
  EXPECT_EQ(library.UnLoadDynamicLibrary(), 0);
  EXPECT_EQ(library.UnLoadDynamicLibrary(), -1);
}

TEST(VkDynamicLibrary, KeepsTheLibraryItHeldWhenAnotherFailsToLoad) {
  VkDynamicLibrary library;
  ASSERT_EQ(library.LoadDynamicLibrary(PLAIN_LIBRARY_PATH), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(library.LoadDynamicLibrary("/no/such/library.so"), -1);
  EXPECT_EQ(library.LoadDynamicLibrary(""), -1);
  // Looks at the start of the output, so it says nothing about what the empty path prints.
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::StartsWith("Load library error /no/such/library.so, "));
  EXPECT_NE(library.GetFunction("SomethingElse"), nullptr);
  EXPECT_EQ(library.UnLoadDynamicLibrary(), 0);
  EXPECT_FALSE(IsLoaded(PLAIN_LIBRARY_PATH));
}

}  // namespace
