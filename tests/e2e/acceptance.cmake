# The acceptance run: every page of the catalogue through the real program,
# under a virtual display, in the build's throw-away prefix. It needs the
# display and the pointer alone, like the other end-to-end tests.
add_executable(acceptance_tests
  e2e/acceptance_test.cpp
  e2e/catalogue_pages.cpp
  e2e/core_expectation.cpp
  e2e/page_driver.cpp
  e2e/dranwick_app.cpp
  e2e/e2e_support.cpp
  e2e/registry_snapshot.cpp
  e2e/stored_bytes_test.cpp)
target_include_directories(acceptance_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
# dranwick_win32 brings the catalogue and the real registry, to read what each tweak reads,
# and the portable core, to foresee what each pass leaves.
target_link_libraries(acceptance_tests PRIVATE dranwick_win32 dranwick_warnings GTest::gtest_main
                      user32 gdi32 advapi32 comctl32)
add_dependencies(acceptance_tests Dranwick)
add_test(NAME acceptance
         COMMAND ${CMAKE_SOURCE_DIR}/tools/e2e.sh $<TARGET_FILE:acceptance_tests>
                 $<TARGET_FILE:Dranwick> ${CMAKE_BINARY_DIR}/acceptance-screenshots)
set_tests_properties(acceptance PROPERTIES ENVIRONMENT "${wine_env}" FIXTURES_REQUIRED wine
                     RUN_SERIAL TRUE TIMEOUT 600)
