#pragma once

#include "ui/framework/KdFrameBase.h"

namespace DuiLib {
class CLabelUI;
class COptionUI;
} // namespace DuiLib

// A settings dialog that chooses between two values: F1 (or the up button)
// selects the first option, F2 (or down) the second, F5 (or OK) stores the
// choice, F7 returns. The result shows in the tip label.
class ChoiceFrame : public KdFrameBase {
public:
    void InitWindow() override;

protected:
    ChoiceFrame(std::string page, const char* firstOption, const char* secondOption);

    // Returns whether the first option is to be selected on opening.
    virtual bool FirstSelectedAtStart() = 0;
    // Stores the choice; `first` tells which option is selected.
    virtual void Store(bool first) = 0;

    DuiLib::CLabelUI* m_tip = nullptr;

private:
    void Select(bool first);
    void SelectFirst();
    void SelectSecond();
    void OnOk();

    const char* m_firstName;
    const char* m_secondName;
    DuiLib::COptionUI* m_first = nullptr;
    DuiLib::COptionUI* m_second = nullptr;
};
