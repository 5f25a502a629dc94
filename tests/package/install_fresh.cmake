# Installs the build into PREFIX, emptied first so that nothing left from an
# earlier run stands in for a file the install no longer writes, then checks
# that each of EXPECTED is there and none of ABSENT is ("|"-separated paths
# relative to PREFIX).
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" --config "${CONFIG}"
    RESULT_VARIABLE result
)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install into ${PREFIX} failed: ${result}")
endif()

string(REPLACE "|" ";" expected "${EXPECTED}")
foreach(path IN LISTS expected)
    if(NOT EXISTS "${PREFIX}/${path}")
        message(SEND_ERROR "not installed: ${path}")
    endif()
endforeach()
string(REPLACE "|" ";" absent "${ABSENT}")
foreach(path IN LISTS absent)
    if(EXISTS "${PREFIX}/${path}")
        message(SEND_ERROR "installed, but must not be: ${path}")
    endif()
endforeach()
