// Builds every skin with the toolkit's own builder, as the windows do, and
// checks that the controls the windows look up come out of it. This catches
// what a well-formed file can still get wrong: an element the toolkit does
// not know is skipped with everything inside it.

#include "SkinArchive.h"
#include "skins/SkinTable.h"
#include "toolkit/CContainerUI.h"
#include "toolkit/CDialogBuilder.h"
#include "toolkit/CPaintManagerUI.h"
#include "ui/framework/SkinElements.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

using namespace DuiLib;

namespace {

void CollectNames(CControlUI* control, std::multiset<std::string>& names)
{
    if (!control->GetName().empty()) {
        names.insert(control->GetName());
    }
    if (auto* container = dynamic_cast<CContainerUI*>(control)) {
        for (int i = 0; i < container->GetCount(); ++i) {
            CollectNames(container->GetItemAt(i), names);
        }
    }
}

// Stands in for the program's builder callbacks: page elements become
// containers holding their page's skin, charts become plain controls, any
// other class gives none (so the builder skips it), and every class asked for
// is remembered.
class RecordingCallback : public IDialogBuilderCallback {
public:
    explicit RecordingCallback(bool english)
        : m_english(english)
    {
    }

    CControlUI* CreateControl(LPCTSTR pstrClass) override
    {
        m_asked.insert(pstrClass);
        if (const SkinWindow* page = SkinTable::FindEmbedded(pstrClass)) {
            auto* container = new CContainerUI;
            const std::string file = SkinVariant("Normal", m_english ? "English" : "Chinese")
                                         .SkinFile(page->page, page->variants);
            CDialogBuilder builder;
            if (CControlUI* root = builder.Create(file.c_str())) {
                container->Add(root);
            }
            return container;
        }
        for (const char* chart :
            {SkinElements::TimeLine, SkinElements::CirCle, SkinElements::Pie, SkinElements::Line}) {
            if (std::string(chart) == pstrClass) {
                return new CControlUI;
            }
        }
        return nullptr;
    }

    const std::set<std::string>& Asked() const { return m_asked; }

private:
    bool m_english;
    std::set<std::string> m_asked;
};

class SkinBuildTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const std::string zip
            = QFileInfo(QString::fromStdString(BuiltSkinArchivePath())).absoluteFilePath().toStdString();
        CPaintManagerUI::SetResourceZip(zip.c_str(), true);
    }
};

TEST_F(SkinBuildTest, EveryWindowSkinBuildsWithTheControlsItsWindowLooksUp)
{
    for (const SkinWindow& window : SkinTable::Windows()) {
        if (window.embeddedAs != nullptr) {
            continue; // built inside the main window below
        }
        std::vector<std::string> lookedUp = window.controls;
        for (const SkinElement& element : window.elements) {
            if (const SkinWindow* page = SkinTable::FindEmbedded(element.element)) {
                lookedUp.insert(lookedUp.end(), page->controls.begin(), page->controls.end());
            }
        }
        for (const std::string& file : SkinTable::Files(window)) {
            RecordingCallback callback(file.find("_en.") != std::string::npos);
            CDialogBuilder builder;
            std::unique_ptr<CControlUI> root(builder.Create(file.c_str(), nullptr, &callback));
            ASSERT_NE(root, nullptr) << file << ": " << builder.GetLastErrorMessage();
            std::multiset<std::string> names;
            CollectNames(root.get(), names);
            for (const std::string& name : lookedUp) {
                EXPECT_EQ(names.count(name), 1u) << file << ": " << name;
            }
            for (const SkinElement& element : window.elements) {
                EXPECT_TRUE(callback.Asked().count(element.element))
                    << file << " never asks for " << element.element;
            }
        }
    }
}

} // namespace
