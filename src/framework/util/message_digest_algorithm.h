#pragma once

#include <string>
#include <string_view>

class MessageDigest_Algorithm {
public:
    /// 32 lower-case hexadecimal digits.
    static std::string getMd5Hash(std::string_view input);
    /// Ignores the case of `hash`.
    static bool verifyMd5Hash(std::string_view input, std::string_view hash);
    /// 32 upper-case hexadecimal digits; empty when the file cannot be read.
    static std::string getFileMd5Hash(const std::string& pathName);
};
