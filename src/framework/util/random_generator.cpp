/*
 * Replays a stored list of random numbers: reads go through `ValueAt`, which wraps the index and
 * rejects an empty list, and `Scale` maps a value to whole numbers.
 */
#include "framework/util/random_generator.h"

#include <stdexcept>

#include "engine/core/random.h"

namespace {

int Scale(float value, int min, int max) {
    // Flooring keeps the steps even below zero: 0.5 over [-3, 0) gives -1.5 and so -2, where a
    // cast would give -1.
    return engine::FloorToInt(value * static_cast<float>(max - min) + static_cast<float>(min));
}

}  // namespace

void RandomGenerator::Init(int count) {
    m_listValues.clear();
    for (int i = 0; i < count; ++i) m_listValues.push_back(engine::Random::Value());
}

void RandomGenerator::Clear() {
    m_listValues.clear();
    m_index = 0;
}

float RandomGenerator::ValueAt(int index) const {
    const int count = static_cast<int>(m_listValues.size());
    if (count == 0) throw std::logic_error("the generator has drawn no values");
    // The second remainder handles negative indexes: for -1 in a list of 5, (-1 + 5) % 5 reads
    // element 4.
    return m_listValues[(index % count + count) % count];
}

float RandomGenerator::GetValue() {
    const float value = ValueAt(m_index);
    m_index = (m_index + 1) % static_cast<int>(m_listValues.size());
    return value;
}

int RandomGenerator::GetRange(int min, int max) {
    return Scale(GetValue(), min, max);
}
float RandomGenerator::GetRange(float min, float max) {
    return (max - min) * GetValue() + min;
}
int RandomGenerator::GetRange(int index, int min, int max) const {
    return Scale(ValueAt(index), min, max);
}
