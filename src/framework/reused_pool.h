#pragma once

#include <memory>
#include <vector>

namespace QV::Util {

/// A stack of plain objects for reuse. `T` has `Reset()`.
template <class T>
class ReusedPool {
public:
    explicit ReusedPool(int bufferSize) : BUFFER_SIZE(bufferSize) { m_objectStack.reserve(bufferSize); }

    int Count() const { return static_cast<int>(m_objectStack.size()); }

    /// A stored object, reset, or a new one.
    std::unique_ptr<T> New() {
        if (m_objectStack.empty()) return std::make_unique<T>();
        std::unique_ptr<T> object = std::move(m_objectStack.back());
        m_objectStack.pop_back();
        object->Reset();
        return object;
    }

    void Store(std::unique_ptr<T> object) {
        if (object) m_objectStack.push_back(std::move(object));
    }

    /// Goes back to the buffer size once it holds twice as many.
    void AutoResize() {
        if (Count() >= 2 * BUFFER_SIZE) m_objectStack.resize(BUFFER_SIZE);
    }

private:
    std::vector<std::unique_ptr<T>> m_objectStack;
    int BUFFER_SIZE;
};

}  // namespace QV::Util
