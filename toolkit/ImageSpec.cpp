/*
 * Builds an ImageSpec from an attribute string and draws it. DrawImageSpec looks the file up in
 * ImageCache, maps dest into the item and intersects source with the image. It then either
 * stretches the source over the target or splits both into a three-by-three grid. Fade and smooth
 * scaling are set only for the duration of the draw.
 */
#include "toolkit/ImageSpec.h"

#include "toolkit/AttributeParse.h"
#include "toolkit/ImageCache.h"

#include <QPainter>
#include <algorithm>

namespace DuiLib {

ImageSpec ImageSpec::Parse(std::string_view value)
{
    ImageSpec spec;
    // A value with no '=' is taken as a bare file name.
    if (value.find('=') == std::string_view::npos) {
        spec.file = std::string(value);
        return spec;
    }
    for (const auto& [name, text] : Attr::ParseAttributeList(value)) {
        if (name == "file" || name == "res") {
            spec.file = text;
        } else if (name == "dest") {
            spec.dest = Attr::ParseRect(text);
            spec.hasDest = true;
        } else if (name == "source") {
            spec.source = Attr::ParseRect(text);
            spec.hasSource = true;
        } else if (name == "corner") {
            spec.corner = Attr::ParseRect(text);
        } else if (name == "fade") {
            // 255 is passed to ParseInt as the fallback, and the result is clamped to 0..255.
            spec.fade = std::clamp(Attr::ParseInt(text, 255), 0, 255);
        }
    }
    return spec;
}

namespace {

void DrawPart(QPainter& painter, const QImage& image, const QRect& target, const QRect& source)
{
    // Parts of zero width or height come from corners that used up a whole target span; they are
    // skipped.
    if (target.isEmpty() || source.isEmpty())
        return;
    painter.drawImage(target, image, source);
}

// Nine parts: corners keep their size, edges stretch in one direction, the
// middle in both.
void DrawNinePatch(
    QPainter& painter, const QImage& image, const QRect& target, const QRect& source, const RECT& c)
{
    // tr and tb take only what tl and tt leave, so the two corners of a span never overlap in the
    // target.
    int tl = std::min<int>(c.left, target.width()), tr = std::min<int>(c.right, target.width() - tl);
    int tt = std::min<int>(c.top, target.height()), tb = std::min<int>(c.bottom, target.height() - tt);
    int xs[4] = {target.left(), target.left() + tl, target.right() + 1 - tr, target.right() + 1};
    int ys[4] = {target.top(), target.top() + tt, target.bottom() + 1 - tb, target.bottom() + 1};
    // Source edges use the corner sizes uncut; the caller's check that opposite corners sum to
    // less than the source size keeps these edges in order.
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

bool DrawImageSpec(QPainter& painter, const RECT& item, const ImageSpec& spec)
{
    if (spec.IsEmpty())
        return false;
    QImage image = ImageCache::Get(spec.file);
    if (image.isNull())
        return false;
    QRect target(item.left, item.top, RectWidth(item), RectHeight(item));
    if (spec.hasDest) {
        target = QRect(item.left + spec.dest.left, item.top + spec.dest.top, RectWidth(spec.dest),
            RectHeight(spec.dest));
    }
    QRect source = image.rect();
    // A source running past the image edge is cut to the image; one lying wholly outside becomes
    // empty and nothing is drawn.
    if (spec.hasSource)
        source = QRect(spec.source.left, spec.source.top, RectWidth(spec.source), RectHeight(spec.source))
            & image.rect();
    if (target.isEmpty() || source.isEmpty())
        return true;
    // A target of the same size as the source is copied pixel for pixel, so neither smooth scaling
    // nor nine parts apply.
    bool scaled = target.size() != source.size();
    qreal opacity = painter.opacity();
    if (spec.fade < 255)
        painter.setOpacity(opacity * spec.fade / 255.0);
    if (scaled)
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    bool hasCorner
        = spec.corner.left > 0 || spec.corner.top > 0 || spec.corner.right > 0 || spec.corner.bottom > 0;
    if (hasCorner && scaled && spec.corner.left + spec.corner.right < source.width()
        && spec.corner.top + spec.corner.bottom < source.height())
        DrawNinePatch(painter, image, target, source, spec.corner);
    else
        painter.drawImage(target, image, source);
    if (scaled)
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setOpacity(opacity);
    return true;
}

} // namespace DuiLib
