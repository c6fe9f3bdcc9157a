#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

/// The model of an adaptive Huffman code. Sender and receiver each start with a fresh one and update it after every
/// byte, so no table travels with the data. It allocates nothing, and belongs to one coding run.
class HuffCoder {
public:
    /// The leaf that announces a byte which has not been sent before; the byte's eight bits follow its code.
    static constexpr int kNotYetTransmitted = 256;

    HuffCoder();
    HuffCoder(const HuffCoder&) = delete;
    HuffCoder& operator=(const HuffCoder&) = delete;

    /// Appends the byte's code at a bit position, which moves on.
    void Huff_transmit(std::uint8_t byte, std::vector<std::uint8_t>& out, std::size_t& bit) const;
    /// Reads one byte at a bit position, which moves on. Returns -1 when the code runs past the end.
    int Huff_Receive(std::span<const std::uint8_t> in, std::size_t& bit) const;
    /// The same for the bare code of a symbol that has a leaf, which kNotYetTransmitted always has.
    void Huff_offsetTransmit(int symbol, std::vector<std::uint8_t>& out, std::size_t& bit) const;
    int Huff_offsetReceive(std::span<const std::uint8_t> in, std::size_t& bit) const;
    /// Counts a byte that has just been sent or received.
    void Huff_addRef(std::uint8_t byte);

private:
    static constexpr int kInternal = 257;
    /// The not-yet-transmitted leaf, and a leaf and an internal node for each byte.
    static constexpr std::size_t kMaxNodes = 513;

    /// Besides the tree, the nodes form a list of rising weight. A run of equal weights is a block, whose nodes share
    /// one cell that names the highest of them, the leader.
    struct HuffNode {
        HuffNode* left = nullptr;
        HuffNode* right = nullptr;
        HuffNode* parent = nullptr;
        HuffNode* next = nullptr;
        HuffNode* prev = nullptr;
        HuffNode** leader = nullptr;
        int weight = 0;
        int symbol = kNotYetTransmitted;
    };

    static void Huff_SendSymbolPath(const HuffNode* node, std::vector<std::uint8_t>& out, std::size_t& bit);
    static void Huff_SwapListNodes(HuffNode* a, HuffNode* b);
    void Huff_IncrementWeight(HuffNode* node);
    HuffNode* addLowestNode(int symbol);
    void joinBlock(HuffNode* node);
    HuffNode*& linkTo(const HuffNode* node);

    std::array<HuffNode, kMaxNodes> m_nodes;
    std::size_t m_nodeCount = 1;
    HuffNode* m_root = m_nodes.data();
    std::array<HuffNode*, kNotYetTransmitted + 1> m_leaves{};
    std::array<HuffNode*, kMaxNodes> m_cells{};
    std::array<HuffNode**, kMaxNodes> m_freeCells{};
    std::size_t m_freeCellCount = 0;
};

/// Bits fill each byte from its lowest bit upwards. Reading past the end gives -1.
void Huff_putBit(int value, std::vector<std::uint8_t>& out, std::size_t& bit);
int Huff_getBit(std::span<const std::uint8_t> in, std::size_t& bit);

/// A payload is the decoded length, in four little-endian bytes, and then the codes.
std::vector<std::uint8_t> Huff_Compress(std::span<const std::uint8_t> content);
/// Negative when the payload holds no usable length.
std::int32_t Huff_DecodedLength(std::span<const std::uint8_t> payload);
/// The most bytes that a payload of this size can hold: the first byte takes eight bits, and every later one at least
/// the one bit of the shortest code, since the tree has two leaves from then on.
std::int64_t Huff_MaxDecodedLength(std::size_t payloadSize);
/// Fills `content`. Returns false when the payload ends first, which leaves the rest zero.
bool Huff_Decompress(std::span<const std::uint8_t> payload, std::span<std::uint8_t> content);
