/*
 * Decides from the command-line argument and the adapter's stored model whether to ask the adapter
 * to switch models.
 */
#include "app/ModelArgument.h"

#include "link/AdapterClient.h"

#include <nlohmann/json.hpp>

bool IsModelArgument(const std::string& argument)
{
    return argument == "PX10" || argument == "PX20" || argument == "Normal";
}

bool ApplyModelArgument(const std::string& argument, const AdapterLinkOptions& options)
{
    if (!IsModelArgument(argument)) {
        return false;
    }
    // Without a running adapter process nothing is asked and no switch is reported.
    if (!options.IsRunning("KdCloudAdapter.exe")) {
        return false;
    }
    AdapterClient client(options);
    // These defaults stand when the version query fails, so "Normal" then asks for no switch.
    std::string model = "Normal";
    std::string language = "Chinese";
    if (client.CLIENT_REQ_VERSIONLANGUAGE()) {
        model = client.cncVersion();
        language = client.language();
    }
    if (model == argument) {
        return false;
    }
    client.CLIENT_REQ_CHANGEVERSIONLANGUAGE({{"cncversion", argument}, {"language", language}});
    return true;
}
