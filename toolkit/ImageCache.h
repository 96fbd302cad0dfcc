#pragma once

#include <QImage>
#include <string>
#include <string_view>

namespace DuiLib {

// Decoded images by resource name, shared by every window. Images from the
// skin resources are decoded once; an image given by an absolute path is
// checked on every lookup and decoded again when its file has changed (QR
// pictures are rewritten under the same name). UI thread only.
class ImageCache {
public:
    // Returns the image, or a null image when it is missing or not a BMP,
    // PNG, JPEG or other format Qt reads.
    static QImage Get(std::string_view name);

    // Forgets every decoded image.
    static void Clear();
};

} // namespace DuiLib
