#include "OptimizerDoubles.h"

#include <algorithm>

namespace rainmere::optimizertest {

FakeResult& Fake()
{
    static FakeResult result;
    return result;
}

using I = std::int32_t;

void FakeOptimize(I*, I*, float* length, float* width, float* baseRate, float* infiltration, float* trenchDimension,
                  float*, I*, float*, I*, I*, I*, I*, float*, I*, I*, I*, float*, float*, float*, float*, float*,
                  float*, float*, float*, float*, float*, I* count, float* maxima, I* year, I* month, I* day,
                  float* ranked, float* lMoments, float*, float*, float*, float*, float*, I* devices, I* types,
                  float* parameters, float* riser, float* damCrest, float* stage, float* storage, float* discharge,
                  float*, float*, float*, float*, float*, float* levels, float* probabilities, float* compliance, I*,
                  float*, I*, I* status)
{
    FakeResult& f = Fake();
    ++f.calls;
    if (f.whileRunning)
        f.whileRunning();
    *length = 100.0f;
    *width = f.width;
    *baseRate = 0.75f;
    *trenchDimension = f.trenchDimension;
    *devices = 2;
    types[0] = 2;  // the library's own first device type; codes 0 and 1 make it 3
    types[1] = 9;
    parameters[0] = 100.0f;             // device 1, parameter 1 (invert)
    parameters[8] = f.orificeDiameter;  // device 1, parameter 2 (diameter)
    riser[0] = 104.0f;
    riser[1] = 2.0f;
    riser[5] = 1.0f;
    *damCrest = 105.0f;
    const float stages[3] = {100.0f, 101.0f, 102.0f};
    for (int k = 0; k < 3; ++k) {
        stage[k] = stages[k];
        storage[k] = 43560.0f * static_cast<float>(k);
        discharge[k] = static_cast<float>(k);
        infiltration[k] = 0.1f;
    }
    *count = 2;
    maxima[0] = 3.0f;
    maxima[1] = 5.0f;
    year[0] = 1949;
    year[1] = 1950;
    month[0] = month[1] = 1;
    day[0] = day[1] = 15;
    ranked[0] = 3.0f;
    ranked[1] = 5.0f;
    lMoments[0] = 4.0f;
    for (int i = 0; i < 201; ++i) {
        levels[i] = 0.1f * static_cast<float>(i);
        probabilities[i] = 1.0f / static_cast<float>(i + 1);
    }
    const float values[13] = {0, 0, 0, 0, -5.0f, -4.0f, 3.0f, 20.0f, 0.6f, 0.05f, 1.2f, 4.5f, 0.001f};
    std::copy(values, values + 13, compliance);
    *status = f.code;
}

}  // namespace rainmere::optimizertest
