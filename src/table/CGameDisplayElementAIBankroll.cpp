/*
 * Shows the opponent's bankroll as a pile of at most eight chip stacks. Each update works out how
 * many stacks the bankroll makes and gives new ones a colour from a shuffled bag; draw then sets
 * them out by kPlaces.
 */
#include "CGameDisplayElementAIBankroll.h"

#include "CGameApp.h"
#include "CGameDisplay.h"

#include <algorithm>

namespace {

struct StackPlace {
    int row;
    int column;
};

/// In the order in which the pile grows. Odd rows stand in the gaps of the even ones.
constexpr std::array<StackPlace, CGameDisplayElementAIBankroll::kMaxStacks> kPlaces = {
    {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 2}, {1, 2}, {2, 1}, {2, 0}}};

} // namespace

void CGameDisplayElementAIBankroll::update(int /*elapsedMs*/) {
    const int32_t bankroll = getDealer().getComputer().getBankroll();
    if (bankroll == 0)
        return;
    // If the chips in play come to 8000, a stack stands for 1000: a bankroll of 2500 shows three
    // stacks, and 8000 would make nine but for the cap.
    const int32_t stackValue = getApp().getGameStructure().getBuyIn() * Dealer::kSeatCount / kMaxStacks;
    debugAssert(stackValue != 0);
    const int count = std::min(bankroll / stackValue + 1, kMaxStacks);
    // Stacks that remain keep their colour; only added ones draw a new one.
    for (int stack = m_count; stack < count; ++stack)
        m_variants[stack] = nextVariant();
    m_count = count;
}

int CGameDisplayElementAIBankroll::nextVariant() {
    // The count is refilled before the shuffle because it bounds the random index.
    if (m_bagLeft == 0) {
        m_bagLeft = CTablePainter::kChipVariantCount;
        for (int& variant : m_bag)
            std::swap(variant, m_bag[getApp().getRandGen().nextInt(m_bagLeft)]);
    }
    return m_bag[--m_bagLeft];
}

void CGameDisplayElementAIBankroll::draw() {
    const CTablePainter& painter = getPainter();
    const int width = painter.getWidth(IMAGE_BANKROLL_STACK);
    const int left = getDisplay().getOpponentX() + getWord(LayoutWord::OpponentStacksX);
    const int top = getWord(LayoutWord::OpponentStacksBottom) - painter.getHeight(IMAGE_BANKROLL_STACK);
    for (int stack = 0; stack < m_count; ++stack) {
        const auto [row, column] = kPlaces[stack];
        // With a width of 20, row 1, column 1 starts at 20 - 10 = 10, halfway between two stacks
        // of row 0.
        painter.drawChipStack(IMAGE_BANKROLL_STACK, m_variants[stack],
                              left + column * width - row % 2 * (width / 2),
                              top + row * getWord(LayoutWord::OpponentStacksRowStep));
    }
}
