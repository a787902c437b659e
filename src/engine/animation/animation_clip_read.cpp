/*
 * Builds a clip from its written form. `FromValue` may begin with a copy of another clip, to which
 * the tracks and events are then added, a track replacing its namesake. For each track the
 * property's name is read before the keys, because `AddKey` treats a rotation differently. The
 * length grows with the last key and event, and a written length is applied at the end, over that
 * result.
 */
#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/core/text.h"
#include "engine/scene/codec.h"

namespace engine {
namespace {

Ease ReadEase(const Value& source, std::string_view name) {
    const auto ease = EaseNamed(name);
    if (!ease) source.Fail("there is no ease \"" + std::string(name) + '"');
    return *ease;
}

/// One number stands for every channel; a colour without alpha is opaque.
Channels ReadChannels(const Value& value) {
    // Text is read as a colour.
    if (value.IsText()) return std::bit_cast<Channels>(Read<Color>(value));
    if (!value.IsList()) {
        const float number = value.IsBool() ? value.AsBool() : value.AsFloat();
        return {number, number, number, number};
    }
    const auto& items = value.AsList();
    if (items.size() < 2 || items.size() > 4) value.Fail("this must list two to four numbers");
    // Channels that the list leaves out keep these values: [5, 6] becomes 5, 6, 0, 1.
    Channels channels{0, 0, 0, 1};
    std::ranges::transform(items, channels.begin(), &Value::AsFloat);
    return channels;
}

void AddKey(ClipTrack& track, float time, const Value& value, Ease ease) {
    // Equal times are allowed and make a jump.
    if (time < (track.keys.empty() ? 0 : track.keys.back().time)) value.Fail("keys must be in order of time, from 0");
    // Four numbers are a quaternion, anything else is angles. One track cannot hold both, since
    // `At` blends all its keys in one way.
    if (track.property == "rotation") {
        (value.IsList() && value.AsList().size() == 4 ? track.quaternionKeys : track.eulerKeys) = true;
        if (track.quaternionKeys && track.eulerKeys) value.Fail("a track cannot mix angles and quaternions");
    }
    // A true or false steps even when the key names another ease, as a flag has nothing in
    // between.
    track.keys.push_back({time, ReadChannels(value), value.IsBool() ? Ease::Step : ease});
}

/// `{0: a, 0.5 BackOut: b}`, `[[0, a], [0.5, b, BackOut]]`, or a constant.
void ReadKeys(ClipTrack& track, const Value& keys, Ease ease) {
    if (keys.IsMap()) {
        for (const Value& key : keys.AsMap()) {
            const auto words = Split(key.Key(), ' ');
            const auto time = ParseFloat(words.front());
            if (!time || words.size() > 2) key.Fail("a key is a time, or a time and an ease");
            AddKey(track, *time, key, words.size() == 2 ? ReadEase(key, words[1]) : ease);
        }
    } else if (keys.IsList() && !keys.AsList().empty() && keys.AsList().front().IsList()) {
        // Only a list that begins with a list holds keys; [1, 2, 3] is a constant vector and falls
        // to the last branch.
        for (const Value& key : keys.AsList()) {
            const auto& items = key.AsList();
            if (items.size() < 2 || items.size() > 3) key.Fail("a key is [time, value] or [time, value, ease]");
            AddKey(track, items[0].AsFloat(), items[1], items.size() == 3 ? ReadEase(key, items[2].AsText()) : ease);
        }
    } else {
        // A single key at 0 holds for the whole clip, because `At` is level after the last key.
        AddKey(track, 0, keys, ease);
    }
    if (track.keys.empty()) keys.Fail("a track needs a key");
}

/// Splits a last ".x" or ".a" off the property's name.
void ReadProperty(ClipTrack& track, std::string_view name) {
    // The dot in the middle pads the letters to groups of four, so that the position modulo 4 is
    // the channel: "g" is at 5 and gives 1, "a" is at 7 and gives 3.
    constexpr std::string_view kChannelLetters = "xyz.rgba";
    const std::size_t letter =
        name.size() > 2 && name[name.size() - 2] == '.' ? kChannelLetters.find(name.back()) : std::string_view::npos;
    // For a one-letter name the count wraps around and `substr` takes it whole; `letter` is `npos`
    // then, so the stem goes unused.
    const std::string_view stem = name.substr(0, name.size() - 2);
    // "Class.x" names a field, not a channel.
    const bool isClass = !stem.empty() && stem[0] >= 'A' && stem[0] <= 'Z' && stem.find('.') == std::string_view::npos;
    if (letter == std::string_view::npos || isClass) {
        track.property = name;
        return;
    }
    track.channel = static_cast<int>(letter % 4);
    // One channel of a rotation is an angle, so "rotation.x" becomes channel 0 of "euler" and
    // skips the quaternion handling in `AddKey`.
    track.property = stem == "rotation" ? "euler" : stem;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::Decode(std::string_view bytes) {
    return FromValue(LoadValue(bytes));
}

std::shared_ptr<AnimationClip> AnimationClip::FromValue(const Value& value) {
    value.AllowOnly({"name", "from", "length", "wrap", "ease", "tracks", "events", "wholePose"});
    auto clip = std::make_shared<AnimationClip>();
    if (const Value* from = value.Find("from")) {
        from->AsText();  // Only a path will do.
        // The copy shares its tracks with the source. They are const, and `ReadTracks` replaces
        // entries of its own list, so the source stays as it was. The copied length stays as a
        // minimum unless "length" is written.
        if (const auto source = Read<std::shared_ptr<AnimationClip>>(*from)) *clip = *source;
        clip->path.clear();
    }
    if (const Value* name = value.Find("name")) clip->name = name->AsText();
    if (const Value* wrap = value.Find("wrap")) clip->wrap = Read<WrapMode>(*wrap);
    if (const Value* whole = value.Find("wholePose")) clip->wholePose = whole->AsBool();

    const Value* ease = value.Find("ease");
    // This ease is for keys read here that name none; inherited keys keep theirs.
    clip->ReadTracks(value["tracks"], ease ? ReadEase(*ease, ease->AsText()) : Ease::Linear);
    clip->ReadEvents(value["events"]);

    if (const Value* length = value.Find("length")) {
        clip->length = length->AsFloat();
        // A written length may cut off keys but not events, whose last one is at the back after
        // sorting.
        if (clip->length < (clip->events.empty() ? 0 : clip->events.back().time)) {
            length->Fail("the clip ends before its start or its last event");
        }
    }
    return clip;
}

void AnimationClip::ReadTracks(const Value& nodes, Ease ease) {
    for (const Value& node : nodes.AsMap()) {
        for (const Value& keys : node.AsMap()) {
            auto track = std::make_shared<ClipTrack>();
            track->node = node.Key();
            track->where = keys.Where();
            ReadProperty(*track, keys.Key());
            ReadKeys(*track, keys, ease);
            length = std::max(length, track->keys.back().time);

            // The same node, property and channel must match, all as spelled. A track for
            // "position" and one for "position.x" both stay.
            std::erase_if(tracks, [&](const auto& taken) {
                return taken->node == track->node && taken->property == track->property &&
                       taken->channel == track->channel;
            });
            tracks.push_back(std::move(track));
        }
    }
}

// Events add to the inherited ones and replace none. The stable sort leaves those at one time in
// the order written, inherited ones first.
void AnimationClip::ReadEvents(const Value& list) {
    for (const Value& entry : list.AsList()) {
        const auto& items = entry.AsList();
        if (items.size() < 2 || items.size() > 3 || items[0].AsFloat() < 0) {
            entry.Fail("an event is [time, method] or [time, method, argument]");
        }
        events.push_back(
            {items[0].AsFloat(), items[1].AsText(), items.size() == 3 ? items[2] : Value(), entry.Where()});
        length = std::max(length, events.back().time);
    }
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
}

}  // namespace engine
