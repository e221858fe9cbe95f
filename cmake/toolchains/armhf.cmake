# 32-bit ARM Linux with hardware floating point.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(ostrid_target arm-linux-gnueabihf)
set(ostrid_emulator qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross.cmake)
