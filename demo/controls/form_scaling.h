// Fitting a form laid out for one font to the font it is shown with.
#pragma once

class QWidget;

struct TScaleFactors {
    double x = 1.0;
    double y = 1.0;
};

// Vertically the ratio of `form`'s text height to the stored one.
// Horizontally at least that, and more where the captions of auto-sized
// labels have grown wider than the widths stored for them, so that every
// caption still fits the room it was laid out in. Reads the labels' widths,
// so call it before they have been fitted to the current font.
TScaleFactors FontScale(const QWidget& form, int storedTextHeight);

// One edge-exact step: the position and length of a span starting at
// `start` and `length` long, scaled so that both of its edges are rounded.
struct TSpan {
    int start;
    int length;
};
TSpan ScaleSpan(int start, int length, double factor);

// Scales the client size of `form` and the position and size of every
// control it holds, down through containers; auto-sized labels then fit
// their captions again. Controls placed by a layout are left to it.
void ScaleForm(QWidget& form, TScaleFactors scale);
