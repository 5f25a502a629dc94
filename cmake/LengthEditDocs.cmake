# The API reference (target docs, scripts/docs) and its check (test
# api_docs): Doxygen over the installed headers, a public member without a
# comment an error. Only with Doxygen; the Qt help file also needs Qt 6's
# qhelpgenerator.
find_package(Doxygen QUIET)
if(NOT DOXYGEN_FOUND)
    message(STATUS "Doxygen not found: no API reference and no api_docs test")
    return()
endif()
if(NOT DEFINED LENGTHEDIT_PUBLIC_HEADERS)
    message(STATUS "No installed headers (LENGTHEDIT_INSTALL is OFF): no API reference")
    return()
endif()

# A header left behind at an old place only includes the one at the new
# place, which the reference documents; it has nothing of its own.
set(LENGTHEDIT_DOCS_HEADERS)
foreach(header IN LISTS LENGTHEDIT_PUBLIC_HEADERS)
    file(STRINGS ${PROJECT_SOURCE_DIR}/${header} lines REGEX "^[ \t]*[^ \t/]")
    list(FILTER lines EXCLUDE REGEX "^#pragma once$")
    list(LENGTH lines count)
    if(count EQUAL 1 AND lines MATCHES "^#include ")
        continue()
    endif()
    list(APPEND LENGTHEDIT_DOCS_HEADERS ${PROJECT_SOURCE_DIR}/${header})
endforeach()

# Qt keeps it beside moc, off the PATH.
set(qt_libexec)
if(TARGET Qt6::moc)
    get_target_property(qt_moc Qt6::moc LOCATION)
    get_filename_component(qt_libexec ${qt_moc} DIRECTORY)
endif()
find_program(LENGTHEDIT_QHELPGENERATOR qhelpgenerator HINTS ${qt_libexec})

# Writes a Doxyfile from docs/api/Doxyfile.in: `input` read, the output
# under `output`, a Qt help file when `qch` is YES.
function(lengthedit_doxyfile file input output qch)
    list(JOIN input " \\\n    " LENGTHEDIT_DOCS_INPUT)
    set(LENGTHEDIT_DOCS_OUTPUT ${output})
    set(LENGTHEDIT_DOCS_QCH ${qch})
    set(LENGTHEDIT_DOCS_MAINPAGE ${PROJECT_SOURCE_DIR}/docs/api/mainpage.md)
    set(LENGTHEDIT_DOCS_STRIP ${PROJECT_SOURCE_DIR})
    set(LENGTHEDIT_DOCS_WARN_AS_ERROR FAIL_ON_WARNINGS)
    set(LENGTHEDIT_DOCS_QHELPGENERATOR ${LENGTHEDIT_QHELPGENERATOR})
    configure_file(${PROJECT_SOURCE_DIR}/docs/api/Doxyfile.in ${file} @ONLY)
endfunction()

set(LENGTHEDIT_DOCS_PAGES
    ${PROJECT_SOURCE_DIR}/docs/api/mainpage.md
    ${PROJECT_SOURCE_DIR}/docs/api/namespaces.dox)

set(qch NO)
if(LENGTHEDIT_QHELPGENERATOR)
    set(qch YES)
else()
    message(STATUS "qhelpgenerator not found: the API reference without its Qt help file")
endif()
lengthedit_doxyfile(${PROJECT_BINARY_DIR}/docs/Doxyfile
    "${LENGTHEDIT_DOCS_PAGES};${LENGTHEDIT_DOCS_HEADERS}" ${PROJECT_BINARY_DIR}/docs ${qch})
add_custom_target(docs
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/docs
    COMMAND Doxygen::doxygen ${PROJECT_BINARY_DIR}/docs/Doxyfile
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/docs
    COMMENT "API reference in ${PROJECT_BINARY_DIR}/docs/html"
    VERBATIM)

if(LENGTHEDIT_BUILD_TESTS)
    # The check writes the HTML only, apart from the reference.
    set(check ${PROJECT_BINARY_DIR}/docs_check)
    lengthedit_doxyfile(${check}/Doxyfile
        "${LENGTHEDIT_DOCS_PAGES};${LENGTHEDIT_DOCS_HEADERS}" ${check}/out NO)
    # The control's page with its properties, signals, slots and enums, and
    # the free functions.
    set(sections
        "classTMaskLorvan.html:Properties" "classTMaskLorvan.html:Public Slots"
        "classTMaskLorvan.html:Signals" "classTMaskLorvan.html:Public Types"
        "classTLorvanDelegate.html:Properties" "classTMaskEdit.html:Signals"
        "namespacelengthedit.html:Functions")
    # A list would split the test's command line.
    list(JOIN sections "|" sections)
    add_test(NAME api_docs
        COMMAND ${CMAKE_COMMAND} -DDOXYGEN=$<TARGET_FILE:Doxygen::doxygen>
            -DDOXYFILE=${check}/Doxyfile -DOUTPUT=${check}/out
            "-DEXPECT_SECTIONS=${sections}"
            -P ${PROJECT_SOURCE_DIR}/cmake/LengthEditDocsCheck.cmake)
    # The same settings over a header with one public member left without a
    # comment: the check must fail on it, naming it.
    set(fixture ${PROJECT_BINARY_DIR}/docs_check_undocumented)
    lengthedit_doxyfile(${fixture}/Doxyfile
        ${PROJECT_SOURCE_DIR}/tests/docs/undocumented_member.h ${fixture}/out NO)
    add_test(NAME api_docs_fails_on_undocumented
        COMMAND ${CMAKE_COMMAND} -DDOXYGEN=$<TARGET_FILE:Doxygen::doxygen>
            -DDOXYFILE=${fixture}/Doxyfile -DOUTPUT=${fixture}/out
            -DEXPECT_UNDOCUMENTED=LeftWithoutComment
            -P ${PROJECT_SOURCE_DIR}/cmake/LengthEditDocsCheck.cmake)
    set_tests_properties(api_docs api_docs_fails_on_undocumented PROPERTIES LABELS docs)
endif()
