# Builds the Debian packages: configures SOURCE_DIR into BUILD_DIR for them
# (Release, prefix /usr with Debian's multiarch libdir, the hardening flags
# of dpkg-buildflags, no run path, no tests), builds with JOBS jobs (by
# default LENGTHEDIT_PACKAGE_JOBS from the environment, else all the cores)
# and runs cpack -G DEB, which leaves the .deb files in OUTPUT_DIR.
# OPTIONS: more "|"-separated options for the configure step.
#   cmake -DSOURCE_DIR=. -DBUILD_DIR=build-deb -DOUTPUT_DIR=build-deb/packages \
#       -P packaging/debian/build_packages.cmake
foreach(variable SOURCE_DIR BUILD_DIR OUTPUT_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not given")
    endif()
    get_filename_component(${variable} "${${variable}}" ABSOLUTE)
endforeach()
if(NOT JOBS AND DEFINED ENV{LENGTHEDIT_PACKAGE_JOBS})
    set(JOBS $ENV{LENGTHEDIT_PACKAGE_JOBS})
endif()
if(NOT JOBS)
    cmake_host_system_information(RESULT JOBS QUERY NUMBER_OF_LOGICAL_CORES)
endif()
if(NOT GENERATOR)
    set(GENERATOR Ninja)
endif()

# dpkg-buildflags and dpkg-shlibdeps come with dpkg-dev; cpack asks file
# which of the files are programs and libraries.
foreach(tool dpkg-buildflags dpkg-shlibdeps file)
    find_program(tool_path ${tool})
    if(NOT tool_path)
        message(FATAL_ERROR "${tool} is missing (Debian packages dpkg-dev and file; "
            "scripts/install-deps installs them)")
    endif()
    unset(tool_path CACHE)
endforeach()

# Debian's own build flags, every hardening feature on (bindnow too) unless
# the caller chose, and without -g: the packages are stripped, and a debug
# build's information would only slow the build down. CPPFLAGS go with the
# compiler's, as debhelper passes them. Asked from the source tree, so that
# the file prefix map makes its paths in the binaries relative, as in a
# Debian build.
if(NOT DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
    set(ENV{DEB_BUILD_MAINT_OPTIONS} "hardening=+all")
endif()
if(NOT DEFINED ENV{DEB_CXXFLAGS_MAINT_STRIP})
    set(ENV{DEB_CXXFLAGS_MAINT_STRIP} "-g")
endif()
foreach(flags CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND dpkg-buildflags --get ${flags}
        WORKING_DIRECTORY "${SOURCE_DIR}"
        OUTPUT_VARIABLE ${flags} OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "dpkg-buildflags --get ${flags} failed: ${result}")
    endif()
endforeach()
message(STATUS "Debian build flags: CPPFLAGS=${CPPFLAGS} CXXFLAGS=${CXXFLAGS} LDFLAGS=${LDFLAGS}")

string(REPLACE "|" ";" options "${OPTIONS}")
set(configure "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BUILD_DIR}" -G "${GENERATOR}"
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX=/usr
    "-DCMAKE_CXX_FLAGS=${CPPFLAGS} ${CXXFLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${LDFLAGS}"
    "-DCMAKE_SHARED_LINKER_FLAGS=${LDFLAGS}"
    "-DCMAKE_MODULE_LINKER_FLAGS=${LDFLAGS}"
    # The library is in the system's folder, found without a run path.
    -DCMAKE_SKIP_INSTALL_RPATH=ON
    -DLENGTHEDIT_DEB=ON
    -DLENGTHEDIT_SHARED=ON
    -DLENGTHEDIT_INSTALL=ON
    -DLENGTHEDIT_BUILD_TESTS=OFF
    -DLENGTHEDIT_BUILD_BENCHMARKS=OFF
)
if(CXX)
    list(APPEND configure "-DCMAKE_CXX_COMPILER=${CXX}")
endif()
list(APPEND configure ${options})

execute_process(COMMAND ${configure} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring the package build in ${BUILD_DIR} failed: ${result}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" -j ${JOBS} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "building the package tree ${BUILD_DIR} failed: ${result}")
endif()

# Nothing left from an earlier run stands in for a package not made now.
file(GLOB old_packages "${OUTPUT_DIR}/*.deb")
if(old_packages)
    file(REMOVE ${old_packages})
endif()
execute_process(
    COMMAND "${CMAKE_CPACK_COMMAND}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake"
        -B "${OUTPUT_DIR}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack -G DEB failed: ${result}")
endif()
file(GLOB packages RELATIVE "${OUTPUT_DIR}" "${OUTPUT_DIR}/*.deb")
list(JOIN packages "\n  " packages)
message(STATUS "Debian packages in ${OUTPUT_DIR}:\n  ${packages}")
