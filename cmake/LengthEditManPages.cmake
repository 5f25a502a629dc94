# lengthedit_install_man_page(page component): installs the manual page
# `page` (name.section) into man<section> under the install prefix, with
# the program it describes. It is compressed at build time with gzip -9n,
# as Debian's tools expect, the same bytes on every build.
function(lengthedit_install_man_page page component)
    get_filename_component(name ${page} NAME)
    string(REGEX MATCH "[^.]+$" section ${name})
    set(compressed ${PROJECT_BINARY_DIR}/man/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
        COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${page} ${compressed}
        DEPENDS ${page}
        VERBATIM)
    string(MAKE_C_IDENTIFIER "man_${name}" target)
    add_custom_target(${target} ALL DEPENDS ${compressed})
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section}
        COMPONENT ${component})
endfunction()
