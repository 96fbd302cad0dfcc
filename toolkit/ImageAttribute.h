#pragma once

#include "toolkit/WinDefs.h"

#include <string>
#include <string_view>

class QPainter;

namespace DuiLib {

// An image attribute: a bare file name, or the long form
// "file='a.png' dest='l,t,r,b' source='l,t,r,b' corner='l,t,r,b' fade='128'".
// `dest` is relative to the control's top-left corner; `corner` keeps that
// many pixels of each edge unscaled while the middle stretches.
struct ImageAttribute {
    std::string file;
    RECT dest {};
    bool hasDest = false;
    RECT source {};
    bool hasSource = false;
    RECT corner {};
    int fade = 255;

    bool IsEmpty() const { return file.empty(); }

    static ImageAttribute Parse(std::string_view value);
};

// Draws the image into the control rectangle `item` (or its `dest` part).
// Returns false when the image is missing or cannot be decoded.
bool DrawImageAttribute(QPainter& painter, const RECT& item, const ImageAttribute& attribute);

} // namespace DuiLib
