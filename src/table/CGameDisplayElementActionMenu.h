#pragma once

#include "CActionMenuView.h"
#include "CAmountDial.h"
#include "CGameDisplayElement.h"
#include "CTouchRegion.h"
#include "PokerCodes.h"
#include "ResourceKinds.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

/// The menu in which the human chooses an action, by keys or stylus: up to three lines of legal actions, and
/// behind a bet or a raise three more for its amount.
///
/// It takes one choice a turn, and only while the dealer waits for one. The display carries the choice out.
class CGameDisplayElementActionMenu final : public CMenuFollower {
public:
    static constexpr int kMaxLines = 3;
    /// A line is known by its text.
    static constexpr ResourceId kBlankLine = kNoResource;

    explicit CGameDisplayElementActionMenu(CGameApp& app) : CMenuFollower(app), m_view(app, *this) {}

    void draw() override;
    void update(int elapsedMs) override;
    void setMode(MenuMode mode) override;

    void setAvailableActions(std::span<const ActionCode> actions);
    /// In Limit a bet or a raise has one amount, and so no lines for it.
    void setLimitGame(bool isLimit) { m_limitGame = isLimit; }
    void setBetLimits(int32_t amount, int32_t minimum, int32_t maximum, int32_t step);
    /// Called whenever a line is chosen as the action.
    void setCallback(std::function<void()> callback) { m_callback = std::move(callback); }
    /// Builds the main lines or those for the amount; nothing while the human cannot act.
    void buildItems(bool subMenu);
    /// Outside a betting round there are no bounds to ask for, and the amount stays as it is.
    void buildAmountItems();

    /// '1' checks or calls, '3' folds.
    void handleQuickKeys();
    /// Chooses the line that has been touched, and keeps the regions over the lines. Once a frame.
    void handleTouch();
    /// Puts the regions over the lines as they are drawn now, and enables those that the menu offers.
    void placeRegions();
    void onItemTouched(int line);
    void createRegions();
    void removeRegions();

    /// Whether a choice would be taken now.
    bool isOpen() const;
    bool hasChoice() const { return m_chosenCode != ActionCode::NotActed; }
    ActionCode getChosenCode() const { return m_chosenCode; }
    /// What the choice will take from the human's bankroll once the dealer has it.
    int32_t getChosenCost() const;
    void clearChoice();

    std::span<const ResourceId> getItems() const { return std::span(m_items).first(m_itemCount); }
    int getSelected() const { return m_selected; }
    const CAmountDial& getDial() const { return m_dial; }
    const CActionMenuView& getView() const { return m_view; }

private:
    bool isAllowed(ActionCode action) const;
    bool isInSubMenu() const { return m_pendingCode != ActionCode::NotActed; }
    /// Blank beyond the last line.
    ResourceId getItem(int line) const;
    void clearItems();
    void addItem(ResourceId text);
    void buildMainItems();
    void setAmountItems(ResourceId maximumLine, ResourceId amountLine);
    void selectDefaultLine();

    void handleKeys(int elapsedMs);
    void moveSelection(int direction);
    void chooseSelectedLine();
    void chooseMaximum();
    void chooseBetOrRaise(ActionCode action);
    void choose(ActionCode action);

    ActionCode m_chosenCode = ActionCode::NotActed;
    ActionCode m_pendingCode = ActionCode::NotActed; ///< The bet or raise whose amount is being chosen.
    bool m_limitGame = true;
    std::function<void()> m_callback;
    std::vector<ActionCode> m_allowed;
    std::array<ResourceId, kMaxLines> m_items{};
    size_t m_itemCount = 0;
    int m_selected = 1;
    bool m_touched = false;
    CAmountDial m_dial;
    CActionMenuView m_view;

    std::array<std::unique_ptr<CTouchRegion>, kMaxLines> m_itemRegions;
    std::unique_ptr<CTouchRegion> m_leftArrowRegion;
    std::unique_ptr<CTouchRegion> m_rightArrowRegion;
};
