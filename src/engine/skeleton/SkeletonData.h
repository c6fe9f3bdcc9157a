#pragma once

#include "engine/actions/Easing.h"

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where a bone stands, relative to its parent.
struct BonePose {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float alpha = 1;
};

struct Bone {
    std::string name;
    /// Always earlier in the list than this bone.
    std::optional<std::size_t> parent;
    std::string region;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    bool additive = false;
    BonePose rest;
};

/// The course of one field of one bone's pose.
struct BoneTrack {
    struct Key {
        float time;
        float value;
        /// Shapes the way from the previous key to this one.
        ease::Curve ease;
    };

    std::size_t bone;
    float BonePose::*field;
    std::vector<Key> keys;

    float valueAt(float time) const;
};

struct SkeletonClip {
    float duration = 0;
    std::vector<BoneTrack> tracks;
};

/// The bones and animations of a skeleton file, in the format of docs/formats.md.
struct SkeletonData {
    std::vector<Bone> bones;
    std::map<std::string, SkeletonClip, std::less<>> animations;

    static std::optional<SkeletonData> parse(std::string_view json);
    /// The pose of every bone at a moment of an animation.
    std::vector<BonePose> posesAt(const SkeletonClip& clip, float time) const;
};

/// The picture that a skeleton's regions are cut from.
struct SkeletonAtlas {
    /// x, y, width and height, from the picture's top left corner.
    using Region = std::array<float, 4>;

    std::string image;
    std::map<std::string, Region> regions;

    static std::optional<SkeletonAtlas> parse(std::string_view json);
};

} // namespace engine
