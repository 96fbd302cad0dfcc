#pragma once

#include "toolkit/CPaintManagerUI.h"

// Looks a control up by name in `pm` and casts it to the expected class;
// null when it is missing or of another kind, so that what uses it is
// skipped.
template<typename Control> Control* FindControl(DuiLib::CPaintManagerUI& pm, const char* name)
{
    return dynamic_cast<Control*>(pm.FindControl(name));
}
