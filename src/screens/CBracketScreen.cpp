/*
 * Lets the arrows walk over the bracket and keeps a caption in step with the selected match. Each
 * update looks the pressed arrow up in a table of moves, and only a changed selection rewrites the
 * caption. The career record is held by reference and read afresh, so the moves, the names and the
 * diagram all follow its current state. The page itself holds only a spacer and the caption; the
 * diagram is painted over it.
 */
#include "CBracketScreen.h"

#include "CBracketDiagram.h"
#include "CGameApp.h"

#include <array>

namespace {

using enum CBracketScreen::Match;

/// What a key does from a match, once the player has reached a round. The first that fits is taken.
struct Move {
    LogicalKey key;
    FinalProgress since;
    CBracketScreen::Match from;
    CBracketScreen::Match to;
};

// Order matters here: rows of later rounds come first, because a row also fits every round after
// its own. Right from the left semi-final leads to the final once that is drawn, but straight to
// the right semi-final before. In the quarter-final round, right from the upper left crosses to
// the upper right. Up and down work among the quarter-finals only.
constexpr Move kMoves[] = {
    {LOGICAL_KEY_RIGHT, FinalProgress::Final, kLeftSemiFinal, kFinal},
    {LOGICAL_KEY_RIGHT, FinalProgress::Final, kFinal, kRightSemiFinal},
    {LOGICAL_KEY_RIGHT, FinalProgress::SemiFinal, kUpperLeft, kLeftSemiFinal},
    {LOGICAL_KEY_RIGHT, FinalProgress::SemiFinal, kLowerLeft, kLeftSemiFinal},
    {LOGICAL_KEY_RIGHT, FinalProgress::SemiFinal, kLeftSemiFinal, kRightSemiFinal},
    {LOGICAL_KEY_RIGHT, FinalProgress::SemiFinal, kRightSemiFinal, kUpperRight},
    {LOGICAL_KEY_RIGHT, FinalProgress::QuarterFinal, kUpperLeft, kUpperRight},
    {LOGICAL_KEY_RIGHT, FinalProgress::QuarterFinal, kLowerLeft, kLowerRight},

    {LOGICAL_KEY_LEFT, FinalProgress::Final, kRightSemiFinal, kFinal},
    {LOGICAL_KEY_LEFT, FinalProgress::Final, kFinal, kLeftSemiFinal},
    {LOGICAL_KEY_LEFT, FinalProgress::SemiFinal, kUpperRight, kRightSemiFinal},
    {LOGICAL_KEY_LEFT, FinalProgress::SemiFinal, kLowerRight, kRightSemiFinal},
    {LOGICAL_KEY_LEFT, FinalProgress::SemiFinal, kRightSemiFinal, kLeftSemiFinal},
    {LOGICAL_KEY_LEFT, FinalProgress::SemiFinal, kLeftSemiFinal, kUpperLeft},
    {LOGICAL_KEY_LEFT, FinalProgress::QuarterFinal, kUpperRight, kUpperLeft},
    {LOGICAL_KEY_LEFT, FinalProgress::QuarterFinal, kLowerRight, kLowerLeft},

    {LOGICAL_KEY_UP, FinalProgress::QuarterFinal, kLowerLeft, kUpperLeft},
    {LOGICAL_KEY_UP, FinalProgress::QuarterFinal, kLowerRight, kUpperRight},
    {LOGICAL_KEY_DOWN, FinalProgress::QuarterFinal, kUpperLeft, kLowerLeft},
    {LOGICAL_KEY_DOWN, FinalProgress::QuarterFinal, kUpperRight, kLowerRight},
};

/// Of the keys pressed in one frame, only the first of these counts.
LogicalKey findPressedArrow(const CKeyMgr& keys) {
    // Right and up pressed together therefore count as right.
    for (const LogicalKey key : {LOGICAL_KEY_RIGHT, LOGICAL_KEY_LEFT, LOGICAL_KEY_UP, LOGICAL_KEY_DOWN}) {
        if (keys.wasPressed(key))
            return key;
    }
    return LOGICAL_KEY_NONE;
}

} // namespace

CBracketScreen::CBracketScreen(CGameApp& app)
    : CFramedScreen(app), m_career(app.getGameStructure().getCareer()) {}

Result CBracketScreen::init() {
    // Starts on the first match of the round reached, which is the player's own: first seat 8
    // gives match 4, the left semi-final.
    m_selected = static_cast<Match>(getFirstBracketSeat(m_career.finalProgress) / 2);
    // The caption needs its room before writeCaption appends to it.
    if (const Result error = m_caption.setCapacity(kShortTextCapacity))
        return error;

    CPageComposer page = beginPage();
    page.wrapFocus();
    page.dockSpacer(word(LayoutWord::BracketHeight));
    m_captionLines = page.addText(kNoResource);
    writeCaption();
    return page.getResult();
}

void CBracketScreen::exit() {
    CFramedScreen::exit();
    // writeCaption tests this pointer, so after the exit it no longer reaches for the widget.
    m_captionLines = nullptr;
}

Result CBracketScreen::update(int /*elapsedMs*/) {
    if (const Match match = followKeys(); match != m_selected) {
        m_selected = match;
        writeCaption();
    }
    return RESULT_OK;
}

CBracketScreen::Match CBracketScreen::followKeys() const {
    const LogicalKey key = findPressedArrow(app().getKeyMgr());
    // No row has LOGICAL_KEY_NONE, so a frame without an arrow keeps the selection, as does an
    // arrow that leads nowhere from here.
    for (const Move& move : kMoves) {
        if (move.key == key && move.from == m_selected && move.since <= m_career.finalProgress)
            return move.to;
    }
    return m_selected;
}

void CBracketScreen::writeCaption() {
    // The right semi-final, match 5, names seats 10 and 11. The moves lead only to matches already
    // drawn, so both seats have their entrants.
    const size_t firstSeat = 2 * static_cast<size_t>(m_selected);
    m_caption.clear();
    appendEntrant(m_career.bracket[firstSeat]);
    m_caption.appendNewlines(1);
    m_caption.appendText(context().resources(), TEXT_VERSUS);
    m_caption.appendNewlines(1);
    appendEntrant(m_career.bracket[firstSeat + 1]);
    if (m_captionLines)
        m_captionLines->setText(m_caption.getText());
}

void CBracketScreen::appendEntrant(int32_t entrant) {
    CResMgr& resources = context().resources();
    // The guest and the player are marked by special values, which must be ruled out before the
    // number is used to look up an opponent. A player without a name gets the default one.
    if (entrant == kGuestEntrant)
        m_caption.appendText(resources, m_career.guestCaptionNameId);
    else if (entrant != kPlayerEntrant)
        m_caption.appendText(resources, AIPlayer::getOpponentInfo(entrant).captionNameId);
    else if (m_career.getPlayerName().empty())
        m_caption.appendText(resources, TEXT_DEFAULT_PLAYER_NAME);
    else
        m_caption.appendWide(m_career.getPlayerName());
}

bool CBracketScreen::draw() {
    const bool drew = CFramedScreen::draw();
    // A diagram made anew for each drawing takes the current screen size, so this screen needs no
    // handling of shape changes.
    CBracketDiagram(context()).draw(m_career.finalProgress, m_selected);
    return drew;
}
