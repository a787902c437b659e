/*
 * Draws a value by weight: `InitData` keeps pointers to the caller's two lists, which must outlive
 * the draws, and `Pick` walks the running sum.
 */
#include "target_practice/rewards/weight_num.h"

#include "engine/core/random.h"

void WeightNum::InitData(const std::vector<float>& datas, const std::vector<float>& weights) {
    Data = &datas;
    Weights = &weights;
    Lenght = static_cast<int>(weights.size());
    Total = static_cast<float>(GetTotal(weights));
}

int WeightNum::GetTotal(const std::vector<float>& weights) {
    int total = 0;
    for (const float weight : weights) total += static_cast<int>(weight);
    return total;
}

float WeightNum::GetData() const {
    return Pick(engine::Random::Range(1.0f, Total));
}

float WeightNum::Pick(float r) const {
    const float fallback = Data->front();
    float sum = 0;
    // With weights 20, 30, 30, 20 and r = 50.5 the sums run 20, 50, 80, which gives the third
    // value.
    for (int index = 0; index < Lenght; ++index) {
        sum += (*Weights)[index];
        if (sum >= r) return (*Data)[index];
    }
    return fallback;
}
