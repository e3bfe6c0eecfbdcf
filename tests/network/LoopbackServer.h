#pragma once

#include "CZolt.h"
#include "Descriptor.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

/// A free loopback port, which stays taken for as long as this lives. It refuses connections until listen.
class LoopbackPort {
public:
    LoopbackPort();

    /// Lets a server that asks for this very port listen on it.
    void share() const;
    void listen() const;
    /// Empty when no client is waiting.
    host::posix::Descriptor accept() const;

    uint16_t getNumber() const { return m_number; }
    std::string getUrl(const std::string& path = "") const;

private:
    host::posix::Descriptor m_socket;
    uint16_t m_number = 0;
};

/// Repeats the step until the condition holds, and fails the test if a very busy machine would have got
/// there.
void repeatUntil(const std::function<bool()>& condition, const std::function<void()>& step);

/// Updates a client until it is no longer busy. Its clock stands still, so no time-out can strike by chance.
template <typename Client>
Result runToEnd(
    Client& client, const std::function<void()>& alongside = [] {}) {
    const auto step = [&] {
        alongside();
        client.update(0);
    };
    repeatUntil([&] { return !client.isBusy(); }, step);
    return client.getResult();
}

/// A server on a real socket that takes one connection at a time. It has no thread, and moves when pumped.
class LoopbackServer {
public:
    struct Reply {
        std::vector<std::string> pieces; ///< One is sent with each pump.
        bool thenClose = false;
    };

    explicit LoopbackServer(NetTransportKind transport);

    void pump();
    void hangUp();
    bool isConnected() const { return static_cast<bool>(m_connection); }

    /// Queues a whole answer with this frame in it.
    void answer(const std::string& frame);

    template <typename Client>
    Result serve(Client& client) {
        return runToEnd(client, [this] { pump(); });
    }

    /// Runs the client until the server has that many requests.
    template <typename Client>
    void awaitRequests(Client& client, size_t count) {
        const auto step = [&] {
            client.update(0);
            pump();
        };
        repeatUntil([&] { return frames.size() >= count; }, step);
    }

    void awaitClose();

    const LoopbackPort port;
    std::deque<Reply> replies; ///< One for each request. A request waits for as long as there is none.
    std::vector<std::string> httpHeaders;
    std::vector<std::string> frames;
    int connections = 0;

private:
    void read();
    void takeRequest();
    void write();

    NetTransportKind m_transport;
    host::posix::Descriptor m_connection;
    std::string m_input;
    bool m_owesReply = false;
};
