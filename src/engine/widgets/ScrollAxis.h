#pragma once

#include <optional>

namespace engine {

/// The motion of scrolled content along one axis: dragging, coasting, springing back and gliding to a place. The
/// offset is the distance scrolled from the start, and rests between 0 and the range.
class ScrollAxis {
public:
    float offset() const { return m_offset; }
    float range() const { return m_range; }
    bool isMoving() const { return m_glide || m_velocity != 0; }

    /// Content that would lie beyond the new range is brought back at once.
    void setRange(float range);
    /// Whether the content gives way, with resistance, at its ends.
    void setBounces(bool bounces) { m_bounces = bounces; }

    void stop();
    void dragBy(float distance);
    /// Lets go at a speed in pixels a second.
    void release(float velocity);
    void glideTo(float offset, float seconds);
    /// Moves the place where the content will come to rest.
    void glideBy(float distance, float seconds);
    void step(float seconds);

private:
    struct Glide {
        float from;
        float to;
        float duration;
        float elapsed;
    };

    float clamped(float offset) const;
    float overshoot() const { return m_offset - clamped(m_offset); }
    void coast(float seconds);
    void springBack();

    float m_offset = 0;
    float m_range = 0;
    float m_velocity = 0;
    bool m_bounces = false;
    std::optional<Glide> m_glide;
};

} // namespace engine
