# 32-bit ARM Linux with hardware floating point.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(ostrid_target arm-linux-gnueabihf)
set(ostrid_emulator qemu-arm)
# Everything is built by one compiler, so the notes that some arguments are passed otherwise than
# by compilers older than GCC 7.1 concern nothing here.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross.cmake)
