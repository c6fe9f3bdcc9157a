#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// A node that plays the animations of a skeleton file (docs/formats.md), one at a time, round its origin. Until one
/// is started it shows the rest pose.
class Skeleton : public Node {
public:
    /// Null when a file, the picture or a region is missing or malformed.
    static Skeleton* create(std::string_view skeletonFile, std::string_view atlasFile);
    /// The picture that an atlas cuts up, so that it may be loaded ahead; empty when the atlas is missing.
    static std::string pictureOf(std::string_view atlasFile);

    std::string_view getKind() const override { return "skeleton"; }

    bool hasAnimation(std::string_view name) const { return m_data.animations.contains(name); }
    /// Starts from the beginning. One that is not looped stays at its last pose. An unknown name is reported as
    /// missing and changes nothing.
    void play(std::string_view name, bool loop);
    /// The name last started, or an empty text.
    const std::string& getAnimation() const { return m_animation; }
    /// Called at the end of an animation, and of each round of a looped one.
    void setCompletionCallback(std::function<void()> callback) { m_completionCallback = std::move(callback); }

    void onEnter() override;
    void update(float seconds) override;

protected:
    void draw(DrawList& list, const Transform& toWorld, Rgba color) override;

private:
    bool load(std::string_view skeletonFile, std::string_view atlasFile);

    SkeletonData m_data;
    /// One for each bone; empty for a bone without a picture.
    std::vector<SpriteFrame> m_frames;
    std::string m_animation;
    const SkeletonClip* m_clip = nullptr;
    float m_time = 0;
    bool m_loops = false;
    std::function<void()> m_completionCallback;
};

} // namespace engine
