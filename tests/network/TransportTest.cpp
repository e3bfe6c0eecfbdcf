/*
 * Drives the HTTP and SWP transports with known bytes and compares results, response bodies,
 * progress and log lines with fixed expectations. The first tests play answers from a scripted
 * Peer, cut into chosen pieces, while the parameterised fixture runs both transports mostly
 * against a LoopbackServer. In either case a request is started first and the transport then
 * advances only through update(), whose argument is the time that has passed, so timeouts are
 * reached without real waiting. A Peer or server needs its answer queued before the transport is
 * run to its end, unless the lateness of the answer is itself under test.
 */
#include "CHttpTransport.h"
#include "CSwpTransport.h"
#include "LoopbackServer.h"
#include "ScriptedDebug.h"
#include "ScriptedNetwork.h"
#include "Wire.h"

#include <gmock/gmock.h>

namespace {

using host::scripted::Peer;
using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

// An 18-byte header and the 4 bytes of "ping", so 22 bytes in all; the Content-Length expected
// further down depends on this.
const std::string kRequest = requestFrame('X', "ping");
// Stops after the status line, without the blank line that ends a header, so that a case can
// append header lines of its own.
const std::string kOk = "HTTP/1.1 200 OK\r\n";
const std::string kChunked = kOk + "Transfer-Encoding: chunked\r\n\r\n";

/// Every byte value, line breaks and zeros among them.
std::string noise(size_t size) {
    // The prefix looks like the end of a chunked body, so a parser that searches the body for
    // delimiters instead of counting bytes would stop too early.
    std::string bytes = "\r\n0\r\n\r\n";
    // The length grows by one each time and 7 is odd, so 256 bytes in a row take 256 different
    // values. The first one added is 7 * 7 = 49. Sizes below 7 get just a part of the prefix.
    while (bytes.size() < size)
        bytes += static_cast<char>(bytes.size() * 7);
    return bytes.substr(0, size);
}

Result start(CTransport& transport, const std::string& url = "localhost", bool keepConnection = false) {
    return transport.startRequest(kDescriptor, url, asBytes(kRequest), keepConnection);
}

struct Answer {
    std::string bytes;
    Result result;
    // Left empty in the failing cases, which therefore also require that no partial body is handed
    // out together with an error.
    std::string response{};
};

/// The outcome must not depend on how the bytes are cut into reads, nor on the answers before.
template <typename Transport>
void expectOutcomes(const std::vector<Answer>& answers) {
    Peer peer;
    // One transport serves the whole list, so anything left over from an answer, a failed one
    // included, would show in the next.
    Transport transport;
    for (const Answer& answer : answers) {
        for (const size_t readSize : {size_t{1}, size_t{2}, size_t{7}, answer.bytes.size()}) {
            SCOPED_TRACE(testing::PrintToString(answer.bytes.substr(0, 100)) + std::to_string(readSize));
            peer.pieces.clear();
            // The last piece may be shorter: 16 bytes at a read size of 7 arrive as 7, 7 and 2. A
            // read size of 1 also splits each CR from its LF.
            for (size_t i = 0; i < answer.bytes.size(); i += readSize)
                peer.pieces.push_back(answer.bytes.substr(i, readSize));
            ASSERT_EQ(start(transport), NET_OK);
            // No time passes here, so an outcome can't come from a timeout.
            while (transport.isBusy())
                transport.update(0);
            EXPECT_EQ(transport.getResult(), answer.result);
            EXPECT_EQ(textOf(transport.getResponse()), answer.response);
        }
    }
}

TEST(HttpTransportTest, ReadsHeaders) {
    // Names match in any case and as a whole, blanks around the value are dropped, and the first
    // Content-Length wins. A line of 510 characters plus CRLF fills 512 bytes and is accepted,
    // while 511 is refused. 4294967299 is 2^32 + 3 and would pass for 3 if it wrapped at 32 bits;
    // 2000000000 is a valid number, so it fails on memory instead. Bytes after the announced
    // length are ignored, and a header without a length gives an empty response.
    expectOutcomes<CHttpTransport>({
        {httpWithLength(noise(3000)), NET_OK, noise(3000)},
        {httpWithLength("abc") + "surplus", NET_OK, "abc"},
        {httpWithLength(""), NET_OK},
        {kOk + "Server: any\r\n\r\n", NET_OK},
        {kOk + "content-LENGTH:\t 3 \r\n\r\nabc", NET_OK, "abc"},
        {kOk + "Content-Length:3\r\nContent-Length: x\r\n\r\nabc", NET_OK, "abc"},
        {kOk + "X-Content-Length: 9\r\nContent-Length: 1\r\n\r\na", NET_OK, "a"},
        {kOk + std::string(510, 'x') + "\r\nContent-Length: 1\r\n\r\na", NET_OK, "a"},
        {kOk + std::string(511, 'x') + "\r\n\r\n", NET_ERROR_DATA},
        {kOk + "Content-Length: three\r\n\r\nabc", NET_ERROR_DATA},
        {kOk + "Content-Length: 3x\r\n\r\nabc", NET_ERROR_DATA},
        {kOk + "Content-Length:\r\n\r\nabc", NET_ERROR_DATA},
        {kOk + "Content-Length: -3\r\n\r\nabc", NET_ERROR_DATA},
        {kOk + "Content-Length: 4294967299\r\n\r\nabc", NET_ERROR_DATA},
        {kOk + "Content-Length: 2000000000\r\n\r\nabc", NET_ERROR_NO_MEMORY},
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\nabc", NET_ERROR_HTTP_STATUS},
        {"HTTP/1.1 500 Oops\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", NET_ERROR_HTTP_STATUS},
        {"HTTP/1.1 fine OK\r\n\r\n", NET_ERROR_DATA},
        {"HTTP/1.1\r\n\r\n", NET_ERROR_DATA},
        {"SMTP 200 OK\r\n\r\n", NET_ERROR_DATA},
    });
}

TEST(HttpTransportTest, ReadsChunks) {
    // A chunk has to fit in 512 bytes with its size line and closing CRLF: 505 is "1f9", so 3 + 2
    // + 505 + 2 = 512, and 506 is one too many. 100000000 is 2^32 in hex and would wrap to 0, the
    // final chunk, whereas leading zeros do no harm. Without the blank line after the final chunk
    // the answer counts as cut off. A Content-Length in the trailer is not evaluated.
    expectOutcomes<CHttpTransport>({
        {httpInChunks(noise(1000), 100), NET_OK, noise(1000)},
        {httpInChunks(noise(1200), 505), NET_OK, noise(1200)},
        {httpInChunks(noise(1200), 506), NET_ERROR_DATA},
        {kChunked + "1\r\na\r\n0\r\n", NET_ERROR_NOT_CONNECTED},
        {kChunked + "1\r\na\r\n\r\n", NET_ERROR_DATA},
        {kChunked + "1\r\na\r\nzz\r\n\r\n", NET_ERROR_DATA},
        {kChunked + "100000000\r\n\r\n", NET_ERROR_DATA},
        {kChunked + "FFFFFFFF\r\n" + noise(600), NET_ERROR_DATA},
        {kChunked + "0\r\n\r\n", NET_OK},
        {kChunked + "000000000A ;x=y\r\n0123456789\r\n0\r\nContent-Length: x\r\n\r\n", NET_OK, "0123456789"},
        {kOk + "transfer-encoding:  Chunked\r\n\r\n1\r\na\r\n0\r\n\r\n", NET_OK, "a"},
    });
}

TEST(SwpTransportTest, ReadsAsMuchAsTheHeadAnnounces) {
    // The second byte counts the header in units of two bytes and the next two give the payload
    // size: 9 * 2 + 10 = 28, which is the 4 bytes here plus 24 of noise.
    const std::string frame = hex("01 09 000A") + noise(24);
    // A header of 1 * 2 bytes can't even hold the 4-byte head, so it is refused. In the last case
    // both sizes have their top bit set and must be read as unsigned: 0x80 * 2 + 0x8000 = 33024 =
    // 4 + 33020.
    expectOutcomes<CSwpTransport>({
        {frame + "surplus", NET_OK, frame},
        {frame.substr(0, 2), NET_ERROR_NOT_CONNECTED},
        {frame.substr(0, 27), NET_ERROR_NOT_CONNECTED},
        {hex("01 02 0000"), NET_OK, hex("01 02 0000")},
        {hex("01 01 0001"), NET_ERROR_DATA},
        {hex("01 80 8000") + noise(33020), NET_OK, hex("01 80 8000") + noise(33020)},
    });
}

TEST(HttpTransportTest, LogsTheConversation) {
    Peer peer;
    CHttpTransport transport;
    host::scripted::DebugCapture log;
    // The first answer succeeds in chunks of 100 and 50 bytes; the second announces 5 bytes and
    // delivers 2, which gives the error lines at the end.
    for (const std::string& answer : {httpInChunks(noise(150), 100), kOk + "Content-Length: 5\r\n\r\nab"}) {
        peer.pieces = {answer};
        start(transport);
        runToEnd(transport);
    }
    // The capture also holds the socket's lines, which are not part of the transport's own
    // conversation.
    std::erase_if(log.lines, [](const std::string& line) { return line.starts_with("SOCKET: "); });
    // The response is stored in blocks of 128 bytes: after 100 bytes the second chunk puts 28 into
    // the first block and its other 22 into a new one.
    const std::vector<std::string> expected{
        "HTTPT: Successfully initiated request",
        "HTTPT: Parse header - found HTTP response code: 200",
        "HTTPT: Parse HTTP header - response is chunked!",
        "HTTPT: Adding chunked response data, size 100",
        "HTTPT: Adding 100 byte(s) to new chunk",
        "HTTPT: Parse chunked response - parsed data chunk of length 100, total 100",
        "HTTPT: Adding chunked response data, size 50",
        "HTTPT: Adding 28 byte(s) to previous chunk",
        "HTTPT: Adding 22 byte(s) to new chunk",
        "HTTPT: Parse chunked response - parsed data chunk of length 50, total 150",
        "HTTPT: Parse chunked response - parsed final data chunk",
        "HTTPT: Parse chunked response - successfully created response, size 150",
        "HTTPT: Receive extra response headers - complete",
        "HTTPT: complete (0x0000, 0x0000)",
        "HTTPT: Successfully initiated request",
        "HTTPT: Parse header - found HTTP response code: 200",
        "HTTPT: Parse HTTP header - found content length: 5",
        "HTTPT: error (0x00f2, 0x0000) occured in state (0x0007)",
        "HTTPT: complete (0x00f2, 0x0000)",
    };
    EXPECT_EQ(log.lines, expected);
}

TEST(HttpTransportTest, LogsWhyAnAnswerIsRefused) {
    // Each pair names one line that must occur among the others, which is why the same answer may
    // be listed twice. The size 258 is hex for 600, more than the buffer takes.
    const std::pair<std::string, std::string> cases[] = {
        {"SMTP\r\n", "Parse HTTP header - couldn't find HTTP response code"},
        {"SMTP\r\n", "Receive response header - corrupt data"},
        {std::string(600, 'x'), "Receive response header - corrupt data or insufficient buffer"},
        {kChunked + "258\r\n" + noise(600), "Receive chunked response - corrupt data or insufficient buffer"},
        {kChunked + "\r\n", "Parse chunked response - premature end of data!"},
        {"HTTP/1.1 404 No\r\n\r\n", "Receive response - request failed, ignoring response data"},
        {"HTTP/1.1 404 No\r\n\r\n", "error (0x0004, 0x0000) occured in state (0x0006)"},
    };
    for (const auto& [answer, line] : cases) {
        Peer peer;
        peer.pieces = {answer};
        host::scripted::DebugCapture log;
        CHttpTransport transport;
        start(transport);
        runToEnd(transport);
        EXPECT_THAT(log.lines, Contains("HTTPT: " + line));
    }
}

TEST(HttpTransportTest, HasReceivedAllWhileItAwaitsTheTrailer) {
    Peer peer;
    // The body is complete after the first piece, but the blank line that ends the trailer comes
    // last, with an empty piece in between.
    peer.pieces = {kChunked + "5\r\nhello\r\n0\r\n", "", "\r\n"};
    CHttpTransport transport;
    start(transport);
    int32_t percent = 0;
    // Stops at the first progress above zero during receiving. The test for isBusy() ends the loop
    // if that never happens.
    while (transport.isBusy() && (transport.getProgress(&percent) != NET_PHASE_RECEIVING || percent == 0))
        transport.update(0);
    EXPECT_EQ(percent, 100);
    EXPECT_EQ(transport.getProgress(), NET_PHASE_RECEIVING);
    EXPECT_EQ(runToEnd(transport), NET_OK);
    EXPECT_EQ(textOf(transport.getResponse()), "hello");
}

TEST(SwpTransportTest, LogsTheConversation) {
    Peer peer;
    peer.pieces = {responseFrame('W', "pong")};
    CSwpTransport transport;
    host::scripted::DebugCapture log;
    start(transport);
    runToEnd(transport);
    std::erase_if(log.lines, [](const std::string& line) { return line.starts_with("SOCKET: "); });
    EXPECT_THAT(log.lines,
                ElementsAre("SWPT: Successfully initiated request", "SWPT: Received header",
                            "SWPT: Receive response - complete", "SWPT: complete (0x0000, 0x0000)"));
}

TEST(HttpTransportTest, RefusesAUrlThatWouldSpoilTheHeader) {
    Peer peer;
    CHttpTransport transport;
    // A line break or blank would end the request line or add a header of its own, and 500
    // characters in the path or the host are too long for the header.
    const std::string urls[] = {"", "localhost/a\r\nEvil: yes", "localhost/a b",
                                "localhost/" + std::string(500, 'p'), std::string(500, 'h')};
    for (const std::string& url : urls) {
        EXPECT_EQ(start(transport, url), NET_ERROR_ARGUMENT) << url;
        EXPECT_FALSE(transport.isBusy());
    }
    EXPECT_EQ(transport.startRequest(kDescriptor, "localhost", {}, false), NET_ERROR_ARGUMENT);

    // The same transport is used again, so the refusals above must not have left it unusable. The
    // Host line names port 80 although the URL gives none.
    ASSERT_EQ(start(transport, "http://localhost"), NET_OK);
    runToEnd(transport);
    EXPECT_EQ(peer.received, "POST / HTTP/1.1\r\nHost: localhost:80\r\nUser-Agent: Tav Native\r\n"
                             "Content-Length: 22\r\nContent-Type: application/octet-stream\r\n\r\n" +
                                 kRequest);
}

TEST(UrlTest, SplitsIntoHostPortAndPath) {
    // A scheme counts only in front of the host, so "://" in a query stays in the path, as does a
    // colon after the first slash. The port defaults to 80, the path to "/", and 65535 is the
    // highest port accepted.
    const std::pair<const char*, const char*> cases[] = {
        {"http://host:81/api/x", "host 81 /api/x"},
        {"host/p", "host 80 /p"},
        {"swp://host:65535", "host 65535 /"},
        {"host/a:1", "host 80 /a:1"},
        {"host/go?to=http://other/", "host 80 /go?to=http://other/"},
        {"host:81/go?to=http://other/", "host 81 /go?to=http://other/"},
        {"http://host/path?u=a://b", "host 80 /path?u=a://b"},
        {"host:65536/", "refused"},
        {"host:http/", "refused"},
    };
    for (const auto& [text, expected] : cases) {
        NetUrl url;
        std::ostringstream parts;
        if (CZoltUtil::parseUrl(text, url) == NET_OK)
            parts << url.host << ' ' << url.port << ' ' << url.path;
        else
            parts << "refused";
        EXPECT_EQ(parts.str(), expected) << text;
    }
}

// Runs each test once per transport, over a real exchange with the loopback server unless the test
// sets up a Peer.
struct TransportTest : testing::TestWithParam<NetTransportKind> {
    bool isHttp() const { return GetParam() == NET_TRANSPORT_HTTP; }
    std::string line(const std::string& text) const { return (isHttp() ? "HTTPT: " : "SWPT: ") + text; }

    Result exchange(const LoopbackServer::Reply& reply, bool keepConnection = false) {
        server.replies.push_back(reply);
        // An EXPECT, since the fatal ASSERT macros can't be used in a function that returns a
        // value.
        EXPECT_EQ(start(*transport, server.port.getUrl(), keepConnection), NET_OK);
        return server.serve(*transport);
    }

    static std::unique_ptr<CTransport> makeTransport() {
        if (GetParam() == NET_TRANSPORT_HTTP)
            return std::make_unique<CHttpTransport>();
        return std::make_unique<CSwpTransport>();
    }

    // The order of these members matters: answer is built from frame, and destruction in reverse
    // removes the transport first, while the server and the log still exist.
    const std::string frame = responseFrame('W', noise(40));
    const std::string answer = answerFor(GetParam(), frame);
    host::scripted::DebugCapture log;
    LoopbackServer server{GetParam()};
    std::unique_ptr<CTransport> transport = makeTransport();
};

INSTANTIATE_TEST_SUITE_P(Both, TransportTest, testing::ValuesIn(kBothTransports),
                         [](const auto& run) { return run.param == NET_TRANSPORT_HTTP ? "Http" : "Tcp"; });

TEST_P(TransportTest, TakesAnAnswerWholeOrAByteAtATime) {
    // The frame has 6 + 40 = 46 bytes, so the chunked replies, which only HTTP has, carry chunks
    // of 16, 16 and 14.
    std::vector<LoopbackServer::Reply> replies{{{answer}}, {byteByByte(answer)}};
    if (isHttp())
        replies.insert(replies.end(), {{{httpInChunks(frame, 16)}}, {byteByByte(httpInChunks(frame, 16))}});
    for (const auto& reply : replies) {
        EXPECT_EQ(exchange(reply), NET_OK);
        EXPECT_EQ(server.frames.back(), kRequest);
        EXPECT_EQ(transport->getResponseSize(), frame.size());
        EXPECT_EQ(textOf(transport->detachResponse()), frame);
        // Detaching hands the bytes over, so nothing may remain in the transport.
        EXPECT_TRUE(transport->getResponse().empty());
        // These requests don't keep the connection, so the server must see it close before the
        // next exchange.
        server.awaitClose();
    }
}

TEST_P(TransportTest, AnAnswerCutShortAnywhereIsAFailure) {
    // Runs from no bytes at all to one byte short of the whole; the full answer is left out
    // because it would succeed.
    for (size_t size = 0; size < answer.size(); ++size) {
        EXPECT_EQ(exchange({{answer.substr(0, size)}, true}), NET_ERROR_NOT_CONNECTED) << size;
        EXPECT_TRUE(transport->getResponse().empty());
    }
}

TEST_P(TransportTest, WaitsForALateAnswerUntilTheTotalTimeOut) {
    ASSERT_EQ(start(*transport, server.port.getUrl()), NET_OK);
    server.awaitRequests(*transport, 1);
    // A second start is turned down while the first request is pending, and must not disturb it:
    // the answer below still arrives.
    EXPECT_EQ(start(*transport), NET_BUSY);
    transport->update(kDescriptor.totalTimeoutMs - 1);
    EXPECT_EQ(transport->getResult(), NET_BUSY);
    server.answer(frame);
    EXPECT_EQ(server.serve(*transport), NET_OK);

    ASSERT_EQ(start(*transport, server.port.getUrl(), true), NET_OK);
    // The server counts requests over the whole test, so the second exchange waits for 2.
    server.awaitRequests(*transport, 2);
    transport->update(kDescriptor.totalTimeoutMs - 1);
    // 9999 + 1 reaches the limit of 10000 exactly.
    transport->update(1);
    EXPECT_EQ(server.serve(*transport), NET_ERROR_TIMEOUT);
    EXPECT_THAT(log.lines, Contains(line("Timeout triggered")));
    EXPECT_THAT(log.lines, Contains(line(isHttp() ? "error (0x00f3, 0x0000) occured in state (0x0005)"
                                                  : "error (0x00f3, 0x0000) occured in state (0x0004)")));
    // Keeping the connection was asked for, but a timeout closes it all the same.
    server.awaitClose();
}

TEST_P(TransportTest, WithNoTotalTimeOutWaitsUntilAborted) {
    ASSERT_EQ(transport->startRequest({}, server.port.getUrl(), asBytes(kRequest), false), NET_OK);
    server.awaitRequests(*transport, 1);
    // Two such steps already exceed a 32-bit sum, so elapsed time that overflowed would show here.
    for (int i = 0; i < 3; ++i)
        transport->update(INT32_MAX);
    EXPECT_EQ(transport->getProgress(), NET_PHASE_RECEIVING);
    transport->abort();
    EXPECT_FALSE(transport->isBusy());
    server.awaitClose();
}

TEST_P(TransportTest, ConnectingHasATimeOutOfItsOwn) {
    Peer peer;
    peer.fault = Peer::Fault::ConnectHangs;
    ASSERT_EQ(start(*transport), NET_OK);
    transport->update(0);
    // 5000 ms is half the total limit, so this timeout can only be the one for connecting.
    transport->update(kDescriptor.connectTimeoutMs);
    EXPECT_EQ(runToEnd(*transport), NET_ERROR_TIMEOUT);
    EXPECT_THAT(log.lines, Contains(line("error (0x00f3, 0x0000) occured in state (0x0002)")));
}

TEST_P(TransportTest, AKeptConnectionLastsUntilTheIdleTimerEnds) {
    // Two waits of 29999 ms add up to far more than 30000, so the idle timer has to start anew
    // with the second exchange for the connection to last.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(exchange({{answer}}, true), NET_OK);
        transport->update(29999);
    }
    EXPECT_EQ(server.connections, 1);
    EXPECT_THAT(log.lines, testing::Not(Contains("SOCKET: releasing socket")));

    // Completes 30000 ms since the last exchange. The next request then needs a second connection.
    transport->update(1);
    EXPECT_THAT(log.lines, Contains("SOCKET: Idle timer triggered"));
    server.awaitClose();
    EXPECT_EQ(exchange({{answer}}), NET_OK);
    EXPECT_EQ(server.connections, 2);
}

TEST_P(TransportTest, ReportsItsProgress) {
    Peer peer;
    const std::string whole = answerFor(GetParam(), responseFrame('W', noise(94)));
    // The frame is 6 + 94 = 100 bytes, so bytes equal percent, and start is where it begins behind
    // a possible HTTP header. The pieces end at 4, 75 and 100 bytes of it.
    const size_t start = whole.size() - 100;
    peer.pieces = {whole.substr(0, start + 4), whole.substr(start + 4, 71), whole.substr(start + 75)};
    const std::string body = noise(8192);
    ASSERT_EQ(transport->startRequest(kDescriptor, "localhost", asBytes(body), false), NET_OK);

    std::vector<std::pair<NetPhase, int32_t>> seen;
    // busy is read after the phase is recorded, so the idle state that follows completion still
    // gets into the list.
    for (bool busy = true; busy; transport->update(0)) {
        int32_t percent = -1;
        const NetPhase phase = transport->getProgress(&percent);
        seen.emplace_back(phase, percent);
        busy = transport->isBusy();
    }
    // Steps that changed nothing leave equal neighbours; dropping them keeps the expectation
    // independent of the number of updates.
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    EXPECT_THAT(seen, ElementsAre(Pair(NET_PHASE_STARTED, 0), Pair(NET_PHASE_CONNECTING, 0),
                                  Pair(NET_PHASE_SENDING, 0), Pair(NET_PHASE_SENDING, 25),
                                  Pair(NET_PHASE_SENDING, 50), Pair(NET_PHASE_SENDING, 75),
                                  Pair(NET_PHASE_RECEIVING, 0), Pair(NET_PHASE_RECEIVING, 4),
                                  Pair(NET_PHASE_RECEIVING, 75), Pair(NET_PHASE_COMPLETE, 100),
                                  Pair(NET_PHASE_IDLE, 0)));
    transport->freeResponse();
    EXPECT_EQ(transport->getResponseSize(), 0U);
}

} // namespace
