# lengthedit_table: lengths as table cells write, copy and take them from a
# paste. GUI-free, like the core it builds on.
add_library(lengthedit_table STATIC
    core/cell_grid_text.cpp
    core/written_length.cpp
)
target_link_libraries(lengthedit_table PUBLIC lengthedit_extras)
set_target_properties(lengthedit_table PROPERTIES POSITION_INDEPENDENT_CODE ON)
