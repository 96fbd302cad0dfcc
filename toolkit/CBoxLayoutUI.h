#pragma once

#include "toolkit/CContainerUI.h"

namespace DuiLib {

// Children in a line, one after the other: fixed sizes are kept, children
// without a size share what is left equally; padding adds space around a
// child and childpadding between children. The base of the vertical and the
// horizontal layout.
class CBoxLayoutUI : public CContainerUI {
public:
    explicit CBoxLayoutUI(bool bVertical);

    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

private:
    void Arrange();

    bool m_bVertical;
};

} // namespace DuiLib
