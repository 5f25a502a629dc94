// Written lengths as people type them, with the length each means in a
// field of the given format, or kRefused where leaving refuses it.
#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

#include <limits>

// NaN marks rows that leaving must refuse. Since NaN compares equal to nothing, callers test for
// it with std::isnan.
inline constexpr double kRefused = std::numeric_limits<double>::quiet_NaN();

// One row for the widget tests: the field's settings as plain values for its setters, the decimal
// separator to put in place, and the inches leaving must give.
struct TypedText {
    const char* typed; // UTF-8
    int mode;
    bool showFeet;
    int roundTo;
    char separator;
    double inches;
};

// clang-format off
inline const TypedText kTypedTexts[] = {
    {"12'6\"", 0, true, 16, '.', 150},
    {"5'6", 0, true, 16, '.', 66},
    {"12\u20326\u2033", 0, true, 16, '.', 150},
    {"6\"", 0, true, 16, '.', 6},
    {"66\"", 0, true, 16, '.', 66},
    {"6\u00BD\"", 0, true, 16, '.', 6.5},
    {"6 1/2\"", 0, true, 16, '.', 6.5},
    {"7 1/4\"", 0, true, 16, '.', 7.25},
    {"12-6-1/2", 0, true, 16, '.', 150.5},
    {"5' 6-1/2\"", 0, true, 16, '.', 66.5},
    {"1' 1-1/2\"", 0, true, 16, '.', 13.5},
    {"66.5\"", 0, true, 16, '.', 66.5},
    {"5.5'", 0, true, 16, '.', 66},
    {"5' 6.5\"", 0, true, 16, '.', 66.5},
    {"5 ft 6 in", 0, true, 16, '.', 66},
    {"5' 6\u00BD\"", 0, true, 16, '.', 66.5},
    {"-6 1/2\"", 0, true, 16, '.', -6.5},
    {"5 6 1/2", 0, true, 16, '.', 66.5},
    {"0 11 1/4", 0, true, 16, '.', 11.25},
    {"5 6 17/32", 0, true, 32, '.', 66 + 17.0 / 32},
    {"9999 11 15/16", 0, true, 16, '.', 9999 * 12 + 11.9375},
    {"-999 11 15/16", 0, true, 16, '.', -(999 * 12 + 11.9375)},
    {"1 1/3", 0, true, 3, '.', 1 + 1.0 / 3},
    {"66.5", 0, true, 16, '.', kRefused},
    {"5 13", 0, true, 16, '.', kRefused},
    {"66 1/2", 0, false, 16, '.', 66.5},
    {"66-1/2", 0, false, 16, '.', 66.5},
    {"5'6\"", 0, false, 16, '.', 66},
    {"66.5", 1, true, 16, '.', 66.5},
    {"66.5", 1, true, 16, ',', 66.5},
    {"66,5", 1, true, 16, ',', 66.5},
    {"-0.01", 1, true, 16, '.', 0},
    {"5'", 1, true, 16, '.', 60},
    {"5.5", 2, true, 16, '.', 66},
    {"66,5\"", 0, true, 16, ',', 66.5},
};
// clang-format on

// Each character as the key event that types it.
inline void TypeKeys(QWidget* widget, const QString& text) {
    // toUcs4 splits the text into code points, so a character such as ″ or ½ becomes one key event
    // rather than one per UTF-8 byte.
    for (const auto code : text.toUcs4()) {
        const char32_t c = static_cast<char32_t>(code);
        const QString key = QString::fromUcs4(&c, 1);
        // Only digits, space, minus and slash get a key code. Marks, letters and every other
        // character go as Key_unknown carrying their text, so the widget must act on the text.
        Qt::Key qtKey = Qt::Key_unknown;
        if (c >= U'0' && c <= U'9')
            qtKey = static_cast<Qt::Key>(Qt::Key_0 + (c - U'0'));
        else if (c == U' ')
            qtKey = Qt::Key_Space;
        else if (c == U'-')
            qtKey = Qt::Key_Minus;
        else if (c == U'/')
            qtKey = Qt::Key_Slash;
        // Each event is a Click, a press then a release, with no modifier.
        QTest::sendKeyEvent(QTest::Click, widget, qtKey, key, Qt::NoModifier);
    }
}
