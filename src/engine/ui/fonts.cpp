/*
 * Turns lines of text into placed glyphs, and glyphs into coverage bitmaps. Shape picks a font for
 * each character through fontconfig, has raqm lay out the line or sets it character by character,
 * and remembers the result. Rasterise loads a single glyph with FreeType and can thicken it. Both
 * share the faces of one Library, which are resized on demand, so a face keeps its size only until
 * the next request for another.
 */
#include "engine/ui/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <raqm.h>
#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/uscript.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>

namespace engine {
namespace {

/// Text is shaped once, unhinted, at this size and scaled from there, so lines break alike in every window.
constexpr int kShapingSize = 256;
// Positions come in 26.6 fixed point, 64 units to a pixel, so an em at the shaping size is 256 *
// 64 = 16384 units.
constexpr float kUnitsPerEm = kShapingSize * 64;
// Hinting would fit the advances to the pixel grid of one size, and embedded bitmaps have no
// outline to scale or stroke.
constexpr int kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
constexpr std::size_t kRememberedLines = 2048;

// Makes a C library's release function the deleter of a unique_ptr. As a template argument it
// takes no room in the pointer.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <typename T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

UScriptCode ScriptOf(char32_t character) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(static_cast<UChar32>(character), &status);
}

/// The same ideograph is drawn differently by region: the line's own script decides, then the player's locale.
const char* IdeographFamily(std::u32string_view line) {
    // The first kana or hangul decides. Ideographs alone do not tell the region, so a line without
    // either falls through to the locale.
    for (const char32_t character : line) {
        const UScriptCode script = ScriptOf(character);
        if (script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA) return "Noto Sans CJK JP";
        if (script == USCRIPT_HANGUL) return "Noto Sans CJK KR";
    }
    const std::string_view locale = uloc_getDefault();
    if (locale.starts_with("ja")) return "Noto Sans CJK JP";
    if (locale.starts_with("zh_TW") || locale.starts_with("zh_HK")) return "Noto Sans CJK TC";
    return "Noto Sans CJK SC";
}

class Library {
public:
    static Library& Get() {
        static Library library;
        return library;
    }

    FT_Library Handle() const { return freeType.get(); }

    FT_Face Face(int font, int size) {
        FT_Face face = faces[font].get();
        // The size is set only when it differs, y_ppem being the pixels an em that the face has
        // now.
        if (!face->size || face->size->metrics.y_ppem != size) FT_Set_Pixel_Sizes(face, 0, size);
        return face;
    }

    // Gives one font number for each character, so the result has the same indices as the line.
    std::vector<int> ChooseFonts(std::u32string_view line, FontFace face) {
        const int weight = face == FontFace::Regular ? FC_WEIGHT_REGULAR : FC_WEIGHT_BOLD;
        const int first =
            face == FontFace::Display ? Find("League Spartan", FC_WEIGHT_BOLD) : Find("Noto Sans", weight);
        const char* fallbacks[] = {"Noto Sans", "Noto Sans Arabic", "Noto Sans Thai", IdeographFamily(line)};

        const auto choose = [&](char32_t character) {
            if (Has(first, character)) return first;
            for (const char* family : fallbacks) {
                // Find returns the nearest font even when the family is not installed, so the font
                // must prove that it has the character.
                if (const int font = Find(family, weight); Has(font, character)) return font;
            }
            // The last resort puts the character itself into the search. If no font has it, the
            // nearest one still comes back and the character maps to glyph 0, the font's sign for
            // a missing glyph.
            return Find("Noto Sans", weight, character);
        };

        std::vector<int> fonts;
        for (const char32_t character : line) {
            // Marks, joiners and spaces stay with the letter before them, so that a run is shaped whole.
            const bool clings = U_GET_GC_MASK(character) & (U_GC_M_MASK | U_GC_CF_MASK | U_GC_ZS_MASK);
            // A mark or space at the start of the line has no letter to stay with, and one that
            // the previous font lacks gets its own choice.
            const bool stays = clings && !fonts.empty() && Has(fonts.back(), character);
            fonts.push_back(stays ? fonts.back() : choose(character));
        }
        return fonts;
    }

private:
    Library() : config(FcInitLoadConfigAndFonts()) {
        FT_Library handle = nullptr;
        if (!config || FT_Init_FreeType(&handle)) throw std::runtime_error("The font system could not be started");
        freeType.reset(handle);
    }

    bool Has(int font, char32_t character) const { return FT_Get_Char_Index(faces[font].get(), character) != 0; }

    /// The nearest installed font; one that has the character `needed` comes before the family asked for.
    int Find(std::string_view family, int weight, char32_t needed = 0) {
        const std::tuple request(family, weight, needed);
        if (const auto known = requests.find(request); known != requests.end()) return known->second;

        const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
        // The pattern copies the name, so the temporary string, needed for its closing zero, may
        // end with the statement.
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
        // Bitmap fonts are ruled out, as they could not be scaled freely or stroked.
        FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
        if (needed) {
            const Owned<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
            FcCharSetAddChar(characters.get(), needed);
            FcPatternAddCharSet(pattern.get(), FC_CHARSET, characters.get());
        }
        // FcFontMatch expects a pattern whose unset properties have been given their defaults.
        FcDefaultSubstitute(pattern.get());
        FcResult result = FcResultNoMatch;
        const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(config.get(), pattern.get(), &result));

        // The path will belong to the matched pattern, which has to live until Open has copied it.
        FcChar8* file = nullptr;
        int index = 0;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
            throw std::runtime_error("No font is installed: install fonts-noto-core");
        }
        // A collection file holds several faces. If the match names none, index stays 0 and the
        // first is opened.
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
        return requests[request] = Open(reinterpret_cast<const char*>(file), index);
    }

    int Open(const std::string& file, int index) {
        // Different requests can end at the same file and face, which is then opened once and
        // shared by number.
        if (const auto known = files.find({file, index}); known != files.end()) return known->second;
        FT_Face face = nullptr;
        if (FT_New_Face(freeType.get(), file.c_str(), index, &face)) throw std::runtime_error("Cannot read " + file);
        faces.emplace_back(face);
        return files[{file, index}] = static_cast<int>(faces.size()) - 1;
    }

    Owned<FcConfig, FcConfigDestroy> config;
    // Declared before the faces and so destroyed after them. FT_Done_FreeType also frees the faces
    // still open, which would leave their owners to free them again.
    Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
    // A font's number is its place here. Faces are only ever added, so a number stays good.
    std::vector<Owned<FT_FaceRec, FT_Done_Face>> faces;
    // The keys hold views of the family names, which must outlive the map. String literals do.
    std::map<std::tuple<std::string_view, int, char32_t>, int> requests;
    std::map<std::pair<std::string, int>, int> files;
};

// Sets the characters in the order given, without ligatures, kerning or reordering. It also stands
// in when raqm cannot lay out a line.
std::vector<ShapedGlyph> SetVerbatim(std::u32string_view line, const std::vector<int>& fonts) {
    std::vector<ShapedGlyph> glyphs;
    for (std::uint32_t i = 0; i < line.size(); ++i) {
        // Joiners, direction marks and the like have no picture of their own. Skipping them leaves
        // gaps in the cluster numbers, which still count characters of the line.
        if (u_hasBinaryProperty(static_cast<UChar32>(line[i]), UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) continue;
        FT_Face face = Library::Get().Face(fonts[i], kShapingSize);
        const FT_UInt index = FT_Get_Char_Index(face, line[i]);
        FT_Fixed advance = 0;
        // Unscaled advances are in font units: 500 in a face of 1000 units to the em becomes 0.5
        // em.
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        glyphs.push_back({fonts[i], index, i, static_cast<float>(advance) / face->units_per_EM, {}});
    }
    return glyphs;
}

std::vector<ShapedGlyph> SetShaped(std::u32string_view line, const std::vector<int>& fonts, bool rightToLeft) {
    const Owned<raqm_t, raqm_destroy> shaper(raqm_create());
    const std::vector<std::uint32_t> characters(line.begin(), line.end());
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The fonts vary by character, so each gets a range of length one.
        raqm_set_freetype_face_range(shaper.get(), Library::Get().Face(fonts[i], kShapingSize), i, 1);
    }
    // Shaping and rasterising use the same flags, so the advances belong to the outlines that are
    // drawn.
    raqm_set_freetype_load_flags(shaper.get(), kLoadFlags);
    if (!raqm_layout(shaper.get())) return SetVerbatim(line, fonts);

    std::size_t count = 0;
    const raqm_glyph_t* shaped = raqm_get_glyphs(shaper.get(), &count);
    const auto ems = [](int units) { return static_cast<float>(units) / kUnitsPerEm; };
    std::vector<ShapedGlyph> glyphs;
    for (std::size_t i = 0; i < count; ++i) {
        const raqm_glyph_t& glyph = shaped[i];
        // The text was set as whole code points, so a cluster is an index into the line and finds
        // the font too. An advance of 8192 units becomes 0.5 em.
        glyphs.push_back({fonts[glyph.cluster], glyph.index, glyph.cluster, ems(glyph.x_advance),
                          Vec2{ems(glyph.x_offset), ems(glyph.y_offset)}});
    }
    return glyphs;
}

}  // namespace

std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view line, FontFace face, Shaping shaping) {
    if (line.empty()) return {};

    // Counters and damage figures show the same few strings over and over.
    static std::map<std::tuple<std::u32string, FontFace, Shaping>, std::vector<ShapedGlyph>> remembered;
    // The key owns a copy of the text, because the caller's view may end before the entry does.
    std::tuple key(std::u32string(line), face, shaping);
    if (const auto known = remembered.find(key); known != remembered.end()) return known->second;
    // When full, the whole memory is emptied rather than its oldest entries. Callers hold copies,
    // so they lose nothing.
    if (remembered.size() >= kRememberedLines) remembered.clear();

    const std::vector<int> fonts = Library::Get().ChooseFonts(line, face);
    return remembered[std::move(key)] = shaping == Shaping::Verbatim
                                            ? SetVerbatim(line, fonts)
                                            : SetShaped(line, fonts, shaping == Shaping::RightToLeft);
}

GlyphBitmap Fonts::Rasterise(int font, std::uint32_t index, int size, int outline) {
    FT_Face face = Library::Get().Face(font, size);
    FT_Glyph glyph = nullptr;
    // FreeType returns nonzero on failure, which gives an empty bitmap here. FT_Get_Glyph copies
    // the glyph out of the face's slot, where the next load would overwrite it.
    if (FT_Load_Glyph(face, index, kLoadFlags) || FT_Get_Glyph(face->glyph, &glyph)) return {};

    FT_Stroker stroker = nullptr;
    if (outline > 0 && FT_Stroker_New(Library::Get().Handle(), &stroker) == 0) {
        // The radius is in 26.6 fixed point as well: an outline of 3 pixels is 192.
        FT_Stroker_Set(stroker, outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border, so the glyph grows, and replaces the original, which the call
        // frees.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    // On success this swaps the outline for a bitmap glyph in the same variable, so the owner may
    // take the pointer only afterwards. On failure the outline is still there for it to free.
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    if (!drawn) return {};

    const auto* picture = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& source = picture->bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), picture->left, picture->top, {}};
    bitmap.pixels.resize(source.width * source.rows);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows in the source are pitch bytes apart, which can be more than the width. The copy
        // packs them tightly.
        std::copy_n(source.buffer + y * source.pitch, bitmap.width, bitmap.pixels.begin() + y * bitmap.width);
    }
    return bitmap;
}

}  // namespace engine
