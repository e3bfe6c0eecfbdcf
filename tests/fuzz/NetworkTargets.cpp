// What a server may answer.

#include "CNetGame.h"
#include "CNetHighscore.h"
#include "CNetResource.h"
#include "CNetRoom.h"
#include "CNetStat.h"
#include "FuzzTarget.h"
#include "ScriptedNetwork.h"
#include "Wire.h"

namespace {

constexpr uint8_t kItemIds[] = {9, 10};
constexpr uint8_t kItemCategory = 5;

// The first character becomes the response's identifier and the rest its payload. The message must
// not be empty, since substr(1) would throw; run() turns empty input away before it gets here.
Bytes makeFrame(const std::string& message) {
    return pack::toBytes(responseFrame(message[0], message.substr(1)));
}

/// The input's first byte is the size of the pieces in which the rest arrives, less one. Two requests are
/// made on a connection that is kept, so that what one answer leaves behind meets the next.
class TransportTarget : public FuzzTarget {
public:
    explicit TransportTarget(NetTransportKind transport) : m_transport(transport) {}

    Seeds makeSeeds() override {
        const std::string frame = responseFrame('W', hex("01 10 01 00000064 0002 C3A9"));
        std::vector<std::string> answers = {answerFor(m_transport, frame)};
        // HTTP gets a second form of the same answer, cut into chunks, so it has four seeds where
        // TCP has two.
        if (m_transport == NET_TRANSPORT_HTTP)
            answers.push_back(httpInChunks(frame, 6));
        Seeds seeds;
        for (const std::string& answer : answers) {
            // Zero makes pieces of one byte and 0xFF pieces of 256. The second seed holds one
            // answer only, so the second request finds nothing left to read, which run() does not
            // count against the seed.
            seeds.push_back(pack::toBytes('\0' + answer + answer));
            seeds.push_back(pack::toBytes('\xFF' + answer));
        }
        return seeds;
    }

    bool run(ByteSpan input) override {
        host::scripted::Peer peer;
        // The sum is an int, so a first byte of 255 gives 256 and the step is never zero. With a
        // first byte of 2 and seven bytes behind it, the pieces start at 1, 4 and 7 and hold
        // three, three and one. Empty input makes no pieces, and input[0] is then not read.
        for (size_t start = 1; start < input.size(); start += input[0] + 1)
            peer.pieces.push_back(textOf(input.subspan(start)).substr(0, input[0] + 1));

        CZolt zolt;
        zolt.setDescriptor(kDescriptor);
        CNetHighscore scores;
        scores.setZolt(zolt);
        scores.setUrl("localhost:80/scores");
        scores.setTransport(m_transport);
        scores.setKeepConnection(true);
        const bool answered = ask(scores, zolt);
        ask(scores, zolt);
        return answered;
    }

private:
    /// No time passes, so only the end of what the peer says can end the wait.
    static bool ask(CNetHighscore& scores, const CZolt& zolt) {
        scores.requestTables(1);
        while (scores.isBusy()) {
            scores.update(0);
            int32_t percent = 0;
            zolt.getProgress(&percent);
            require(percent >= 0 && percent <= 100, "progress is a percentage");
        }
        return scores.getResult() == NET_OK;
    }

    NetTransportKind m_transport;
};

/// The input is a response's identifier and its payload, and every service parses it.
class ServiceTarget : public FuzzTarget {
public:
    // The services are members, so the same objects parse every input this target is given, and
    // the item request is made just once.
    ServiceTarget() {
        // The parser expects as many items as were asked for.
        m_resource.setZolt(m_zolt);
        m_resource.requestItems(kItemCategory, kItemIds);
    }

    Seeds makeSeeds() override {
        Seeds seeds;
        // The first byte of each is the identifier and the rest the payload: 70 616263 is
        // identifier 0x70 with three bytes.
        for (const char* digits : {
                 "01 05 09 0002 FF 6162 05 0A 0000 FF",
                 "57 02 10 02 00000064 0002 C3A9 80000000 0000 90 01 7FFFFFFF 0001 62",
                 "70 616263",
                 "71 01",
                 "72 A1A2A3A4",
                 "75 00000009 0001 00000001 0002 0003 FF",
                 "76 00000009 07 03 00",
                 "77 0002 00000001 0000 00000002 0002 6162 FF",
                 "78 01 00",
                 "79 00000009 0107 00",
                 "80 01 02 00000003 616263 FF",
                 "83 01 00",
                 "85 00000009 FF 01 00000002 8000 0001 61 0000",
                 "87 0001 00000003 8002 00000004 0001 61 0001 62 FF",
                 "88 BFFF 0001 61 0002 6263",
             })
            seeds.push_back(pack::toBytes(hex(digits)));
        return seeds;
    }

    bool run(ByteSpan input) override {
        if (input.empty())
            return false;
        const Bytes frame = makeFrame(textOf(input));
        bool parsed = true;
        // The &= calls parseResponse whatever came before it, where && would stop at the first
        // service that refuses. The answer is true only if all five accept the frame.
        for (CNetAPI* service :
             std::initializer_list<CNetAPI*>{&m_scores, &m_room, &m_game, &m_stat, &m_resource})
            parsed &= service->parseResponse(frame) == NET_OK;
        if (const CNetHighscoreData* tables = m_scores.getResultObject())
            readTables(*tables);
        if (CNetResourceData* items = m_resource.getResultObject())
            takeItems(*items);
        return parsed;
    }

private:
    static void readTables(const CNetHighscoreData& tables) {
        for (int32_t index = 0; index < tables.getTableCount(); ++index) {
            const auto id = static_cast<uint8_t>(tables.getTableId(index));
            // The valid count must not exceed the number of scores, as first() has that as its
            // precondition.
            touch(std::as_bytes(tables.getScores(id).first(tables.getValidCount(id))));
            for (const CNetText& name : tables.getNames(id))
                touch(std::as_bytes(std::span(name.getView())));
        }
    }

    static void takeItems(CNetResourceData& items) {
        items.hasReservedItem();
        // Taking comes last, so that the plain lookup before it works on untouched items.
        for (const bool take : {false, true}) {
            CNetBlob blob;
            items.findItem(kItemCategory, kItemIds[0], &blob, take);
        }
    }

    CZolt m_zolt;
    CNetHighscore m_scores;
    CNetRoom m_room;
    CNetGame m_game;
    CNetStat m_stat;
    CNetResource m_resource;
};

} // namespace

std::vector<NamedTarget> getNetworkTargets() {
    return {{"http", createTarget<TransportTarget, NET_TRANSPORT_HTTP>},
            {"tcp", createTarget<TransportTarget, NET_TRANSPORT_TCP>},
            {"services", createTarget<ServiceTarget>}};
}
