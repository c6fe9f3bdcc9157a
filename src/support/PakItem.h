#pragma once

#include <cstdint>
#include <string>

// A resource file may be a packed item: a six-byte header (magic, scramble flag, method, scrambled length) and a
// payload that is stored, Huffman-coded or a gzip stream, and whose first bytes may be scrambled. Other files pass
// through unchanged, so packed and plain files mix freely. All of this is safe to call from several threads.

/// What GetPakData returns.
enum PakResult : int {
    kPakPlain = 0,   ///< Not a packed item: the content is the input.
    kPakStored = 1,  ///< The content lies inside the input.
    kPakDecoded = 2, ///< The content is a new buffer to release with free(); null and empty when decoding failed.
};

enum class PakMethod : std::int8_t { Stored = 0, Huffman = 1, Gzip = 2 };

inline constexpr int kPakHeaderSize = 6;

/// The content of a file's bytes, packed or not. Empty when a packed item cannot be decoded.
std::string unpackResource(std::string bytes);
/// Makes a whole item whose first payload bytes are scrambled. Empty when packing fails.
std::string packResource(const std::string& content, PakMethod method, std::int16_t scrambledBytes = 0);

/// Finds the content of a file's bytes. It unscrambles them in place, so call it once for each buffer.
int GetPakData(unsigned char* bytes, std::int64_t length, unsigned char** content, std::int64_t* contentLength);
bool IsPakItem(const unsigned char* bytes, std::int64_t length);

/// Both return 0 when the output lies inside the item and 1 when it is a new buffer to release with free().
int PakItem_Decode(unsigned char* item, std::int64_t length, unsigned char** out, std::int64_t* outLength);
/// Takes a header and the raw content, and gives the payload alone. Returns -1 when packing fails.
int PakItem_Encode(unsigned char* item, std::int64_t length, unsigned char** out, std::int64_t* outLength);

/// The scrambling hides content from a casual look and is no protection.
unsigned char MapEncryptByte(unsigned char byte);
unsigned char MapDecryptByte(unsigned char byte);
int EncryptData(unsigned char* buffer, int count);
int DecryptData(unsigned char* buffer, int count);
