# Run by cpack once it has made the packages (CPACK_POST_BUILD_SCRIPTS): the
# runtime package gets dpkg's ldconfig trigger in place of the postinst and
# postrm cpack writes to run ldconfig itself, as Debian's library packages
# do. dpkg-deb opens the package and builds it again with the trigger.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(name "${package}" NAME)
    if(NOT name MATCHES "^${CPACK_LENGTHEDIT_RUNTIME_PACKAGE}_.*\\.deb$")
        continue()
    endif()
    set(tree "${package}.tree")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${tree}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "dpkg-deb could not open ${package}: ${result}")
    endif()
    file(REMOVE "${tree}/DEBIAN/postinst" "${tree}/DEBIAN/postrm")
    file(WRITE "${tree}/DEBIAN/triggers" "activate-noawait ldconfig\n")
    execute_process(
        COMMAND dpkg-deb --root-owner-group -Z${CPACK_DEBIAN_COMPRESSION_TYPE}
            --build "${tree}" "${package}"
        OUTPUT_QUIET
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "dpkg-deb could not build ${package} again: ${result}")
    endif()
    file(REMOVE_RECURSE "${tree}")
endforeach()
