# The embedding example in the README is the file the package test compiles:
# the README must quote EXAMPLE word for word.
file(READ "${README}" readme)
file(READ "${EXAMPLE}" example)
string(FIND "${readme}" "```cpp\n${example}```" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${README} does not quote ${EXAMPLE} as it stands; copy the file into its cpp block again")
endif()
