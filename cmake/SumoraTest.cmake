# sumora_test(<name> LABEL <module> SOURCES <files...> LIBS <targets...> [ENV <VAR=value...>])
# One GoogleTest program whose cases all carry the module's CTest label.
function(sumora_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    SUMORA_EXTERNAL_DIR="${SUMORA_EXTERNAL_DIR}"
    SUMORA_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${name} PROPERTIES LABELS ${T_LABEL} ENVIRONMENT "${T_ENV}" DISCOVERY_TIMEOUT 60)
endfunction()
