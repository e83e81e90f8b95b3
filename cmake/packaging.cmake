# The release package: `cmake --build build/win --target package` writes
# Dranwick-<version>-win64.zip with the executable and its documents at the
# top of the archive, as a user unpacks them into one folder.
install(TARGETS Dranwick RUNTIME DESTINATION .)
# The documents are built beside the executable by resources/CMakeLists.txt;
# a missing manual stops the package rather than leaving it out unnoticed.
install(FILES ${CMAKE_BINARY_DIR}/Help.txt ${CMAKE_BINARY_DIR}/License.txt
              ${CMAKE_BINARY_DIR}/manual.chm
        DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Dranwick)
set(CPACK_PACKAGE_VENDOR "Pelmith Software")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/resources/docs/License.txt)
include(CPack)
