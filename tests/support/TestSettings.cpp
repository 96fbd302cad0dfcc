/*
 * Loads the shared UiSettings through a real AdapterClient talking to a FakeAdapter that answers
 * every request with the given model and language, then checks that the model took effect.
 */
#include "TestSettings.h"

#include "link/AdapterClient.h"
#include "link/FakeAdapter.h"
#include "ui/framework/UiSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

void UseModelAndLanguage(const std::string& model, const std::string& language)
{
    FakeAdapter adapter([&](const std::string&) {
        return nlohmann::json {
            {"ID", "ADAPTER_REP_VERSIONLANGUAGE"}, {"cncversion", model}, {"language", language}}
            .dump();
    });
    FakeProcesses processes {"KdCloudAdapter.exe"};
    AdapterClient client(processes.Options(adapter));
    UiSettings::Shared().Load(client);
    EXPECT_EQ(UiSettings::Shared().Model(), model);
}
