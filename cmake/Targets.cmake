include(GoogleTest)

# Where the programs land, with the archive beside them.
set(KELM2_BIN_DIR ${PROJECT_BINARY_DIR}/bin)

# kelm2_add_layer(<name> SOURCES <file>... [USES <target>...] [USES_PRIVATELY <target>...])
#
# Makes the current folder the library kelm2_<name>. Its headers are visible only to the targets that
# link it, which is what keeps includes pointing down the layers.
function(kelm2_add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;USES_PRIVATELY")
  add_library(kelm2_${name} STATIC ${arg_SOURCES})
  target_include_directories(kelm2_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(kelm2_${name} PUBLIC ${arg_USES} PRIVATE ${arg_USES_PRIVATELY})
endfunction()

# kelm2_add_tests(<name> SOURCES <file>... [USES <target>...] [HOST <target>])
#
# Makes the GoogleTest program <name>_tests, on the scripted host unless another is named.
function(kelm2_add_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "HOST" "SOURCES;USES")
  if(NOT arg_HOST)
    set(arg_HOST kelm2_host_scripted)
  endif()
  add_executable(${name}_tests ${arg_SOURCES})
  target_link_libraries(${name}_tests PRIVATE ${arg_USES} ${arg_HOST} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()
