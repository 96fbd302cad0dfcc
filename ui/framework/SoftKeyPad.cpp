/*
 * Maps virtual keys to on-screen soft-key buttons and their actions. KeyDown shows the pressed
 * picture; KeyUp restores the released picture and then runs the action. Picture names come from
 * the model profile's key prefix.
 */
#include "ui/framework/SoftKeyPad.h"

#include "toolkit/CControlUI.h"
#include "ui/framework/ModelProfile.h"

SoftKeyPad::SoftKeyPad(const std::string& model)
    : m_prefix(ModelProfile::For(model).keyPrefix)
{
}

std::string SoftKeyPad::KeyImage(int n, bool pressed) const
{
    // Key 7 pressed gives prefix + "7-1.png"; key 3 released gives prefix + "3-0.bmp".
    return m_prefix + std::to_string(n) + (pressed ? "-1" : "-0") + (n == 7 ? ".png" : ".bmp");
}

void SoftKeyPad::Bind(DuiLib::UINT vk, DuiLib::CControlUI* button, std::function<void()> action)
{
    // Binding a key again replaces its button and action and clears its down flag.
    m_keys[vk] = Key {button, std::move(action), false};
}

void SoftKeyPad::Unbind(DuiLib::UINT vk)
{
    m_keys.erase(vk);
}

bool SoftKeyPad::KeyDown(DuiLib::UINT vk)
{
    const auto found = m_keys.find(vk);
    if (found == m_keys.end()) {
        // An unbound key returns false and changes nothing.
        return false;
    }
    found->second.down = true;
    ShowImage(vk, found->second, true);
    return true;
}

bool SoftKeyPad::KeyUp(DuiLib::UINT vk)
{
    const auto found = m_keys.find(vk);
    if (found == m_keys.end()) {
        return false;
    }
    found->second.down = false;
    ShowImage(vk, found->second, false);
    // The action may close the window and destroy this pad: copy it first
    // and touch nothing afterwards.
    const std::function<void()> action = found->second.action;
    if (action) {
        action();
    }
    return true;
}

void SoftKeyPad::ShowNormal(DuiLib::UINT vk)
{
    if (const auto found = m_keys.find(vk); found != m_keys.end()) {
        ShowImage(vk, found->second, false);
    }
}

void SoftKeyPad::ShowImage(DuiLib::UINT vk, const Key& key, bool pressed)
{
    if (key.button == nullptr || vk < DuiLib::VK_F1 || vk > DuiLib::VK_F7) {
        return;
    }
    // VK_F1 maps to key 1, so VK_F3 shows the picture of key 3.
    key.button->SetBkImage(KeyImage(static_cast<int>(vk - DuiLib::VK_F1) + 1, pressed));
    key.button->Invalidate();
}
