#pragma once

#include <string>

namespace engine {
class Text;
}

namespace RtlTextFixer {

/// Writes the content into the widget. On an Arabic device it is joined, wrapped at the widget's present width and
/// set at the upper right, each line ending with a line feed; the widget then shows it glyph by glyph.
void FixText(engine::Text& widget, const std::string& content);

}  // namespace RtlTextFixer
