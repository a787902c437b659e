#pragma once

#include <vector>

/// A few numbers drawn once and then replayed in a cycle, so that a question asked twice in a battle gets the same
/// answer. Reading while it is empty throws.
class RandomGenerator {
public:
    /// Draws anew; the read position is kept, within the new list.
    void Init(int count);
    void Clear();
    bool Empty() const { return m_listValues.empty(); }

    /// In [0, 1).
    float GetValue();
    /// In [min, max).
    int GetRange(int min, int max);
    float GetRange(float min, float max);
    /// By the value at `index`, counted round the list; the read position stays.
    int GetRange(int index, int min, int max) const;

private:
    float ValueAt(int index) const;

    std::vector<float> m_listValues;
    int m_index = 0;
};
