/*
 * Reads an image attribute string into an ImageAttribute and paints it with a QPainter. Parse
 * fills the fields. DrawImageAttribute fetches the decoded image from ImageCache, places it in the
 * control rectangle or its dest part, and clips the source to the image. It then draws the image
 * whole or, when the image is scaled and corners are set, as nine parts, and restores the
 * painter's opacity afterwards.
 */
#include "toolkit/ImageAttribute.h"

#include "toolkit/AttributeParse.h"
#include "toolkit/ImageCache.h"

#include <QPainter>
#include <algorithm>

namespace DuiLib {

ImageAttribute ImageAttribute::Parse(std::string_view value)
{
    ImageAttribute attribute;
    // Without any '=' the whole value is the file name, so "a.png" sets file and leaves every
    // other field at its default.
    if (value.find('=') == std::string_view::npos) {
        attribute.file = std::string(value);
        return attribute;
    }
    // Unknown names are ignored, and a name given twice keeps its last value.
    for (const auto& [name, text] : Attr::ParseAttributeList(value)) {
        if (name == "file" || name == "res") {
            attribute.file = text;
        } else if (name == "dest") {
            attribute.dest = Attr::ParseRect(text);
            attribute.hasDest = true;
        } else if (name == "source") {
            attribute.source = Attr::ParseRect(text);
            attribute.hasSource = true;
        } else if (name == "corner") {
            attribute.corner = Attr::ParseRect(text);
        } else if (name == "fade") {
            // 255 is the fallback passed to ParseInt, and the clamp stores 300 as 255 and -5 as 0.
            attribute.fade = std::clamp(Attr::ParseInt(text, 255), 0, 255);
        }
    }
    return attribute;
}

namespace {

void DrawPart(QPainter& painter, const QImage& image, const QRect& target, const QRect& source)
{
    if (target.isEmpty() || source.isEmpty()) {
        return;
    }
    painter.drawImage(target, image, source);
}

// Nine parts: corners keep their size, edges stretch in one direction, the
// middle in both.
void DrawNinePatch(
    QPainter& painter, const QImage& image, const QRect& target, const QRect& source, const RECT& c)
{
    // Target corners shrink to fit the target. A target 10 wide with corners 8 and 8 gets tl 8 and
    // tr 2, so the middle column is empty and skipped, while the 8-pixel right source corner is
    // squeezed into 2.
    int tl = std::min<int>(c.left, target.width()), tr = std::min<int>(c.right, target.width() - tl);
    int tt = std::min<int>(c.top, target.height()), tb = std::min<int>(c.bottom, target.height() - tt);
    // QRect right() and bottom() are inclusive, hence the +1 on the far edges here and the -1 when
    // each part is built.
    int xs[4] = {target.left(), target.left() + tl, target.right() + 1 - tr, target.right() + 1};
    int ys[4] = {target.top(), target.top() + tt, target.bottom() + 1 - tb, target.bottom() + 1};
    int sxs[4] = {source.left(), source.left() + static_cast<int>(c.left),
        source.right() + 1 - static_cast<int>(c.right), source.right() + 1};
    int sys[4] = {source.top(), source.top() + static_cast<int>(c.top),
        source.bottom() + 1 - static_cast<int>(c.bottom), source.bottom() + 1};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            DrawPart(painter, image,
                QRect(QPoint(xs[col], ys[row]), QPoint(xs[col + 1] - 1, ys[row + 1] - 1)),
                QRect(QPoint(sxs[col], sys[row]), QPoint(sxs[col + 1] - 1, sys[row + 1] - 1)));
        }
    }
}

} // namespace

bool DrawImageAttribute(QPainter& painter, const RECT& item, const ImageAttribute& attribute)
{
    if (attribute.IsEmpty()) {
        return false;
    }
    QImage image = ImageCache::Get(attribute.file);
    if (image.isNull()) {
        return false;
    }
    QRect target(item.left, item.top, RectWidth(item), RectHeight(item));
    if (attribute.hasDest) {
        // dest is an offset from the item's top-left: dest left 10, top 5 on an item at (100,50)
        // places the image at (110,55).
        target = QRect(item.left + attribute.dest.left, item.top + attribute.dest.top,
            RectWidth(attribute.dest), RectHeight(attribute.dest));
    }
    QRect source = image.rect();
    if (attribute.hasSource) {
        source = QRect(attribute.source.left, attribute.source.top, RectWidth(attribute.source),
                     RectHeight(attribute.source))
            & image.rect();
    }
    // Nothing visible to draw still returns true, because the image itself was found.
    if (target.isEmpty() || source.isEmpty()) {
        return true;
    }
    bool scaled = target.size() != source.size();
    qreal opacity = painter.opacity();
    if (attribute.fade < 255) {
        // Fade scales the opacity already set on the painter: fade 128 under 1.0 gives about 0.5.
        painter.setOpacity(opacity * attribute.fade / 255.0);
    }
    if (scaled) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    }
    bool hasCorner = attribute.corner.left > 0 || attribute.corner.top > 0 || attribute.corner.right > 0
        || attribute.corner.bottom > 0;
    // Corners must leave at least one source pixel in the middle both ways. A 20-pixel-wide source
    // takes corners 5 and 5 and is drawn as nine parts, but with corners 10 and 10 it is stretched
    // whole.
    if (hasCorner && scaled && attribute.corner.left + attribute.corner.right < source.width()
        && attribute.corner.top + attribute.corner.bottom < source.height()) {
        DrawNinePatch(painter, image, target, source, attribute.corner);
    } else {
        painter.drawImage(target, image, source);
    }
    if (scaled) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    painter.setOpacity(opacity);
    return true;
}

} // namespace DuiLib
