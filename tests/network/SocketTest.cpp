/*
 * Drives a socket through connect, send, receive and disconnect by updating it until it is no
 * longer busy. The tests with a Peer base script what the system answers, which allows exact logs,
 * faults and time-outs. Those on SocketTest alone use real loopback connections, and the last test
 * asks the system's own resolver. A socket carries one operation at a time and can connect again
 * after a failure.
 */
#include "CSocket_Win32.h"
#include "LoopbackServer.h"
#include "PosixSockets.h"
#include "ScriptedDebug.h"
#include "ScriptedNetwork.h"
#include "Wire.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <fstream>

namespace {

using host::scripted::Peer;
using Fault = Peer::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::MatchesRegex;

struct SocketTest : testing::Test {
    Result connectTo(uint16_t port) {
        // NET_OK is zero, so a refusal to start is returned at once.
        const Result refusal = socket->connect("localhost", port, 5000);
        return refusal ? refusal : runToEnd(*socket);
    }

    host::scripted::DebugCapture log;
    std::unique_ptr<ICSocket> socket = CSocket_Win32::create();
    std::array<uint8_t, 512> buffer{};
};

/// The peer is a base so that it outlives the socket.
struct SocketWithPeerTest : Peer, SocketTest {};

TEST_F(SocketWithPeerTest, SendsInPartsAndReceivesWhatComesFirst) {
    const std::string bytes(5000, 's');
    // The empty piece makes one receive attempt block. With the 100 bytes the operation is
    // complete: it neither waits to fill the 512 nor takes the piece that follows.
    pieces = {"", std::string(100, 'r'), "later"};

    ASSERT_EQ(connectTo(81), NET_OK);
    ASSERT_EQ(socket->send(asBytes(bytes), 0), NET_OK);
    // While the send is open, the other operations are refused and leave no line in the log
    // compared below.
    EXPECT_EQ(socket->getResult(), NET_BUSY);
    EXPECT_EQ(socket->send(buffer, 0), NET_BUSY);
    EXPECT_EQ(socket->receive(buffer, 0), NET_BUSY);
    EXPECT_EQ(socket->connect("localhost", 82, 0), NET_BUSY);
    EXPECT_EQ(runToEnd(*socket), NET_OK);
    EXPECT_EQ(received, bytes);

    ASSERT_EQ(socket->receive(buffer, 0), NET_OK);
    EXPECT_EQ(runToEnd(*socket), NET_OK);
    EXPECT_EQ(textOf(socket->getBuffer().first(socket->getBytesTransferred())), std::string(100, 'r'));
    EXPECT_EQ(socket->disconnect(), NET_OK);

    // The log also shows the send going out in steps of at most 2048 bytes: 2048, 4096, 5000.
    const std::string complete = "SOCKET: complete (0x0000, 0x0000)";
    EXPECT_THAT(
        log.lines,
        ElementsAre("SOCKET: connect requested, host localhost, port 81, timeout 5000",
                    "SOCKET: Connected to host localhost", complete,
                    MatchesRegex("SOCKET: send requested, buffer [0-9a-f]+, numBytes 5000, timeout 0"),
                    "SOCKET: sending 5000 bytes", "SOCKET: Send - sent 2048/5000 bytes",
                    "SOCKET: Send - sent 4096/5000 bytes", "SOCKET: Send - sent 5000/5000 bytes", complete,
                    MatchesRegex("SOCKET: receive requested, buffer [0-9a-f]+, bufSize 512, timeout 0"),
                    "SOCKET: receiving up to 512 bytes", "SOCKET: Receive - blocked",
                    "SOCKET: Receive - received 100/512 bytes", complete, "SOCKET: disconnect requested",
                    "SOCKET: releasing socket"));
}

TEST_F(SocketWithPeerTest, EveryFailureHasItsCodeAndClosesTheSocket) {
    struct Case {
        Fault fault;
        Result result;
        uint32_t systemError;
        const char* line;
    };
    // kError appears in the lines as hexadecimal 2a, and cases without a system code report 0. The
    // last case has no fault: nothing is queued to receive, so the peer ends the connection.
    const Case cases[] = {
        {Fault::Create, NET_ERROR_SOCKET_CREATE, kError, nullptr},
        {Fault::NonBlocking, NET_ERROR_CONNECT, kError, nullptr},
        {Fault::ConnectFails, NET_ERROR_CONNECT, kError, nullptr},
        {Fault::Poll, NET_ERROR_CONNECT, kError, "SOCKET: Connect - failed - error 2a"},
        {Fault::ConnectRefused, NET_ERROR_CONNECT, kError, "SOCKET: Connect - failed - connect error 2a"},
        {Fault::ConnectLost, NET_ERROR_CONNECT, 0, "SOCKET: Connect - failed - unknown error"},
        {Fault::SendFails, NET_ERROR_SEND, kError, "SOCKET: Send - failed - error 2a"},
        {Fault::SendCloses, NET_ERROR_NOT_CONNECTED, 0, "SOCKET: Send failed - disconnected"},
        {Fault::ReceiveFails, NET_ERROR_RECEIVE, kError, "SOCKET: Receive - error 0x2a"},
        {Fault::None, NET_ERROR_NOT_CONNECTED, 0, "SOCKET: Receive - disconnected"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.fault));
        fault = each.fault;
        // Goes as far as the fault allows. The step that fails leaves its result in the socket,
        // where runToEnd() below finds it. The log is not cleared between cases, so no two may
        // expect the same line.
        if (connectTo(80) == NET_OK && socket->send(buffer, 0) == NET_OK && runToEnd(*socket) == NET_OK)
            socket->receive(buffer, 0);
        EXPECT_EQ(runToEnd(*socket), each.result);
        EXPECT_EQ(socket->getSystemError(), each.systemError);
        if (each.line) {
            EXPECT_THAT(log.lines, Contains(each.line));
        }
        EXPECT_EQ(socket->send(buffer, 0), NET_ERROR_NOT_CONNECTED);
    }
}

TEST_F(SocketWithPeerTest, TimesOutOnlyWhenGivenALimit) {
    fault = Fault::ConnectHangs;
    ASSERT_EQ(socket->connect("localhost", 80, 5000), NET_OK);
    int updates = 0;
    for (; socket->isBusy(); ++updates)
        socket->update(30);
    // 166 updates reach 4980 ms and the 167th 5010, the first to pass the limit of 5000.
    EXPECT_EQ(updates, 167);
    EXPECT_EQ(socket->getResult(), NET_ERROR_TIMEOUT);

    fault = Fault::SendHangs;
    ASSERT_EQ(connectTo(80), NET_OK);
    ASSERT_EQ(socket->send(buffer, ICSocket::kNoTimeout), NET_OK);
    // Two of these would overflow a signed 32-bit sum, and still no time-out may come.
    socket->update(INT32_MAX);
    socket->update(INT32_MAX);
    EXPECT_TRUE(socket->isBusy());
    EXPECT_EQ(log.lines.back(), "SOCKET: Send - blocked");
}

TEST_F(SocketWithPeerTest, FindsAHostByNameThenByAddress) {
    EXPECT_EQ(socket->connect("nowhere.invalid", 80, 0), NET_ERROR_HOST_NOT_FOUND);
    EXPECT_EQ(socket->receive(buffer, 0), NET_ERROR_NOT_CONNECTED);

    // The name in the log comes from looking up the address, as the caller gave none.
    ASSERT_EQ(socket->connect("127.0.0.1", 80, 0), NET_OK);
    EXPECT_EQ(runToEnd(*socket), NET_OK);
    EXPECT_THAT(log.lines, Contains("SOCKET: Connected to host localhost"));
    EXPECT_EQ(socket->send({}, 0), NET_ERROR_ARGUMENT);
    EXPECT_EQ(socket->receive({}, 0), NET_ERROR_ARGUMENT);
}

TEST_F(SocketTest, ReusesAConnectionToTheSamePortAlone) {
    LoopbackServer first(NET_TRANSPORT_TCP);
    LoopbackServer second(NET_TRANSPORT_TCP);
    ASSERT_EQ(connectTo(first.port.getNumber()), NET_OK);
    // The server has to accept the connection before its end can be awaited below.
    repeatUntil([&] { return first.isConnected(); }, [&] { first.pump(); });

    // Another spelling of the same host with the same port counts as the same connection: success
    // at once, with nothing to wait for.
    EXPECT_EQ(socket->connect("127.0.0.1", first.port.getNumber(), 0), NET_OK);
    EXPECT_FALSE(socket->isBusy());
    EXPECT_THAT(log.lines, testing::Not(Contains("SOCKET: releasing socket")));

    EXPECT_EQ(connectTo(second.port.getNumber()), NET_OK);
    first.awaitClose();
}

TEST_F(SocketTest, ARefusedConnectionIsAFailure) {
    const LoopbackPort closed;
    EXPECT_EQ(connectTo(closed.getNumber()), NET_ERROR_CONNECT);
    EXPECT_EQ(socket->getSystemError(), ECONNREFUSED);
}

TEST_F(SocketTest, SendingToAClosedPeerIsAnErrorAndNoSignal) {
    LoopbackServer server(NET_TRANSPORT_TCP);
    ASSERT_EQ(connectTo(server.port.getNumber()), NET_OK);
    repeatUntil([&] { return server.isConnected(); }, [&] { server.pump(); });
    server.hangUp();

    // The system takes bytes until the peer has answered the first of them with a reset.
    const auto sendMore = [&] {
        socket->send(buffer, 0);
        runToEnd(*socket);
    };
    repeatUntil([&] { return socket->getResult() != NET_OK; }, sendMore);
    EXPECT_EQ(socket->getResult(), NET_ERROR_SEND);
    // A broken-pipe signal would by default have ended the program before this line. Which of the
    // two codes comes depends on timing.
    EXPECT_THAT(socket->getSystemError(), testing::AnyOf(EPIPE, ECONNRESET));
}

bool hasLineMatching(const char* path, const char* pattern) {
    std::ifstream file(path);
    // MatchesRegex must match the whole line, hence the trailing .* in the callers' patterns. A
    // file that cannot be opened yields no lines and so false.
    for (std::string line; std::getline(file, line);) {
        if (testing::Value(line, MatchesRegex(pattern)))
            return true;
    }
    return false;
}

TEST(SystemResolverTest, KnowsLoopback) {
    const host::Address loopback{127, 0, 0, 1};
    host::HostEntry entry;
    // 256 does not fit an octet, so this is no address.
    EXPECT_NE(host::posix::findHostByAddress("127.0.0.256", entry), host::kNoSystemError);
    ASSERT_EQ(host::posix::findHostByName("127.0.0.1", entry), host::kNoSystemError);
    EXPECT_EQ(entry.address, loopback);

    // The lookups below can be answered on this machine if the hosts file is the first source and
    // lists the address.
    if (!hasLineMatching("/etc/nsswitch.conf", R"(hosts:\s+files.*)") ||
        !hasLineMatching("/etc/hosts", R"(127\.0\.0\.1\s.*)"))
        GTEST_SKIP() << "Looking further might ask a name server.";
    host::HostEntry byAddress;
    host::HostEntry byName;
    ASSERT_EQ(host::posix::findHostByAddress("127.0.0.1", byAddress), host::kNoSystemError);
    // The system chooses the name for the address, so it is looked up again and not compared with
    // a fixed one.
    ASSERT_EQ(host::posix::findHostByName(byAddress.name, byName), host::kNoSystemError);
    EXPECT_EQ(byAddress.address, loopback);
    EXPECT_EQ(byName.address, loopback);
}

} // namespace
