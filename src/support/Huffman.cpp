#include "support/Huffman.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kLengthSize = 4;

} // namespace

void Huff_putBit(int value, std::vector<std::uint8_t>& out, std::size_t& bit)
{
    if (bit / 8 >= out.size())
        out.resize(bit / 8 + 1);
    out[bit / 8] |= value << bit % 8;
    ++bit;
}

int Huff_getBit(std::span<const std::uint8_t> in, std::size_t& bit)
{
    if (bit / 8 >= in.size())
        return -1;
    const int value = in[bit / 8] >> bit % 8 & 1;
    ++bit;
    return value;
}

HuffCoder::HuffCoder()
{
    m_leaves[kNotYetTransmitted] = m_root;
    for (HuffNode*& cell : m_cells)
        m_freeCells[m_freeCellCount++] = &cell;
}

void HuffCoder::Huff_SendSymbolPath(const HuffNode* node, std::vector<std::uint8_t>& out, std::size_t& bit)
{
    if (!node->parent)
        return;
    Huff_SendSymbolPath(node->parent, out, bit);
    Huff_putBit(node->parent->right == node, out, bit);
}

void HuffCoder::Huff_offsetTransmit(int symbol, std::vector<std::uint8_t>& out, std::size_t& bit) const
{
    if (const HuffNode* leaf = m_leaves.at(symbol))
        Huff_SendSymbolPath(leaf, out, bit);
}

void HuffCoder::Huff_transmit(std::uint8_t byte, std::vector<std::uint8_t>& out, std::size_t& bit) const
{
    if (m_leaves[byte])
        return Huff_offsetTransmit(byte, out, bit);
    Huff_offsetTransmit(kNotYetTransmitted, out, bit);
    for (int shift = 7; shift >= 0; --shift)
        Huff_putBit(byte >> shift & 1, out, bit);
}

int HuffCoder::Huff_offsetReceive(std::span<const std::uint8_t> in, std::size_t& bit) const
{
    const HuffNode* node = m_root;
    while (node->symbol == kInternal) {
        const int turn = Huff_getBit(in, bit);
        if (turn < 0)
            return -1;
        node = turn ? node->right : node->left;
    }
    return node->symbol;
}

int HuffCoder::Huff_Receive(std::span<const std::uint8_t> in, std::size_t& bit) const
{
    if (const int symbol = Huff_offsetReceive(in, bit); symbol != kNotYetTransmitted)
        return symbol;
    if (bit + 8 > in.size() * 8)
        return -1;
    int byte = 0;
    for (int i = 0; i < 8; ++i)
        byte = byte * 2 + Huff_getBit(in, bit);
    return byte;
}

void HuffCoder::Huff_addRef(std::uint8_t byte)
{
    if (m_leaves[byte])
        return Huff_IncrementWeight(m_leaves[byte]);

    // A new fork takes the place of the not-yet-transmitted leaf, and holds it and the new leaf.
    HuffNode* unseen = m_leaves[kNotYetTransmitted];
    HuffNode* fork = addLowestNode(kInternal);
    HuffNode* leaf = m_leaves[byte] = addLowestNode(byte);
    linkTo(unseen) = fork;
    fork->parent = unseen->parent;
    fork->left = unseen;
    fork->right = leaf;
    unseen->parent = leaf->parent = fork;
    Huff_IncrementWeight(fork->parent);
}

HuffCoder::HuffNode* HuffCoder::addLowestNode(int symbol)
{
    HuffNode* head = m_leaves[kNotYetTransmitted];
    HuffNode* node = &m_nodes[m_nodeCount++];
    *node = {.next = head->next, .prev = head, .weight = 1, .symbol = symbol};
    if (node->next)
        node->next->prev = node;
    head->next = node;
    joinBlock(node);
    return node;
}

void HuffCoder::joinBlock(HuffNode* node)
{
    if (node->next && node->next->weight == node->weight) {
        node->leader = node->next->leader;
    } else {
        node->leader = m_freeCells[--m_freeCellCount];
        *node->leader = node;
    }
}

HuffCoder::HuffNode*& HuffCoder::linkTo(const HuffNode* node)
{
    if (!node->parent)
        return m_root;
    return node->parent->left == node ? node->parent->left : node->parent->right;
}

void HuffCoder::Huff_SwapListNodes(HuffNode* a, HuffNode* b)
{
    std::swap(a->next, b->next);
    std::swap(a->prev, b->prev);
    // Neighbours now point at themselves. Mending the forward links first lets the backward ones follow from them.
    if (a->next == a)
        a->next = b;
    if (b->next == b)
        b->next = a;
    for (HuffNode* node : {a, b}) {
        if (node->next)
            node->next->prev = node;
    }
    for (HuffNode* node : {a, b}) {
        if (node->prev)
            node->prev->next = node;
    }
}

void HuffCoder::Huff_IncrementWeight(HuffNode* node)
{
    if (!node)
        return;
    // Only the leader of a block can grow without breaking the order of the list.
    if (node->next && node->next->weight == node->weight) {
        HuffNode* leader = *node->leader;
        if (leader != node->parent) {
            linkTo(leader) = node;
            linkTo(node) = leader;
            std::swap(leader->parent, node->parent);
        }
        Huff_SwapListNodes(leader, node);
    }
    if (node->prev && node->prev->weight == node->weight)
        *node->leader = node->prev;
    else
        m_freeCells[m_freeCellCount++] = node->leader;
    ++node->weight;
    joinBlock(node);

    Huff_IncrementWeight(node->parent);
    if (node->parent && node->prev == node->parent) {
        Huff_SwapListNodes(node, node->parent);
        if (*node->leader == node)
            *node->leader = node->parent;
    }
}

std::vector<std::uint8_t> Huff_Compress(std::span<const std::uint8_t> content)
{
    std::vector<std::uint8_t> payload;
    for (std::size_t i = 0; i < kLengthSize; ++i)
        payload.push_back(static_cast<std::uint8_t>(content.size() >> 8 * i));
    std::size_t bit = kLengthSize * 8;
    HuffCoder coder;
    for (const std::uint8_t byte : content) {
        coder.Huff_transmit(byte, payload, bit);
        coder.Huff_addRef(byte);
    }
    payload.resize(bit / 8 + 1);
    return payload;
}

std::int32_t Huff_DecodedLength(std::span<const std::uint8_t> payload)
{
    if (payload.size() < kLengthSize)
        return -1;
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < kLengthSize; ++i)
        length |= std::uint32_t{payload[i]} << 8 * i;
    return static_cast<std::int32_t>(length);
}

std::int64_t Huff_MaxDecodedLength(std::size_t payloadSize)
{
    if (payloadSize <= kLengthSize)
        return 0;
    const auto bits = static_cast<std::int64_t>(payloadSize - kLengthSize) * 8;
    return 1 + (bits - 8);
}

bool Huff_Decompress(std::span<const std::uint8_t> payload, std::span<std::uint8_t> content)
{
    std::size_t bit = kLengthSize * 8;
    HuffCoder coder;
    for (std::size_t i = 0; i < content.size(); ++i) {
        const int byte = coder.Huff_Receive(payload, bit);
        if (byte < 0) {
            std::ranges::fill(content.subspan(i), 0);
            return false;
        }
        content[i] = static_cast<std::uint8_t>(byte);
        coder.Huff_addRef(content[i]);
    }
    return true;
}
