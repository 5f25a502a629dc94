# Install rules of the control's library and its CMake package: another
# project writes find_package(LengthEdit) and links LengthEdit::lengthedit,
# which brings the GUI-free core and the platform pieces with it.
include(CMakePackageConfigHelpers)

set(LENGTHEDIT_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/LengthEdit)

# Static libraries: the control's own and everything it links, so that one
# imported target is all an embedder names.
set(lengthedit_installed_targets platform_core platform_mask platform_widgets
    lengthedit_core lengthedit_field lengthedit_table lengthedit)

install(TARGETS ${lengthedit_installed_targets}
    EXPORT LengthEditTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
)

# Headers keep their place under the source root, so that
# "lengthedit/mask_lorvan.h" reads the same in and out of this tree. The
# form controls belong to the demonstration program (demo/) and stay out.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/platform
    FILES_MATCHING PATTERN "*.h"
)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/lengthedit/
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/lengthedit
    FILES_MATCHING PATTERN "*.h"
)

install(EXPORT LengthEditTargets
    NAMESPACE LengthEdit::
    DESTINATION ${LENGTHEDIT_PACKAGE_DIR}
)

configure_package_config_file(
    ${CMAKE_CURRENT_LIST_DIR}/LengthEditConfig.cmake.in
    ${PROJECT_BINARY_DIR}/LengthEditConfig.cmake
    INSTALL_DESTINATION ${LENGTHEDIT_PACKAGE_DIR}
)
# Before 1.0 a minor release may change the interface.
write_basic_package_version_file(
    ${PROJECT_BINARY_DIR}/LengthEditConfigVersion.cmake
    COMPATIBILITY SameMinorVersion
)
install(FILES
    ${PROJECT_BINARY_DIR}/LengthEditConfig.cmake
    ${PROJECT_BINARY_DIR}/LengthEditConfigVersion.cmake
    DESTINATION ${LENGTHEDIT_PACKAGE_DIR}
)
