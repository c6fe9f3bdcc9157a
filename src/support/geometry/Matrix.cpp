#include "support/geometry/Matrix.h"

#include <cmath>
#include <optional>

namespace {

constexpr double kSingularBelow = 1e-14;

template <std::size_t Rows, std::size_t Columns>
using Block = std::array<std::array<float, Columns>, Rows>;

template <std::size_t Rows, std::size_t Columns, typename Element>
Block<Rows, Columns> generate(Element element)
{
    Block<Rows, Columns> block;
    for (std::size_t r = 0; r < Rows; ++r) {
        for (std::size_t c = 0; c < Columns; ++c)
            block[r][c] = static_cast<float>(element(r, c));
    }
    return block;
}

template <std::size_t Rows, std::size_t Inner, std::size_t Columns>
Block<Rows, Columns> multiply(const Block<Rows, Inner>& a, const Block<Inner, Columns>& b)
{
    return generate<Rows, Columns>([&](std::size_t r, std::size_t c) {
        float sum = 0;
        for (std::size_t i = 0; i < Inner; ++i)
            sum += a[r][i] * b[i][c];
        return sum;
    });
}

template <std::size_t N>
Block<N, N> subtract(const Block<N, N>& a, const Block<N, N>& b)
{
    return generate<N, N>([&](std::size_t r, std::size_t c) { return a[r][c] - b[r][c]; });
}

template <std::size_t Rows, std::size_t Columns, std::size_t N>
Block<Rows, Columns> cut(const Block<N, N>& m, std::size_t top, std::size_t left)
{
    return generate<Rows, Columns>([&](std::size_t r, std::size_t c) { return m[top + r][left + c]; });
}

template <std::size_t N>
double determinant(const Block<N, N>& m);

template <std::size_t N>
double cofactor(const Block<N, N>& m, std::size_t row, std::size_t column)
{
    if constexpr (N == 1) {
        return 1;
    } else {
        const double minor = determinant(
            generate<N - 1, N - 1>([&](std::size_t r, std::size_t c) { return m[r + (r >= row)][c + (c >= column)]; }));
        return (row + column) % 2 == 0 ? minor : -minor;
    }
}

template <std::size_t N>
double determinant(const Block<N, N>& m)
{
    double sum = 0;
    for (std::size_t column = 0; column < N; ++column)
        sum += m[0][column] * cofactor(m, 0, column);
    return sum;
}

template <std::size_t N>
std::optional<Block<N, N>> inverse(const Block<N, N>& m)
{
    const double divisor = determinant(m);
    if (std::abs(divisor) < kSingularBelow)
        return std::nullopt;
    return generate<N, N>([&](std::size_t r, std::size_t c) { return cofactor(m, c, r) / divisor; });
}

/// Inverts [[A, B], [C, D]] through the inverses of A and of the negated Schur complement S = C A⁻¹ B - D.
template <std::size_t N>
std::optional<Block<N, N>> blockInverse(const Block<N, N>& m)
{
    constexpr std::size_t kFirst = (N + 1) / 2;
    constexpr std::size_t kRest = N - kFirst;
    const auto inverseA = inverse(cut<kFirst, kFirst>(m, 0, 0));
    if (!inverseA)
        return std::nullopt;
    const auto blockC = cut<kRest, kFirst>(m, kFirst, 0);
    const auto reducedB = multiply(*inverseA, cut<kFirst, kRest>(m, 0, kFirst));
    const auto inverseS = inverse(subtract(multiply(blockC, reducedB), cut<kRest, kRest>(m, kFirst, kFirst)));
    if (!inverseS)
        return std::nullopt;

    const auto bottomLeft = multiply(*inverseS, multiply(blockC, *inverseA));
    const auto topRight = multiply(reducedB, *inverseS);
    const auto topLeft = subtract(*inverseA, multiply(reducedB, bottomLeft));
    return generate<N, N>([&](std::size_t r, std::size_t c) {
        if (r < kFirst)
            return c < kFirst ? topLeft[r][c] : topRight[r][c - kFirst];
        return c < kFirst ? bottomLeft[r - kFirst][c] : -(*inverseS)[r - kFirst][c - kFirst];
    });
}

} // namespace

template <std::size_t N>
icMatrix<N> icMatrix<N>::operator*(const icMatrix& other) const
{
    return {multiply(rows, other.rows)};
}

template <std::size_t N>
float icMatrix<N>::Determinant() const
{
    return static_cast<float>(determinant(rows));
}

template <std::size_t N>
icMatrix<N> icMatrix<N>::Transpose() const
{
    return {generate<N, N>([this](std::size_t r, std::size_t c) { return rows[c][r]; })};
}

template <std::size_t N>
bool icMatrix<N>::InverseSelf()
{
    const auto inverted = inverse(rows);
    rows = inverted.value_or(rows);
    return inverted.has_value();
}

template <std::size_t N>
bool icMatrix<N>::InverseFastSelf()
{
    const auto inverted = N < 4 ? inverse(rows) : blockInverse(rows);
    rows = inverted.value_or(rows);
    return inverted.has_value();
}

template <std::size_t N>
const char* icMatrix<N>::ToString(int precision) const
{
    const auto flat = generate<1, N * N>([this](std::size_t, std::size_t i) { return rows[i / N][i % N]; });
    return icStr::FloatArrayToString(flat[0].data(), N * N, precision);
}

template struct icMatrix<2>;
template struct icMatrix<3>;
template struct icMatrix<4>;
template struct icMatrix<5>;
template struct icMatrix<6>;

icMat4 icMat3::ToMat4() const
{
    return {generate<4, 4>(
        [this](std::size_t r, std::size_t c) { return r < 3 && c < 3 ? rows[c][r] : mat4_identity[r][c]; })};
}

icMat3 icMat3::InertiaTranslate(float mass, const icVec3& centerOfMass, const icVec3& translation) const
{
    const icVec3 moved = centerOfMass + translation;
    return icMatrix<3>{generate<3, 3>([&](std::size_t r, std::size_t c) {
        const auto ofUnitMassAt = [&](const icVec3& p) { return (r == c ? dot(p, p) : 0) - p[r] * p[c]; };
        return rows[r][c] + mass * (ofUnitMassAt(centerOfMass) - ofUnitMassAt(moved));
    })};
}

icMat3& icMat3::InertiaTranslateSelf(float mass, const icVec3& centerOfMass, const icVec3& translation)
{
    return *this = InertiaTranslate(mass, centerOfMass, translation);
}
