#pragma once

#include "toolkit/WinDefs.h"

#include <functional>
#include <map>
#include <string>

namespace DuiLib {
class CControlUI;
}

// The function keys F1..F7 of the panel models, bound to on-screen buttons
// that show the key's picture. Key down shows the pressed picture; key up
// shows the normal picture again and then runs the button's action, once,
// however long the key was held.
class SoftKeyPad {
public:
    // `model` picks the pictures by the model profile's key prefix: "PX20"
    // uses "PX20-F<n>-<0|1>", any other model "PX10E-F<n>-<0|1>"; F1..F6 are
    // ".bmp", F7 ".png".
    explicit SoftKeyPad(const std::string& model);

    // Returns the picture of function key n (1..7), pressed or normal.
    std::string KeyImage(int n, bool pressed) const;

    // Binds virtual key `vk` (VK_F1..VK_F7) to a button (may be null: the
    // key then only runs its action) and an action.
    void Bind(DuiLib::UINT vk, DuiLib::CControlUI* button, std::function<void()> action);
    void Unbind(DuiLib::UINT vk);
    bool IsBound(DuiLib::UINT vk) const { return m_keys.count(vk) != 0; }

    // Returns true when the key is bound (the message is then handled).
    bool KeyDown(DuiLib::UINT vk);
    bool KeyUp(DuiLib::UINT vk);

    // Shows the key's normal picture on its button, e.g. after a dialog the
    // key opened has closed.
    void ShowNormal(DuiLib::UINT vk);

private:
    struct Key {
        DuiLib::CControlUI* button = nullptr;
        std::function<void()> action;
        bool down = false;
    };
    void ShowImage(DuiLib::UINT vk, const Key& key, bool pressed);

    std::string m_prefix;
    std::map<DuiLib::UINT, Key> m_keys;
};
