#pragma once

#include "CGameDisplayElement.h"

#include <array>

/// The opponent's bankroll, as stacks of chips beside it: all the chips in play would make eight.
class CGameDisplayElementAIBankroll final : public CGameDisplayElement {
public:
    static constexpr int kMaxStacks = 8;

    using CGameDisplayElement::CGameDisplayElement;

    void draw() override;
    void update(int elapsedMs) override;

    /// Draws a colour from a bag, so that every three stacks have all three.
    int nextVariant();
    int getCount() const { return m_count; }

private:
    int m_count = 0;
    std::array<int, kMaxStacks> m_variants{};
    std::array<int, CTablePainter::kChipVariantCount> m_bag = {0, 1, 2};
    int m_bagLeft = 0;
};
