/*
 * Builds the page's control tree from the skin that the shared settings' model and language
 * select, using the language suffix only, and adds it as the container's child.
 */
#include "ui/framework/KdPageContainer.h"

#include "toolkit/CDialogBuilder.h"
#include "ui/framework/SkinVariant.h"
#include "ui/framework/UiSettings.h"

KdPageContainer::KdPageContainer(const std::string& page)
{
    const UiSettings& settings = UiSettings::Shared();
    const SkinVariant variant(settings.Model(), settings.Language());
    DuiLib::CDialogBuilder builder;
    if (DuiLib::CControlUI* root
        = builder.Create(variant.SkinFile(page, SkinVariants::LanguageOnly).c_str())) {
        Add(root);
    }
}
