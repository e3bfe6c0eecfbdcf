/*
 * Runs a CZolt against a scripted server and compares the frames that arrive, the result and the
 * log lines. The fixture repeats its tests over HTTP and raw TCP, mostly through exchange(), which
 * starts a request and lets the server drive it to its end. Replies are queued on the server
 * beforehand; without one the request stays waiting. The later tests use a scripted peer or call
 * the frame and string helpers directly.
 */
#include "CArrayOutputStream.h"
#include "CZolt.h"
#include "LoopbackServer.h"
#include "ScriptedDebug.h"
#include "ScriptedNetwork.h"
#include "TestPlatform.h"
#include "Wire.h"

#include <gmock/gmock.h>

#include <cerrno>

namespace {

using host::scripted::Peer;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

const NetMessage kPing{'X', 'W', asBytes("ping")};

CNetBlob blobOf(const std::string& bytes) {
    CNetBlob blob;
    EXPECT_TRUE(blob.assign(asBytes(bytes)));
    return blob;
}

struct ZoltTest : testing::TestWithParam<NetTransportKind> {
    ZoltTest() { zolt.setDescriptor(kDescriptor); }

    Result exchange(const NetMessage& message = kPing) {
        EXPECT_EQ(zolt.sendRequest(route, message), NET_OK);
        return server.serve(zolt);
    }

    // Declaration order matters: server gives url its port, and url goes into route. The log comes
    // first, so it outlives zolt.
    host::scripted::DebugCapture log;
    LoopbackServer server{GetParam()};
    const std::string url = server.port.getUrl();
    NetRoute route{.url = url, .transport = GetParam(), .attempts = 3};
    const std::string pong = responseFrame('W', "pong");
    CZolt zolt;
};

INSTANTIATE_TEST_SUITE_P(Both, ZoltTest, testing::ValuesIn(kBothTransports),
                         [](const auto& run) { return run.param == NET_TRANSPORT_HTTP ? "Http" : "Tcp"; });

TEST_P(ZoltTest, FramesExtraBytesAndFlags) {
    CNetAppDescriptor descriptor = kDescriptor;
    // The flag byte 0x35 expected below is 0x01 for the kept connection, 0x04 for bit 2, 0x20 for
    // bit 5 and 0x10 from the two-bit field. Of ~0x08 just the part within 0x18 may survive, or
    // stray bits would reach the neighbours.
    descriptor.flagBit2 = descriptor.flagBit5 = true;
    descriptor.flagBits3And4 = ~0x08;
    zolt.setDescriptor(descriptor);
    route.keepConnection = true;
    server.answer(pong);

    EXPECT_EQ(exchange({'X', 'W', asBytes("0123456789"), asBytes("\x80xyz")}), NET_OK);
    EXPECT_EQ(server.frames.at(0), requestFrame('X', "0123456789", 0x35, "\x80xyz"));
    EXPECT_EQ(zolt.getResponseId(), 'W');
    EXPECT_EQ(zolt.getResponseSize(), pong.size());
    EXPECT_EQ(textOf(zolt.getResponse()), pong);
    zolt.freeResponse();
    EXPECT_TRUE(zolt.getResponse().empty());
    EXPECT_THAT(log.lines, Contains("ZOLT: Request successful, got 0x57"));
    EXPECT_THAT(log.lines, testing::Each(testing::Not(HasSubstr("de test"))));
}

// The header length is one byte that counts 16-bit words, so a header has at most 255 * 2 = 510
// bytes. It needs 18 without extra bytes, which leaves 492. The payload length has 16 bits, hence
// 65535.
TEST_P(ZoltTest, SendsTheLargestFrameAndRefusesALargerOne) {
    const std::string payload(65535, 'p');
    const std::string extra(492, 'e');
    EXPECT_EQ(zolt.sendRequest(route, {'X', 'W', asBytes(payload + 'p')}), NET_ERROR_DATA);
    // 494 is even, so this is refused for its size and not for being odd.
    EXPECT_EQ(zolt.sendRequest(route, {'X', 'W', asBytes(payload), asBytes(extra + "ee")}), NET_ERROR_DATA);
    EXPECT_FALSE(zolt.isBusy());

    server.answer(pong);
    EXPECT_EQ(exchange({'X', 'W', asBytes(payload), asBytes(extra)}), NET_OK);
    EXPECT_THAT(server.frames, testing::ElementsAre(requestFrame('X', payload, 0, extra)));
}

// A header measured in 16-bit words cannot express an odd count. 491 is below the limit of 492, so
// its oddness is the reason.
TEST_P(ZoltTest, RefusesAnOddNumberOfExtraBytes) {
    for (const size_t size : {1, 3, 491}) {
        const std::string extra(size, 'e');
        EXPECT_EQ(zolt.sendRequest(route, {'X', 'W', kPing.payload, asBytes(extra)}), NET_ERROR_DATA) << size;
        EXPECT_FALSE(zolt.isBusy());
    }
    server.answer(pong);
    EXPECT_EQ(exchange({'X', 'W', kPing.payload, asBytes("ee")}), NET_OK);
    EXPECT_THAT(server.frames, testing::ElementsAre(requestFrame('X', "ping", 0, "ee")));
}

TEST_P(ZoltTest, RefusesBadArguments) {
    EXPECT_EQ(zolt.sendRequest(route, {'X'}), NET_ERROR_ARGUMENT);
    // A line break would end the HTTP request line early and turn the rest into a header. TCP
    // refuses it as well.
    for (const char* bad : {"", "localhost/\r\nEvil: yes"}) {
        route.url = bad;
        EXPECT_EQ(zolt.sendRequest(route, kPing), NET_ERROR_ARGUMENT);
        EXPECT_FALSE(zolt.isBusy());
    }
}

// An answer that arrives is final, even a bad one: the route allows three attempts, but each case
// costs one frame. 0xF0 and 0xF3 are application errors whatever identifier was expected.
TEST_P(ZoltTest, JudgesTheResponseAndNeverRetriesIt) {
    struct Case {
        std::string frame;
        MessageId expectedId;
        Result result;
        const char* line;
    };
    // The last frame claims a header of two words, 4 bytes, which ends before the identifier, so
    // it is corrupt although it arrived whole.
    const Case cases[] = {
        {responseFrame('P', ""), kAnyResponse, NET_OK, "ZOLT: complete (0x00)"},
        {responseFrame('P', ""), 'W', NET_ERROR_DATA, "ZOLT: Expecting 0x57, got 0x50"},
        {responseFrame(0xF0, ""), kAnyResponse, NET_ERROR_APPLICATION, "ZOLT: App error: 0xf0"},
        {responseFrame(0xF3, ""), 'W', NET_ERROR_APPLICATION, "ZOLT: App error: 0xf3"},
        {hex("01 02 0001 57"), 'W', NET_ERROR_DATA, "ZOLT: complete (0x05)"},
    };
    for (const Case& each : cases) {
        log.lines.clear();
        server.answer(each.frame);
        EXPECT_EQ(exchange({'X', each.expectedId, kPing.payload}), each.result);
        EXPECT_THAT(log.lines, Contains(each.line));
    }
    EXPECT_EQ(server.frames.size(), std::size(cases));
}

TEST_P(ZoltTest, TriesAServerThatIsDownAsOftenAsAllowed) {
    const LoopbackPort closed;
    const std::string closedUrl = closed.getUrl();
    route.url = closedUrl;
    // 0 attempts still means one try. With 3 there are three connects and two retry lines between
    // them. The check after the loop sees that round alone, as each round clears the log.
    for (const int attempts : {0, 1, 3}) {
        log.lines.clear();
        route.attempts = attempts;
        EXPECT_EQ(exchange(), NET_ERROR_CONNECT);
        EXPECT_EQ(zolt.getErrorDetail(), ECONNREFUSED);
        EXPECT_THAT(log.lines, Contains(StartsWith("SOCKET: connect req")).Times(std::max(attempts, 1)));
    }
    EXPECT_THAT(log.lines, Contains("ZOLT: net error occurred (0xf6), retrying request...").Times(2));
}

TEST_P(ZoltTest, RepeatsTheSameFrameAfterABrokenAnswer) {
    // These use up two of the three attempts: one hangs up without a byte, the other after 5
    // bytes. The pong queued next serves the third.
    server.replies = {{{}, true}, {{answerFor(GetParam(), pong).substr(0, 5)}, true}};
    server.answer(pong);
    EXPECT_EQ(exchange(), NET_OK);
    EXPECT_EQ(server.frames, std::vector(3, requestFrame('X', "ping")));
    EXPECT_EQ(textOf(zolt.getResponse()), pong);
}

TEST_P(ZoltTest, DoesNotRetryATimeOut) {
    ASSERT_EQ(zolt.sendRequest(route, kPing), NET_OK);
    // The server has the request and no reply for it, so the time below passes while waiting for
    // the answer. A retry would leave the request busy.
    server.awaitRequests(zolt, 1);
    zolt.update(kDescriptor.totalTimeoutMs);
    zolt.update(0);
    EXPECT_EQ(zolt.getResult(), NET_ERROR_TIMEOUT);
}

TEST_P(ZoltTest, KeepsAConnectionAndReplacesOneThatTheServerDropped) {
    // reset() leaves a kept connection open, so the second round still counts one. After the
    // server hangs up, the third opens another and succeeds. cancel() closes that.
    route.keepConnection = true;
    for (const int connections : {1, 1, 2}) {
        if (connections == 2)
            server.hangUp();
        server.answer(pong);
        EXPECT_EQ(exchange(), NET_OK);
        EXPECT_EQ(server.connections, connections);
        zolt.reset();
    }
    zolt.cancel();
    server.awaitClose();
}

TEST_P(ZoltTest, IsFreeAgainAfterCancelOrReset) {
    for (const auto stop : {&CZolt::cancel, &CZolt::reset}) {
        ASSERT_EQ(zolt.sendRequest(route, kPing), NET_OK);
        EXPECT_EQ(zolt.sendRequest(route, kPing), NET_BUSY);
        server.awaitRequests(zolt, server.frames.size() + 1);
        EXPECT_EQ(zolt.getProgress(), NET_PHASE_RECEIVING);
        (zolt.*stop)();
        EXPECT_FALSE(zolt.isBusy());
        server.awaitClose();
    }
    server.answer(pong);
    EXPECT_EQ(exchange(), NET_OK);
}

TEST(ZoltUrlTest, IsFormattedSafelyAndCutToItsLimit) {
    struct Case {
        std::string url;
        bool isFormat;
        std::string path;
    };
    // The first %d becomes 7, and in the third case what follows it is dropped. %0999d puts 998
    // zeros before the 7, so the cut leaves nothing but zeros. With localhost and the slash, 9 + 1
    // + 89 = 99 characters remain.
    const Case cases[] = {
        {"localhost/room%d", true, "/room7"},
        {"localhost/room%d", false, "/room%d"},
        {"localhost/%d%s%n%x", true, "/7"},
        {"localhost/%0999d", true, "/" + std::string(89, '0')},
        {"localhost/" + std::string(200, 'p'), false, "/" + std::string(89, 'p')},
    };
    for (const Case& each : cases) {
        Peer peer;
        CZolt zolt;
        ASSERT_EQ(zolt.sendRequest({each.url, each.isFormat, 7}, kPing), NET_OK);
        runToEnd(zolt);
        EXPECT_THAT(peer.received, StartsWith("POST " + each.path + " HTTP/1.1\r\n"));
    }
    EXPECT_DEATH(CZolt().sendRequest({"localhost/%d", true, 0}, kPing), "ASSERT FAILED");
}

// Raw TCP reads as many bytes as the head announces, so only an HTTP body can be shorter than its frame.
TEST(ZoltFrameTest, ABodyShorterThanItsFrameAnnouncesIsCorrupt) {
    // The second byte is the header length in 16-bit words, the next two the payload length: 03
    // makes 6 bytes, and 0003 asks for the three that follow. In the last case 04 asks for 8 bytes
    // where 7 exist.
    const std::pair<std::string, Result> cases[] = {
        {hex("01 03 0003 57 00 616263"), NET_OK},         // all that it announces
        {hex("01 03 0000 57 00"), NET_OK},                // no payload
        {hex("01 03 0004 57 00 616263"), NET_ERROR_DATA}, // a byte short
        {hex("01 03 000A 57 00 616263"), NET_ERROR_DATA}, // 3 of 10
        {hex("01 04 0000 57 00 00"), NET_ERROR_DATA},     // a header past the end
    };
    for (const auto& [frame, result] : cases) {
        for (const std::string& body : {httpWithLength(frame), httpInChunks(frame, 4)}) {
            Peer peer;
            peer.pieces = {body};
            CZolt zolt;
            ASSERT_EQ(zolt.sendRequest({"localhost"}, kPing), NET_OK);
            EXPECT_EQ(runToEnd(zolt), result) << testing::PrintToString(body);
        }
    }
}

TEST(ZoltFrameTest, MatchesTheExampleInTheDocumentation) {
    ByteArray frame;
    // Six different identity values make their order in the frame visible: 2, 3, 4 and 6 go out as
    // bytes, then 5 and 1 as 16-bit numbers.
    const CNetAppDescriptor descriptor{.identity = {1, 2, 3, 4, 5, 6}, .keyText = "example"};
    ASSERT_EQ(ZoltFrame::writeRequest(descriptor, {'X', false, {}, asBytes("\x07")}, frame), NET_OK);
    EXPECT_EQ(textOf(CZoltUtil::deriveMessageKey(descriptor)), hex("32878D8B 32878D8B"));
    EXPECT_EQ(textOf(frame), hex("01 09 0001 02 03 04 06 0005 0001 0000 D231 58 00 07"));
    EXPECT_EQ(CZolt::getVersionString(), "Zolt Library Version: 1.2.1.0");
    EXPECT_EQ(CZolt::getVersion(), 0x01010100U);
}

TEST(ZoltUtilTest, HashesAndFolds) {
    using CZoltUtil::HashWidth;
    const auto hashOfA = [](HashWidth width) {
        return CZoltUtil::hashOneAtATime(0, {}, asBytes("a"), width);
    };
    // The published value: the accumulator is never negative when it is shifted.
    EXPECT_EQ(hashOfA(HashWidth::Bits32), 0xCA2E9442);
    // Narrower widths fold the 32 bits by exclusive or: CA2E ^ 9442 = 5E6C, and then 5E ^ 6C = 32.
    EXPECT_EQ(hashOfA(HashWidth::Bits16), 0xCA2EU ^ 0x9442U);
    EXPECT_EQ(hashOfA(HashWidth::Bits8), 0xCAU ^ 0x2EU ^ 0x94U ^ 0x42U);
}

TEST(ZoltUtilTest, DecodesAStringBlobOfTheRightSizeAlone) {
    // Room for two characters and the terminator. A longer string is cut, wxyz to wx, and that
    // still counts as success.
    std::array<char16_t, 3> text{};
    EXPECT_EQ(CZolt::decodeStringBlob(blobOf(hex("0003 61 C3A9")), text), NET_OK);
    EXPECT_EQ(std::u16string(text.data()), u"a\u00E9");
    EXPECT_EQ(CZolt::decodeStringBlob(blobOf(hex("0004 77 78 79 7A")), text), NET_OK);
    EXPECT_EQ(std::u16string(text.data()), u"wx");
    for (const char* bad : {"00", "0002 61", "0001 61 62"})
        EXPECT_EQ(CZolt::decodeStringBlob(blobOf(hex(bad)), text), NET_ERROR_DATA) << bad;
    EXPECT_EQ(CZolt::decodeStringBlob({}, text), NET_ERROR_ARGUMENT);
    EXPECT_EQ(CZolt::decodeStringBlob(blobOf(hex("0000")), {}), NET_ERROR_ARGUMENT);
}

TEST(ZoltUtilTest, PacksTwoStrings) {
    CNetBlob blob;
    // Each character has one bit of its own, so the words show what was combined. After the two
    // lengths, the last two words are 0001 ^ 0200 = 0201 and 0002 ^ 4000 = 4002. The three before
    // them are the second string against those in turn: 0010 ^ 0201 = 0211, 0200 ^ 4002 = 4202,
    // 4000 ^ 0201 = 4201.
    EXPECT_EQ(CZoltUtil::xorPackStrings(blob, u"\x0001\x0002", u"\x0010\x0200\x4000"), NET_OK);
    EXPECT_EQ(textOf(blob), hex("02 03  0211 4202 4201  0201 4002"));
    EXPECT_EQ(CZoltUtil::xorPackStrings(blob, {}, u"b"), NET_OK);
    EXPECT_TRUE(blob.empty());
    EXPECT_EQ(CZoltUtil::xorPackStrings(blob, u"a", u""), NET_ERROR_ARGUMENT);
    // The length has one byte, so 255 characters are the most it can state.
    EXPECT_EQ(CZoltUtil::xorPackStrings(blob, u"a", std::u16string(256, u'b')), NET_ERROR_DATA);
}

TEST(ZoltUtilTest, DescribesTheDevice) {
    const TestPlatform platform({{320, 240}, host::kLayout888});
    std::array<uint8_t, 16> bytes{};
    CArrayOutputStream stream(bytes, ByteOrder::BigEndian);
    CZoltUtil::writeDeviceInfo(stream);
    EXPECT_EQ(textOf(stream.getWritten()), hex("02 08 0140 00F0 10 06"));
}

} // namespace
