#pragma once

#include "support/geometry/Matrix.h"

#include <optional>

/// Euler angles in degrees. Pitch turns about the side axis, positive downwards; yaw about the up axis; roll about
/// the forward axis.
struct icAngles : icFloats<icAngles> {
    float pitch, yaw, roll;
    static constexpr std::array kMembers{&icAngles::pitch, &icAngles::yaw, &icAngles::roll};

    constexpr icAngles(float pitch = 0, float yaw = 0, float roll = 0) : pitch(pitch), yaw(yaw), roll(roll) {}

    /// Into [0, 360) and (-180, 180].
    icAngles& Normalize360();
    icAngles& Normalize180();

    icVec3 ToForward() const;
    /// Any of the three may be null.
    void ToVectors(icVec3* forward, icVec3* right = nullptr, icVec3* up = nullptr) const;
    icMat3 ToMat3() const;
    icMat4 ToMat4() const { return ToMat3().ToMat4(); }
    icQuat ToQuat() const;
    icRotation ToRotation() const;
    icVec3 ToAngularVelocity() const;
};

inline constexpr icAngles ang_zero;

/// A unit quaternion; w is its scalar part.
struct icQuat : icVector<icQuat> {
    float x, y, z, w;
    static constexpr std::array kMembers{&icQuat::x, &icQuat::y, &icQuat::z, &icQuat::w};

    constexpr icQuat(float x = 0, float y = 0, float z = 0, float w = 1) : x(x), y(y), z(z), w(w) {}

    /// Becomes the rotation at `t` on the shorter way from `from` to `to`.
    icQuat& Slerp(const icQuat& from, const icQuat& to, float t);

    icMat3 ToMat3() const;
    icMat4 ToMat4() const { return ToMat3().ToMat4(); }
    icAngles ToAngles() const { return ToMat3().ToAngles(); }
    icRotation ToRotation() const;
    icCQuat ToCQuat() const;
    /// The axis times half the angle, unlike that of the other forms.
    icVec3 ToAngularVelocity() const;
};

/// A turn by an angle in degrees about an axis through a centre point. Its matrix is worked out on first use.
class icRotation {
public:
    icRotation(const icVec3& center, const icVec3& axis, float angle) : m_center(center), m_axis(axis), m_angle(angle)
    {}

    const icVec3& center() const { return m_center; }
    const icVec3& axis() const { return m_axis; }
    float angle() const { return m_angle; }

    icRotation& Normalize360();
    icRotation& Normalize180();

    icQuat ToQuat() const;
    const icMat3& ToMat3() const;
    icMat4 ToMat4() const { return ToMat3().ToMat4(); }
    icAngles ToAngles() const { return ToMat3().ToAngles(); }
    icVec3 ToAngularVelocity() const { return m_axis * (m_angle * icMath::M_DEG2RAD); }

private:
    friend struct icMat3;

    icVec3 m_center;
    icVec3 m_axis;
    float m_angle;
    mutable std::optional<icMat3> m_matrix;
};

/// A unit quaternion stored without its w, which is taken not to be negative.
struct icCQuat : icFloats<icCQuat> {
    float x, y, z;
    static constexpr std::array kMembers{&icCQuat::x, &icCQuat::y, &icCQuat::z};

    constexpr icCQuat(float x = 0, float y = 0, float z = 0) : x(x), y(y), z(z) {}

    icQuat ToQuat() const;
    icAngles ToAngles() const { return ToQuat().ToAngles(); }
    icRotation ToRotation() const { return ToQuat().ToRotation(); }
    icMat3 ToMat3() const { return ToQuat().ToMat3(); }
    icMat4 ToMat4() const { return ToQuat().ToMat4(); }
};
