/*
 * Turns a model and a language into skin file suffixes, taking the model parts from the model's
 * profile row.
 */
#include "ui/framework/SkinVariant.h"

#include "ui/framework/ModelProfile.h"

SkinVariant::SkinVariant(std::string model, std::string language)
    : m_model(std::move(model))
    , m_language(std::move(language))
{
}

std::string SkinVariant::ModelSuffix() const
{
    return ModelProfile::For(m_model).skinSuffix;
}

std::string SkinVariant::LanguageSuffix() const
{
    // The match is case-sensitive, so "english" gets no suffix.
    return m_language == "English" ? "_en" : "";
}

bool SkinVariant::IsPanel() const
{
    return ModelProfile::For(m_model).panel;
}

// For page "remote", model "PX10" and language "English": All gives "skin_remote_px10_en.xml",
// LanguageOnly gives "skin_remote_en.xml", and ModelOnly gives "skin_remote_px10.xml".
std::string SkinVariant::SkinFile(const std::string& page, SkinVariants variants) const
{
    std::string name = "skin_" + page;
    switch (variants) {
    case SkinVariants::All:
        name += ModelSuffix() + LanguageSuffix();
        break;
    case SkinVariants::PanelOnly:
        name += ModelProfile::For(m_model).panelSkinSuffix + LanguageSuffix();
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
