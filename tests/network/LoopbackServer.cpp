/*
 * Lets a test play both client and server in one thread over real loopback sockets. No socket call
 * blocks, so progress comes from repeatUntil, which alternates a step with a check. Each pump
 * accepts a client if there is none, reads what has arrived, takes a request once it is complete
 * and sends one piece of the reply at the front of the queue. Input and the owed reply belong to
 * the connection and are dropped with it.
 */
#include "LoopbackServer.h"

#include "Debug.h"
#include "Wire.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <thread>

using host::posix::Descriptor;

LoopbackPort::LoopbackPort() : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    // The port stays zero, which makes bind choose a free one; getsockname then tells which.
    sockaddr_in endpoint{};
    endpoint.sin_family = AF_INET;
    endpoint.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* address = reinterpret_cast<sockaddr*>(&endpoint);
    socklen_t size = sizeof endpoint;
    debugAssert(::bind(m_socket.get(), address, size) == 0);
    debugAssert(::getsockname(m_socket.get(), address, &size) == 0);
    m_number = ntohs(endpoint.sin_port);
}

// Linux lets two sockets bind one port if both set this option and neither is listening, so call
// it before the other server starts and do not call listen here.
void LoopbackPort::share() const {
    const int on = 1;
    debugAssert(::setsockopt(m_socket.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0);
}

void LoopbackPort::listen() const {
    debugAssert(::listen(m_socket.get(), SOMAXCONN) == 0);
}

Descriptor LoopbackPort::accept() const {
    return Descriptor(::accept4(m_socket.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
}

std::string LoopbackPort::getUrl(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_number) + path;
}

// The first rounds run without a pause, then each sleeps a millisecond until the deadline.
// ASSERT_LT only leaves this function, so a caller carries on after a time-out.
void repeatUntil(const std::function<bool()>& condition, const std::function<void()>& step) {
    constexpr int kEagerRounds = 1000;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int round = 0; !condition(); ++round) {
        if (round > kEagerRounds) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "The wait never ended.";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        step();
    }
}

LoopbackServer::LoopbackServer(NetTransportKind transport) : m_transport(transport) {
    port.listen();
}

void LoopbackServer::answer(const std::string& frame) {
    replies.push_back({{answerFor(m_transport, frame)}});
}

void LoopbackServer::awaitClose() {
    repeatUntil([this] { return !isConnected(); }, [this] { pump(); });
}

void LoopbackServer::pump() {
    if (!m_connection) {
        m_connection = port.accept();
        if (!m_connection)
            return;
        ++connections;
        const int on = 1;
        ::setsockopt(m_connection.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    read();
    takeRequest();
    if (m_owesReply && !replies.empty())
        write();
}

void LoopbackServer::hangUp() {
    m_connection = Descriptor();
    m_input.clear();
    m_owesReply = false;
}

void LoopbackServer::read() {
    char piece[4096];
    const ssize_t size = ::recv(m_connection.get(), piece, sizeof piece, 0);
    if (size > 0)
        m_input.append(piece, size);
    else if (size == 0 || errno != EWOULDBLOCK)
        hangUp();
}

void LoopbackServer::takeRequest() {
    size_t start = 0;
    if (m_transport == NET_TRANSPORT_HTTP) {
        start = m_input.find("\r\n\r\n");
        if (start == std::string::npos)
            return;
        start += 4;
    }
    const auto frame = asBytes(m_input).subspan(start);
    if (frame.size() < 4)
        return;
    // The length counts from the start of the frame. Bytes 3, 1, 4 after the first give 6 + 256 +
    // 4 = 266. A shorter input stays in place until a later pump completes it.
    const size_t size = 2 * frame[1] + 256 * frame[2] + frame[3];
    if (frame.size() < size)
        return;
    // Without HTTP this adds an empty string, which keeps the headers and frames at matching
    // indexes.
    httpHeaders.push_back(m_input.substr(0, start));
    frames.push_back(m_input.substr(start, size));
    m_input.erase(0, start + size);
    m_owesReply = true;
}

void LoopbackServer::write() {
    std::vector<std::string>& pieces = replies.front().pieces;
    if (!pieces.empty()) {
        std::string& piece = pieces.front();
        // MSG_NOSIGNAL turns a closed peer into an error instead of a fatal SIGPIPE. A failed send
        // counts as 0 bytes, so the piece is tried again with the next pump.
        const ssize_t sent = ::send(m_connection.get(), piece.data(), piece.size(), MSG_NOSIGNAL);
        if (piece.erase(0, std::max<ssize_t>(sent, 0)).empty())
            pieces.erase(pieces.begin());
    }
    if (!pieces.empty())
        return;
    m_owesReply = false;
    if (replies.front().thenClose)
        hangUp();
    replies.pop_front();
}
