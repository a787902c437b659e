#pragma once

#include <stdexcept>
#include <string>
#include <utility>

/// Anything that `ProtoModel` can be asked to write or read.
struct ProMessage {
    virtual ~ProMessage() = default;
};

/// Carries an enumerator or a plain structure through `ProtoModel`.
template <class T>
struct ProValue : ProMessage {
    explicit ProValue(T value = {}) : value(std::move(value)) {}

    T value;
};

/// Bytes that cannot be decoded, or an object that cannot be written.
struct ProtoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A text field. It reads as an ordinary string; only the stored form tells "never set" from "set to empty".
class ProText : public std::string {
public:
    ProText() = default;
    ProText(std::string text) : std::string(std::move(text)), assigned(true) {}
    ProText(const char* text) : ProText(std::string(text)) {}

    bool IsSet() const { return assigned || !empty(); }

private:
    bool assigned = false;
};
