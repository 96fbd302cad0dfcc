#pragma once

#include "ui/framework/SkinVariant.h"

#include <string>
#include <string_view>
#include <vector>

// Which models a skin row serves: the desktop model "Normal", the keypad
// models "PX10" and "PX20", or all three (the models of ModelProfile).
enum class SkinFace { Any, Desktop, Panel };

// A control a skin must hold as a custom element of the builder callback.
struct SkinElement {
    const char* element; // the element (class) name
    const char* name; // the control name, or nullptr when any element of the class will do
};

// One row of the skin table: a window (or one face of it) and its skin.
struct SkinWindow {
    const char* windowClass;
    SkinFace face;
    const char* page;
    SkinVariants variants;
    // The element by which another window's skin embeds this one (the page
    // containers of the main window), or nullptr for a window of its own.
    const char* embeddedAs;
    // Every control name the window looks up in this skin, list lines expanded.
    std::vector<std::string> controls;
    // Custom elements the skin must hold.
    std::vector<SkinElement> elements;
};

// The skin of every window: which files exist, and what each must contain.
// The control names come from each window's skin header beside the window
// (such as ui/settings/KdCloudSystemFrameSkin.h).
class SkinTable {
public:
    // Returns every row, in a fixed order. Built on first use; the reference
    // stays valid until the process ends.
    static const std::vector<SkinWindow>& Windows();

    // Returns the row of a window class for a face, or nullptr when there is
    // none. A row for SkinFace::Any matches either face.
    static const SkinWindow* Find(std::string_view windowClass, SkinFace face);

    // Returns the row of the page that skin element `element` embeds (a page
    // container of the main window), or nullptr when the element embeds none.
    static const SkinWindow* FindEmbedded(std::string_view element);

    // Returns the face a model is shown with: Panel for "PX10" and "PX20",
    // Desktop for everything else.
    static SkinFace FaceOf(const SkinVariant& variant);

    // Returns every skin file name a row stands for: one per model of its face
    // and language its variants tell apart, without repeats.
    static std::vector<std::string> Files(const SkinWindow& window);

    // Returns the picture of soft key `key` (1 to 7), pressed or released:
    // "PX20-F<key>-<0|1>" on model "PX20", "PX10E-F<key>-<0|1>" on any other,
    // with ".png" for key 7 and ".bmp" for the others (as SoftKeyPad names them).
    static std::string KeyImage(const SkinVariant& variant, int key, bool pressed);

    // Returns the pictures of all seven keys of both keypad models, both states.
    static std::vector<std::string> KeyImages();
};
