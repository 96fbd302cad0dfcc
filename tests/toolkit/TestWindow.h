/*
 * A test window that builds its controls from a skin markup string and records what reaches it.
 * Tests steer it through the public fields. onMessage runs in HandleMessage before the base class,
 * filter decides in the pre-message filter, onNotify runs after each note is recorded, and
 * callback makes custom control classes. NotesOf and MessagesOf filter the records by type or
 * message number and keep their order.
 */
#pragma once

#include "toolkit/DuiLib.h"

#include <functional>
#include <string>
#include <vector>

// A window built from skin markup that records what reaches it: the
// notifications, the messages its HandleMessage sees and those its
// pre-message filter sees.
class TestWindow : public DuiLib::WindowImplBase {
public:
    struct Note {
        std::string type;
        std::string sender;
        DuiLib::WPARAM wParam;
        DuiLib::LPARAM lParam;
    };
    struct Message {
        DuiLib::UINT msg;
        DuiLib::WPARAM wParam;
        DuiLib::LPARAM lParam;
    };

    explicit TestWindow(std::string skin)
        : m_skin(std::move(skin))
    {
    }

    // Creates the window (shown) at 100,100 with the given size.
    DuiLib::HWND Open(DuiLib::HWND parent = nullptr, int cx = 400, int cy = 300,
        DuiLib::DWORD style = DuiLib::WS_POPUP | DuiLib::WS_VISIBLE)
    {
        // The window is placed at 100,100 with title "Test" and no extended style; the skin's size
        // may override cx and cy, as WindowTest shows.
        return Create(parent, "Test", style, 0, 100, 100, cx, cy);
    }

    // The notifications of one type, in order.
    std::vector<Note> NotesOf(const std::string& type) const
    {
        std::vector<Note> result;
        for (const Note& note : notes) {
            if (note.type == type)
                result.push_back(note);
        }
        return result;
    }

    // The messages with this number that reached HandleMessage.
    std::vector<Message> MessagesOf(DuiLib::UINT msg) const
    {
        std::vector<Message> result;
        for (const Message& m : messages) {
            if (m.msg == msg)
                result.push_back(m);
        }
        return result;
    }

    std::vector<Note> notes;
    std::vector<Message> messages;
    std::vector<Message> filtered;
    std::function<bool(DuiLib::UINT, DuiLib::WPARAM, DuiLib::LPARAM)> filter;
    std::function<void(DuiLib::TNotifyUI&)> onNotify;
    std::function<bool(DuiLib::UINT, DuiLib::WPARAM, DuiLib::LPARAM)> onMessage;
    DuiLib::IDialogBuilderCallback* callback = nullptr;
    bool finalMessage = false;

    DuiLib::LRESULT HandleMessage(DuiLib::UINT uMsg, DuiLib::WPARAM wParam, DuiLib::LPARAM lParam) override
    {
        messages.push_back({uMsg, wParam, lParam});
        // A true result ends the message here with 0 and skips WindowImplBase, which is how
        // WindowTest refuses a WM_CLOSE.
        if (onMessage && onMessage(uMsg, wParam, lParam))
            return 0;
        return WindowImplBase::HandleMessage(uMsg, wParam, lParam);
    }

protected:
    DuiLib::LPCTSTR GetWindowClassName() const override { return "TestWindow"; }
    // The skin is handed over as markup text, not as a file path.
    std::string GetSkinFile() override { return m_skin; }
    // Registering this window as its own filter makes MessageHandler see messages before
    // HandleMessage.
    void InitWindow() override { m_pm.AddPreMessageFilter(this); }
    DuiLib::CControlUI* CreateControl(DuiLib::LPCTSTR pstrClass) override
    {
        return callback != nullptr ? callback->CreateControl(pstrClass) : nullptr;
    }
    void Notify(DuiLib::TNotifyUI& msg) override
    {
        // A note without a sender records an empty name.
        notes.push_back({msg.sType, msg.pSender != nullptr ? msg.pSender->GetName() : std::string(),
            msg.wParam, msg.lParam});
        if (onNotify)
            onNotify(msg);
    }
    DuiLib::LRESULT MessageHandler(
        DuiLib::UINT uMsg, DuiLib::WPARAM wParam, DuiLib::LPARAM lParam, bool& bHandled) override
    {
        filtered.push_back({uMsg, wParam, lParam});
        // The message is stopped only when a filter is set and returns true; with no filter
        // nothing is stopped.
        bHandled = filter && filter(uMsg, wParam, lParam);
        return 0;
    }
    void OnFinalMessage(DuiLib::HWND hWnd) override
    {
        finalMessage = true;
        // The flag is set before the base class runs its own final handling.
        WindowImplBase::OnFinalMessage(hWnd);
    }

private:
    std::string m_skin;
};
