#pragma once

#include "CNetHighscoreData.h"
#include "CNetService.h"
#include "OwnedList.h"

#include <string_view>

struct CNetHighscoreSubmission : CLinkListNode<CNetHighscoreSubmission> {
    uint8_t tableId = 0;
    std::u16string_view name;
    int32_t score = 0;
    std::u16string_view extra;
};

/// Fetches high score tables, and submits scores to them.
class CNetHighscore final : public CNetService<CNetHighscoreData> {
public:
    static constexpr MessageId kTablesRequest = 'X';
    static constexpr MessageId kTablesResponse = 'W';
    static constexpr MessageId kSubmissionsRequest = 'Z';
    static constexpr MessageId kSubmissionsResponse = 'P';

    Result requestTables(uint8_t selector);

    /// Sends nothing yet, and the caller keeps the texts alive until then. There is no table 0.
    Result queueSubmission(uint8_t tableId, std::u16string_view name, int32_t score,
                           std::u16string_view extra = {});
    /// Makes the queue into one request, which resend can repeat if the exchange fails. A queue that does
    /// not fit into a request stays as it is.
    Result sendSubmissions();
    void clearSubmissions() { m_submissions.clear(); }

private:
    Result parseFields(CNetHighscoreData& data, CArrayInputStream& stream) const override;

    OwnedList<CNetHighscoreSubmission> m_submissions;
};
