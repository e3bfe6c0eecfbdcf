#pragma once

#include "CFramedScreen.h"

#include <span>

/// A list of choices, perhaps under a line of text. It ends with NODE_RESULT_OK when one has been chosen.
class CMenuScreen final : public CFramedScreen {
public:
    using CFramedScreen::CFramedScreen;

    // The items are not copied, and there must be at least one. The header may be kNoResource.

    /// An item's id is its text id.
    void setTextItems(const ScreenFrame& frame, ResourceId header, std::span<const ResourceId> items);
    /// An item's id is its index.
    void setStringItems(const ScreenFrame& frame, ResourceId header, std::span<const char16_t* const> items);
    void setItemStyle(CPageComposer::ItemStyle style) { m_style = style; }

    /// 0 until there is a choice, and after going back.
    uint32_t getChosenId() const { return m_chosenId; }

    Result init() override;

private:
    bool onAccept(CWidget* sender) override;
    bool onBack() override;

    ResourceId m_header = kNoResource;
    std::span<const ResourceId> m_textItems;
    std::span<const char16_t* const> m_stringItems;
    CPageComposer::ItemStyle m_style = CPageComposer::ItemStyle::Plain;
    uint32_t m_chosenId = 0;
};
