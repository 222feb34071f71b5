// The measures of a device context's selected font, in pixels.
#pragma once

struct TTextMetric {
    int tmHeight = 0;  // ascent + descent
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;  // tmHeight less the character height
    int tmExternalLeading = 0;  // the face's recommended gap between lines
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
    int tmWeight = 0;
};
