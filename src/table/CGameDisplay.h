#pragma once

#include "CGameDisplayElementAIBankroll.h"
#include "CGameDisplayElementActionMenu.h"
#include "CGameDisplayElementBubbleCaption.h"
#include "CGameDisplayElementDealerButton.h"
#include "CGameDisplayElementInfo.h"
#include "CGameDisplayElementMenuPause.h"
#include "CGameDisplayElementOddsIndicator.h"
#include "CGameDisplayElementPlayerHandCards.h"
#include "CGameDisplayElementPot.h"
#include "CGameDisplayElementTableCards.h"
#include "CGameDisplayElementTableHoleCards.h"
#include "CGameDisplayElementTiltMeter.h"
#include "CGameDisplayElementWager.h"
#include "CGameDisplayIntro.h"
#include "CareerRecord.h"

#include <array>
#include <functional>
#include <memory>
#include <span>

/// The animated poker table: it owns the elements, moves them in step with the action menu, and hands the
/// human's choice to the dealer once it has been shown.
///
/// The engine runs ahead of it. The blinds are paid and the cards dealt before startHand, which only then
/// acts them out, while the dealer waits.
class CGameDisplay {
public:
    static constexpr size_t kMaxActiveElements = 13;

    explicit CGameDisplay(CGameApp& app);
    CGameDisplay(const CGameDisplay&) = delete;
    CGameDisplay& operator=(const CGameDisplay&) = delete;

    // A frame

    void update(int elapsedMs);
    /// The next frame is drawn whole.
    void invalidate() { m_redrawAll = true; }
    /// The room. It goes before draw().
    void drawTablePanel() const;
    void draw();
    void drawHandResult() const;

    // The course of a match

    void startMatch();
    /// Clears the table and runs the intro banner, which ends by starting the first hand.
    void resetTable();
    void startHand(const HoleCards& human, const HoleCards& computer);
    /// With the cards that the seats hold.
    void startHand();
    void dealFlop(CardIndex first, CardIndex second, CardIndex third);
    void dealTurn(CardIndex card);
    void dealRiver(CardIndex card);
    /// Both wagers slide to the pot.
    void collectWagers();
    void startShowdownPause(int durationMs) { m_showdownCountdown = durationMs; }
    bool isShowdownPaused() const { return m_showdownCountdown > 0; }

    /// Whether the player has asked to go on after a hand.
    bool isContinuePressed() const { return m_continuePressed; }
    void onContinue();
    /// Forgets that, and what is left of the showdown pause.
    void clearHandEnd();

    void endMatch(PlayerType winner);
    bool isMatchOver() const { return m_matchOver; }
    void clearMatchOver() { m_matchOver = false; }

    /// Signature chips wait here to be announced. A full queue drops a new one.
    void queueChip(SignatureChip chip);
    bool hasQueuedChip() const { return m_chipCount > 0; }
    /// The chip that was queued last, or None.
    SignatureChip takeQueuedChip();

    // The menu

    /// Ask for Shown or Hidden: from the opposite mode it slides there, and in mid-slide it jumps.
    void setMode(MenuMode mode);
    MenuMode getMode() const { return m_mode; }
    /// From 0 without the menu to `fullShift` with it.
    int getShift(int fullShift) const { return getMenuShift(m_mode, m_menuSlide.getValue(), fullShift); }
    /// Ends every element's transition, and leaves none active.
    void finishAllTransitions();
    /// With `held`, gives a look at the whole table until the '0' key is released.
    void hideMenuWhileKeyHeld(bool held);
    /// Whether the hand is at a stage that has actions to offer.
    bool canAct() const;

    void setAvailableActions(std::span<const ActionCode> actions) {
        m_actionMenu.setAvailableActions(actions);
    }
    void setLimitGame(bool isLimit) { m_actionMenu.setLimitGame(isLimit); }
    void setBetLimits(int32_t amount, int32_t minimum, int32_t maximum, int32_t step) {
        m_actionMenu.setBetLimits(amount, minimum, maximum, step);
    }
    void setActionCallback(std::function<void()> callback) { m_actionMenu.setCallback(std::move(callback)); }
    void rebuildActionMenu(bool mainItems) { m_actionMenu.buildItems(!mainItems); }

    /// Makes those that are missing, if the handset has a stylus.
    void addTouchRegions();
    void removeTouchRegions();

    // What the table shows

    void setHumanHasButton(bool hasButton);
    bool doesHumanHaveButton() const { return m_humanHasButton; }
    /// An empty name stands for the default one.
    void setHumanName(std::u16string_view name);
    void setOpponentNameId(ResourceId text) { m_info.setOpponentNameId(text); }
    void setHumanWinChance(int percent) { m_info.setHumanWinChance(percent); }
    void setOpponentWinChance(int percent) { m_info.setOpponentWinChance(percent); }
    void setInfoCardsRevealed(bool revealed) { m_info.setCardsRevealed(revealed); }
    void setOdds(int percent) { m_oddsIndicator.setValue(percent); }
    void setTilt(int value) { m_tiltMeter.setValue(value); }
    void resetTilt() { m_tiltMeter.reset(); }
    int getTilt() const { return m_tiltMeter.getValue(); }
    void setPot(int32_t amount) { m_pot.setAmount(amount); }
    void setNetPotWon(int32_t amount) { m_netPotWon = amount; }
    int32_t getNetPotWon() const { return m_netPotWon; }
    void showOpponentAction(ActionCode action, int32_t amount) { m_bubble.showAction(action, amount); }
    void showBubbleText(ResourceId text) { m_bubble.showText(text); }
    void setOpponentWagerShown(bool shown) { m_opponentWager.setShown(shown); }

    /// Draws new colours for the columns of the wagers.
    void pickChipVariants();
    int getChipVariant(int slot) const { return m_chipVariants[slot]; }
    /// Whether both blinds have been seen to arrive.
    bool blindsShown() const;
    /// Whether the pot has been paid out, and the table waits for the player to go on.
    bool isHandSettled() const;
    /// Whether the hand's result is up: the pot has been paid and the showdown pause is over. A save that has
    /// failed is reported first.
    bool isResultShown() const;
    bool isPotSplit() const;
    /// How far the opponent, and all that belongs to it, stands to the right of its origin.
    int getOpponentX() const;

    // The elements

    std::span<CGameDisplayElement* const> getActiveElements() const {
        return {m_active.data(), m_activeCount};
    }
    CGameDisplayElementWager& getWager(PlayerType owner) {
        return owner == PlayerType::Human ? m_humanWager : m_opponentWager;
    }
    CGameDisplayElementActionMenu& getActionMenu() { return m_actionMenu; }
    CGameDisplayElementAIBankroll& getOpponentBankroll() { return m_opponentBankroll; }
    CGameDisplayElementBubbleCaption& getBubble() { return m_bubble; }
    CGameDisplayElementInfo& getInfo() { return m_info; }
    CGameDisplayElementPlayerHandCards& getHandCards() { return m_handCards; }
    CGameDisplayElementPot& getPot() { return m_pot; }
    CGameDisplayElementTableCards& getTableCards() { return m_tableCards; }
    CGameDisplayElementTableHoleCards& getTableHoleCards() { return m_tableHoleCards; }
    CGameDisplayElementTiltMeter& getTiltMeter() { return m_tiltMeter; }
    const CGameDisplayIntro& getIntro() const { return m_intro; }

private:
    static constexpr size_t kChipVariantSlots = 32;

    void clearTable();
    void postBlind(PlayerType player);
    void activate(std::initializer_list<CGameDisplayElement*> elements);
    void activateElements(MenuMode target);
    bool isActive(const CGameDisplayElement& element) const;

    bool isSelectPressed() const;
    void followScreen();
    bool runIntro(int elapsedMs);
    void endPeek();
    void awardRoyalFlush();
    bool runShowdownPause(int elapsedMs);
    void postSecondBlind(int elapsedMs);
    void requestTutorialPage();
    bool holdMatchEnd();
    void endMenuSlide();
    void announceTurn();
    void updateElements(int elapsedMs);
    void moveChosenChips();
    void deliverChoice();

    void drawElements();
    void drawShowdownCaption() const;

    CGameApp& m_app;
    CTablePainter m_painter;

    MenuMode m_mode = MenuMode::None;
    CGameDisplayInterpolation m_menuSlide;
    CGameDisplayInterpolation m_dealDelay;
    int m_blindCountdown = 0;
    int m_showdownCountdown = 0;
    int32_t m_netPotWon = 0;
    bool m_matchStarted = false;
    bool m_matchOver = false;
    bool m_redrawAll = true;
    bool m_continuePressed = false;
    bool m_peekPending = false;
    bool m_humanHasButton = false;
    std::array<int, kChipVariantSlots> m_chipVariants{};
    std::array<SignatureChip, kSignatureChipCount> m_chipQueue{};
    size_t m_chipCount = 0;

    CGameDisplayElementPlayerHandCards m_handCards{m_app};
    CGameDisplayElementTableCards m_tableCards{m_app};
    CGameDisplayElementInfo m_info{m_app};
    CGameDisplayElementPot m_pot{m_app};
    CGameDisplayElementActionMenu m_actionMenu{m_app};
    CGameDisplayElementWager m_humanWager{m_app, PlayerType::Human};
    CGameDisplayElementWager m_opponentWager{m_app, PlayerType::Computer};
    CGameDisplayElementTableHoleCards m_tableHoleCards{m_app};
    CGameDisplayElementDealerButton m_dealerButton{m_app};
    CGameDisplayElementBubbleCaption m_bubble{m_app};
    CGameDisplayElementTiltMeter m_tiltMeter{m_app};
    CGameDisplayElementOddsIndicator m_oddsIndicator{m_app};
    CGameDisplayElementAIBankroll m_opponentBankroll{m_app};
    CGameDisplayElementMenuPause m_menuPause{m_app};
    CGameDisplayIntro m_intro{m_app};

    /// In the order of updating and drawing.
    std::array<CGameDisplayElement*, kMaxActiveElements> m_active{};
    size_t m_activeCount = 0;
    std::unique_ptr<CTouchRegion> m_continueRegion;
};
