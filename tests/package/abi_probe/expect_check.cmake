# Runs the ABI check (CHECK, by PYTHON) of LIBRARY against STORED and fails
# unless it passes or fails as OUTCOME ("pass", "fail") says, with a report
# that matches the regular expression REPORT.
execute_process(
    COMMAND "${PYTHON}" "${CHECK}" check --library "${LIBRARY}" --headers "${HEADERS}"
        --stored "${STORED}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE out
    ERROR_VARIABLE out
)
message("${out}")
if(OUTCOME STREQUAL "pass" AND NOT result EQUAL 0)
    message(FATAL_ERROR "the check failed (${result}), but this change keeps the interface")
elseif(OUTCOME STREQUAL "fail" AND result EQUAL 0)
    message(FATAL_ERROR "the check passed, but this change breaks the interface")
endif()
string(REPLACE "\n" " " flat "${out}")
if(NOT flat MATCHES "${REPORT}")
    message(FATAL_ERROR "the report does not say: ${REPORT}")
endif()
