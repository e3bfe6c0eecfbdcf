/*
 * Asks for highscore tables and submits scores that are queued first. queueSubmission adds entries
 * to m_submissions, and sendSubmissions writes the whole queue into one request and empties it.
 * parseFields picks the decoding by the response's identifier and leaves identifiers it does not
 * know to parseBlob.
 */
#include "CNetHighscore.h"

#include "NetFields.h"

namespace {

constexpr std::u16string_view kNameless = u"xxx";

Result readTable(CArrayInputStream& stream, CNetHighscoreData::Table& table) {
    table.id = stream.readU8();
    const size_t count = stream.readU8();
    if (!table.scores.allocate(count) || !table.names.allocate(count))
        return NET_ERROR_NO_MEMORY;
    // Scores and names alternate in the stream but land in parallel arrays, so one index names one
    // entry in both.
    for (size_t i = 0; i < count; ++i) {
        table.scores[i] = stream.readS32();
        if (const Result failure = CZoltUtil::readString(stream, table.names[i]))
            return failure;
    }
    return NET_OK;
}

} // namespace

Result CNetHighscore::requestTables(uint8_t selector) {
    return storeAndSend(kTablesRequest, kTablesResponse, [&](CNetPayloadWriter& out) { out.u8(selector); });
}

Result CNetHighscore::queueSubmission(uint8_t tableId, std::u16string_view name, int32_t score,
                                      std::u16string_view extra) {
    if (!canSend())
        return NET_BUSY;
    // Refused before anything is appended, so the queue stays as it was.
    if (tableId == 0)
        return NET_ERROR_ARGUMENT;
    if (!m_submissions.append(tryMakeUnique<CNetHighscoreSubmission>()))
        return NET_ERROR_NO_MEMORY;

    // The list already owns the new node, which is filled in place.
    CNetHighscoreSubmission& submission = *m_submissions.getLast();
    submission.tableId = tableId;
    submission.name = name.empty() ? kNameless : name;
    submission.score = score;
    submission.extra = extra;
    return NET_OK;
}

Result CNetHighscore::sendSubmissions() {
    if (!canSend())
        return NET_BUSY;
    if (m_submissions.isEmpty())
        return NET_ERROR_NOTHING_TO_SEND;

    const auto write = [this](CNetPayloadWriter& out) {
        out.u8(m_submissions.getCount());
        for (const CNetHighscoreSubmission& submission : m_submissions)
            out.u8(submission.tableId).u32(submission.score).string(submission.name).string(submission.extra);
    };
    // The writer reads the queue, so clearing has to wait until the request is stored. A refusal
    // here keeps the entries for another try.
    if (const Result refusal = storeRequest(kSubmissionsRequest, kSubmissionsResponse, write))
        return refusal;
    // From here on the queue is empty, whatever send returns.
    clearSubmissions();
    return send();
}

Result CNetHighscore::parseFields(CNetHighscoreData& data, CArrayInputStream& stream) const {
    switch (data.responseId) {
    case kTablesResponse:
        // The first byte counts the tables, and readTable decodes each one.
        return NetFields::readEntries(stream, stream.readU8(), data.tables, readTable);
    case kSubmissionsResponse:
        return NET_OK;
    default:
        return parseBlob(data, stream);
    }
}
