#include "demo/controls/number_caption_width.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringView>

#include <array>

namespace {

// The characters of a number as the length texts write it.
constexpr QStringView kNumberCharacters = u"0123456789.,+-E";
constexpr qsizetype kCount = kNumberCharacters.size();

// Whether each ordered pair of number characters, laid out together, is
// exactly as wide as its two characters apart (no kerning, no ligature), as
// far as asked for in the font last asked about. A pair is laid out the
// first time a caption holds it; the labels of a form share one font.
class PairWidths {
public:
    bool AddUp(const QFont& font, const QFontMetricsF& metrics, qsizetype first, qsizetype second) {
        if (FFont == nullptr || !(*FFont == font)) {
            // Never released: a font must not outlive Qt's font cache.
            if (FFont == nullptr)
                FFont = new QFont(font);
            else
                *FFont = font;
            FKnown.fill(kUnknown);
        }
        signed char& known = FKnown[static_cast<std::size_t>(first * kCount + second)];
        if (known == kUnknown) {
            const QChar pair[] = {kNumberCharacters[first], kNumberCharacters[second]};
            known = metrics.horizontalAdvance(QString(pair, 2)) ==
                            metrics.horizontalAdvance(pair[0]) + metrics.horizontalAdvance(pair[1])
                        ? kYes
                        : kNo;
        }
        return known == kYes;
    }

private:
    static constexpr signed char kUnknown = 0;
    static constexpr signed char kYes = 1;
    static constexpr signed char kNo = -1;
    QFont* FFont = nullptr;
    std::array<signed char, kCount * kCount> FKnown{};
};

} // namespace

std::optional<qreal> NumberCaptionWidth(const QFont& font, const QString& caption) {
    if (caption.isEmpty())
        return std::nullopt;
    static PairWidths pairs;
    const QFontMetricsF metrics(font);
    qreal width = 0;
    qsizetype previous = -1;
    for (const QChar c : caption) {
        const qsizetype index = kNumberCharacters.indexOf(c);
        if (index < 0 || (previous >= 0 && !pairs.AddUp(font, metrics, previous, index)))
            return std::nullopt;
        width += metrics.horizontalAdvance(c);
        previous = index;
    }
    return width;
}
