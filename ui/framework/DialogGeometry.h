#pragma once

#include <string>

// Where a modal dialog opens, relative to its opener's top-left corner, and
// its size.
struct DialogGeometry {
    int dx = 0;
    int dy = 0;
    int width = 0;
    int height = 0;

    // The full-screen dialogs of the panel models, below the opener's title
    // row, as the model profile gives them: 800 x 523 77 pixels down (PX10),
    // 1024 x 665 103 down (PX20); any other model 800 x 525, 75 down.
    static DialogGeometry ForPanel(const std::string& model);

    bool operator==(const DialogGeometry&) const = default;
};
