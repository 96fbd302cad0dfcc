#include "ui/framework/SkinVariant.h"

SkinVariant::SkinVariant(std::string model, std::string language)
    : m_model(std::move(model))
    , m_language(std::move(language))
{
}

std::string SkinVariant::ModelSuffix() const
{
    if (m_model == "PX10") {
        return "_px10";
    }
    if (m_model == "PX20") {
        return "_px20";
    }
    return {};
}

std::string SkinVariant::LanguageSuffix() const
{
    return m_language == "English" ? "_en" : "";
}

bool SkinVariant::IsPanel() const
{
    return m_model == "PX10" || m_model == "PX20";
}

std::string SkinVariant::SkinFile(const std::string& page, SkinVariants variants) const
{
    std::string name = "skin_" + page;
    switch (variants) {
    case SkinVariants::All:
        name += ModelSuffix() + LanguageSuffix();
        break;
    case SkinVariants::PanelOnly:
        name += (m_model == "PX20" ? "_px20" : "_px10") + LanguageSuffix();
        break;
    case SkinVariants::LanguageOnly:
        name += LanguageSuffix();
        break;
    case SkinVariants::ModelOnly:
        name += ModelSuffix();
        break;
    }
    return name + ".xml";
}
