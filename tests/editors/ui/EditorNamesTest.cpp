// The name box of every editor that keeps its name as a fixed 60-character text, typed
// and accepted through the editor's own window and OK, opened by its door as the
// network editor opens it: names are cut and padded by characters, never inside a
// character, whatever the letters.

#include "editors/ui/EditorDoors.h"
#include "editors/ui/EditorWindow.h"

#include "model/ModelTypes.h"
#include "network/NetworkContext.h"
#include "platform/prompt/ScriptedPrompter.h"

#include "EditorsUiTestSupport.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>

#include <functional>

namespace rainmere::editors::ui {
namespace {

using testing::App;

struct NamedEditor {
    const char* what;
    int linkType;
    // Adds the record of the current link and returns a reader of its name.
    std::function<std::function<std::string()>(RainmereClass&, const std::string&)> add;
};

template <class Records>
std::function<std::string()> AddTo(Records& records, const std::string& id)
{
    auto record = records.Add(id);
    return [record] { return record->LinkName; };
}

TEST(EditorNames, NamesAreCutAndPaddedByCharactersThroughEveryEditorsOk)
{
    App app;
    const NamedEditor editors[] = {
        {"pond", LinkTypeStructure, [](RainmereClass& s, const std::string& id) { return AddTo(s.Structures(), id); }},
        {"bioretention", LinkTypeBioRetention,
         [](RainmereClass& s, const std::string& id) { return AddTo(s.Bioretentions(), id); }},
        {"layered bioretention", LinkTypeBioRetentionVAD,
         [](RainmereClass& s, const std::string& id) { return AddTo(s.BioretentionVADs(), id); }},
        {"compost strip", LinkTypeCompstrip,
         [](RainmereClass& s, const std::string& id) { return AddTo(s.CompstripS(), id); }},
        {"splitter", LinkTypeFlowfork,
         [](RainmereClass& s, const std::string& id) { return AddTo(s.Flowforks(), id); }},
        {"copy link", LinkTypeCopy, [](RainmereClass& s, const std::string& id) { return AddTo(s.Copys(), id); }},
    };
    const QString e = QString::fromUtf8("\xC3\xA9");  // é, two bytes in UTF-8
    const QString names[] = {
        QString(70, 'a'),
        QString(59, 'b') + e,
        e.repeated(40),
    };
    for (const NamedEditor& editor : editors) {
        for (const QString& typed : names) {
            Project project;
            prompt::ScriptedPrompter prompter;
            project.Settings.CurrentScenarioNo = 1;
            project.Settings.CurrentLinkID[0] = "Lnk4";
            RainmereClass& scenario = project.ProjectScenarios(1);
            scenario.Links().Add("Lnk4");
            const auto stored = editor.add(scenario, "Lnk4");
            network::NetworkContext context(project, prompter);
            RegisterStructureEditors(context, nullptr);
            bool accepted = false;
            SetModalRunner([&](QDialog& dialog) {
                auto* name = dialog.findChild<QLineEdit*>("TxtStrName");
                EXPECT_NE(name, nullptr) << editor.what;
                if (name)
                    name->setText(typed);
                dialog.findChild<QPushButton*>("CmdOk")->click();
                accepted = dialog.result() == QDialog::Accepted;
                return dialog.result();
            });
            context.Editor(editor.linkType)->Show(0, 0);
            SetModalRunner(nullptr);
            ASSERT_TRUE(accepted) << editor.what;

            const std::string name = stored();
            // Whole UTF-8 (a cut inside a character leaves a byte that starts one).
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString decoded = utf8(QByteArray::fromStdString(name));
            EXPECT_FALSE(utf8.hasError() || decoded.contains(QChar::ReplacementCharacter))
                << editor.what << ": " << name;
            EXPECT_LE(decoded.size(), 60) << editor.what << ": " << typed.size();
            // The name as typed, up to its 60th character, then only blanks.
            const QString kept = typed.left(60);
            EXPECT_TRUE(decoded.startsWith(kept)) << editor.what << ": " << name;
            EXPECT_TRUE(decoded.mid(kept.size()).trimmed().isEmpty()) << editor.what << ": " << name;
        }
    }
}

}  // namespace
}  // namespace rainmere::editors::ui
