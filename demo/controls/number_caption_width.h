// How wide a caption that is a number stands in a font, without laying it out.
#pragma once

#include <QtGlobal>

#include <optional>

class QFont;
class QString;

// The width of a caption made only of the characters of a number (digits,
// signs, separators, "E"), added up from the font's cached glyph advances.
// That is the width Qt's text layout gives whenever the font neither kerns
// nor joins any two of those characters, which is checked once per font.
// Nothing for any other caption or font, which only a full layout measures.
std::optional<qreal> NumberCaptionWidth(const QFont& font, const QString& caption);
