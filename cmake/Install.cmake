include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS VlAfx VelaSkin EXPORT VelaSkinTargets
  RUNTIME DESTINATION bin
  LIBRARY DESTINATION bin
  ARCHIVE DESTINATION lib
  INCLUDES DESTINATION include)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/afx/include/ DESTINATION include FILES_MATCHING PATTERN "*.h")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/src/ DESTINATION include FILES_MATCHING PATTERN "*.h"
  PATTERN "stdafx.h" EXCLUDE PATTERN "*Seam.h" EXCLUDE PATTERN "res" EXCLUDE)
# Boost stays Debian's: the package links to its headers rather than copying them.
install(CODE "file(MAKE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}/include\")
  file(CREATE_LINK /usr/include/boost \"\${CMAKE_INSTALL_PREFIX}/include/boost\" SYMBOLIC)")
install(EXPORT VelaSkinTargets NAMESPACE VelaSkin:: DESTINATION lib/cmake/VelaSkin)
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/VelaSkinConfig.cmake.in
  ${CMAKE_BINARY_DIR}/VelaSkinConfig.cmake INSTALL_DESTINATION lib/cmake/VelaSkin)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/VelaSkinConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/VelaSkinConfig.cmake ${CMAKE_BINARY_DIR}/VelaSkinConfigVersion.cmake
  DESTINATION lib/cmake/VelaSkin)
