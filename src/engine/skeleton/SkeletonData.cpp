/*
 * Reads skeleton and atlas JSON into plain data and works out the pose of each bone at a moment of
 * an animation. The two parse functions hand their reader to readJsonDocument, and the readers
 * check with requireInDocument the rules that later code leans on. Bones are read before
 * animations, because a track stores the index of its bone rather than the name. posesAt starts
 * from the rest poses and lets each track overwrite its one field.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/files/JsonDocument.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Ties a JSON key to one pose field. Rest poses and animation tracks are both read through the
// same table, so a row added there takes effect in both.
struct PoseField {
    const char* name;
    float BonePose::*member;
};

// "scale" comes before the single axes, so that those win where both are given.
constexpr PoseField kPoseFields[] = {
    {"x", &BonePose::x},           {"y", &BonePose::y},          {"rotation", &BonePose::rotation},
    {"scale", &BonePose::scaleX},  {"scale", &BonePose::scaleY}, {"scaleX", &BonePose::scaleX},
    {"scaleY", &BonePose::scaleY}, {"alpha", &BonePose::alpha},
};

struct Easing {
    std::string_view name;
    ease::Curve shape;
};

constexpr Easing kEasings[] = {
    {"linear", [](float t) { return t; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"inOut", [](float t) { return t * t * (3 - 2 * t); }},
    {"back", ease::backOut},
    {"step", [](float) { return 0.0f; }},
};

float readNumber(const Json::Value& value)
{
    requireInDocument(value.isNumeric() && std::isfinite(value.asFloat()), "a number is missing");
    return value.asFloat();
}

// A linear search, so of two bones with the same name the first is found.
std::size_t indexOfBone(const std::vector<Bone>& bones, const std::string& name)
{
    const auto found = std::ranges::find(bones, name, &Bone::name);
    requireInDocument(found != bones.end(), "a bone is used before it is listed");
    return static_cast<std::size_t>(found - bones.begin());
}

// `earlier` holds the bones read so far, which forces a parent to be listed before its children.
// One pass in list order can therefore rely on a parent being done before its child.
Bone readBone(const Json::Value& json, const std::vector<Bone>& earlier)
{
    Bone bone;
    bone.name = json["name"].asString();
    bone.region = json["region"].asString();
    bone.additive = json["additive"].asBool();
    if (json.isMember("parent"))
        bone.parent = indexOfBone(earlier, json["parent"].asString());
    if (json.isMember("pivot")) {
        bone.pivotX = readNumber(json["pivot"][0]);
        bone.pivotY = readNumber(json["pivot"][1]);
    }
    // The table's order decides: with "scale": 2 and "scaleX": 3, both axes become 2 and then
    // scaleX becomes 3.
    for (const PoseField& field : kPoseFields) {
        if (json.isMember(field.name))
            bone.rest.*field.member = readNumber(json[field.name]);
    }
    return bone;
}

std::vector<BoneTrack::Key> readKeys(const Json::Value& json)
{
    std::vector<BoneTrack::Key> keys;
    for (const Json::Value& key : json) {
        const auto* easing = std::ranges::find(kEasings, key.get(2U, "linear").asString(), &Easing::name);
        requireInDocument(easing != std::end(kEasings), "unknown easing");
        keys.push_back({readNumber(key[0]), readNumber(key[1]), easing->shape});
    }
    // valueAt needs at least one key and ascending times. Equal times pass, and make a jump: with
    // values 5 and 9 both at time 1, the curve runs towards 5 and is 9 from time 1 on.
    requireInDocument(!keys.empty() && std::ranges::is_sorted(keys, {}, &BoneTrack::Key::time), "keys out of order");
    return keys;
}

SkeletonClip readClip(const Json::Value& json, const std::vector<Bone>& bones)
{
    SkeletonClip clip{readNumber(json["duration"]), {}};
    requireInDocument(clip.duration > 0, "an animation takes no time");
    for (const std::string& name : json["bones"].getMemberNames()) {
        const Json::Value& tracks = json["bones"][name];
        // A "scale" entry yields two tracks, one for each axis. A "scaleX" track is added after
        // them and so wins in posesAt, which applies tracks in this order.
        for (const PoseField& field : kPoseFields) {
            if (tracks.isMember(field.name))
                clip.tracks.push_back({indexOfBone(bones, name), field.member, readKeys(tracks[field.name])});
        }
    }
    return clip;
}

SkeletonData readSkeleton(const Json::Value& root)
{
    SkeletonData data;
    for (const Json::Value& bone : root["bones"])
        data.bones.push_back(readBone(bone, data.bones));
    requireInDocument(!data.bones.empty(), "no bones");
    for (const std::string& name : root["animations"].getMemberNames())
        data.animations[name] = readClip(root["animations"][name], data.bones);
    return data;
}

SkeletonAtlas readAtlas(const Json::Value& root)
{
    SkeletonAtlas atlas{root["image"].asString(), {}};
    for (const std::string& name : root["regions"].getMemberNames()) {
        const Json::Value& box = root["regions"][name];
        atlas.regions[name] = {readNumber(box[0]), readNumber(box[1]), readNumber(box[2]), readNumber(box[3])};
    }
    return atlas;
}

} // namespace

// Finds the first key later than `time` and blends from the key before it. With linear keys of
// value 10 at time 0 and 20 at time 2, time 0.5 is a quarter of the way and gives 12.5. Outside
// the keys the nearest end value holds.
float BoneTrack::valueAt(float time) const
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys.end())
        return previous.value;
    // The divisor is above zero even where keys share a time, since next is later than `time` and
    // previous is not. A "step" key stays at the previous value until its own time is reached.
    return std::lerp(previous.value, next->value, next->ease((time - previous.time) / (next->time - previous.time)));
}

std::optional<SkeletonData> SkeletonData::parse(std::string_view json)
{
    return readJsonDocument(json, "skeleton", readSkeleton);
}

// The clip must belong to this skeleton, as its tracks index `bones` directly. The time is neither
// wrapped nor limited to the duration here.
std::vector<BonePose> SkeletonData::posesAt(const SkeletonClip& clip, float time) const
{
    std::vector<BonePose> poses(bones.size());
    std::ranges::transform(bones, poses.begin(), &Bone::rest);
    for (const BoneTrack& track : clip.tracks)
        poses[track.bone].*track.field = track.valueAt(time);
    return poses;
}

std::optional<SkeletonAtlas> SkeletonAtlas::parse(std::string_view json)
{
    return readJsonDocument(json, "skeleton atlas", readAtlas);
}

} // namespace engine
