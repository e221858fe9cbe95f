# A static library of every source file under the folder SOURCES, whose users find its headers
# under the folder HEADERS.
function(ostrid_library name)
  cmake_parse_arguments(ARG "" "SOURCES;HEADERS" "USES;USES_PRIVATELY" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SOURCES}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${ARG_HEADERS})
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_USES_PRIVATELY})
endfunction()

# A library whose headers lie beside its sources and are included as "<folder name>/...". The
# folder is offered through a link of its own, so that its neighbours stay out of sight.
function(ostrid_folder_library name folder)
  get_filename_component(prefix ${folder} NAME)
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${root}/${prefix} SYMBOLIC)
  ostrid_library(${name} SOURCES ${folder} HEADERS ${root} ${ARGN})
endfunction()

function(ostrid_core_library name)
  ostrid_folder_library(core_${name} core/src/${name} ${ARGN})
endfunction()

# The messages of every schema in `folder`, generated into the build tree and included as
# "<name>/<schema>.pb.h".
function(ostrid_proto_library name folder)
  file(GLOB schemas CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.proto)
  set(root ${PROJECT_BINARY_DIR}/generated/${name})
  file(MAKE_DIRECTORY ${root}/${name})
  foreach(schema ${schemas})
    get_filename_component(stem ${schema} NAME_WE)
    list(APPEND generated ${root}/${name}/${stem}.pb.cc ${root}/${name}/${stem}.pb.h)
  endforeach()
  add_custom_command(
    OUTPUT ${generated}
    COMMAND protobuf::protoc --proto_path=${CMAKE_CURRENT_SOURCE_DIR}/${folder}
            --cpp_out=${root}/${name} ${schemas}
    DEPENDS ${schemas}
    COMMENT "Generating the ${name} messages")
  add_library(${name} STATIC ${generated})
  target_include_directories(${name} SYSTEM PUBLIC ${root})
  target_link_libraries(${name} PUBLIC protobuf::libprotobuf-lite)
endfunction()
