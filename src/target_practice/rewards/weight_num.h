#pragma once

#include <vector>

/// Draws one of a list of values by their weights. The draw runs from 1, not 0, to the sum of the whole weights, so
/// the first value comes up a little less often than its share: with 20, 30, 30, 20 it is 19 draws in 99.
///
/// `InitData` runs before the first draw. `Data` holds at least as many values as there are weights.
class WeightNum {
public:
    void InitData(const std::vector<float>& datas, const std::vector<float>& weights);
    /// The sum of the weights, each cut to a whole number first.
    static int GetTotal(const std::vector<float>& weights);
    /// An independent draw each call.
    float GetData() const;
    /// The value that a draw of `r`, in [1, `Total`], gives.
    float Pick(float r) const;

    float Total = 0;

private:
    const std::vector<float>* Data = nullptr;
    const std::vector<float>* Weights = nullptr;
    int Lenght = 0;
};
