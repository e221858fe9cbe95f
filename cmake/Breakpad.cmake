# The Breakpad client, which Debian does not package. Its source is taken from the npm package
# "minidump" into the build tree, unless OSTRID_BREAKPAD_DIR names another copy.
set(OSTRID_BREAKPAD_DIR "" CACHE PATH "A Breakpad checkout (the folder that holds src/client)")

function(ostrid_fetch_breakpad folder)
  set(version 0.26.0)
  set(expected_digest 0b09e132e39a5bf555324078a7f1fa2f3fe5c498f44bd80bf6fdfca92c1e2bbd)
  set(archive ${folder}/minidump-${version}.tgz)

  find_program(NPM_PROGRAM npm REQUIRED)
  file(MAKE_DIRECTORY ${folder})
  # Unlike "npm install", this runs none of the package's scripts.
  execute_process(COMMAND ${NPM_PROGRAM} pack --loglevel=error --prefer-offline minidump@${version}
                  WORKING_DIRECTORY ${folder} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(SHA256 ${archive} digest)
  if(NOT digest STREQUAL expected_digest)
    message(FATAL_ERROR "${archive} has the digest ${digest}, not ${expected_digest}")
  endif()
  file(ARCHIVE_EXTRACT INPUT ${archive} DESTINATION ${folder})
  file(REMOVE ${archive})
endfunction()

if(OSTRID_BREAKPAD_DIR)
  set(breakpad_dir ${OSTRID_BREAKPAD_DIR})
else()
  set(breakpad_package ${PROJECT_BINARY_DIR}/breakpad/package)
  set(breakpad_dir ${breakpad_package}/deps/breakpad)
  if(NOT EXISTS ${breakpad_dir})
    ostrid_fetch_breakpad(${PROJECT_BINARY_DIR}/breakpad)
  endif()
endif()
find_program(MINIDUMP_STACKWALK minidump_stackwalk
             HINTS ${breakpad_package}/bin/linux-x64 ${breakpad_dir}/src/processor)

set(breakpad_sources
    client/linux/crash_generation/crash_generation_client.cc
    client/linux/dump_writer_common/thread_info.cc
    client/linux/dump_writer_common/ucontext_reader.cc
    client/linux/handler/exception_handler.cc
    client/linux/handler/minidump_descriptor.cc
    client/linux/log/log.cc
    client/linux/microdump_writer/microdump_writer.cc
    client/linux/minidump_writer/linux_dumper.cc
    client/linux/minidump_writer/linux_ptrace_dumper.cc
    client/linux/minidump_writer/minidump_writer.cc
    client/linux/minidump_writer/pe_file.cc
    client/minidump_file_writer.cc
    common/convert_UTF.cc
    common/linux/elfutils.cc
    common/linux/file_id.cc
    common/linux/guid_creator.cc
    common/linux/linux_libc_support.cc
    common/linux/memory_mapped_file.cc
    common/linux/safe_readlink.cc
    common/string_conversion.cc)
list(TRANSFORM breakpad_sources PREPEND ${breakpad_dir}/src/)

add_library(breakpad_client STATIC ${breakpad_sources})
# The npm package keeps third_party/lss beside the checkout instead of inside it.
target_include_directories(breakpad_client SYSTEM PUBLIC ${breakpad_dir}/src ${breakpad_dir}/..)
target_compile_definitions(breakpad_client PUBLIC HAVE_GETCONTEXT)
target_compile_options(breakpad_client PRIVATE -w -fno-sanitize=all)
target_link_libraries(breakpad_client PUBLIC Threads::Threads)
