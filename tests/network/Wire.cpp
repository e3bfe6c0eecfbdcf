/*
 * Builds the byte strings that the tests send as answers or expect as requests. Requests are
 * assembled with an empty check field, which is then filled from a keyed hash over the parts;
 * responses carry no such check. The HTTP helpers wrap a finished frame as a body with a length or
 * in chunks.
 */
#include "Wire.h"

#include <sstream>

namespace {

// Shifts the highest byte out first and drops what doesn't fit: 0x0102 in two bytes gives 01 02.
std::string bigEndian(size_t value, int size) {
    std::string bytes;
    while (size-- > 0)
        bytes += static_cast<char>(value >> 8 * size);
    return bytes;
}

int32_t hash(int32_t h, const std::string& bytes) {
    for (const char byte : bytes) {
        // The 64-bit product avoids signed overflow, and the cast keeps its low 32 bits. Bytes
        // from 0x80 up count as negative.
        h = static_cast<int32_t>((int64_t{h} + static_cast<int8_t>(byte)) * 1025);
        h ^= h >> 6;
    }
    h = static_cast<int32_t>(int64_t{h} * 9);
    h ^= h >> 11;
    return static_cast<int32_t>(int64_t{h} * 32769);
}

std::string checkOf(const std::vector<std::string>& parts) {
    const int32_t keyHash = hash(hash(0x4B454C4D, "cl\xC3\xA9 de test"), "6683:33:34:-3:477771:37");
    const std::string key = bigEndian(keyHash, 4) + bigEndian(keyHash, 4);
    int32_t check = 0x5A4C;
    for (const std::string& part : parts) {
        // Hashing an empty part would still mix in the key and change the check.
        if (part.empty())
            continue;
        // The check so far seeds the next hash, so the order of the parts matters.
        const int32_t h = hash(check, key + part);
        check = (h ^ h >> 16) & 0xFFFF;
    }
    return bigEndian(check, 2);
}

} // namespace

std::string hex(std::string_view digits) {
    std::string packed(digits);
    std::erase(packed, ' ');
    std::string bytes;
    for (size_t i = 0; i < packed.size(); i += 2)
        bytes += static_cast<char>(std::stoi(packed.substr(i, 2), nullptr, 16));
    return bytes;
}

std::string textOf(std::span<const uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string requestFrame(uint8_t id, const std::string& payload, uint8_t flags, const std::string& extra) {
    // The header length is in units of two bytes, 18 / 2 = 9 without extra, so extra needs an even
    // size.
    std::string header = hex("01") + bigEndian((18 + extra.size()) / 2, 1) + bigEndian(payload.size(), 2) +
                         hex("21 22 FD 25 4A4B 1A1B 0000 0000") + bigEndian(id, 1) + bigEndian(flags, 1);
    // Bytes 14 and 15 are still zero while the check is computed.
    header.replace(14, 2, checkOf({header, extra, payload}));
    return header + extra + payload;
}

std::string responseFrame(uint8_t id, const std::string& payload) {
    return hex("01 03") + bigEndian(payload.size(), 2) + bigEndian(id, 1) + hex("00") + payload;
}

std::string httpWithLength(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string httpInChunks(const std::string& body, size_t chunkSize) {
    std::ostringstream text;
    // std::hex stays set on the stream, so a chunk of 100 bytes is announced as 64.
    text << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" << std::hex;
    for (size_t start = 0; start < body.size(); start += chunkSize) {
        const std::string chunk = body.substr(start, chunkSize);
        text << chunk.size() << "\r\n" << chunk << "\r\n";
    }
    return text.str() + "0\r\n\r\n";
}

std::string answerFor(NetTransportKind transport, const std::string& frame) {
    return transport == NET_TRANSPORT_HTTP ? httpWithLength(frame) : frame;
}

std::vector<std::string> byteByByte(const std::string& bytes) {
    std::vector<std::string> pieces;
    for (const char byte : bytes)
        pieces.emplace_back(1, byte);
    return pieces;
}
