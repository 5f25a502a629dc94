# lengthedit_extras: what the field shows and reads back, pasting a written
# length, stepping with the cursor keys and the length in words. GUI-free,
# like the core it builds on.
add_library(lengthedit_extras STATIC
    core/decimal_entry.cpp
    core/field_display.cpp
    core/feet_inch_entry.cpp
    core/length_notation.cpp
    core/length_words.cpp
    core/paste_reading.cpp
    core/slot_step.cpp
)
target_link_libraries(lengthedit_extras PUBLIC lengthedit_core platform_mask)
set_target_properties(lengthedit_extras PROPERTIES POSITION_INDEPENDENT_CODE ON)
