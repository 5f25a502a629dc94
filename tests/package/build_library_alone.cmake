# Configures, builds and installs the library alone (no program, example,
# plugin, Python module or test) from SOURCE_DIR into PREFIX, with the "|"-separated
# OPTIONS: the package of the other kind of library than the tree's own.
file(REMOVE_RECURSE "${PREFIX}")
string(REPLACE "|" ";" options "${OPTIONS}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BUILD_DIR}" -G "${GENERATOR}"
        "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_BUILD_TYPE=${CONFIG}"
        -DLENGTHEDIT_BUILD_DEMO=OFF -DLENGTHEDIT_BUILD_EXAMPLES=OFF -DLENGTHEDIT_BUILD_TESTS=OFF
        -DLENGTHEDIT_BUILD_DESIGNER_PLUGIN=OFF -DLENGTHEDIT_BUILD_PYTHON=OFF -DLENGTHEDIT_INSTALL=ON
        ${options}
    RESULT_VARIABLE result
)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring the library alone failed: ${result}")
endif()
foreach(step build install)
    if(step STREQUAL "build")
        set(command "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --config "${CONFIG}")
    else()
        set(command "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" --config "${CONFIG}")
    endif()
    execute_process(COMMAND ${command} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${step} of the library alone failed: ${result}")
    endif()
endforeach()
