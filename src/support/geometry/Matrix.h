#pragma once

#include "support/geometry/Vector.h"

struct icCQuat;
struct icQuat;
class icRotation;

/// A square matrix of 2 to 6 rows, indexed as [row][column]. It starts as all zeros.
template <std::size_t N>
struct icMatrix {
    std::array<std::array<float, N>, N> rows{};

    static constexpr icMatrix identity()
    {
        icMatrix matrix;
        for (std::size_t i = 0; i < N; ++i)
            matrix[i][i] = 1;
        return matrix;
    }

    constexpr std::array<float, N>& operator[](std::size_t row) { return rows[row]; }
    constexpr const std::array<float, N>& operator[](std::size_t row) const { return rows[row]; }
    bool operator==(const icMatrix&) const = default;
    icMatrix operator*(const icMatrix& other) const;

    float Determinant() const;
    icMatrix Transpose() const;
    icMatrix& TransposeSelf() { return *this = Transpose(); }

    /// False, with the matrix unchanged, when the determinant is below 1e-14.
    bool InverseSelf();
    /// Inverts a matrix of 4 rows or more block by block. That is cheaper, but also fails when the top-left block
    /// alone is singular.
    bool InverseFastSelf();

    const char* ToString(int precision = 2) const;
};

using icMat2 = icMatrix<2>;
using icMat4 = icMatrix<4>;
using icMat5 = icMatrix<5>;
using icMat6 = icMatrix<6>;

/// As a rotation, its rows are the forward, left and up vectors. It also serves as an inertia tensor.
struct icMat3 : icMatrix<3> {
    constexpr icMat3(const icMatrix<3>& matrix = {}) : icMatrix(matrix) {}
    constexpr icMat3(const icVec3& a, const icVec3& b, const icVec3& c) : icMatrix{{a.values(), b.values(), c.values()}}
    {}

    icAngles ToAngles() const;
    icQuat ToQuat() const;
    icCQuat ToCQuat() const;
    icRotation ToRotation() const;
    icVec3 ToAngularVelocity() const;
    /// The rotation goes into the upper left, transposed.
    icMat4 ToMat4() const;

    icMat3 InertiaTranslate(float mass, const icVec3& centerOfMass, const icVec3& translation) const;
    icMat3& InertiaTranslateSelf(float mass, const icVec3& centerOfMass, const icVec3& translation);
    icMat3 InertiaRotate(const icMat3& rotation) const { return rotation.Transpose() * *this * rotation; }
    icMat3& InertiaRotateSelf(const icMat3& rotation) { return *this = InertiaRotate(rotation); }
};

inline constexpr icMat2 mat2_zero, mat2_identity = icMat2::identity();
inline constexpr icMat3 mat3_zero, mat3_identity = icMat3::identity();
inline constexpr icMat4 mat4_zero, mat4_identity = icMat4::identity();
inline constexpr icMat5 mat5_zero, mat5_identity = icMat5::identity();
inline constexpr icMat6 mat6_zero, mat6_identity = icMat6::identity();
