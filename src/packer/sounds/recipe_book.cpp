/*
 * Turns the maps of the sound files into recipes. Reader first lists every entry by name, then
 * resolves them depth first, so that whatever a recipe extends or uses is finished and in the book
 * before it. Fields reads the keys of one map, checks their ranges, keeps the default where a key
 * is absent and at the end refuses the keys that nobody took. Layers hold plain pointers to
 * recipes in the book, which works because a map's elements stay in place while it grows or is
 * moved.
 */
#include "packer/sounds/recipe_book.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/core/text.h"
#include "packer/sounds/notation.h"
#include "packer/sounds/tone.h"

namespace packer::sounds {
namespace {

using engine::Value;

struct Range {
    float least;
    float most;
};

constexpr Range kSeconds{0, 300};
// The least value must stay above 0, because a glide divides one value of a sweep by the one
// before it.
constexpr Range kHertz{1, 20000};
// Above 0 as well: resonance and throat are used as divisors.
constexpr Range kFactor{0.02f, 50};
constexpr Range kAmount{0, 100};
constexpr Range kUnit{0, 1};
constexpr Range kSigned{-96, 96};

float Number(const Value& value, Range range) {
    const float number = value.AsFloat();
    // Both comparisons are false for NaN, so this form refuses it, where testing for "too small or
    // too large" would let it through.
    if (!(number >= range.least && number <= range.most)) {
        value.Fail(fmt::format("expected a number from {} to {}", range.least, range.most));
    }
    return number;
}

/// Reads the keys of one map into variables that hold their defaults, and notices keys that nobody asked for.
class Fields {
public:
    explicit Fields(const Value& map) : map(map) {}

    // Notes the key even when the map lacks it, so asking for a key is what makes it a known one.
    // The set keeps only a view of the key, so the text must outlive this object, as a literal
    // does.
    const Value* Take(std::string_view key) {
        taken.insert(key);
        return map.Find(key);
    }

    void Read(std::string_view key, float& number, Range range) {
        if (const Value* value = Take(key)) number = Number(*value, range);
    }

    /// One number or a list of them.
    void Read(std::string_view key, std::vector<float>& numbers, Range range) {
        const Value* value = Take(key);
        if (!value) return;
        // A list in the file replaces the default values and is not added to them.
        numbers.clear();
        if (value->IsList()) {
            for (const Value& item : value->AsList()) numbers.push_back(Number(item, range));
        }
        // A plain number is read here. An empty list comes here too, so the function never returns
        // with an empty vector for a key that is present.
        if (numbers.empty()) numbers.push_back(Number(*value, range));
    }

    void Read(std::string_view key, bool& flag) {
        if (const Value* value = Take(key)) flag = value->AsBool();
    }

    void ReadPair(std::string_view key, float& first, Range firstRange, float& second, Range secondRange) {
        const Value* value = Take(key);
        if (!value) return;
        if (value->AsList().size() != 2) value->Fail("expected two numbers");
        first = Number(value->AsList()[0], firstRange);
        second = Number(value->AsList()[1], secondRange);
    }

    // Must come after the last read of the map, since a key that is taken later would still count
    // as unknown.
    void RefuseOthers() const {
        for (const Value& entry : map.AsMap()) {
            if (!taken.contains(entry.Key())) entry.Fail("unknown key '" + entry.Key() + "'");
        }
    }

private:
    const Value& map;
    std::set<std::string_view> taken;
};

Wave ReadWave(const Value& value) {
    static const std::map<std::string, Wave> kWaves{
        {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"saw", Wave::Saw},       {"square", Wave::Square},
        {"pluck", Wave::Pluck}, {"noise", Wave::Noise},       {"rumble", Wave::Rumble}, {"crackle", Wave::Crackle}};
    const auto found = kWaves.find(value.AsText());
    if (found == kWaves.end()) value.Fail("unknown wave '" + value.AsText() + "'");
    return found->second;
}

Tone ReadTone(Fields& fields) {
    Tone tone;
    if (const Value* wave = fields.Take("wave")) tone.wave = ReadWave(*wave);
    fields.Read("freq", tone.frequency, kHertz);
    fields.Read("partials", tone.partials, kFactor);
    fields.Read("damping", tone.damping, kAmount);
    fields.Read("glide", tone.glide, kSeconds);
    fields.ReadPair("fm", tone.fm.rate, kFactor, tone.fm.depth, kAmount);
    fields.ReadPair("vibrato", tone.vibrato.rate, {0, 500}, tone.vibrato.depth, kAmount);
    fields.ReadPair("tremolo", tone.tremolo.rate, {0, 500}, tone.tremolo.depth, kUnit);
    fields.Read("jitter", tone.jitter, kAmount);
    fields.Read("breath", tone.breath, kAmount);

    fields.Read("lowpass", tone.lowpass, kHertz);
    fields.Read("highpass", tone.highpass, kHertz);
    fields.Read("bandpass", tone.bandpass, kHertz);
    fields.Read("q", tone.resonance, kFactor);
    if (const Value* vowels = fields.Take("vowels")) {
        tone.vowels = vowels->AsText();
        if (tone.vowels.find_first_not_of(kVowels) != std::string::npos) vowels->Fail("vowels are a, e, i, o and u");
    }
    fields.Read("throat", tone.throat, kFactor);
    fields.Read("drive", tone.drive, kAmount);

    fields.Read("attack", tone.attack, kSeconds);
    fields.Read("hold", tone.hold, kSeconds);
    fields.Read("decay", tone.decay, kSeconds);
    fields.Read("swell", tone.swell, kSeconds);
    fields.Read("sustain", tone.sustain);
    return tone;
}

Repeat ReadRepeat(Fields& fields) {
    Repeat repeat;
    float count = 1;
    fields.ReadPair("repeat", count, {1, 1000}, repeat.every, kSeconds);
    // Drops the fraction, so 2.9 gives 2 repeats; the range above guarantees at least 1.
    repeat.count = static_cast<int>(count);
    fields.Read("scatter", repeat.scatter, kUnit);
    fields.Read("vary", repeat.vary, kAmount);
    fields.Read("rise", repeat.rise, kSigned);
    fields.Read("fade", repeat.fade, kSigned);
    return repeat;
}

// Reads the notes of a layer. A null among the shifts becomes an empty entry, which rests for the
// length of the phrase.
std::vector<Note> ReadPhrase(const Value& phrase, const Value* shiftList) {
    std::vector<std::optional<float>> shifts;
    if (shiftList) {
        for (const Value& shift : shiftList->AsList()) {
            shifts.push_back(shift.IsNull() ? std::nullopt : std::optional(Number(shift, kSigned)));
        }
    } else {
        // Without shifts the phrase plays once as written. This entry holds a 0; an empty one
        // would be a rest.
        shifts.emplace_back(0);
    }
    try {
        std::vector<Note> notes = ReadNotes(phrase.AsText(), shifts);
        // Catches a phrase of rests and a list of shifts that are all null. Mix takes a layer
        // without notes for a repeated one, so an empty list must not get through.
        if (notes.empty()) phrase.Fail("no note is played");
        return notes;
    } catch (const std::invalid_argument& error) {
        phrase.Fail(error.what());
    }
}

// Takes an unsigned char because std::isalnum is undefined for negative values, which a plain char
// may have outside ASCII.
bool IsNameLetter(unsigned char letter) {
    return std::isalnum(letter) || letter == '_';
}

// Builds the book in two stages: the constructor lists all names, and only then does ReadAll
// follow references, which may point forwards or into another file. The entries point into the
// files, so those must outlive the reader.
class Reader {
public:
    explicit Reader(const std::vector<Value>& files) {
        // Resource paths ignore case, so names must differ in more than that.
        std::set<std::string> foldedNames;
        for (std::size_t file = 0; file < files.size(); ++file) {
            for (const Value& entry : files[file].AsMap()) {
                const std::string& name = entry.Key();
                if (name.empty() || !std::ranges::all_of(name, IsNameLetter)) {
                    entry.Fail("a name is made of letters, digits and underscores");
                }
                if (!foldedNames.insert(engine::ToLower(name)).second)
                    entry.Fail("a second sound named '" + name + "'");
                entries[name] = {&entry, file};
            }
        }
    }

    RecipeBook ReadAll() {
        for (const auto& [name, entry] : entries) Resolve(name);
        return std::move(book);
    }

private:
    struct Entry {
        const Value* value;
        std::size_t file;
    };

    // Gives the finished recipe, reading it at the first request only. It enters the book when
    // complete, and the name stands in `beingRead` until then, which is how Follow notices a
    // circle.
    const Recipe& Resolve(const std::string& name) {
        if (const auto found = book.find(name); found != book.end()) return found->second;
        beingRead.insert(name);
        Recipe recipe = ReadRecipe(entries.at(name));
        beingRead.erase(name);
        return book[name] = std::move(recipe);
    }

    const Recipe& Follow(const Value& reference) {
        const std::string& name = reference.AsText();
        if (!entries.contains(name)) reference.Fail("unknown sound '" + name + "'");
        // Must be tested before Resolve, which would otherwise recurse without end. If a uses b
        // and b uses a, reading a marks it, and b's reference back to a fails here.
        if (beingRead.contains(name)) reference.Fail("'" + name + "' builds on itself");
        return Resolve(name);
    }

    Layer ReadLayer(const Value& value) {
        Fields fields(value);
        Layer layer;
        if (const Value* use = fields.Take("use")) {
            layer.use = &Follow(*use);
        } else {
            // The keys of a tone are read only without "use", so a layer that has both is refused
            // below for unknown keys.
            layer.tone = ReadTone(fields);
        }
        fields.Read("at", layer.at, kSeconds);
        fields.Read("gain", layer.gain, kSigned);
        fields.Read("pan", layer.pan, {-1, 1});
        fields.Read("pitch", layer.pitch, kFactor);
        fields.Read("stretch", layer.stretch, kFactor);
        // Notes and repeats exclude each other in the same way: "repeat" is unknown beside
        // "notes", and "shifts" is unknown without it.
        if (const Value* notes = fields.Take("notes")) {
            layer.notes = ReadPhrase(*notes, fields.Take("shifts"));
        } else {
            layer.repeat = ReadRepeat(fields);
        }
        fields.RefuseOthers();
        return layer;
    }

    Recipe ReadRecipe(Entry entry) {
        Fields fields(*entry.value);
        Recipe recipe;
        // Copies the whole base, with its layers and needed files. The keys read below override
        // its values, while new layers are added after the inherited ones. Name and file have to
        // be set after this copy, or the base's would remain.
        if (const Value* base = fields.Take("extends")) recipe = Follow(*base);
        recipe.name = entry.value->Key();
        recipe.file = entry.file;
        recipe.filesNeeded.insert(entry.file);

        if (const Value* layers = fields.Take("layers")) {
            for (const Value& item : layers->AsList()) {
                const Recipe* used = recipe.layers.emplace_back(ReadLayer(item)).use;
                // The used recipe is already complete, so its set covers all that it builds on in
                // turn, and one level of merging is enough.
                if (used) recipe.filesNeeded.insert(used->filesNeeded.begin(), used->filesNeeded.end());
            }
        }
        fields.Read("pitch", recipe.pitch, kFactor);
        fields.Read("stretch", recipe.stretch, kFactor);
        fields.Read("step", recipe.step, {0.01f, 10});
        fields.Read("drive", recipe.drive, kAmount);
        fields.ReadPair("reverb", recipe.reverb.mix, kUnit, recipe.reverb.seconds, {0.1f, 10});
        fields.Read("loudness", recipe.loudness, {-60, -6});
        fields.Read("loop", recipe.loop, {0.05f, 300});
        fields.Read("stereo", recipe.stereo);
        fields.RefuseOthers();
        if (recipe.layers.empty()) entry.value->Fail("'" + recipe.name + "' has no layers");
        return recipe;
    }

    std::map<std::string, Entry> entries;
    std::set<std::string> beingRead;
    RecipeBook book;
};

}  // namespace

RecipeBook ReadRecipes(const std::vector<Value>& files) {
    return Reader(files).ReadAll();
}

}  // namespace packer::sounds
