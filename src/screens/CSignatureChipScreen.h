#pragma once

#include "CFramedScreen.h"

#include <array>
#include <vector>

/// The signature chips that the player has earned, as a carousel. It always ends with NODE_RESULT_BACK.
class CSignatureChipScreen final : public CFramedScreen {
public:
    using CFramedScreen::CFramedScreen;

    Result init() override;
    void exit() override;
    bool draw() override;

private:
    static constexpr size_t kDescriptionCapacity = 256;

    struct Exhibit {
        ImageRef picture;
        ResourceId description = kNoResource;
    };

    bool onAccept(CWidget* /*sender*/) override { return onBack(); }
    bool onValueChanged(CWidget* sender) override;

    /// Fills the collection, and answers the names of its chips.
    std::vector<ResourceId> collectChips();
    void describe(int index);
    void drawCarousel() const;

    std::vector<Exhibit> m_collection;
    CNavigatorWidget* m_carousel = nullptr;
    CTextWidget* m_descriptionLine = nullptr;
    std::array<char16_t, kDescriptionCapacity> m_description{};
};
