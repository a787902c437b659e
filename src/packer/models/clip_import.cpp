/*
 * Turns one glTF animation into clip data with a track for each animated node. ImportClip walks
 * the channels, ReadChannel decodes each into the track of its node, and Keys thins the keys out
 * and drops a channel that stays at rest. Positions and rotations are mirrored before they are
 * compared with the rest pose, which GltfFile gives in game coordinates.
 */
#include "packer/models/clip_import.h"

#include <algorithm>
#include <map>

#include "packer/models/gltf_file.h"

namespace packer {
namespace {

using engine::ContentError;
using engine::Quat;
using engine::Value;
using engine::Vec3;

constexpr float kTolerance = 1e-5f;
constexpr std::string_view kLoopingClips[] = {"Idle", "Walk"};

bool Same(Vec3 a, Vec3 b) {
    return Distance(a, b) < kTolerance;
}

bool Same(Quat a, Quat b) {
    // The turn from a to b has a vector part near zero if they are the same rotation. Its w is
    // ignored, so q and -q, which rotate alike, count as the same.
    const Quat turn = a.Inverse() * b;
    return Same(Vec3{turn.x, turn.y, turn.z}, engine::kZero);
}

/// Null if all of them are at `rest`. Keys in the middle of a standstill are dropped.
template <class T>
Value Keys(const std::vector<float>& times, bool stepped, const T& rest, const auto& valueAt) {
    Value keys;
    bool moves = false;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const T value = valueAt(i);
        moves = moves || !Same(value, rest);
        // A key goes only if it equals both neighbours exactly. Of the values A, A, A, B the
        // second is dropped; the third stays, since the move to B starts there. The first and last
        // keys always stay.
        if (i > 0 && i + 1 < times.size() && valueAt(i - 1) == value && valueAt(i + 1) == value) continue;
        Value key = Value::List({times[i], ToValue(value)});
        if (stepped) key.Add("Step");
        keys.Add(std::move(key));
    }
    return moves ? keys : Value();
}

/// Gives the time of the channel's last key.
float ReadChannel(const GltfFile& file, const tinygltf::AnimationChannel& channel,
                  const tinygltf::AnimationSampler& sampler, Value& track) {
    if (sampler.interpolation == "CUBICSPLINE") throw ContentError("clips must have linear or stepped keys");
    const bool stepped = sampler.interpolation == "STEP";
    const std::vector<float> times = file.Numbers(sampler.input, 1);
    // Width 4 serves all channels: rotations fill it, while positions and scales are padded and
    // read only their first three numbers.
    const std::vector<float> numbers = file.Numbers(sampler.output, 4);
    // Keys indexes the values by the number of times, so the two must match.
    if (numbers.size() != times.size() * 4) throw ContentError("a channel's values do not fit its times");

    const auto vector = [&](std::size_t i) { return Vec3{numbers[i * 4], numbers[i * 4 + 1], numbers[i * 4 + 2]}; };
    const auto position = [&](std::size_t i) { return Mirrored(vector(i)); };
    const auto rotation = [&](std::size_t i) {
        return Mirrored(Quat{numbers[i * 4], numbers[i * 4 + 1], numbers[i * 4 + 2], numbers[i * 4 + 3]});
    };
    const auto keep = [&](const char* property, Value keys) {
        if (!keys.IsNull()) track.Set(property, std::move(keys));
    };

    const Pose rest = file.RestPose(channel.target_node);
    if (channel.target_path == "translation") {
        keep("position", Keys(times, stepped, rest.position, position));
    } else if (channel.target_path == "rotation") {
        keep("rotation", Keys(times, stepped, rest.rotation, rotation));
    } else if (channel.target_path == "scale") {
        keep("scale", Keys(times, stepped, rest.scale, vector));
    } else {
        throw ContentError("a clip cannot animate " + channel.target_path);
    }
    // There is at least one time, because Numbers refuses an empty accessor.
    return times.back();
}

}  // namespace

Value ImportClip(const GltfFile& file, int index) {
    const tinygltf::Animation& animation = GltfFile::At(file.Model().animations, index);
    std::map<std::string, Value> tracksByPath;
    float length = 0;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        // Channels of the same node share a track. It begins as null and stays so if all of them
        // keep to the rest pose.
        Value& track = tracksByPath[file.NodePath(channel.target_node)];
        // Channels that are left out still count here, so a clip can last longer than the keys it
        // keeps.
        length = std::max(length, ReadChannel(file, channel, GltfFile::At(animation.samplers, channel.sampler), track));
    }

    Value tracks = Value::Map();
    for (auto& [path, track] : tracksByPath) {
        if (!track.IsNull()) tracks.Set(path, std::move(track));
    }
    Value clip;
    clip.Set("name", animation.name);
    clip.Set("length", length);
    clip.Set("wholePose", true);
    if (std::ranges::count(kLoopingClips, animation.name) > 0) clip.Set("wrap", "Loop");
    clip.Set("tracks", std::move(tracks));
    return clip;
}

}  // namespace packer
