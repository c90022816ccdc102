// Small helpers the table blocks share.
#pragma once

#include "projectfile/reader/ProjectReaderTables.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace rainmere::projectfile {

// Skip-and-continue around one step that hands values to the model: a step that the
// model refuses (a count outside its store, a missing key) is passed over.
template <class Step>
void TryStep(Step&& step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

// A count of rows that is readable and not negative; otherwise the rows after it cannot
// be placed and the block ends.
inline bool GetRowCount(ReaderTable& t, std::string_view field, std::int32_t& n)
{
    if (!t.Get(field, n) || n < 0) {
        t.End();
        return false;
    }
    return true;
}

// The rows of one element's array: up to `count` rows, the first `capacity` of them
// handed to `readRow(k)` (k from 0), every row consumed; stops early at a row that the
// keys say belongs to another element, so that a damaged count never takes rows of the
// next one. Returns the number of rows consumed.
template <class ReadRow>
std::int32_t ReadEntryRows(ReaderTable& t, std::int16_t scenario, std::string_view idField, const std::string& id,
                           std::int32_t count, std::int32_t capacity, ReadRow&& readRow)
{
    std::int32_t k = 0;
    for (; k < count && t.AtRow(); ++k) {
        if (!t.RowBelongs(scenario, idField, id))
            break;
        if (k < capacity)
            readRow(k);
        t.Next();
    }
    return k;
}

// The elements of one collection, scenario 1 first, each beside the rows of its table
// that come next: rows of earlier scenarios are passed over, and so are the rows of the
// element before that its counts did not take, which belong to nobody. The walk ends at
// the end of the table, and an element whose first row names another element takes no
// rows (it is not visited): no element takes rows not its own. With `mayHaveNoRows`
// every element is visited, at the end of the table too (its row count may be 0).
// `visit(s, element)` reads the element's rows.
template <class Element, class Collection, class Visit>
void ForElementRows(ReadContext& c, ReaderTable& t, Collection& (RainmereClass::*collection)() const,
                    std::string_view idField, Visit&& visit, bool mayHaveNoRows = false)
{
    std::int16_t lastScenario = 0;
    std::string lastId;
    for (std::int16_t s = 1; s <= c.ScenarioCount; ++s) {
        t.SkipEarlierScenarios(s);
        for (Element& element : (c.Scenario(s).*collection)()) {
            t.SkipRowsOf(lastScenario, idField, lastId);
            if (!mayHaveNoRows) {
                if (!t.AtRow())
                    return;
                if (!t.RowBelongs(s, idField, element.ID()))
                    continue;
            }
            lastScenario = s;
            lastId = element.ID();
            visit(s, element);
        }
    }
}

}  // namespace rainmere::projectfile
