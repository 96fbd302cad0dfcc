/*
 * Looks up a model's profile row by exact name in the generated table, falling back to the default
 * row.
 */
#include "ui/framework/ModelProfile.h"

#include "model_profile/ModelProfileTable.h"

const ModelProfile& ModelProfile::For(std::string_view model)
{
    for (const ModelProfile& profile : kModelProfiles) {
        if (model == profile.model) {
            return profile;
        }
    }
    return kModelProfiles[kDefaultModelProfile];
}

std::span<const ModelProfile> ModelProfile::All()
{
    return kModelProfiles;
}
