#pragma once
// A value per scenario, reached by scenario number 1 (predeveloped) or 2
// (post-developed); any other number is refused with OutOfRange.

#include "ModelErrors.h"

#include <array>
#include <string>

namespace rainmere {

template <class T>
class ScenarioPair {
public:
    T& operator[](int scenarioNo) { return values_[Index(scenarioNo)]; }
    const T& operator[](int scenarioNo) const { return values_[Index(scenarioNo)]; }

private:
    static std::size_t Index(int scenarioNo)
    {
        if (scenarioNo != 1 && scenarioNo != 2) {
            throw OutOfRange("Scenario number " + std::to_string(scenarioNo) + " is neither 1 nor 2");
        }
        return static_cast<std::size_t>(scenarioNo - 1);
    }
    std::array<T, 2> values_{};
};

}  // namespace rainmere
