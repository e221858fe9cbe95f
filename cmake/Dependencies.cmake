find_package(Threads REQUIRED)
find_package(Boost REQUIRED COMPONENTS regex thread)
find_package(Protobuf REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(TinyXml REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(CJson REQUIRED IMPORTED_TARGET libcjson)

# CMake knows only some of the places where a JDK may be; the compiler on the path shows the way.
find_program(JAVAC_PROGRAM javac)
if(JAVAC_PROGRAM AND NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  file(REAL_PATH ${JAVAC_PROGRAM} javac)
  get_filename_component(JAVA_HOME ${javac}/../.. ABSOLUTE)
endif()
if(CMAKE_CROSSCOMPILING)
  # The library links to no JVM, and a JVM of the target is not at hand: the build machine's jni.h,
  # whose jni_md.h suits every Linux target, is all that it needs.
  find_path(JAVA_INCLUDE_PATH jni.h HINTS ${JAVA_HOME}/include REQUIRED)
  find_path(JAVA_INCLUDE_PATH2 jni_md.h HINTS ${JAVA_INCLUDE_PATH}/linux REQUIRED)
  set(JNI_INCLUDE_DIRS ${JAVA_INCLUDE_PATH} ${JAVA_INCLUDE_PATH2})
else()
  find_package(JNI REQUIRED COMPONENTS JVM)
endif()
