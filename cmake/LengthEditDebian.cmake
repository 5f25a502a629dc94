# Debian packages made by `cpack -G DEB` from this tree, one per install
# component (packaging/debian/build_packages.cmake configures the tree for
# them: Release, prefix /usr, Debian's build flags, no run path):
#   Runtime      liblengthedit<soversion>  the shared library
#   Development  liblengthedit-dev         headers, CMake package, pkg-config file, .so link
#   Designer     liblengthedit-designer    the Qt Designer plugin
#   Python       python3-lengthedit        the Python module for /usr/bin/python3
#   Programs     lengthedit-examples       the area program and the cut list
# The runtime package is named for the soname as Debian names them: a
# soname liblengthedit.so.0.1 gives liblengthedit0.1, the dot kept.
if(NOT LENGTHEDIT_SHARED OR NOT LENGTHEDIT_INSTALL)
    message(FATAL_ERROR "The Debian packages need LENGTHEDIT_SHARED and LENGTHEDIT_INSTALL on")
endif()
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    message(WARNING "The Debian packages are made for the prefix /usr, not ${CMAKE_INSTALL_PREFIX}")
endif()

set(LENGTHEDIT_DEB_MAINTAINER "LengthEdit developers <lengthedit@example.org>" CACHE STRING
    "The Maintainer field of the Debian packages")

# The changelog says which version the packages are; it must be this one.
set(changelog ${PROJECT_SOURCE_DIR}/packaging/debian/changelog)
file(STRINGS ${changelog} changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^lengthedit \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/debian/changelog begins with '${changelog_top}', "
        "not with an entry for ${PROJECT_VERSION}: add one for this version at its top")
endif()

set(soversion ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
set(runtime_package liblengthedit${soversion})
# What another package built against this version needs: a library of
# this soname, of this version or later (the soname changes when a later
# one breaks the interface).
set(LENGTHEDIT_DEB_SHLIBS "liblengthedit ${soversion} ${runtime_package} (>= ${PROJECT_VERSION})")

set(components Runtime Development)
set(packages ${runtime_package} liblengthedit-dev)
if(TARGET lengthedit_designer)
    list(APPEND components Designer)
    list(APPEND packages liblengthedit-designer)
elseif(LENGTHEDIT_BUILD_DESIGNER_PLUGIN)
    message(FATAL_ERROR "The Designer plugin's package needs Qt's UiPlugin (qt6-tools-dev)")
endif()
if(TARGET lengthedit_python)
    list(APPEND components Python)
    list(APPEND packages python3-lengthedit)
elseif(LENGTHEDIT_BUILD_PYTHON)
    message(FATAL_ERROR "The Python module's package needs the module, which is not built "
        "(the message of python/CMakeLists.txt above says why)")
endif()
if(LENGTHEDIT_BUILD_DEMO OR LENGTHEDIT_BUILD_EXAMPLES)
    list(APPEND components Programs)
    list(APPEND packages lengthedit-examples)
endif()

# --- what Debian wants in every package --------------------------------------
# The copyright file and the changelog, compressed with gzip -9n as Debian's
# tools expect, in /usr/share/doc/<package>/.
set(changelog_gz ${PROJECT_BINARY_DIR}/debian/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/debian
    COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${changelog} ${changelog_gz}
    DEPENDS ${changelog}
    VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${changelog_gz})
foreach(component package IN ZIP_LISTS components packages)
    set(docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package})
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright ${changelog_gz}
        DESTINATION ${docdir} COMPONENT ${component})
    set(LENGTHEDIT_DEB_DOCDIR_${component} ${docdir})
endforeach()
# How to use the library, beside the headers; the Python examples beside the
# module; the cut list's own page beside the program.
install(FILES ${PROJECT_SOURCE_DIR}/lengthedit/README.md
    DESTINATION ${LENGTHEDIT_DEB_DOCDIR_Development} COMPONENT Development)
if(TARGET lengthedit_python)
    install(FILES ${PROJECT_SOURCE_DIR}/python/README.md
        DESTINATION ${LENGTHEDIT_DEB_DOCDIR_Python} COMPONENT Python)
    install(FILES ${PROJECT_SOURCE_DIR}/examples/python/area_form.py
        ${PROJECT_SOURCE_DIR}/examples/python/cutlist_area.py
        DESTINATION ${LENGTHEDIT_DEB_DOCDIR_Python}/examples COMPONENT Python)
endif()
if(LENGTHEDIT_BUILD_EXAMPLES)
    install(FILES ${PROJECT_SOURCE_DIR}/examples/cutlist/README.md
        DESTINATION ${LENGTHEDIT_DEB_DOCDIR_Programs} RENAME README.cutlist.md
        COMPONENT Programs)
endif()

# --- dpkg-shlibdeps and the packages' own library ----------------------------
# dpkg-shlibdeps reads each package's dependencies from the libraries its
# programs and modules link; ours is in none of the installed packages yet,
# but in the one being built. It finds it here, in a package tree of its
# own (DEBIAN/shlibs beside the library, linked from the build), with the
# same shlibs line the runtime package carries.
set(LENGTHEDIT_DEB_SHLIBS_ROOT ${PROJECT_BINARY_DIR}/debian/shlibs-root)
file(WRITE ${LENGTHEDIT_DEB_SHLIBS_ROOT}/DEBIAN/shlibs "${LENGTHEDIT_DEB_SHLIBS}\n")
add_custom_target(debian_shlibs_root ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${LENGTHEDIT_DEB_SHLIBS_ROOT}/lib
    COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_SONAME_FILE:lengthedit>
        ${LENGTHEDIT_DEB_SHLIBS_ROOT}/lib/$<TARGET_SONAME_FILE_NAME:lengthedit>
    DEPENDS lengthedit
    VERBATIM)

# --- the Python module's interpreter and PyQt6 -------------------------------
# The module is built for one Python minor version and against the ABI of
# PyQt6's sip module (major.minor, read as python/CMakeLists.txt reads it);
# dpkg-shlibdeps sees neither, so they are asked of the interpreter.
if(TARGET lengthedit_python)
    execute_process(
        COMMAND "${LENGTHEDIT_PYTHON}" -c [=[
import os, sys, tomllib
import PyQt6
from PyQt6 import QtCore
bindings = os.path.join(os.path.dirname(PyQt6.__file__), "bindings")
with open(os.path.join(bindings, "QtCore", "QtCore.toml"), "rb") as f:
    abi = tomllib.load(f)["sip-abi-version"]
major, minor = sys.version_info[:2]
print(f"python3 (>= {major}.{minor}~), python3 (<< {major}.{minor + 1}), "
      f"python3-pyqt6 (>= {QtCore.PYQT_VERSION_STR}), python3-pyqt6.sip (>= {abi}), "
      f"python3-pyqt6.sip (<< {int(abi.split('.')[0]) + 1})", end="")
]=]
        RESULT_VARIABLE status
        OUTPUT_VARIABLE LENGTHEDIT_DEB_PYTHON_DEPENDS)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${LENGTHEDIT_PYTHON} could not say its version and PyQt6's")
    endif()
endif()

# --- CPack -------------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lengthedit)
set(CPACK_PACKAGE_VENDOR "LengthEdit developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${LENGTHEDIT_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LENGTHEDIT_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SOURCE lengthedit)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${components})
# <name>_<version>_<architecture>.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${LENGTHEDIT_DEB_SHLIBS_ROOT}/lib)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
# The runtime package refreshes the loader's cache through dpkg's trigger.
set(CPACK_LENGTHEDIT_RUNTIME_PACKAGE ${runtime_package})
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/debian/ldconfig_trigger.cmake)

foreach(component package IN ZIP_LISTS components packages)
    string(TOUPPER ${component} upper)
    set(CPACK_DEBIAN_${upper}_PACKAGE_NAME ${package})
endforeach()

set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION
    "Qt 6 edit control for lengths in feet, inches and fractions
The length control TMaskLorvan, a Qt Widgets line edit that holds one
length in feet, inches and fractions of an inch, shown in feet and inches
or in decimal inches or feet, and the item delegate TLorvanDelegate that
puts it into Qt's item views. Lengths are read as they are written, with
feet and inch marks, fractions or decimals, when typed or pasted, rounded
to a fraction of an inch and stepped with the cursor keys.

This package holds the shared library.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS Runtime)
# The headers include Qt's, and the CMake package finds Qt 6 Widgets.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "qt6-base-dev (>= ${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR})")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
    "Qt 6 edit control for lengths in feet and inches - development files
The length control TMaskLorvan, a Qt Widgets line edit that holds one
length in feet, inches and fractions of an inch, and the item delegate
TLorvanDelegate.

This package holds what a program needs to build against the library: the
headers, the CMake package (find_package(LengthEdit), target
LengthEdit::lengthedit), the pkg-config file lengthedit.pc and the link
liblengthedit.so.")

if(TARGET lengthedit_designer)
    set(CPACK_DEBIAN_DESIGNER_PACKAGE_SECTION devel)
    set(CPACK_DEBIAN_DESIGNER_PACKAGE_ENHANCES designer-qt6)
    set(CPACK_DEBIAN_DESIGNER_DESCRIPTION
        "Qt 6 Designer plugin for the LengthEdit length control
Puts the length control TMaskLorvan, a Qt Widgets line edit for lengths in
feet, inches and fractions of an inch, into the widget box of Qt Designer,
with its properties in the property editor.")
endif()

if(TARGET lengthedit_python)
    set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
    set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "${LENGTHEDIT_DEB_PYTHON_DEPENDS}")
    set(CPACK_DEBIAN_PYTHON_DESCRIPTION
        "Python 3 bindings of the LengthEdit length control
The module lengthedit, bound with sip against PyQt6: the length control
TMaskLorvan, a Qt Widgets line edit for lengths in feet, inches and
fractions of an inch, the item delegate TLorvanDelegate, and the readers
and writers of written lengths (ReadLengthNotation, WriteLength and the
others).

The examples are in /usr/share/doc/python3-lengthedit/examples.")
endif()

if(LENGTHEDIT_BUILD_DEMO OR LENGTHEDIT_BUILD_EXAMPLES)
    set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION
        "example programs of the LengthEdit length control
Two Qt programs built on the length control TMaskLorvan, a Qt Widgets line
edit for lengths in feet, inches and fractions of an inch:
 testlorvan, the area of a rectangle from its width and length;
 cutlist, a cut list of pieces with their total area and length, kept in
 a comma-separated file.")
endif()

include(CPack)
