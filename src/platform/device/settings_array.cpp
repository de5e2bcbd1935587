// An int array is stored as the Base64 text of a marker byte and its little-endian 32-bit entries.

#include <cstdint>
#include <optional>

#include "platform/device/settings.h"
#include "platform/log.h"

namespace settings {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t int_marker = 1;
constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string to_base64(const Bytes& bytes) {
    std::string text;
    unsigned bits = 0;
    int held = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        // Bits already written stay above the lowest `held` ones; the mask of 63 leaves them out.
        for (held += 8; held >= 6; held -= 6) text += alphabet[bits >> (held - 6) & 63];
    }
    // Fills the last letter with zeros on the right. The array {1} is the bytes 1, 1, 0, 0, 0: six
    // whole letters, then 4 bits left over, giving "AQEAAAA=".
    if (held > 0) text += alphabet[bits << (6 - held) & 63];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<Bytes> from_base64(std::string_view text) {
    if (text.size() % 4 != 0) return {};
    // At most two signs are stripped; a further "=" is not in the alphabet and fails below.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
    Bytes bytes;
    unsigned bits = 0;
    int held = 0;
    for (const char letter : text) {
        const auto digit = alphabet.find(letter);
        if (digit == std::string_view::npos) return {};
        bits = bits << 6 | static_cast<unsigned>(digit);
        if ((held += 6) >= 8) bytes.push_back(static_cast<std::uint8_t>(bits >> (held -= 8)));
    }
    return bytes;
}

}  // namespace

void set_ints(std::string_view key, const std::vector<int>& values) {
    Bytes bytes{int_marker};
    for (const int value : values)
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    set_text(key, to_base64(bytes));
}

// A stored array keeps its own length, whatever `count` says.
std::vector<int> get_ints(std::string_view key, int fallback, int count) {
    if (!has(key)) return std::vector<int>(count, fallback);
    const Bytes bytes = from_base64(get_text(key)).value_or(Bytes{});
    // One marker byte and four per entry leave a remainder of 1. A failed decode has 0 bytes and
    // is caught here, before `bytes[0]` is read.
    if (bytes.size() % 4 != 1) {
        logs::error("Corrupt preference file for {}", key);
        return {};
    }
    if (bytes[0] != int_marker) {
        logs::error("{} is not a Int32 array", key);
        return {};
    }
    std::vector<int> values(bytes.size() / 4);
    // Byte i + 1 belongs to entry i / 4: with i = 5 it fills bits 8 to 15 of entry 1.
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) values[i / 4] |= bytes[i + 1] << (i % 4 * 8);
    return values;
}

}  // namespace settings
