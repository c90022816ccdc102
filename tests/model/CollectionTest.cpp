// The keyed collection pattern, IDs and numbering, and the scenario object.
#include "model/RainmereClass.h"

#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <thread>
#include <vector>

namespace rainmere {
namespace {

std::vector<std::string> IdsOf(const Links& links)
{
    std::vector<std::string> ids;
    for (const Link& link : links)
        ids.push_back(link.ID());
    return ids;
}

TEST(RainmereClassTest, NewScenarioIsEmptyAndAccessorsReturnTheSameCollection)
{
    RainmereClass scenario;
    EXPECT_EQ(scenario.SimUpdateStatus, 0);
    EXPECT_EQ(scenario.MaxStreamOrderNo, 0);
    EXPECT_EQ(scenario.StreamOrderStart, 0);
    EXPECT_EQ(scenario.ScenarioName, "");
    EXPECT_EQ(scenario.Subbasins().Count(), 0);
    EXPECT_EQ(scenario.Links().Count(), 0);
    EXPECT_EQ(scenario.Copys().Count(), 0);
    EXPECT_EQ(scenario.Structures().Count(), 0);
    EXPECT_EQ(scenario.OpenChannels().Count(), 0);
    EXPECT_EQ(scenario.InfiltTrenches().Count(), 0);
    EXPECT_EQ(scenario.UserRatingTables().Count(), 0);
    EXPECT_EQ(scenario.Flowforks().Count(), 0);
    EXPECT_EQ(scenario.CompstripS().Count(), 0);
    EXPECT_EQ(scenario.FilterStrips().Count(), 0);
    EXPECT_EQ(scenario.Bioretentions().Count(), 0);
    EXPECT_EQ(scenario.Permapaves().Count(), 0);
    EXPECT_EQ(scenario.BioretentionVADs().Count(), 0);
    EXPECT_EQ(scenario.SeasonStats().Count(), 0);

    EXPECT_EQ(&scenario.Links(), &scenario.Links());
    scenario.Links().Add("");
    EXPECT_EQ(scenario.Links().Count(), 1);
    EXPECT_EQ(&scenario.Structures(), &scenario.Structures());
    EXPECT_EQ(&scenario.SeasonStats(), &scenario.SeasonStats());
}

// Links routed side by side ask their scenario for its collections from several threads at
// once: each thread gets the same collections, and none is made (or replaced) by an accessor.
TEST(RainmereClassTest, ThreadsAskingAtOnceGetTheSameCollections)
{
    auto addresses = [](const RainmereClass& s) {
        return std::vector<const void*>{&s.Subbasins(),        &s.Links(),         &s.Copys(),
                                        &s.Structures(),       &s.OpenChannels(),  &s.InfiltTrenches(),
                                        &s.UserRatingTables(), &s.Flowforks(),     &s.CompstripS(),
                                        &s.FilterStrips(),     &s.Bioretentions(), &s.Permapaves(),
                                        &s.BioretentionVADs(), &s.SeasonStats()};
    };
    constexpr int Threads = 6;
    for (int round = 0; round < 50; ++round) {
        const RainmereClass scenario;
        std::vector<std::vector<const void*>> seen(Threads);
        std::latch go(Threads);
        std::vector<std::thread> threads;
        for (int t = 0; t < Threads; ++t)
            threads.emplace_back([&, t] {
                go.arrive_and_wait();
                seen[t] = addresses(scenario);
            });
        for (std::thread& t : threads)
            t.join();
        const std::vector<const void*> expected = addresses(scenario);
        for (int t = 0; t < Threads; ++t)
            ASSERT_EQ(seen[t], expected) << "round " << round << ", thread " << t;
    }
}

struct NumberingCase {
    std::vector<std::string> existing;
    std::string expected;
};

class LinkNumberingTest : public testing::TestWithParam<NumberingCase> {};

TEST_P(LinkNumberingTest, EmptyKeyTakesSmallestFreeNumber)
{
    Links links;
    for (const std::string& id : GetParam().existing)
        links.Add(id);
    auto link = links.Add("");
    EXPECT_EQ(link->ID(), GetParam().expected);
    EXPECT_EQ(link->LinkName, "Link " + GetParam().expected.substr(3));
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkNumberingTest,
                         testing::Values(NumberingCase{{}, "Lnk1"}, NumberingCase{{"Lnk1", "Lnk2", "Lnk4"}, "Lnk3"},
                                         NumberingCase{{"Lnk2", "Lnk3"}, "Lnk1"},
                                         NumberingCase{{"Lnk1", "Lnk2", "Lnk3"}, "Lnk4"},
                                         NumberingCase{{"Lnk7", "Lnk1"}, "Lnk2"}));

TEST(SubbasinNumberingTest, SameRuleWithSubPrefix)
{
    Subbasins subbasins;
    subbasins.Add("");
    subbasins.Add("");
    subbasins.Add("Sub4");
    auto sub = subbasins.Add("");
    EXPECT_EQ(sub->ID(), "Sub3");
    EXPECT_EQ(sub->SubbasinName, "Subbasin 3");
}

TEST(CollectionTest, GivenKeyBecomesIdAndNameTakesNumberOne)
{
    Links links;
    links.Add("");
    auto link = links.Add("Lnk12");
    EXPECT_EQ(link->ID(), "Lnk12");
    EXPECT_EQ(link->LinkName, "Link 1");
    Subbasins subbasins;
    EXPECT_EQ(subbasins.Add("Sub9")->SubbasinName, "Subbasin 1");
}

TEST(CollectionTest, FreedNumberIsReusedAndEnumerationKeepsInsertionOrder)
{
    Links links;
    links.Add("");
    links.Add("");
    links.Add("");
    links.Delete("Lnk2");
    EXPECT_EQ(links.Add("")->ID(), "Lnk2");
    EXPECT_EQ(IdsOf(links), (std::vector<std::string>{"Lnk1", "Lnk3", "Lnk2"}));
    std::vector<std::string> fromNewEnum;
    for (const auto& link : links.NewEnum())
        fromNewEnum.push_back(link->ID());
    EXPECT_EQ(fromNewEnum, IdsOf(links));
    EXPECT_EQ(links.Item(2)->ID(), "Lnk3");
}

TEST(CollectionTest, DuplicateAddFailsAndLeavesCollectionUnchanged)
{
    Links links;
    auto first = links.Add("Lnk1");
    first->LinkName = "Kept";
    EXPECT_THROW(links.Add("Lnk1"), DuplicateKey);
    EXPECT_EQ(links.Count(), 1);
    EXPECT_EQ(links.Item("Lnk1")->LinkName, "Kept");
}

TEST(CollectionTest, MissingKeyAndBadPositionFailWithTheirOwnErrors)
{
    Structures structures;
    structures.Add("Lnk1");
    EXPECT_THROW(structures.Item("Lnk2"), KeyNotFound);
    EXPECT_THROW(structures.Delete("Lnk2"), KeyNotFound);
    EXPECT_THROW(structures.Item(0), OutOfRange);
    EXPECT_THROW(structures.Item(2), OutOfRange);
    EXPECT_THROW(structures.Delete(2), OutOfRange);
    EXPECT_EQ(structures.Count(), 1);
    try {
        structures.Item("Lnk9");
        FAIL();
    } catch (const KeyNotFound& error) {
        EXPECT_EQ(error.Key, "Lnk9");
    }
}

TEST(CollectionTest, DeleteByPositionRemovesThatElementAndItsKey)
{
    Links links;
    links.Add("");
    links.Add("");
    links.Add("");
    links.Delete(1);
    EXPECT_EQ(IdsOf(links), (std::vector<std::string>{"Lnk2", "Lnk3"}));
    EXPECT_FALSE(links.Contains("Lnk1"));
    EXPECT_EQ(links.Add("")->ID(), "Lnk1");
}

TEST(CollectionTest, DeletingEveryElementWhileEnumeratingEmptiesIt)
{
    Links links;
    for (int i = 0; i < 5; ++i)
        links.Add("");
    for (const Link& link : links)
        links.Delete(link.ID());
    EXPECT_EQ(links.Count(), 0);
}

TEST(CollectionTest, ItemHandsOutTheStoredElementWhichOutlivesDelete)
{
    RainmereClass scenario;
    scenario.Links().Add("")->LinkType = 1;
    scenario.Links().Item("Lnk1")->LinkName = "Pond A";
    EXPECT_EQ(scenario.Links().Item(1)->LinkName, "Pond A");

    auto held = scenario.Links().Item("Lnk1");
    scenario.Links().Delete("Lnk1");
    // The network editor reads the deleted link's type to delete its facility record.
    EXPECT_EQ(held->LinkType, 1);
    EXPECT_EQ(held->LinkName, "Pond A");
}

TEST(CollectionTest, NumberingFailsOnAnIdWithoutTrailingNumber)
{
    for (const char* bad : {"LnkA", "Lnk", "Lnk1x", "Lnk99999"}) {
        Links links;
        links.Add(bad);
        EXPECT_THROW(links.Add(""), ConversionError) << bad;
        EXPECT_EQ(links.Count(), 1);
    }
}

TEST(ElementIdTest, FirstWriteWinsEvenWhenEmpty)
{
    Link link;
    link.ID("Lnk5");
    link.ID("Lnk6");
    EXPECT_EQ(link.ID(), "Lnk5");

    Subbasin emptyFirst;
    emptyFirst.ID("");
    emptyFirst.ID("Sub1");
    EXPECT_EQ(emptyFirst.ID(), "");

    // The mark belongs to the element, not to its class.
    Link other;
    other.ID("Lnk7");
    EXPECT_EQ(other.ID(), "Lnk7");
}

TEST(CopyRecordTest, AddAndCopyNames)
{
    Copys copys;
    auto source = copys.Add("Lnk3");
    EXPECT_EQ(source->ID(), "Lnk3");
    EXPECT_EQ(source->LinkName, "New Copy Lnk3");
    EXPECT_EQ(source->NoDownstreamLinks, 1);
    source->LinkName = "Pipe A";
    auto copy = copys.Copy(*source, "Lnk7");
    EXPECT_EQ(copy->ID(), "Lnk7");
    EXPECT_EQ(copy->LinkName, "Copy of Pipe A");
    EXPECT_EQ(copy->NoDownstreamLinks, 1);
    EXPECT_THROW(copys.Copy(*source, "Lnk7"), DuplicateKey);
    EXPECT_EQ(copys.Count(), 2);
}

// A copy of a copy keeps the 60 characters of an element name: "Copy of " goes in front
// and the end is cut (a name the editors padded to 60 loses its blanks), for subbasins,
// links and facility records alike.
TEST(CopyRecordTest, CopiesOfCopiesKeepSixtyCharacters)
{
    RainmereClass s;
    const std::string padded = "West pond" + std::string(51, ' ');
    const std::string cut = "Copy of West pond" + std::string(43, ' ');
    auto sub = s.Subbasins().Add("");
    sub->SubbasinName = padded;
    auto link = s.Links().Add("");
    link->LinkName = padded;
    auto pond = s.Structures().Add("Lnk9");
    pond->LinkName = padded;
    EXPECT_EQ(s.Subbasins().Copy(*sub)->SubbasinName, cut);
    EXPECT_EQ(s.Links().Copy(*link)->LinkName, cut);
    EXPECT_EQ(s.Structures().Copy(*pond, "Lnk10")->LinkName, cut);
    for (int generation = 0; generation < 40; ++generation) {
        sub = s.Subbasins().Copy(*sub);
        link = s.Links().Copy(*link);
    }
    const std::string copies = "Copy of Copy of Copy of Copy of Copy of Copy of Copy of Copy";
    EXPECT_EQ(sub->SubbasinName, copies);
    EXPECT_EQ(link->LinkName, copies);
}

}  // namespace
}  // namespace rainmere
