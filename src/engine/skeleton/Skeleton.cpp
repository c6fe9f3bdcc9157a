/*
 * Loads a skeleton and its atlas, then plays animation clips on the bones. `load` pairs each bone
 * with a frame, `play` picks a clip, `update` moves the clock and reports completion, and `draw`
 * turns the poses at that time into pictures. Bones and frames share their indexes throughout.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/files/Files.h"
#include "engine/render/DrawList.h"
#include "support/Missing.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <class Document>
std::optional<Document> loadDocument(std::string_view file)
{
    const auto text = files::read(file);
    auto document = text ? Document::parse(*text) : std::nullopt;
    if (!document)
        support::reportMissing("skeleton", file);
    return document;
}

Transform transformOf(const BonePose& pose)
{
    const float sine = std::sin(toRadians(pose.rotation));
    const float cosine = std::cos(toRadians(pose.rotation));
    return {cosine * pose.scaleX, -sine * pose.scaleX, sine * pose.scaleY, cosine * pose.scaleY, pose.x, pose.y};
}

} // namespace

Skeleton* Skeleton::create(std::string_view skeletonFile, std::string_view atlasFile)
{
    return makeWith<Skeleton>([&](Skeleton& skeleton) { return skeleton.load(skeletonFile, atlasFile); });
}

std::string Skeleton::pictureOf(std::string_view atlasFile)
{
    const auto atlas = loadDocument<SkeletonAtlas>(atlasFile);
    return atlas ? files::folderOf(atlasFile) + atlas->image : std::string();
}

bool Skeleton::load(std::string_view skeletonFile, std::string_view atlasFile)
{
    auto data = loadDocument<SkeletonData>(skeletonFile);
    const auto atlas = loadDocument<SkeletonAtlas>(atlasFile);
    if (!data || !atlas)
        return false;
    m_data = std::move(*data);
    const SpriteFrame picture = SpriteFrame::fromFile(files::folderOf(atlasFile) + atlas->image);
    for (const Bone& bone : m_data.bones) {
        // A bone without a region still gets an empty frame, so that `m_frames[i]` belongs to
        // `m_data.bones[i]`; `draw` skips the empty ones.
        SpriteFrame& frame = m_frames.emplace_back();
        if (const auto region = atlas->regions.find(bone.region); region != atlas->regions.end()) {
            const auto [x, y, width, height] = region->second;
            frame = {picture.texture, {x, y, width, height}};
        } else if (!bone.region.empty()) {
            support::reportMissing("skeleton region", bone.region);
            return false;
        }
    }
    return static_cast<bool>(picture);
}

void Skeleton::play(std::string_view name, bool loop)
{
    const auto found = m_data.animations.find(name);
    // An unknown name leaves the current clip playing.
    if (found == m_data.animations.end()) {
        support::reportMissing("skeleton animation", name);
        return;
    }
    m_animation = found->first;
    // Points into `m_data.animations`, which must therefore stay unchanged while the clip is in
    // use.
    m_clip = &found->second;
    m_time = 0;
    m_loops = loop;
}

void Skeleton::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void Skeleton::update(float seconds)
{
    // A finished clip that does not loop rests at its duration, so it completes only once. A clip
    // of zero length also stops here and never reaches the `fmod` below.
    if (!m_clip || m_time >= m_clip->duration)
        return;
    m_time += seconds;
    if (m_time < m_clip->duration)
        return;
    // Looping keeps the overshoot: with a duration of 2, a time of 2.3 becomes 0.3. A step that
    // spans several rounds still gives one callback.
    m_time = m_loops ? std::fmod(m_time, m_clip->duration) : m_clip->duration;
    // The callback is copied, so it may replace itself while running. The time is settled
    // beforehand, so a `play` inside it is not overwritten.
    if (const auto callback = m_completionCallback)
        callback();
}

void Skeleton::draw(DrawList& list, const Transform& toWorld, Rgba color)
{
    struct Placed {
        Transform toWorld;
        float alpha;
    };

    static const SkeletonClip rest;
    const std::vector<BonePose> poses = m_data.posesAt(m_clip ? *m_clip : rest, m_time);
    std::vector<Placed> placed(poses.size());
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const Bone& bone = m_data.bones[i];
        // A parent must come before its children in `bones`, since its entry is read here already
        // filled in. Alpha multiplies down the chain: 0.5 under 0.5 gives 0.25.
        const Placed parent = bone.parent ? placed[*bone.parent] : Placed{toWorld, 1};
        placed[i] = {parent.toWorld * transformOf(poses[i]), parent.alpha * std::clamp(poses[i].alpha, 0.0f, 1.0f)};
        if (!m_frames[i] || placed[i].alpha == 0)
            continue;
        const Size size = m_frames[i].rect.size();
        // The pivot, a fraction of the size, lands on the bone's origin: a 40 by 20 picture with
        // pivot 0.5, 0.5 starts at -20, -10.
        list.addFrame(m_frames[i], {{-size.width * bone.pivotX, -size.height * bone.pivotY}, size}, placed[i].toWorld,
                      modulate(color, Rgba::fromUnit(1, 1, 1, placed[i].alpha)),
                      bone.additive ? kBlendAdditive : kBlendNormal);
    }
}

} // namespace engine
