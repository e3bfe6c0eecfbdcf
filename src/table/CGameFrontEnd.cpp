/*
 * Turns each call of the poker engine into a call on the app's display, flow, sound, texts or
 * saved game. It does so at once and keeps no state but the reference to the app, so what the
 * getters answer is held by the display or the flow.
 */
#include "CGameFrontEnd.h"

#include "CFlow.h"
#include "CGameApp.h"
#include "CGameDisplay.h"

void CGameFrontEnd::setAvailableActions(std::span<const ActionCode> actions) {
    getDisplay().setAvailableActions(actions);
}

void CGameFrontEnd::setMenuShown(bool shown) {
    getDisplay().setMode(shown ? MenuMode::Shown : MenuMode::Hidden);
}

void CGameFrontEnd::pickChipVariants() {
    getDisplay().pickChipVariants();
}

void CGameFrontEnd::setOdds(int32_t percent) {
    getDisplay().setOdds(percent);
}

void CGameFrontEnd::setHumanWinChance(int32_t percent) {
    getDisplay().setHumanWinChance(percent);
}

void CGameFrontEnd::setOpponentWinChance(int32_t percent) {
    getDisplay().setOpponentWinChance(percent);
}

int32_t CGameFrontEnd::getTilt() const {
    return getDisplay().getTilt();
}

void CGameFrontEnd::setTilt(int32_t value) {
    getDisplay().setTilt(value);
}

void CGameFrontEnd::resetTilt() {
    getDisplay().resetTilt();
}

void CGameFrontEnd::showOpponentAction(ActionCode action, int32_t amount) {
    getDisplay().showOpponentAction(action, amount);
}

void CGameFrontEnd::placeOpponentWager(bool isCall) {
    getDisplay().getWager(PlayerType::Computer).startMove(WagerMove::Place, isCall);
}

void CGameFrontEnd::collectOpponentWager() {
    getDisplay().getWager(PlayerType::Computer).startMove(WagerMove::Collect);
}

// The reveal takes two switches: the opponent's hole cards on the table are set not shown, and the
// information cards are set revealed.
void CGameFrontEnd::revealOpponentCards() {
    getDisplay().getTableHoleCards().setOpponentCardsShown(false);
    getDisplay().setInfoCardsRevealed(true);
}

void CGameFrontEnd::startShowdownPause(int32_t durationMs) {
    getDisplay().startShowdownPause(durationMs);
}

void CGameFrontEnd::setNetPotWon(int32_t amount) {
    getDisplay().setNetPotWon(amount);
}

void CGameFrontEnd::queueSignatureChip(SignatureChip chip) {
    getDisplay().queueChip(chip);
}

void CGameFrontEnd::endMatch(PlayerType winner) {
    getDisplay().endMatch(winner);
}

void CGameFrontEnd::beginOpponentHand(int32_t bankroll) {
    m_app.getFlow().beginHand(bankroll);
}

int32_t CGameFrontEnd::getOpponentBankrollAtHandStart() const {
    return m_app.getFlow().getOpponentBankrollAtHandStart();
}

void CGameFrontEnd::postOpponentEvent(OpponentEvent event) {
    m_app.getFlow().postEvent(event);
}

void CGameFrontEnd::playHandWonSound() {
    m_app.playSound(SOUND_HAND_WON);
}

// Copies the text, so the name the engine gets does not depend on the pinned resource.
std::u16string CGameFrontEnd::getDefaultPlayerName() {
    return std::u16string(m_app.getResMgr().pinString(TEXT_DEFAULT_PLAYER_NAME));
}

// The record is handed to the save manager before save is called on it; the answer is that of save
// alone.
bool CGameFrontEnd::saveCareer(const CareerRecord& record) {
    m_app.getSaveGameMgr().setCareer(record);
    return m_app.getSaveGameMgr().save();
}

// Changes this one field in the record that the save manager holds; the other fields stay as they
// were last set there.
void CGameFrontEnd::saveCareerGameType(GameType type) {
    m_app.getSaveGameMgr().getCareer().gameType = type;
    m_app.getSaveGameMgr().save();
}

// Asks the app on each call, so nothing here holds on to a display. Const methods can still get a
// mutable one, as their constness does not reach through the reference m_app.
CGameDisplay& CGameFrontEnd::getDisplay() const {
    return m_app.getGameDisplay();
}
