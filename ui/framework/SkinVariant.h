#pragma once

#include <string>

// Which variants a window's skin exists in.
enum class SkinVariants {
    All, // plain, "_px10", "_px20", each with and without "_en"
    PanelOnly, // "_px10" or "_px20" (any model but "PX20" takes "_px10"), with and without "_en"
    LanguageOnly, // no model suffix, with and without "_en"
    ModelOnly, // plain, "_px10" or "_px20", no language suffix
};

// The controller model and interface language a window was created with;
// together they choose the window's skin file.
class SkinVariant {
public:
    SkinVariant(std::string model, std::string language);

    const std::string& Model() const { return m_model; }
    const std::string& Language() const { return m_language; }

    // The model profile's skin suffix: "_px10" for "PX10", "_px20" for
    // "PX20", empty otherwise.
    std::string ModelSuffix() const;

    // "_en" when the language is exactly "English", empty otherwise.
    std::string LanguageSuffix() const;

    // True for the keypad models of the model profile ("PX10" and "PX20").
    bool IsPanel() const;

    // "skin_" + page + the suffixes the window's variants allow + ".xml".
    std::string SkinFile(const std::string& page, SkinVariants variants) const;

private:
    std::string m_model;
    std::string m_language;
};
