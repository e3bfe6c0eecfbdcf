/*
 * Fetches files through CNetStat from a real nginx process, to check it against a server that
 * frames HTTP on its own terms. The test takes a free port, writes the answers and the
 * configuration to a temporary directory, starts nginx there and sends its requests over a kept
 * connection.
 */
#include "CNetStat.h"
#include "LoopbackServer.h"
#include "Process.h"
#include "ScriptedDebug.h"
#include "TemporaryDirectory.h"
#include "Wire.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

namespace {

using testing::Contains;

/// One process that answers a POST with the file that it names, and touches nothing outside its directory.
std::string configurationFor(uint16_t port) {
    // Left to itself, root would hand the directories to another user.
    const std::string user = ::geteuid() == 0 ? "user root;" : "";
    // nginx refuses a POST to a static file with status 405, and error_page turns that into a 200
    // with the file itself. Staying in the foreground as a single process lets the test own it
    // through Process.
    return user + R"(
        daemon off;
        master_process off;
        pid pid;
        events {}
        http {
            access_log off;
            client_body_temp_path temp;
            fastcgi_temp_path temp;
            proxy_temp_path temp;
            scgi_temp_path temp;
            uwsgi_temp_path temp;
            server {
                listen 127.0.0.1:)" +
           std::to_string(port) + R"(;
                root .;
                error_page 405 =200 $uri;
                location = /chunked {
                    # A filter cannot tell the length beforehand.
                    ssi on;
                    ssi_types *;
                }
            }
        })";
}

TEST(NginxTest, AnswersWithALengthInChunksAndWithAnError) {
    // Zero, line-break and high bytes would expose any handling of the body as text.
    const std::string block = hex("00 0D0A FF") + std::string(300, 'n');
    const TemporaryDirectory directory;
    const LoopbackPort port;
    for (const char* name : {"answer", "chunked"})
        std::ofstream(directory / name) << responseFrame('p', block);
    std::ofstream(directory / "nginx.conf") << configurationFor(port.getNumber());

    // Must come before nginx starts, or it could not bind the port that is still held here.
    port.share();
    Process nginx({NGINX_PROGRAM, "-p", directory.getPath(), "-c", "nginx.conf", "-e", "stderr"});
    // It writes this file once it listens.
    waitUntil([&] { return std::filesystem::exists(directory / "pid") || !nginx.isRunning(); });

    host::scripted::DebugCapture log;
    CZolt zolt;
    CNetStat stat;
    stat.setZolt(zolt);
    stat.setKeepConnection(true);
    const auto fetch = [&](const char* path) {
        stat.setUrl(port.getUrl(path));
        EXPECT_EQ(stat.request0x70(1), NET_OK);
        return runToEnd(stat);
    };

    // The last request follows a chunked answer on the same connection, so it fails if any of that
    // answer is left unread.
    for (const char* path : {"/answer", "/chunked", "/answer"}) {
        ASSERT_EQ(fetch(path), NET_OK) << path << '\n' << nginx.getErrors();
        EXPECT_EQ(textOf(stat.getResultObject()->block), block);
    }
    EXPECT_THAT(log.lines, Contains("HTTPT: Parse HTTP header - response is chunked!").Times(1));
    EXPECT_THAT(log.lines, testing::Not(Contains("SOCKET: releasing socket")));
    // Runs after the log checks, so whatever an error does to the connection cannot affect them.
    EXPECT_EQ(fetch("/missing"), NET_ERROR_HTTP_STATUS);
}

} // namespace
