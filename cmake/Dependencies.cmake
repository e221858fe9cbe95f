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
find_package(JNI REQUIRED COMPONENTS JVM)
