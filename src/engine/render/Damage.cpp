/*
 * Works out which parts of the screen must be repainted by comparing one draw list with the one
 * before. Each quad becomes a mark with its tiles and a digest of its look, and the marks are
 * folded into one digest per tile. Tiles whose digest changed are gathered into blocks, and the
 * blocks become patches that name the batches to draw there. The digests, area and batches of the
 * last list are kept for the next call, so lists must be passed in the order they are shown.
 */
#include "engine/render/Damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <span>

namespace engine {
namespace {

/// Small enough to follow a few sparkles closely. Comparing four times as many tiles as at 32 costs the processor less
/// than the pixels that larger tiles would paint needlessly around the sparkles.
constexpr float kTileSide = 16;
// Caps the number of separate repaints, and with it the pair search in joinClosest.
constexpr std::size_t kMostPatches = 8;

/// A rectangle of tiles. The right and top ones are the first outside it.
struct Block {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    int size() const { return (right - left) * (top - bottom); }
    bool meets(const Block& other) const
    {
        // The right and top edges are exclusive, so blocks that merely share an edge do not meet.
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    Block joined(const Block& other) const
    {
        return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                std::max(top, other.top)};
    }
};

Block tilesUnder(const Rect& rect)
{
    // Rounds outwards so that partly covered tiles count: a rectangle from 20 to 40 gives 1 and 3,
    // which are columns 1 and 2.
    const auto below = [](float length) { return static_cast<int>(std::floor(length / kTileSide)); };
    const auto above = [](float length) { return static_cast<int>(std::ceil(length / kTileSide)); };
    return {below(rect.x), below(rect.y), above(rect.right()), above(rect.top())};
}

/// A pixel whose centre lies on the edge of a tile may be painted from either side.
Rect withMargin(const Rect& rect)
{
    constexpr float kMargin = 0.25f;
    // The lower bound of 0 keeps tile indices from going negative, as digestsOf uses them without
    // a check of its own.
    return {std::max(rect.x - kMargin, 0.0f), std::max(rect.y - kMargin, 0.0f), rect.width + 2 * kMargin,
            rect.height + 2 * kMargin};
}

class Digest {
public:
    explicit Digest(std::uint64_t value = 0) : m_value(value) {}

    std::uint64_t value() const { return m_value; }

    /// Takes numbers, pointers and structures of them without padding. The order matters.
    template <class... Values>
    Digest with(const Values&... values) const
    {
        Digest result = *this;
        (result.add(std::bit_cast<std::array<std::uint32_t, sizeof(Values) / 4>>(values)), ...);
        return result;
    }

private:
    void add(std::span<const std::uint32_t> words)
    {
        constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
        // Adding 1 makes a zero word count as well; otherwise zeros taken into a zero digest would
        // leave it at zero. Multiplying and rotating after each word makes the result depend on
        // their order.
        for (const std::uint32_t word : words)
            m_value = std::rotl((m_value + word + 1) * kGoldenRatio, 29);
    }

    std::uint64_t m_value;
};

/// Where a quad lies and what it looks like, whichever batch and texture slot it has been given.
struct Mark {
    Block tiles;
    std::uint64_t look = 0;
    std::size_t batch = 0;
};

std::vector<Mark> marksOf(const DrawList& list)
{
    std::vector<Mark> marks;
    marks.reserve(list.getVertices().size() / 4);
    for (std::size_t index = 0; const DrawList::Batch& batch : list.getBatches()) {
        const DrawList::Clip& clip = batch.clip;
        // Covers what the quads of a batch share, so it is computed once and extended for each
        // quad.
        const Digest state = Digest().with(batch.blend, batch.shader.get(), clip.scissor,
                                           static_cast<int>(clip.stencilMode), clip.stencilDepth);
        for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            const auto corners = std::span(list.getVertices()).subspan(4 * quad, 4);
            // The slot is resolved to its texture because the same quad may get another slot in
            // the next list, which alone must not count as a change.
            const Texture* const texture = batch.textures[static_cast<std::size_t>(corners[0].textureSlot)].get();
            // The revision makes a texture with new contents look different although its address
            // is the same.
            Digest look = state.with(texture, texture ? texture->getRevision() : 0);
            for (const DrawList::Vertex& corner : corners)
                look = look.with(corner.position, corner.uv, corner.color);
            marks.push_back({tilesUnder(withMargin(list.getShownBounds()[quad])), look.value(), index});
        }
        ++index;
    }
    return marks;
}

std::vector<std::uint64_t> digestsOf(const std::vector<Mark>& marks, const Block& grid)
{
    std::vector<std::uint64_t> digests(static_cast<std::size_t>(grid.size()));
    for (const Mark& mark : marks) {
        // Parts beyond the top and right of the grid are cut off here; the left and bottom are
        // already at least 0.
        for (int row = mark.tiles.bottom; row < std::min(mark.tiles.top, grid.top); ++row) {
            for (int column = mark.tiles.left; column < std::min(mark.tiles.right, grid.right); ++column) {
                // The grid starts at 0, so its right edge is also the number of columns in a row.
                std::uint64_t& digest = digests[static_cast<std::size_t>(row * grid.right + column)];
                // Marks are folded in drawing order, so two overlapping quads that swap places
                // change the tile too. A tile that no quad touches stays at 0.
                digest = Digest(digest).with(mark.look).value();
            }
        }
    }
    return digests;
}

/// Gathers the changed tiles into blocks, of which each has a tile or more to spare towards the others.
std::vector<Block> changedBlocks(std::span<const std::uint64_t> before, std::span<const std::uint64_t> after,
                                 const Block& grid)
{
    std::vector<Block> blocks;
    for (int tile = 0; tile < grid.size(); ++tile) {
        if (before[static_cast<std::size_t>(tile)] == after[static_cast<std::size_t>(tile)])
            continue;
        // Turns the index back into a column and a row: in a grid 20 wide, tile 37 is column 17 of
        // row 1.
        Block block{tile % grid.right, tile / grid.right, tile % grid.right + 1, tile / grid.right + 1};
        const auto touches = [&block](const Block& other) {
            // Widening by one tile also catches neighbours that share just an edge or a corner; a
            // gap of one whole tile keeps blocks apart.
            return other.meets({block.left - 1, block.bottom - 1, block.right + 1, block.top + 1});
        };
        // The search starts over after each join, because the grown block may now touch blocks
        // that it passed before.
        for (auto other = blocks.end(); (other = std::ranges::find_if(blocks, touches)) != blocks.end();) {
            block = block.joined(*other);
            blocks.erase(other);
        }
        blocks.push_back(block);
    }
    return blocks;
}

/// Joins the two blocks whose union adds the fewest tiles.
void joinClosest(std::vector<Block>& blocks)
{
    // Needs at least two blocks, as the starting pair is the first and the second.
    auto kept = blocks.begin();
    auto dropped = kept + 1;
    int least = std::numeric_limits<int>::max();
    for (auto first = blocks.begin(); first != blocks.end(); ++first) {
        for (auto second = first + 1; second != blocks.end(); ++second) {
            // Blocks of 2 and 3 tiles with a joint rectangle of 8 add 3. The number can be
            // negative when joined blocks have come to overlap.
            if (const int added = first->joined(*second).size() - first->size() - second->size(); added < least) {
                least = added;
                kept = first;
                dropped = second;
            }
        }
    }
    *kept = kept->joined(*dropped);
    // The dropped block lies after the kept one, so erasing it does not shift the union just
    // stored.
    blocks.erase(dropped);
}

Damage::Patch patchOf(const Block& block, const std::vector<Mark>& marks, Size area)
{
    const Rect rect = Transform{kTileSide, 0, 0, kTileSide, 0, 0}.bounds(
        {block.left, block.bottom, block.right - block.left, block.top - block.bottom});
    // Cuts off what the last tiles have beyond the area: 100 units take 7 tiles, or 112 units, and
    // the patch ends at 100.
    Damage::Patch patch{rect.intersection({{}, area}), {}};
    for (const Mark& mark : marks) {
        // Marks come in batch order, so comparing with the last entry is enough to list each batch
        // once.
        if (mark.tiles.meets(block) && (patch.batches.empty() || patch.batches.back() != mark.batch))
            patch.batches.push_back(mark.batch);
    }
    return patch;
}

} // namespace

std::vector<Damage::Patch> Damage::advanceTo(const DrawList& list)
{
    const Size area = list.getArea();
    const Block grid = tilesUnder({{}, area});
    const std::vector<Mark> marks = marksOf(list);
    // The new digests are computed before the exchange hands out the old ones.
    const auto before = std::exchange(m_digests, digestsOf(marks, grid));
    // Another area may mean another grid, in which the old digests no longer match tile for tile;
    // everything is repainted then.
    const bool isComparable = std::exchange(m_area, area) == area;
    // The copy keeps the textures and shaders alive until the next call. Their addresses are part
    // of the digests, and a new object at a reused address could otherwise pass for the old one.
    m_batches = list.getBatches();

    std::vector<Block> blocks = isComparable ? changedBlocks(before, m_digests, grid) : std::vector{grid};
    while (blocks.size() > kMostPatches)
        joinClosest(blocks);
    for (;; joinClosest(blocks)) {
        std::vector<Patch> patches;
        std::size_t drawCalls = 0;
        for (const Block& block : blocks)
            drawCalls += patches.emplace_back(patchOf(block, marks, area)).batches.size();
        // A batch that crosses several patches is drawn once for each. If three patches need 2
        // batches each and the list has 5, the 6 draws exceed a full repaint's, so blocks are
        // joined. This ends at one block at the latest, since that lists no batch twice; with no
        // changes the result is empty.
        if (drawCalls <= m_batches.size())
            return patches;
    }
}

} // namespace engine
