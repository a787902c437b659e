#pragma once

#include <string>
#include <vector>

/// Searches that append full paths to a list. A failure is ignored, and what was found before it stays.
namespace FileUtils {

/// In the folder and all below it, by a pattern with "*" and "?".
void searchAllFiles(const std::string& dirPath, const std::string& pattern, std::vector<std::string>& container);
/// Directly in the folder, those whose name contains a match of the regular expression.
void searchMatchedFiles(const std::string& dirPath, const std::string& reg_pattern,
                        std::vector<std::string>& container);
void searchMatchedDirectory(const std::string& dirPath, const std::string& reg_pattern,
                            std::vector<std::string>& container);

}  // namespace FileUtils
