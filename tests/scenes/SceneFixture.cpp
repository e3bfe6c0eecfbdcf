/*
 * Starts and restarts the game on one lasting handset, prepares saved careers, and plays matches
 * to a chosen result. A career is edited in a running game and saved, so a later launch finds it
 * in storage. To steer a match, the scripted player compares both final hands before each move,
 * then bets the maximum or folds.
 */
#include "SceneFixture.h"

#include "CGameScreen.h"
#include "TournamentDraw.h"

#include <algorithm>

namespace {

constexpr uint32_t kHurriedFrameMs = 500;

// Deals from a copy, so the real deck is untouched and both players' forecasts complete the board
// with the same cards.
HandValue foresee(CGameApp& app, const PokerPlayer& player) {
    Deck deck = app.getDeck();
    CardList<kMaxHandCards> cards = player.getCardsWithBoard(app.getTable().getNumCards());
    while (cards.size() < kMaxHandCards)
        cards.add(deck.deal());
    return HandEvaluator::evaluate(cards);
}

} // namespace

void SceneFixture::launch(Input input) {
    m_input = input;
    // Destroys the previous run first, so references taken from app() before this are no longer
    // valid.
    m_game.emplace(m_handset);
    m_menus.emplace(*m_game, input);
    m_game->runFrame();
}

void SceneFixture::prepareCareer(const std::function<void(CareerRecord&)>& edit) {
    launch();
    career() = CareerRecord::makeDefault();
    career().setPlayerName(u"Ada");
    career().tutorialSeen.fill(1);
    drawTournament(career(), app().getRandGen());
    edit(career());
    ASSERT_TRUE(app().saveCareer());
}

void SceneFixture::prepareFinal(FinalProgress progress, int32_t bankroll) {
    prepareCareer([&](CareerRecord& record) {
        record.level = record.highestLevel = kFinalLevel;
        record.gameType = GameType::PotLimit;
        record.finalProgress = progress;
        record.bankroll = bankroll;
    });
}

void SceneFixture::pressInOneFrame(std::initializer_list<KeyCode> keys) {
    for (const KeyCode key : keys) {
        m_game->keyDown(key);
        m_game->keyUp(key);
    }
    m_game->runFor(2 * GameDriver::kFrameMs);
}

TablePlayer SceneFixture::makePlayer(Outcome outcome) {
    return {*m_game, m_input, [outcome](CGameApp& game) -> TablePlayer::Move {
                const Dealer& dealer = game.getDealer();
                const HandValue mine = foresee(game, dealer.getHuman());
                const HandValue theirs = foresee(game, dealer.getComputer());
                // Equal hands suit neither outcome, so a foreseen tie is folded.
                const bool suits = outcome == Outcome::Win ? mine > theirs : mine < theirs;
                return {suits ? TablePlayer::Action::Maximum : TablePlayer::Action::Fold};
            }};
}

bool SceneFixture::play(Outcome outcome) {
    TablePlayer player = makePlayer(outcome);
    // For Lose, the comparison holds when the winner is not the human.
    return m_menus->playMatch(player, kHurriedFrameMs) &&
           (app().getDealer().getMatchWinner() == PlayerType::Human) == (outcome == Outcome::Win);
}

void SceneFixture::playUntilInterrupted(Outcome outcome) {
    TablePlayer player = makePlayer(outcome);
    while (m_menus->isOn<CGameScreen>())
        player.step(kHurriedFrameMs);
}

CareerRecord SceneFixture::readSavedCareer() const {
    const auto file = m_handset.storage.get("savegame.dat").value_or(std::vector<uint8_t>());
    // The record is the last kSize bytes, with other data before it. A missing file counts as
    // empty and fails here.
    debugAssert(file.size() > CareerRecord::kSize);
    return CareerRecord::fromBytes(std::span(file).last<CareerRecord::kSize>());
}

bool SceneFixture::isAnythingAudible() const {
    return std::ranges::any_of(m_handset.speaker.getSounds(), &host::scripted::Sound::isAudible);
}
