#include "network/NetworkImport.h"

#include "network/CsvReader.h"
#include "network/Elements.h"

#include "model/ElementName.h"
#include "model/Project.h"
#include "platform/prompt/Prompter.h"
#include "platform/settings/WorkingFolder.h"
#include "projectfile/reader/ProjectReader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace rainmere::network {

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool IsSubbasinId(const std::string& id)
{
    const int32_t n = IdNumberOrNone(id);
    return id.size() > 3 && id.compare(0, 3, "Sub") == 0 && n >= 1 && n <= 32767;
}

// Below the lowest node drawn so far, from the left edge; 8 to a row.
struct Placement {
    float x0 = 20.0f, y0 = 20.0f;
    explicit Placement(const Diagram& diagram)
    {
        for (const auto& node : diagram.Nodes())
            y0 = std::max(y0, static_cast<float>(node->Y) + 90.0f);
    }
    std::pair<float, float> At(int32_t k) const
    {
        const int32_t column = k % 8, row = k / 8;  // eight to a row
        return {x0 + static_cast<float>(column) * 100.0f, y0 + static_cast<float>(row) * 80.0f};
    }
};

// What the import is doing, on the scenario window's tools status label; cleared however
// the import ends, refused, failed or done.
class ImportStatus {
public:
    explicit ImportStatus(NetworkEditor& editor) : host_(editor.Context().Host) {}
    ~ImportStatus()
    {
        if (host_)
            host_->ShowImportStatus({});
    }
    ImportStatus(const ImportStatus&) = delete;
    ImportStatus& operator=(const ImportStatus&) = delete;

    void Show(const std::string& text) const
    {
        if (host_)
            host_->ShowImportStatus(text);
    }
    void Reading(const std::string& path) const { Show("Reading " + fs::path(path).filename().string() + " ..."); }
    // The element being added, by the first 25 characters of its name.
    void Adding(const char* kind, const std::string& name) const
    {
        Show(std::string("Importing ") + kind + " " + TrimBlanks(FirstCharacters(name, 25)) + " ...");
    }

private:
    NetworkHost* host_;
};

void Finish(NetworkEditor& editor, const ImportReport& report, const ImportStatus& status)
{
    if (report.SubbasinsAdded + report.LinksAdded == 0)
        return;
    editor.Scenario().SimUpdateStatus = 0;
    editor.AreasChanged();
    status.Show("Drawing the Network ...");
    editor.DrawNetwork();
}

// A name as the scenario keeps it: its first ElementNameLength characters; `cut` tells
// whether anything was left off.
std::string KeptName(const std::string& name, bool& cut)
{
    std::string kept = FirstCharacters(name, ElementNameLength);
    cut = kept.size() != name.size();
    return kept;
}

ImportReport ImportSubbasins(NetworkEditor& editor, std::string_view text, const ImportStatus& status);

// A column of the subbasin file: a pervious (false) or impervious (true) land type.
struct AreaColumn {
    bool impervious = false;
    int type = 0;  // 0-based
};

}  // namespace

std::string ImportReport::Text() const
{
    std::ostringstream text;
    if (Refused) {
        text << "The file was not imported: " << Refusal << "\r\nNothing was added to the scenario.";
        return text.str();
    }
    text << SubbasinsAdded << (SubbasinsAdded == 1 ? " subbasin" : " subbasins");
    if (LinksAdded > 0)
        text << " and " << LinksAdded << (LinksAdded == 1 ? " link" : " links");
    text << " imported.";
    if (!Rejected.empty()) {
        text << "\r\n" << Rejected.size() << (Rejected.size() == 1 ? " line was" : " lines were") << " left out:";
        const size_t shown = std::min<size_t>(Rejected.size(), 20);
        for (size_t i = 0; i < shown; ++i)
            text << "\r\n" << Rejected[i];
        if (shown < Rejected.size())
            text << "\r\n... and " << Rejected.size() - shown << " more";
    }
    for (const std::string& note : Notes)
        text << "\r\n" << note;
    return text.str();
}

ImportReport ImportSubbasinCSV(NetworkEditor& editor, const std::string& path)
{
    const ImportStatus status(editor);
    status.Reading(path);
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    if (file)
        content << file.rdbuf();
    if (!file || file.bad()) {
        ImportReport report;
        report.Refused = true;
        report.Refusal = "the file " + path + " cannot be read.";
        return report;
    }
    return ImportSubbasins(editor, content.str(), status);
}

ImportReport ImportSubbasinText(NetworkEditor& editor, std::string_view text)
{
    const ImportStatus status(editor);
    return ImportSubbasins(editor, text, status);
}

namespace {

ImportReport ImportSubbasins(NetworkEditor& editor, std::string_view text, const ImportStatus& status)
{
    ImportReport report;
    auto refuse = [&](std::string why) {
        report.Refused = true;
        report.Refusal = std::move(why);
        return report;
    };
    const CsvText csv = ReadCsv(text);
    if (!csv.Error.empty())
        return refuse("line " + std::to_string(csv.ErrorLine) + ": " + csv.Error + ".");
    if (csv.Records.empty())
        return refuse("the file is empty.");

    // The header.
    Project& project = editor.Context().project;
    const ModelContext& counts = project.Context();
    const std::vector<std::string>& header = csv.Records[0].Fields;
    const std::string first = Lower(TrimBlanks(header[0]));
    if (first != "id" && first != "name")
        return refuse("the first column of the header must be \"ID\" or \"Name\".");
    const bool hasId = first == "id";
    size_t areaStart = 1;
    const bool hasName = !hasId || (header.size() > 1 && Lower(TrimBlanks(header[1])) == "name");
    if (hasId && hasName)
        areaStart = 2;
    std::vector<AreaColumn> columns;
    std::set<std::pair<bool, int>> taken;
    for (size_t c = areaStart; c < header.size(); ++c) {
        const std::string name = Lower(TrimBlanks(header[c]));
        std::optional<AreaColumn> found;
        for (int j = 0; j < counts.NoPerlnds && !found; ++j) {
            if (Lower(TrimBlanks(project.Settings.PerlndParms.PerlndName[static_cast<size_t>(j)])) == name &&
                !taken.count({false, j}))
                found = AreaColumn{false, j};
        }
        for (int j = 0; j < counts.NoImplnds && !found; ++j) {
            if (Lower(TrimBlanks(project.Settings.ImplndParms.ImplndName[static_cast<size_t>(j)])) == name &&
                !taken.count({true, j}))
                found = AreaColumn{true, j};
        }
        if (!found)
            return refuse("column " + std::to_string(c + 1) + " of the header, \"" + TrimBlanks(header[c]) +
                          "\", names no land type of the project, or names one a second time.");
        taken.insert({found->impervious, found->type});
        columns.push_back(*found);
    }

    // The lines.
    struct Row {
        std::string id, name;
        std::vector<float> perv = std::vector<float>(MaxPerlnds, 0.0f);
        std::vector<float> imp = std::vector<float>(MaxImplnds, 0.0f);
        int32_t line = 0;
    };
    std::vector<Row> rows;
    for (size_t r = 1; r < csv.Records.size(); ++r) {
        const CsvRecord& record = csv.Records[r];
        const std::string at = "Line " + std::to_string(record.Line) + ": ";
        if (record.Fields.size() != header.size()) {
            report.Rejected.push_back(at + "it has " + std::to_string(record.Fields.size()) +
                                      " fields, the header has " + std::to_string(header.size()) + ".");
            continue;
        }
        Row row;
        row.line = record.Line;
        if (hasId)
            row.id = TrimBlanks(record.Fields[0]);
        if (hasName)
            row.name = TrimBlanks(record.Fields[hasId ? 1 : 0]);
        if (hasId && !row.id.empty() && !IsSubbasinId(row.id)) {
            report.Rejected.push_back(at + "the ID \"" + row.id + "\" is not \"Sub\" followed by a number.");
            continue;
        }
        bool nameCut = false;
        row.name = KeptName(row.name, nameCut);
        std::string bad;
        for (size_t c = 0; c < columns.size() && bad.empty(); ++c) {
            const std::string& field = record.Fields[areaStart + c];
            if (TrimBlanks(field).empty())
                continue;
            const std::optional<double> value = ParseDecimal(field);
            if (!value || *value < 0.0 || *value > 3.0e38) {
                bad = "\"" + TrimBlanks(field) + "\" under \"" + TrimBlanks(header[areaStart + c]) +
                      "\" is not an area in acres.";
                continue;
            }
            auto& target = columns[c].impervious ? row.imp : row.perv;
            target[static_cast<size_t>(columns[c].type)] = static_cast<float>(*value);
        }
        if (!bad.empty()) {
            report.Rejected.push_back(at + bad);
            continue;
        }
        if (nameCut)
            report.Notes.push_back(at + "the name is cut to " + std::to_string(ElementNameLength) + " characters.");
        rows.push_back(std::move(row));
    }

    // Everything checked: add the subbasins.
    RainmereClass& s = editor.Scenario();
    const Placement placement(editor.WebView1());
    std::vector<std::string> added;
    try {
        for (Row& row : rows) {
            std::string id = row.id;
            if (id.empty() || s.Subbasins().Contains(id)) {
                const std::string given = id;
                id = NextSubbasinId(s);
                if (!given.empty())
                    report.Notes.push_back("Line " + std::to_string(row.line) + ": the ID " + given +
                                           " is taken; the subbasin is " + id + ".");
            }
            std::shared_ptr<Subbasin> subbasin = s.Subbasins().Add(id);
            added.push_back(id);
            subbasin->SubbasinName = row.name.empty() ? "Subbasin " + id.substr(3) : row.name;
            status.Adding("Subbasin", subbasin->SubbasinName);
            subbasin->SetArea(row.perv, row.imp);
            subbasin->SetImplndComponents(project.Settings.DefaultROComponents.Implnd);
            subbasin->SetPerlndComponents(project.Settings.DefaultROComponents.Perlnd);
            const auto [x, y] = placement.At(static_cast<int32_t>(added.size() - 1));
            subbasin->IconSubbasinX = x;
            subbasin->IconSubbasinY = y;
        }
    } catch (const std::exception& error) {
        for (const std::string& id : added)
            s.Subbasins().Delete(id);
        return refuse(error.what());
    }
    report.SubbasinsAdded = static_cast<int32_t>(added.size());
    Finish(editor, report, status);
    return report;
}

// Reading another project for an import: the version questions are asked as for an
// open, except that the copy read is never rewritten, so the update notice and its
// failure do not concern the user.
class ImportPrompter : public prompt::Prompter {
public:
    explicit ImportPrompter(prompt::Prompter& inner) : inner_(inner) {}
    using prompt::Prompter::Ask;
    prompt::Answer Ask(const prompt::Message& message) override
    {
        if (message.text == projectfile::EarlierVersionText)
            return prompt::Answer::OK;
        if (message.title == projectfile::UpdateErrorTitle)
            return prompt::Answer::OK;
        return inner_.Ask(message);
    }

private:
    prompt::Prompter& inner_;
};

}  // namespace

ImportReport ImportRainmere(NetworkEditor& editor, const std::string& path, int16_t sourceScenario)
{
    const ImportStatus status(editor);
    ImportReport report;
    auto refuse = [&](std::string why) {
        report.Refused = true;
        report.Refusal = std::move(why);
        return report;
    };
    if (sourceScenario != 1 && sourceScenario != 2)
        return refuse("there is no scenario " + std::to_string(sourceScenario) + ".");
    Project& project = editor.Context().project;

    // The other file is read from a copy in the work folder.
    status.Reading(path);
    std::error_code ec;
    const fs::path copy = settings::WorkingFolder::Path() / "NetworkImport.rnm";
    fs::remove(copy, ec);
    fs::copy_file(path, copy, ec);
    if (ec)
        return refuse("the file " + path + " cannot be read: " + ec.message());
    Project other;
    other.Settings = project.Settings;
    other.Context() = project.Context();
    ImportPrompter prompter(editor.Context().prompter);
    const projectfile::ReadFileResult read =
        projectfile::ReadFile(other, copy.string(), projectfile::ReadFileServices{prompter, nullptr, nullptr});
    fs::remove(copy, ec);
    fs::remove(projectfile::BackupFilePath(copy.string()), ec);
    if (read != projectfile::ReadFileResult::Opened)
        return refuse("the file " + path + " could not be read as a Rainmere project.");

    const RainmereClass& source = other.ProjectScenarios(sourceScenario);
    RainmereClass& s = editor.Scenario();
    if (other.Context().NoPerlnds != project.Context().NoPerlnds ||
        other.Context().NoImplnds != project.Context().NoImplnds) {
        report.Notes.push_back("The file has " + std::to_string(other.Context().NoPerlnds) + " pervious and " +
                               std::to_string(other.Context().NoImplnds) +
                               " impervious land types; the areas were taken by land type number.");
    }

    // Positions keep their arrangement, moved below the network already drawn.
    float minY = 0.0f;
    bool any = false;
    for (const Subbasin& b : source.Subbasins()) {
        minY = any ? std::min(minY, b.IconSubbasinY) : b.IconSubbasinY;
        any = true;
    }
    for (const Link& l : source.Links()) {
        minY = any ? std::min(minY, l.IconLinkY) : l.IconLinkY;
        any = true;
    }
    const float shift = editor.WebView1().NodeCount() > 0 ? Placement(editor.WebView1()).y0 - minY : 0.0f;

    std::map<std::string, std::string> linkIds;
    std::vector<std::string> addedSubbasins, addedLinks;
    auto renamed = [&](const std::string& from, const std::string& to) {
        if (from != to)
            report.Notes.push_back(from + " of the file is " + to + " in the scenario.");
    };
    auto kept = [&](const std::string& name, const std::string& id) {
        bool cut = false;
        std::string k = KeptName(name, cut);
        if (cut)
            report.Notes.push_back("The name of " + id + " is cut to " + std::to_string(ElementNameLength) +
                                   " characters.");
        return k;
    };
    // IDs that are free in the scenario stay; the others get numbers that neither the
    // scenario nor a kept ID of the file uses.
    std::set<std::string> keptLinks, keptSubbasins;
    for (const Link& link : source.Links()) {
        const int32_t n = IdNumberOrNone(link.ID());
        if (link.ID().compare(0, 3, "Lnk") == 0 && n >= 1 && n <= 32767 && !s.Links().Contains(link.ID()) &&
            !HasFacility(s, link.LinkType, link.ID()))
            keptLinks.insert(link.ID());
    }
    for (const Subbasin& subbasin : source.Subbasins()) {
        if (IsSubbasinId(subbasin.ID()) && !s.Subbasins().Contains(subbasin.ID()))
            keptSubbasins.insert(subbasin.ID());
    }
    try {
        for (const Link& link : source.Links()) {
            const std::string id = keptLinks.count(link.ID()) ? link.ID() : NextLinkId(s, link.LinkType, keptLinks);
            const std::string recordName = HasFacility(source, link.LinkType, link.ID())
                                               ? FacilityLinkName(source, link.LinkType, link.ID())
                                               : link.LinkName;
            bool cut = false;
            std::shared_ptr<Link> copy = AddLinkLike(s, id, source, link, KeptName(recordName, cut));
            addedLinks.push_back(id);
            copy->LinkName = kept(link.LinkName, id);
            status.Adding("Link", copy->LinkName);
            copy->IconLinkX = link.IconLinkX;
            copy->IconLinkY = link.IconLinkY + shift;
            linkIds[link.ID()] = id;
            renamed(link.ID(), id);
        }
        for (const Link& link : source.Links()) {
            Link& copy = *s.Links().Item(linkIds[link.ID()]);
            DownstreamArray entries{};
            link.GetDownstreamConnections(entries);
            for (std::string& entry : entries) {
                auto it = linkIds.find(entry);
                entry = it == linkIds.end() ? std::string() : it->second;
            }
            if (copy.NoDownstreamLinks >= 0 && copy.NoDownstreamLinks <= MaxDownstreamLinks)
                copy.SetDownstreamConnections(entries);
        }
        for (const Subbasin& subbasin : source.Subbasins()) {
            const std::string id =
                keptSubbasins.count(subbasin.ID()) ? subbasin.ID() : NextSubbasinId(s, keptSubbasins);
            std::shared_ptr<Subbasin> copy = AddSubbasinLike(s, id, subbasin, kept(subbasin.SubbasinName, id));
            addedSubbasins.push_back(id);
            status.Adding("Subbasin", copy->SubbasinName);
            copy->IconSubbasinX = subbasin.IconSubbasinX;
            copy->IconSubbasinY = subbasin.IconSubbasinY + shift;
            auto it = linkIds.find(subbasin.SubbasintoLink);
            copy->SubbasintoLink = it == linkIds.end() ? std::string() : it->second;
            renamed(subbasin.ID(), id);
        }
    } catch (const std::exception& error) {
        for (const std::string& id : addedSubbasins)
            s.Subbasins().Delete(id);
        for (const std::string& id : addedLinks) {
            DeleteFacility(s, s.Links().Item(id)->LinkType, id);
            s.Links().Delete(id);
        }
        return refuse(error.what());
    }
    report.SubbasinsAdded = static_cast<int32_t>(addedSubbasins.size());
    report.LinksAdded = static_cast<int32_t>(addedLinks.size());
    Finish(editor, report, status);
    return report;
}

}  // namespace rainmere::network
