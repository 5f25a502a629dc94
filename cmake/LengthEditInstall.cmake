# Install rules of the control's library and its CMake package: another
# project writes find_package(LengthEdit) and links LengthEdit::lengthedit
# (or asks pkg-config for "lengthedit"), one library that holds the control
# and every layer under it.
include(CMakePackageConfigHelpers)

set(LENGTHEDIT_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/LengthEdit)

# Each rule names its component, one per Debian package (scripts/package):
# Runtime the shared library alone, Development all a build against it needs.
install(TARGETS lengthedit
    EXPORT LengthEditTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime
        NAMELINK_COMPONENT Development
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime
)

# The public headers, each under include/LengthEdit at its place in the
# source tree, so that "lengthedit/mask_lorvan.h" reads the same in and out
# of it: the control, the delegate and what they include, and the readers
# and writers a program may call without a control.
set(LENGTHEDIT_PUBLIC_HEADERS
    lengthedit/mask_lorvan.h
    lengthedit/lorvan_delegate.h
    lengthedit/lorvan_cell_editor.h
    lengthedit/lorvan_table_clipboard.h
    lengthedit/regional_decimal.h
    lengthedit/core/decimal_parse.h
    lengthedit/core/decimal_text.h
    lengthedit/core/display_limits.h
    lengthedit/core/display_modes.h
    lengthedit/core/extended_precision.h
    lengthedit/core/feet_inch_format.h
    lengthedit/core/feet_inch_parse.h
    lengthedit/core/feet_inch_parts.h
    lengthedit/core/field_format.h
    lengthedit/core/field_limits.h
    lengthedit/core/greatest_common_divisor.h
    lengthedit/core/length.h
    lengthedit/core/longest_decimal_text.h
    lengthedit/core/lorvan_error.h
    lengthedit/core/refusal.h
    lengthedit/core/rounding.h
    lengthedit/core/strip_units.h
    lengthedit/field/regional_decimal.h
    lengthedit/written/length_expression.h
    lengthedit/written/length_limits.h
    lengthedit/written/length_notation.h
    lengthedit/written/written_length.h
    # Moved to lengthedit/written/; each includes the header at its new place.
    lengthedit/field/length_expression.h
    lengthedit/field/length_notation.h
    lengthedit/table/length_limits.h
    lengthedit/table/written_length.h
    platform/exceptions.h
    platform/regional_settings.h
    platform/widgets/application.h
    platform/widgets/beep.h
    platform/widgets/mask_edit.h
)
foreach(header IN LISTS LENGTHEDIT_PUBLIC_HEADERS)
    get_filename_component(folder ${header} DIRECTORY)
    install(FILES ${PROJECT_SOURCE_DIR}/${header}
        DESTINATION ${LENGTHEDIT_INSTALL_INCLUDEDIR}/${folder} COMPONENT Development)
endforeach()
# The export headers, generated (lengthedit/CMakeLists.txt).
set(LENGTHEDIT_EXPORT_HEADERS
    lengthedit/lengthedit_export.h
    platform/platform_export.h
)
foreach(header IN LISTS LENGTHEDIT_EXPORT_HEADERS)
    get_filename_component(folder ${header} DIRECTORY)
    install(FILES ${LENGTHEDIT_GENERATED_INCLUDE}/${header}
        DESTINATION ${LENGTHEDIT_INSTALL_INCLUDEDIR}/${folder} COMPONENT Development)
endforeach()

install(EXPORT LengthEditTargets
    NAMESPACE LengthEdit::
    DESTINATION ${LENGTHEDIT_PACKAGE_DIR}
    COMPONENT Development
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
    COMPONENT Development
)

# pkg-config finds the prefix from where the file lies, so that the package
# may be installed anywhere: one "../" per folder of lib/.../pkgconfig.
set(LENGTHEDIT_PC_TO_PREFIX "\${pcfiledir}")
string(REPLACE "/" ";" libdir_folders "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
foreach(folder IN LISTS libdir_folders)
    string(APPEND LENGTHEDIT_PC_TO_PREFIX "/..")
endforeach()
if(LENGTHEDIT_SHARED)
    set(LENGTHEDIT_PC_CFLAGS "")
else()
    set(LENGTHEDIT_PC_CFLAGS " -DLENGTHEDIT_STATIC_DEFINE")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/lengthedit.pc.in ${PROJECT_BINARY_DIR}/lengthedit.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/lengthedit.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
    COMPONENT Development)
