#pragma once

#include "CZolt.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The server's side of the protocol, written from docs/network.md and with none of the library's code.
// Bytes are kept in strings.

inline constexpr NetTransportKind kBothTransports[] = {NET_TRANSPORT_HTTP, NET_TRANSPORT_TCP};

inline constexpr CNetAppDescriptor kDescriptor{.identity = {0x1A1B, 0x21, 0x22, -3, 0x74A4B, 0x25},
                                               .totalTimeoutMs = 10000,
                                               .connectTimeoutMs = 5000,
                                               .keyText = "cl\xC3\xA9 de test"};

/// Pairs of digits, with blanks wherever they help.
std::string hex(std::string_view digits);
std::string textOf(std::span<const uint8_t> bytes);
using CZoltUtil::asBytes;

/// The request that an application with kDescriptor must send, message check and all.
std::string requestFrame(uint8_t id, const std::string& payload, uint8_t flags = 0,
                         const std::string& extra = "");
std::string responseFrame(uint8_t id, const std::string& payload);

std::string httpWithLength(const std::string& body);
std::string httpInChunks(const std::string& body, size_t chunkSize);
/// The frame as a server of that kind sends it.
std::string answerFor(NetTransportKind transport, const std::string& frame);

std::vector<std::string> byteByByte(const std::string& bytes);
