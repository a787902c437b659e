/*
 * Writes text to a widget, with a measuring pass for Arabic: each paragraph is shaped into display
 * order, laid out in the widget itself and cut at the line breaks found there, and the joined
 * result then replaces the measuring text.
 */
#include "ui/widgets/rtl_text_fixer.h"

#include <sstream>

#include "engine/platform/device.h"
#include "engine/ui/text.h"

namespace {

/// A paragraph in display order is wrapped from its left end, which is where it ends for the reader.
std::string WrappedLastLineFirst(engine::Text& widget, const std::string& shaped) {
    widget.SetText(shaped);
    const std::vector<engine::TextLine>& lines = widget.Layout().lines;

    std::string result;
    std::size_t end = shaped.size();
    // Shaped text abcdef with lines starting at 0 and 4 gives ef, then abcd. A line that starts at
    // the end adds nothing.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->start < end) result += shaped.substr(line->start, end - line->start) + '\n';
        end = line->start;
    }
    return result;
}

}  // namespace

void RtlTextFixer::FixText(engine::Text& widget, const std::string& content) {
    if (engine::Device::Language() != engine::SystemLanguage::Arabic) return widget.SetText(content);

    widget.SetAlignment(engine::Alignment::UpperRight);
    widget.SetPreShaped(true);

    std::string result;
    std::istringstream paragraphs(content);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        result += WrappedLastLineFirst(widget, engine::PreShapeArabic(paragraph));
    }
    widget.SetText(std::move(result));
}
