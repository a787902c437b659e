/*
 * Turns a phrase of text into timed notes in two passes. The first splits it at blanks and reads
 * each word into notes, placed in steps counted from the start of the phrase. The second copies
 * those notes once for each shift, moved on by the phrase's length each time.
 */
#include "packer/sounds/notation.h"

#include <charconv>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace packer::sounds {
namespace {

constexpr float kSoftHitGain = -8;

[[noreturn]] void Refuse(const std::string& word) {
    throw std::invalid_argument("'" + word + "' is not a note");
}

float ReadPitch(const std::string& name) {
    // A letter's place here is its distance from C in semitones, the blanks being the black keys.
    // "Bb3" gives 11 - 12 - 1 = -2.
    constexpr std::string_view kScale = "C D EF G A B";
    if (name.size() < 2 || name.size() > 3 || name.back() < '0' || name.back() > '8') Refuse(name);
    const std::size_t letter = kScale.find(name[0]);
    if (letter == std::string_view::npos) Refuse(name);

    int semitones = static_cast<int>(letter) + 12 * (name.back() - '4');
    if (name.size() == 3) {
        if (name[1] != '#' && name[1] != 'b') Refuse(name);
        semitones += name[1] == '#' ? 1 : -1;
    }
    return static_cast<float>(semitones);
}

float ReadSteps(const std::string& word) {
    const std::size_t colon = word.find(':');
    if (colon == std::string::npos) return 1;
    float steps = 0;
    const char* end = word.data() + word.size();
    // Reading must stop exactly at the end, so "D4:2x" is refused. The negated test refuses NaN as
    // well.
    if (std::from_chars(word.data() + colon + 1, end, steps).ptr != end || !(steps > 0 && steps < 1e4f)) Refuse(word);
    return steps;
}

}  // namespace

std::vector<Note> ReadNotes(const std::string& phrase, const std::vector<std::optional<float>>& shifts) {
    std::vector<Note> once;
    float length = 0;
    std::istringstream words(phrase);
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        const float steps = ReadSteps(word);
        std::istringstream chord(word.substr(0, word.find(':')));
        for (std::string name; std::getline(chord, name, '+');) {
            if (name == ".") continue;
            const bool hit = name == "x" || name == "o";
            once.push_back({length, steps, hit ? 0 : ReadPitch(name), name == "o" ? kSoftHitGain : 0});
        }
        // Moves on once a word, so the notes of a chord start together and "." leaves a gap.
        length += steps;
    }

    std::vector<Note> notes;
    float start = 0;
    for (const std::optional<float>& shift : shifts) {
        if (shift) {
            for (const Note& note : once) {
                notes.push_back({start + note.step, note.steps, note.semitones + *shift, note.gain});
            }
        }
        start += length;
    }
    return notes;
}

}  // namespace packer::sounds
