#pragma once
// The ordered keyed collection that every collection of the data model shares: elements
// keyed by their ID text, kept in insertion order, reached by key or by 1-based position.
//
// Elements are shared objects: Item and the enumeration hand out the stored element
// itself, and an element that a caller still holds stays usable after it was deleted
// from the collection. Enumeration (range-for or NewEnum) walks a snapshot taken when
// it starts, so deleting elements while enumerating the same collection is safe.

#include "ModelErrors.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rainmere {

template <class T>
class KeyedCollection {
public:
    using Element = T;
    using Pointer = std::shared_ptr<T>;

    // Visits the snapshot taken at begin(); dereferences to the element itself.
    class Enumerator {
    public:
        struct Sentinel {};
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Enumerator() = default;
        explicit Enumerator(std::shared_ptr<const std::vector<Pointer>> snapshot) : snapshot_(std::move(snapshot)) {}
        T& operator*() const { return *(*snapshot_)[index_]; }
        T* operator->() const { return (*snapshot_)[index_].get(); }
        const Pointer& Shared() const { return (*snapshot_)[index_]; }
        Enumerator& operator++()
        {
            ++index_;
            return *this;
        }
        void operator++(int) { ++index_; }
        bool operator==(Sentinel) const { return !snapshot_ || index_ >= snapshot_->size(); }

    private:
        std::shared_ptr<const std::vector<Pointer>> snapshot_;
        std::size_t index_ = 0;
    };

    KeyedCollection() = default;
    KeyedCollection(const KeyedCollection&) = delete;
    KeyedCollection& operator=(const KeyedCollection&) = delete;
    virtual ~KeyedCollection() = default;

    // The element stored under the key; KeyNotFound when there is none.
    Pointer Item(const std::string& vntIndexKey) const
    {
        auto it = byKey_.find(vntIndexKey);
        if (it == byKey_.end())
            throw KeyNotFound(vntIndexKey);
        return it->second;
    }
    Pointer Item(const char* vntIndexKey) const { return Item(std::string(vntIndexKey)); }
    // The element at a 1-based position in insertion order; OutOfRange outside 1..Count.
    Pointer Item(int32_t vntIndexKey) const { return ordered_[PositionIndex(vntIndexKey)].second; }

    int32_t Count() const { return static_cast<int32_t>(ordered_.size()); }

    bool Contains(const std::string& key) const { return byKey_.count(key) != 0; }

    // Removes the element stored under the key; KeyNotFound when there is none.
    void Delete(const std::string& vntIndexKey)
    {
        auto it = byKey_.find(vntIndexKey);
        if (it == byKey_.end())
            throw KeyNotFound(vntIndexKey);
        for (auto pos = ordered_.begin(); pos != ordered_.end(); ++pos) {
            if (pos->first == vntIndexKey) {
                ordered_.erase(pos);
                break;
            }
        }
        byKey_.erase(it);
    }
    void Delete(const char* vntIndexKey) { Delete(std::string(vntIndexKey)); }
    // Removes the element at a 1-based position; OutOfRange outside 1..Count.
    void Delete(int32_t vntIndexKey)
    {
        const std::size_t index = PositionIndex(vntIndexKey);
        byKey_.erase(ordered_[index].first);
        ordered_.erase(ordered_.begin() + static_cast<std::ptrdiff_t>(index));
    }

    // The elements in insertion order (a snapshot of the shared elements).
    std::vector<Pointer> NewEnum() const
    {
        std::vector<Pointer> elements;
        elements.reserve(ordered_.size());
        for (const auto& entry : ordered_)
            elements.push_back(entry.second);
        return elements;
    }

    Enumerator begin() const { return Enumerator(std::make_shared<const std::vector<Pointer>>(NewEnum())); }
    typename Enumerator::Sentinel end() const { return {}; }

protected:
    // Appends the element under its key; DuplicateKey (collection unchanged) when the
    // key is already there.
    Pointer Append(const std::string& key, Pointer element)
    {
        if (byKey_.count(key) != 0)
            throw DuplicateKey(key);
        byKey_.emplace(key, element);
        ordered_.emplace_back(key, element);
        return element;
    }

    // The keys in insertion order.
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        keys.reserve(ordered_.size());
        for (const auto& entry : ordered_)
            keys.push_back(entry.first);
        return keys;
    }

private:
    std::size_t PositionIndex(int32_t position) const
    {
        if (position < 1 || position > Count()) {
            throw OutOfRange("Collection position " + std::to_string(position) + " outside 1 to " +
                             std::to_string(Count()));
        }
        return static_cast<std::size_t>(position - 1);
    }

    std::vector<std::pair<std::string, Pointer>> ordered_;
    std::unordered_map<std::string, Pointer> byKey_;
};

}  // namespace rainmere
