# A cross build with Debian's compiler for the GNU triplet `ostrid_target`, against the development
# packages of that architecture, whose programs run under qemu's user-mode emulator
# `ostrid_emulator`. Tools that run during the build, such as protoc, are the build machine's.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${ostrid_target}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${ostrid_target})
set(CMAKE_CROSSCOMPILING_EMULATOR ${ostrid_emulator} -L /usr/${ostrid_target})

# The build machine's pkg-config, made to read the target's package files alone.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${ostrid_target}/pkgconfig:/usr/share/pkgconfig)
