#include "ui/framework/UiSettings.h"

#include "link/AdapterClient.h"
#include "ui/framework/CloudErrorText.h"
#include "ui/framework/ModelProfile.h"
#include "ui/framework/SharedAdapterClient.h"
#include "ui/framework/SyncStateText.h"
#include "ui/framework/UiText.h"

UiSettings& UiSettings::Shared()
{
    static UiSettings* settings = new UiSettings;
    return *settings;
}

UiSettings::UiSettings()
{
    // The category tables are built now so that the first window that shows
    // them does not pay for it.
    MachineCategories::List(false);
    MachineCategories::List(true);
}

void UiSettings::Load()
{
    // The windows' own client: a second one would start its own link
    // threads and take them down again while the first window is drawn.
    Load(SharedAdapterClient());
}

void UiSettings::Load(AdapterClient& client)
{
    m_model = kModelNormal;
    m_language = "Chinese";
    if (!client.CLIENT_REQ_VERSIONLANGUAGE()) {
        return;
    }
    const std::string model = client.cncVersion();
    const std::string language = client.language();
    if (!model.empty() && !language.empty()) {
        m_model = model;
        m_language = language;
    }
}

bool UiSettings::IsPanel() const
{
    return ModelProfile::For(m_model).panel;
}

const std::string& UiSettings::Text(int row) const
{
    return UiText::Get(row, IsEnglish());
}

const std::string& UiSettings::ErrorText(int code) const
{
    return CloudErrorText(code, IsEnglish());
}

const std::string& UiSettings::SyncStateText(int state) const
{
    return SyncStateName(state, IsEnglish());
}

const std::vector<MachineCategory>& UiSettings::Categories() const
{
    return Categories(IsEnglish());
}

const std::vector<MachineCategory>& UiSettings::Categories(bool english) const
{
    return MachineCategories::List(english);
}
