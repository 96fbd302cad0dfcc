#pragma once

#include "toolkit/CContainerUI.h"

#include <string>

// A page of the desktop main window's tab layout: a container that holds the
// control tree of its own skin, "skin_" + page + language suffix + ".xml",
// built without builder callback and without paint manager (the main window's
// manager takes the controls over when the tree is attached). A skin that
// yields nothing leaves the page empty.
class KdPageContainer : public DuiLib::CContainerUI {
public:
    explicit KdPageContainer(const std::string& page);
};
