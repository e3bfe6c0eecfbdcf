/*
 * Checks five services that build requests and parse responses on top of one shared CZolt.
 * ServiceTest goes through a loopback server over both transports: expectRequest() compares the
 * bytes of a request, answers it, then sends it again and answers with an unknown identifier.
 * ResponseTest hands frames straight to parseResponse(), mostly with each shorter payload and each
 * allocation failure tried as well. Because the request layer is shared, one service's request
 * must end or be cancelled before another can start.
 */
#include "CNetGame.h"
#include "CNetHighscore.h"
#include "CNetResource.h"
#include "CNetRoom.h"
#include "CNetStat.h"
#include "FailingAllocation.h"
#include "LoopbackServer.h"
#include "ScriptedDebug.h"
#include "ScriptedNetwork.h"
#include "Wire.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

constexpr uint8_t kItemIds[] = {9, 10};

// Two tables, each an identifier, a count, and entries of a signed 32-bit score and a UTF-8 name
// with a 16-bit length. Table 10 holds 100, -1 and the lowest number; table 90 holds the lowest,
// named b, and the highest.
constexpr const char* kTables = "02  10 03 00000064 0002 C3A9  FFFFFFFF 0000  80000000 0000"
                                "    90 02 80000000 0001 62    7FFFFFFF 0000";
// For each item: 5, its number, a 16-bit length, one more byte and then the data. Item 9 has the
// two bytes ab, item 10 has none.
constexpr const char* kItems = "05 09 0002 FF 6162  05 0A 0000 FF";

/// All five services, on one request layer.
struct Services {
    void direct(const std::string& url, NetTransportKind transport) {
        zolt.setDescriptor(kDescriptor);
        for (CNetAPI* service : std::initializer_list<CNetAPI*>{&scores, &room, &game, &stat, &resource}) {
            service->setZolt(zolt);
            service->setUrl(url);
            service->setTransport(transport);
        }
    }

    // Declared first, so it is destroyed after the services that were given it.
    CZolt zolt;
    CNetHighscore scores;
    CNetRoom room;
    CNetGame game;
    CNetStat stat;
    CNetResource resource;
};

struct ServiceTest : testing::TestWithParam<NetTransportKind>, Services {
    ServiceTest() { direct(server.port.getUrl("/api"), GetParam()); }

    /// The request just made must arrive as given, and its response be accepted. Sent again and answered
    /// with an identifier that no service knows, it must be accepted only if it expects any.
    void expectRequest(CNetAPI& service, Result started, const std::string& request,
                       const std::string& response, bool expectsAny = false) {
        // The caller has already started the request when this body runs. It moves on when
        // server.serve() drives it, so there is still time to queue the answer.
        SCOPED_TRACE(request);
        ASSERT_EQ(started, NET_OK);
        const std::string sent = hex(request);
        const std::string answer = hex(response);
        server.answer(responseFrame(answer[0], answer.substr(1)));
        ASSERT_EQ(server.serve(service), NET_OK);
        EXPECT_EQ(server.frames.back(), requestFrame(sent[0], sent.substr(1)));
        // Compared through asBytes() because char may be signed, and an identifier such as 0x80
        // would then turn negative.
        EXPECT_EQ(service.getResultObject()->requestId, asBytes(sent)[0]);
        EXPECT_EQ(service.getResultObject()->responseId, asBytes(answer)[0]);

        // A finished request is kept, so it can be sent again without its arguments. A rejected
        // answer must leave no result object behind.
        ASSERT_EQ(service.resend(), NET_OK);
        server.answer(responseFrame(0xEE, "?"));
        EXPECT_EQ(server.serve(service), expectsAny ? NET_OK : NET_ERROR_DATA);
        EXPECT_EQ(service.getResultObject() != nullptr, expectsAny);
    }

    LoopbackServer server{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Both, ServiceTest, testing::ValuesIn(kBothTransports),
                         [](const auto& run) { return run.param == NET_TRANSPORT_HTTP ? "Http" : "Tcp"; });

// Each message is written as its identifier and then its payload.

TEST_P(ServiceTest, HighscoreRequests) {
    expectRequest(scores, scores.requestTables(7), "58 07", std::string("57") + kTables);

    EXPECT_EQ(scores.queueSubmission(0, u"a", 1), NET_ERROR_ARGUMENT);
    EXPECT_EQ(scores.sendSubmissions(), NET_ERROR_NOTHING_TO_SEND);
    EXPECT_EQ(scores.queueSubmission(1, u"\u00E9", -2, u"e"), NET_OK);
    // An empty name goes out as xxx, the bytes 787878 below.
    EXPECT_EQ(scores.queueSubmission(2, u"", 3), NET_OK);
    expectRequest(scores, scores.sendSubmissions(),
                  "5A 02  01 FFFFFFFE 0002 C3A9 0001 65  02 00000003 0003 787878 0000", "50");
    // The queue is empty once sent, although the request built from it was kept and repeated by
    // expectRequest().
    EXPECT_EQ(scores.sendSubmissions(), NET_ERROR_NOTHING_TO_SEND);
}

TEST_P(ServiceTest, RoomRequests) {
    // 0x76 and 0x84 take whatever identifier comes back, so this 79 answers them. The others here
    // insist on their own number.
    const std::string any = "79 00000001 0002 00";
    expectRequest(room, room.request0x75(1, 2, true), "75 00000001 00000002 01 00", "75 00000000 0000 00");
    expectRequest(room, room.request0x76(1, 2, true, false, true), "76 00000001 00000002 02 01 00", any,
                  true);
    expectRequest(room, room.request0x76WithoutFlag(1, 2, false, true), "76 00000001 00000002 01 00 00", any,
                  true);
    expectRequest(room, room.request0x76WithFlag(1, 2, true, false), "76 00000001 00000002 02 01 00", any,
                  true);
    expectRequest(room, room.request0x77(0xA1A2A3A4), "77 A1A2A3A4 00", "77 0000 00");
    expectRequest(room, room.request0x78(1, 2), "78 00000001 00000002 00", "78 01 00");
    // The third argument is written before the second. The two flags that the other variants take
    // leave no trace, so the three requests are the same.
    const std::string request0x84 = "84 00000001 00000003 00000002 00";
    expectRequest(room, room.request0x84(1, 2, 3), request0x84, any, true);
    expectRequest(room, room.request0x84WithoutFlag(1, 2, 3, true, true), request0x84, any, true);
    expectRequest(room, room.request0x84WithFlag(1, 2, 3, true, true), request0x84, any, true);
}

TEST_P(ServiceTest, GameRequests) {
    // The second argument is written before the first, as in 0x83, 0x88 and 0x89, while 0x87 keeps
    // the order. 0x88 swaps its two blocks as well.
    expectRequest(game, game.request0x80(1, 2, true, asBytes("ab")), "80 00000002 00000001 01 00 6162",
                  "80 00 00 00000000 00");
    expectRequest(game, game.request0x83(1, 2), "83 00000002 00000001", "83 01 00");
    expectRequest(game, game.request0x87(1, 2), "87 00000001 0002 00", "87 0000 00");
    expectRequest(game, game.request0x88(1, 2, 3, asBytes("a"), asBytes("bc")),
                  "88 00000002 00000001 00000003 0002 6263 0001 61 00", "88 0000 0000 0000");
    expectRequest(game, game.request0x89(1, 2), "89 00000002 00000001 00", "89 0000 0000 0000");
}

TEST_P(ServiceTest, StatRequests) {
    expectRequest(stat, stat.request0x70(1), "70 00000001 00", "70");
    expectRequest(stat, stat.request0x71(1, 2, asBytes("ab"), true), "71 00000002 00000001 6162 00 01",
                  "71 01");
    // The 16-bit length counts itself: 2 bytes and a record of 6 make 8. An empty string or a zero
    // gets no record. With both given, the length is 2 + 6 + 6 = 14, or 000E.
    expectRequest(stat, stat.request0x72(u"", 7), "72 0008 06 00 00000007", "72 00000001");
    expectRequest(stat, stat.request0x72(u"ab", 0), "72 0008 06 01 0002 6162", "72 00000001");
    expectRequest(stat, stat.request0x72(u"\u00E9", 7), "72 000E 06 00 00000007 06 01 0002 C3A9",
                  "72 00000001");
    expectRequest(stat, stat.request0x73(true), "73 80", "73");
    expectRequest(stat, stat.request0x74(1, asBytes("ab")), "74 00000001 6162 00", "71 00");
    // The second argument sits in the top two bits: 3 << 14 = C000. In 0x86 the flag takes the top
    // bit, 8000.
    expectRequest(stat, stat.request0x85(1, 3, 2, 4), "85 C000 00000001 0002 0004", "85 00000000 00 00");
    expectRequest(stat, stat.request0x86(1, 2, 3, true), "86 8000 00000001 00000002 00000003", "71 01");
}

TEST_P(ServiceTest, ResourceRequests) {
    host::scripted::DebugCapture log;
    EXPECT_EQ(resource.requestItems(5, {}), NET_ERROR_ARGUMENT);
    const Result started = resource.requestItems(5, kItemIds);
    EXPECT_EQ(log.lines.at(0), "Sending resource request for 2 item(s)");
    EXPECT_EQ(resource.requestReservedItem(), NET_BUSY);
    // Each item takes four bytes, with its number written twice: 00 05 09 09.
    expectRequest(resource, started, "01 00050909 00050A0A", std::string("01") + kItems);
    expectRequest(resource, resource.requestReservedItem(), "01 00FF0000", "01 FF 00 0001 00 61");
}

TEST_P(ServiceTest, WhatDoesNotFitItsFieldIsRefusedAndNothingIsLost) {
    const std::string block(65536, 'b');
    // 10 bytes come before the block, so 65526 more make 65536, one beyond the 16-bit payload
    // length.
    EXPECT_EQ(game.request0x80(1, 2, true, asBytes(block).first(65526)), NET_ERROR_DATA);
    EXPECT_EQ(game.request0x88(1, 2, 3, asBytes(block), {}), NET_ERROR_DATA);
    EXPECT_EQ(game.getResult(), NET_ERROR_DATA);
    // The limit is in UTF-8 bytes: 126 characters of 2 bytes make 252, while the 251 at the end of
    // this test still fit.
    EXPECT_EQ(stat.request0x72(std::u16string(126, u'\u00E9'), 0), NET_ERROR_DATA);
    EXPECT_EQ(resource.requestItems(5, asBytes(block).first(256)), NET_ERROR_DATA);

    const std::u16string longName(40000, u'n');
    // 256 submissions overflow the count byte. Two names of 40000 each fit a 16-bit length, but
    // together exceed the payload. c_str() gives both pairs one type, which the list needs.
    for (const auto& [count, name] : {std::pair(256, u"n"), std::pair(2, longName.c_str())}) {
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(scores.queueSubmission(1, name, i), NET_OK);
        EXPECT_EQ(scores.sendSubmissions(), NET_ERROR_DATA);
        // The same refusal again shows that the first did not empty the queue. Dropping it is left
        // to the caller.
        EXPECT_EQ(scores.sendSubmissions(), NET_ERROR_DATA);
        scores.clearSubmissions();
        EXPECT_EQ(scores.sendSubmissions(), NET_ERROR_NOTHING_TO_SEND);
    }
    EXPECT_FALSE(zolt.isBusy());
    EXPECT_EQ(stat.request0x72(std::u16string(251, u't'), 0), NET_OK);
}

TEST_P(ServiceTest, ServicesTakeTurns) {
    // A service that was given no CZolt answers as if it were busy.
    EXPECT_EQ(CNetRoom().request0x77(1), NET_BUSY);
    ASSERT_EQ(room.request0x77(1), NET_OK);
    EXPECT_EQ(room.getResult(), NET_BUSY);
    EXPECT_EQ(room.request0x78(1, 2), NET_BUSY);
    EXPECT_EQ(room.send(), NET_BUSY);
    EXPECT_EQ(scores.queueSubmission(1, u"n", 1), NET_BUSY);
    EXPECT_EQ(scores.sendSubmissions(), NET_BUSY);
    // The running request belongs to room, so a cancel from stat must leave it alone: the frame
    // still arrives.
    stat.cancel();
    server.awaitRequests(room, 1);
    EXPECT_EQ(server.frames.at(0), requestFrame(0x77, hex("00000001 00")));

    room.cancel();
    ASSERT_EQ(stat.request0x73(false), NET_OK);
    stat.reset(true);
    EXPECT_TRUE(game.canSend());
}

TEST_P(ServiceTest, KeepsItsRequestUntilThatIsFreed) {
    room.setUrl(server.port.getUrl("/room%d"), true);
    room.setUrlFormatArgument(7);
    room.setKeepConnection(true);
    // One hang-up for each attempt of the first send, and one for the resend limited to a single
    // attempt. With the frame that gets an answer there are 5 in all, which puts the default at 3.
    server.replies.assign(CNetAPI::kDefaultAttempts + 1, {{}, true});
    ASSERT_EQ(room.request0x77(1), NET_OK);
    EXPECT_EQ(server.serve(room), NET_ERROR_NOT_CONNECTED);
    room.setAttempts(1);
    // With false the request survives the reset, as the resend needs it.
    room.reset(false);
    ASSERT_EQ(room.resend(), NET_OK);
    EXPECT_EQ(server.serve(room), NET_ERROR_NOT_CONNECTED);

    server.answer(responseFrame(0xF1, ""));
    ASSERT_EQ(room.resend(), NET_OK);
    EXPECT_EQ(server.serve(room), NET_ERROR_APPLICATION);
    EXPECT_EQ(room.getResponseId(), 0xF1);
    EXPECT_EQ(server.frames, std::vector(5, requestFrame(0x77, hex("00000001 00"), 0x01)));
    if (GetParam() == NET_TRANSPORT_HTTP) {
        EXPECT_THAT(server.httpHeaders.back(), testing::StartsWith("POST /room7 "));
    }

    room.freeRequest();
    EXPECT_EQ(room.resend(), NET_ERROR_ARGUMENT);
}

TEST_P(ServiceTest, TheBaseSendsExtraBytesAndParsesNothing) {
    // Fills m_request directly and sets no identifier, so 0 goes out and any answer is accepted.
    // The extra bytes must be even in number, hence ex.
    struct Plain : CNetAPI {
        Plain() {
            EXPECT_TRUE(m_request.payload.assign(asBytes("p")) && m_request.extra.assign(asBytes("ex")));
        }
    } plain;
    plain.setZolt(zolt);
    plain.setUrl(server.port.getUrl());
    plain.setTransport(GetParam());
    server.answer(responseFrame('?', "unread"));
    ASSERT_EQ(plain.send(), NET_OK);
    EXPECT_EQ(server.serve(plain), NET_OK);
    EXPECT_EQ(server.frames.at(0), requestFrame(0, "p", 0, "ex"));
    EXPECT_EQ(plain.getResultObject()->responseId, '?');
}

struct ResponseTest : testing::Test, Services {
    static Result parse(CNetAPI& service, MessageId id, const std::string& payload) {
        return service.parseResponse(asBytes(responseFrame(id, payload)));
    }

    /// For a payload whose last field takes whatever is there.
    template <typename Service>
    static auto parseOpenEnded(Service& service, MessageId id, const char* digits) {
        EXPECT_EQ(parse(service, id, hex(digits)), NET_OK) << digits;
        return service.detachResultObject();
    }

    /// The payload must be corrupt with a byte too many or any number too few, and fail cleanly whichever
    /// allocation is refused.
    template <typename Service>
    static auto parseExact(Service& service, MessageId id, const char* digits) {
        SCOPED_TRACE(digits);
        const std::string payload = hex(digits);
        // Tries each proper prefix, from nothing to one byte short. An empty payload has none, so
        // the loop is skipped.
        for (size_t size = 0; size < payload.size(); ++size)
            EXPECT_EQ(parse(service, id, payload.substr(0, size)), NET_ERROR_DATA) << size;
        // Dropped first, so that the object found below comes from the oversized payload: a
        // surplus byte is an error, yet leaves the result in place.
        service.freeResultObject();
        EXPECT_EQ(parse(service, id, payload + '\0'), NET_ERROR_DATA);
        EXPECT_NE(service.getResultObject(), nullptr);

        // Grants one more allocation on each pass. A pass that hits the limit must report it, and
        // the first that does not hands its result to the caller.
        for (int granted = 0;; ++granted) {
            const FailingAllocation allocation(granted);
            const Result result = parse(service, id, payload);
            EXPECT_EQ(result, allocation.hasFailed() ? NET_ERROR_NO_MEMORY : NET_OK);
            if (!allocation.hasFailed())
                return service.detachResultObject();
        }
    }
};

TEST_F(ResponseTest, Highscore) {
    const auto data = parseExact(scores, 'W', kTables);
    EXPECT_EQ(data->getTableCount(), 2);
    EXPECT_EQ(data->getTableId(1), 0x90);
    EXPECT_EQ(data->findTable(0x90), 1);
    EXPECT_THAT(data->getScores(0x10), ElementsAre(100, -1, INT32_MIN));
    // Which score marks an unused entry depends on the table. 0x10 does not count the lowest
    // number; 0x90 does, and leaves out the highest, 7FFFFFFF. Table 0x80 below counts the lowest
    // too.
    EXPECT_EQ(data->getValidCount(0x10), 2);
    EXPECT_EQ(data->getValidCount(0x90), 1);
    EXPECT_EQ(data->getNames(0x10)[0].getView(), u"\u00E9");
    EXPECT_EQ(data->getNames(0x10)[1].getText(), nullptr);

    // Positions out of range and unknown tables give -1 for numbers and a null pointer for lists.
    EXPECT_THAT((std::array{data->getTableId(-1), data->getTableId(2), data->getValidCount(7)}),
                testing::Each(-1));
    EXPECT_EQ(data->getScores(7).data(), nullptr);
    EXPECT_EQ(data->getNames(7).data(), nullptr);
    EXPECT_EQ(parseExact(scores, 'W', "01 80 01 80000000 0000")->getValidCount(0x80), 1);
    EXPECT_EQ(parseExact(scores, 'P', "")->getTableCount(), 0);
}

TEST_F(ResponseTest, Room) {
    // The closing byte is required, but its value is not compared: other payloads here end in 00
    // or 01.
    auto data = parseExact(room, 'u', "00000009 0002 00000001 0002 0003 00000004 0005 0006 FF");
    EXPECT_EQ(data->value, 9U);
    ASSERT_EQ(data->entries.size(), 2U);
    EXPECT_THAT(data->entries[1], testing::FieldsAre(4, 5, 6));

    data = parseExact(room, 'v', "00000009 07 03 00");
    // The lowest bit alone decides the flag: 03 sets it here and 01 below, but FE does not.
    EXPECT_EQ(std::tuple(data->value, data->byteValue, data->flag), std::tuple(9U, 7, true));

    data = parseExact(room, 'w', "0002 00000001 0000 00000002 0002 6162 FF");
    ASSERT_EQ(data->namedEntries.size(), 2U);
    EXPECT_EQ(data->namedEntries[1].id, 2U);
    EXPECT_EQ(data->namedEntries[1].name.getView(), u"ab");

    EXPECT_TRUE(parseExact(room, 'x', "01 00")->flag);
    EXPECT_FALSE(parseExact(room, 'x', "FE 01")->flag);
    data = parseExact(room, 'y', "00000009 0107 00");
    EXPECT_EQ(std::tuple(data->value, data->shortValue), std::tuple(9U, 0x107));
}

TEST_F(ResponseTest, Game) {
    auto data = parseOpenEnded(game, 0x80, "01 02 00000003 616263 FF");
    EXPECT_EQ(std::tuple(data->firstByte, data->secondByte, data->value), std::tuple(1, 2, 3U));
    EXPECT_EQ(textOf(data->block), "abc");
    // A byte after the block is compulsory and no part of it, so a payload that ends with the
    // value is corrupt.
    EXPECT_EQ(parse(game, 0x80, hex("01 02 00000003")), NET_ERROR_DATA);
    EXPECT_TRUE(parseExact(game, 0x83, "01 00")->flag);

    // In the 16-bit word the top bit is a flag and the two lowest are a number: 7FFD gives false
    // and 1, 8002 gives true and 2. The bits between are set in the first and must be ignored.
    data = parseExact(game, 0x87,
                      "0002 00000001 7FFD 00000002 0000 0000 00000003 8002 00000004 0001 61 0001 62 FF");
    ASSERT_EQ(data->entries.size(), 2U);
    EXPECT_THAT(data->entries[0], testing::FieldsAre(1, false, 1, 2, testing::_));
    EXPECT_THAT(data->entries[1], testing::FieldsAre(3, true, 2, 4, testing::_));
    EXPECT_EQ(textOf(data->entries[1].blocks[1]), "b");

    data = parseExact(game, 0x88, "BFFF 0001 61 0002 6263");
    EXPECT_EQ(std::tuple(data->status, textOf(data->blocks[0]), textOf(data->blocks[1])),
              std::tuple(3, "a", "bc"));
    EXPECT_EQ(parseExact(game, 0x89, "5000 0000 0000")->status, 0);
}

TEST_F(ResponseTest, Stat) {
    EXPECT_EQ(textOf(parseOpenEnded(stat, 'p', "616263")->block), "abc");
    EXPECT_TRUE(parseExact(stat, 'q', "01")->flag);
    EXPECT_EQ(parseExact(stat, 'r', "A1A2A3A4")->value, 0xA1A2A3A4);
    parseExact(stat, 's', "");
    parseExact(stat, '0', "");

    // 7FFF and 8000 differ in each bit, which shows that the top one makes the flag.
    const auto data =
        parseExact(stat, 0x85, "00000009 FF 02 00000001 7FFF 0000 0000 00000002 8000 0001 61 0000");
    EXPECT_EQ(data->value, 9U);
    ASSERT_EQ(data->entries.size(), 2U);
    EXPECT_THAT(data->entries[0], testing::FieldsAre(1, false, testing::_));
    EXPECT_THAT(data->entries[1], testing::FieldsAre(2, true, testing::_));
    EXPECT_EQ(textOf(data->entries[1].blocks[0]), "a");
}

TEST_F(ResponseTest, Resource) {
    // No server is there. The request is started and cancelled at once, which leaves the layer
    // free for the reserved item later.
    direct("localhost", NET_TRANSPORT_HTTP);
    ASSERT_EQ(resource.requestItems(5, kItemIds), NET_OK);
    resource.cancel();
    const auto data = parseExact(resource, 1, kItems);
    EXPECT_FALSE(data->hasReservedItem());
    EXPECT_EQ(data->findItem(5, 10), 1);

    CNetBlob blob;
    // First a look that leaves the item alone, then one that takes its data, then another try: the
    // item is still found, but has nothing left.
    for (const auto& [take, expected] :
         {std::pair(false, "ab"), std::pair(true, "ab"), std::pair(true, "")}) {
        // A miss must empty the blob too, which still holds ab from the second pass on.
        EXPECT_EQ(data->findItem(6, 9, &blob), -1);
        EXPECT_TRUE(blob.empty());
        EXPECT_EQ(data->findItem(5, 9, &blob, take), 0);
        EXPECT_EQ(textOf(blob), expected);
        EXPECT_EQ(data->items[0].taken, take);
    }

    ASSERT_EQ(resource.requestReservedItem(), NET_OK);
    resource.cancel();
    EXPECT_TRUE(parseExact(resource, 1, "FF 00 0001 00 61")->hasReservedItem());
    EXPECT_FALSE(parseExact(resource, 1, "FF 00 0000 00")->hasReservedItem());
}

TEST_F(ResponseTest, AnUnknownOneIsKeptAsItCame) {
    for (CNetAPI* service : std::initializer_list<CNetAPI*>{&scores, &room, &game, &stat, &resource}) {
        // A header of 04 words is 8 bytes, so FFFF is skipped as part of it and ab is kept. 06
        // would be 12 bytes, more than the 10 there are.
        ASSERT_EQ(service->parseResponse(asBytes(hex("01 04 0002 EE 00 FFFF 6162"))), NET_OK);
        EXPECT_EQ(textOf(service->getResultObject()->raw), "ab");
        EXPECT_EQ(service->parseResponse(asBytes(hex("01 06 0002 EE 00 FFFF 6162"))), NET_ERROR_DATA);
    }
}

TEST(OutOfMemoryTest, IsReportedFromAnyPointOfAnExchange) {
    const std::string frame = responseFrame('P', "");
    const std::pair<NetTransportKind, std::string> answers[] = {{NET_TRANSPORT_TCP, frame},
                                                                {NET_TRANSPORT_HTTP, httpWithLength(frame)},
                                                                {NET_TRANSPORT_HTTP, httpInChunks(frame, 4)}};
    for (const auto& [transport, answer] : answers) {
        // Repeats the exchange with one more allocation granted each time, until none is refused.
        // A wrong result ends the test through ASSERT.
        for (int granted = 0;; ++granted) {
            host::scripted::Peer peer;
            peer.pieces = {answer};
            Services services;
            services.direct("localhost", transport);

            // Created after the peer and the services, so that setting them up is not measured,
            // and gone before they are torn down.
            const FailingAllocation allocation(granted);
            Result result = services.scores.queueSubmission(1, u"n", 1);
            if (result == NET_OK)
                result = services.scores.sendSubmissions();
            if (result == NET_OK)
                result = runToEnd(services.scores);
            ASSERT_EQ(result, allocation.hasFailed() ? NET_ERROR_NO_MEMORY : NET_OK) << granted;
            if (!allocation.hasFailed())
                break;
        }
    }
}

} // namespace
