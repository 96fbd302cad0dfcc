/*
 * Draws label text two ways. Draw maps DT_ flags to Qt alignment and wrapping and draws plain text
 * with QPainter. DrawHtml turns the labels' small tag language into Qt rich text and lays it out
 * in a QTextDocument, placing it vertically by hand. Both take the colour as ARGB in a DWORD and
 * the area as a RECT with exclusive right and bottom.
 */
#include "toolkit/TextPainter.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>

namespace DuiLib {

int TextPainter::QtFlags(UINT style)
{
    int flags = 0;
    // DT_CENTER wins over DT_RIGHT. Left is the default, since DT_LEFT is zero.
    if ((style & DT_CENTER) != 0) {
        flags |= Qt::AlignHCenter;
    } else if ((style & DT_RIGHT) != 0) {
        flags |= Qt::AlignRight;
    } else {
        flags |= Qt::AlignLeft;
    }
    // DT_VCENTER wins over DT_BOTTOM; otherwise the text is placed at the top.
    if ((style & DT_VCENTER) != 0) {
        flags |= Qt::AlignVCenter;
    } else if ((style & DT_BOTTOM) != 0) {
        flags |= Qt::AlignBottom;
    } else {
        flags |= Qt::AlignTop;
    }
    // DT_SINGLELINE wins over DT_WORDBREAK. With neither flag, line feeds still break but long
    // lines do not wrap.
    if ((style & DT_SINGLELINE) != 0) {
        flags |= Qt::TextSingleLine;
    } else if ((style & DT_WORDBREAK) != 0) {
        flags |= Qt::TextWordWrap;
    }
    return flags;
}

void TextPainter::Draw(
    QPainter& painter, const RECT& rc, const QString& text, const QFont& font, DWORD color, UINT style)
{
    // A zero alpha byte is fully transparent, so nothing is drawn: 0x00FF0000 draws nothing,
    // 0xFFFF0000 draws opaque red.
    if (text.isEmpty() || IsRectEmpty(rc) || (color >> 24) == 0) {
        return;
    }
    QRect rect(rc.left, rc.top, RectWidth(rc), RectHeight(rc));
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(color));
    // Elision applies only without word wrap. The text is cut to the rect width and drawn on one
    // line.
    if ((style & DT_END_ELLIPSIS) != 0 && (style & DT_WORDBREAK) == 0) {
        QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width());
        painter.drawText(rect, QtFlags(style) | Qt::TextSingleLine, shown);
        return;
    }
    painter.drawText(rect, QtFlags(style), text);
}

namespace {

QString MarkupToRichText(const QString& text)
{
    // Text between recognised tags is HTML-escaped, with line feeds turned into <br/>, and each
    // tag becomes its HTML counterpart. Unrecognised tags are plain text, so escaping makes them
    // show as written.
    QString result;
    result.reserve(text.size() * 2);
    // Capture 1 is the closing slash, 2 the tag name, and 3 an optional colour of 6 to 8 hex
    // digits after whitespace and an optional '#'. A trailing '/' before '>' is accepted.
    static const QRegularExpression tag(R"(<(/?)(b|i|u|c|br)(?:\s+#?([0-9A-Fa-f]{6,8}))?\s*/?>)");
    qsizetype last = 0;
    auto it = tag.globalMatch(text);
    while (it.hasNext()) {
        QRegularExpressionMatch m = it.next();
        result += text.mid(last, m.capturedStart() - last).toHtmlEscaped().replace('\n', "<br/>");
        last = m.capturedEnd();
        bool closing = !m.captured(1).isEmpty();
        QString name = m.captured(2);
        if (name == "br") {
            result += "<br/>";
        } else if (name == "c") {
            if (closing) {
                result += "</span>";
            } else {
                // right(6) drops the alpha of an 8-digit colour: <c #FF00FF00> becomes
                // color:#00FF00. Without a colour the text is black.
                QString hex = m.captured(3).right(6);
                result += QStringLiteral("<span style=\"color:#%1\">").arg(hex.isEmpty() ? "000000" : hex);
            }
        } else {
            // b, i and u map straight to the HTML tags of the same name.
            result += closing ? QStringLiteral("</%1>").arg(name) : QStringLiteral("<%1>").arg(name);
        }
    }
    result += text.mid(last).toHtmlEscaped().replace('\n', "<br/>");
    return result;
}

} // namespace

void TextPainter::DrawHtml(
    QPainter& painter, const RECT& rc, const QString& text, const QFont& font, DWORD color, UINT style)
{
    if (text.isEmpty() || IsRectEmpty(rc)) {
        return;
    }
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    QTextOption option;
    // Only the horizontal part of the alignment goes to the document. The vertical part is done by
    // the offset below.
    option.setAlignment(static_cast<Qt::Alignment>(QtFlags(style) & Qt::AlignHorizontal_Mask));
    option.setWrapMode((style & DT_SINGLELINE) != 0 ? QTextOption::NoWrap : QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    QColor pen = QColor::fromRgba(color);
    // QColor::name gives #RRGGBB, so the stylesheet colour carries no alpha.
    document.setDefaultStyleSheet(QStringLiteral("body { color: %1; }").arg(pen.name()));
    document.setHtml(QStringLiteral("<body>%1</body>").arg(MarkupToRichText(text)));
    // Setting the width first makes size().height() the height after wrapping.
    document.setTextWidth(RectWidth(rc));
    qreal height = document.size().height();
    qreal top = rc.top;
    // Text 30 high in a 50-high rect with DT_VCENTER starts at top + 10. Taller text gets a
    // negative offset and is clipped at both ends.
    if ((style & DT_VCENTER) != 0) {
        top += (RectHeight(rc) - height) / 2;
    } else if ((style & DT_BOTTOM) != 0) {
        top += RectHeight(rc) - height;
    }
    painter.save();
    // The clip intersects any clip the caller set. save and restore undo both the clip and the
    // translation.
    painter.setClipRect(QRect(rc.left, rc.top, RectWidth(rc), RectHeight(rc)), Qt::IntersectClip);
    painter.translate(rc.left, top);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, pen);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace DuiLib
