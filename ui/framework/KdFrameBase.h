#pragma once

#include "toolkit/WindowImplBase.h"
#include "ui/framework/ControlRouter.h"
#include "ui/framework/FindControl.h"
#include "ui/framework/SkinVariant.h"
#include "ui/framework/SoftKeyPad.h"

#include <iterator>
#include <string>
#include <type_traits>

class AdapterClient;
class UiSettings;

// What every window of the program shares: the process-wide adapter client
// and settings, the skin chosen by model and language, the message routing of
// the desktop and panel models, the soft keys of the panels and the key rules
// of windows with input fields.
//
// Routing: creation, close and timers go to OnCreate, OnClose and OnTimer on
// every model. On the panel models (any model but "Normal") non-client
// activation and size, key down and key up go to OnNcActivate,
// OnNcCalcSize, OnKeyDown and OnKeyUp; on "Normal" they take the toolkit's
// default way. What a handler leaves unhandled goes to the paint manager and
// then to the toolkit's default.
class KdFrameBase : public DuiLib::WindowImplBase {
public:
    // `page` and `variants` name the window's skin file (see SkinVariant).
    KdFrameBase(std::string page, SkinVariants variants);

    DuiLib::LRESULT HandleMessage(DuiLib::UINT uMsg, DuiLib::WPARAM wParam, DuiLib::LPARAM lParam) override;

    const SkinVariant& Variant() const { return m_variant; }
    // The skin file this window loads from "skin.zip".
    std::string GetSkinFile() override;

    // The action of a dialog's back button and of F7: closes with result 1.
    void Back() { Close(1); }

protected:
    // The program's folder, where "skin.zip" is.
    std::string GetSkinFolder() override;

    // Removes the caption on the panel models, then binds the paint manager,
    // builds the skin (with BuilderCallback), attaches it, registers the
    // window for notifications and calls InitWindow.
    DuiLib::LRESULT OnCreate(
        DuiLib::UINT uMsg, DuiLib::WPARAM wParam, DuiLib::LPARAM lParam, DuiLib::BOOL& bHandled) override;
    // The builder callback for skin classes the toolkit does not know; none
    // for dialogs.
    virtual DuiLib::IDialogBuilderCallback* BuilderCallback() { return nullptr; }

    // Timer `id` fired. Default: unhandled.
    virtual DuiLib::LRESULT OnTimer(DuiLib::UINT id, DuiLib::BOOL& bHandled);
    // Panel models: the bound soft key shows its pressed picture.
    DuiLib::LRESULT OnKeyDown(
        DuiLib::UINT uMsg, DuiLib::WPARAM wParam, DuiLib::LPARAM lParam, DuiLib::BOOL& bHandled) override;
    // Panel models: the bound soft key shows its normal picture and acts.
    virtual DuiLib::LRESULT OnKeyUp(
        DuiLib::UINT uMsg, DuiLib::WPARAM wParam, DuiLib::LPARAM lParam, DuiLib::BOOL& bHandled);

    // Carries out the window's control table (see ControlBinding): call it
    // once from InitWindow. Clicks and other events of the table's controls
    // reach their actions through Notify, function keys through the soft
    // keys of the panel models.
    // `table` is an array or a vector of ControlBinding<Owner>, Owner being
    // the window's class.
    template<typename Table> void BindControls(const Table& table)
    {
        using Owner = typename std::remove_cvref_t<decltype(*std::begin(table))>::OwnerType;
        m_router.Bind(static_cast<Owner&>(*this), m_pm, table, &m_softKeys);
    }

    // Runs the action bound to the event's control. A window that handles
    // other events itself passes the rest on to this.
    void Notify(DuiLib::TNotifyUI& msg) override;

    // Windows with input fields call this first in InitWindow: F1, F6 and F7
    // then reach the key handlers even from inside an edit, Tab and Down move
    // the focus forward and Up backward, and F10 and Alt never open a system
    // menu.
    void InstallInputFieldFilter();
    DuiLib::LRESULT MessageHandler(
        DuiLib::UINT uMsg, DuiLib::WPARAM wParam, DuiLib::LPARAM lParam, bool& bHandled) override;

    // Looks a control up by name and casts it to the expected class; null
    // when it is missing or of another kind.
    template<typename Control> Control* Find(const char* name) { return FindControl<Control>(m_pm, name); }

    AdapterClient* m_client;
    UiSettings* m_settings;
    SkinVariant m_variant;
    SoftKeyPad m_softKeys;

private:
    ControlRouter m_router;
    std::string m_page;
    SkinVariants m_variants;
    bool m_inputFieldFilter = false;
};
