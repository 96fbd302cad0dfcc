#pragma once

#include "toolkit/WinDefs.h"

#include <QFont>
#include <QString>

class QPainter;

namespace DuiLib {

// Draws control texts with the DT_ layout flags of labels.
class TextPainter {
public:
    // Plain text in `rc`: DT_LEFT/DT_CENTER/DT_RIGHT, DT_TOP/DT_VCENTER/
    // DT_BOTTOM, DT_SINGLELINE or DT_WORDBREAK, DT_END_ELLIPSIS.
    static void Draw(
        QPainter& painter, const RECT& rc, const QString& text, const QFont& font, DWORD color, UINT style);

    // Text with the simple markup of labels: <b>, <i>, <u>, <c #AARRGGBB>
    // (colour), <br> and line feeds. Anything else shows as written.
    static void DrawHtml(
        QPainter& painter, const RECT& rc, const QString& text, const QFont& font, DWORD color, UINT style);

    // Returns Qt alignment and wrapping flags for DT_ flags.
    static int QtFlags(UINT style);
};

} // namespace DuiLib
