#pragma once

#include "CCaptionedWidget.h"
#include "CTouchRegion.h"

#include <memory>
#include <span>

enum class SlideDirection { None, ToPrevious, ToNext };

/// Cycles through options with the left and right keys, showing one at a time between two arrows. Every
/// change that the player makes is reported as a changed value.
class CNavigatorWidget : public CCaptionedWidget {
public:
    static constexpr ClassId kClassId = hashString("CNavigatorWidget");
    static constexpr int kSlideMs = 500;

    explicit CNavigatorWidget(CWidgetContext& context) : CCaptionedWidget(context, kClassId) {}

    void setLeftArrowImage(const CImage* image);
    void setRightArrowImage(const CImage* image);

    int getOptionCount() const { return m_optionCount; }
    void setOptionCount(int count);
    /// Neither the list nor the texts are copied. Without them the owner words each option with setText.
    void setOptionTexts(std::span<const char16_t* const> texts);
    int getSelectedIndex() const { return m_selectedIndex; }
    /// Keeps the index within the options, and reports nothing.
    void setSelectedIndex(int index);
    /// The index next to the selected one, wrapping around.
    int getNeighbourIndex(SlideDirection direction) const;

    /// Makes a change wait for kSlideMs, during which the screen may animate pictures of its own.
    void setSlideEnabled(bool on) { m_slideEnabled = on; }
    SlideDirection getSlideDirection() const { return m_slideDirection; }
    /// From 0 to kWholeFraction.
    int getSlideProgress() const { return m_slideElapsedMs * kWholeFraction / kSlideMs; }

    bool keyPress(KeyCode key, intptr_t arg) override;
    void setFocused(bool on) override;
    bool update(int elapsedMs) override;

private:
    void onAddedToParent() override;
    void layout() override;
    void draw() override;
    void drawArrows();
    void showSelectedOption();
    void change(SlideDirection direction);
    bool hasChoice() const { return m_optionCount > 1; }

    int m_optionCount = 0;
    std::span<const char16_t* const> m_optionTexts;
    int m_selectedIndex = 0;

    bool m_slideEnabled = false;
    SlideDirection m_slideDirection = SlideDirection::None;
    int m_slideElapsedMs = 0;

    const CImage* m_leftArrow = nullptr;
    const CImage* m_rightArrow = nullptr;
    int m_arrowOffsetY = 0;

    // The arrows answer to the stylus only with the focus, and the text only without. A region that must not
    // answer is given no area: being enabled says that the screen is on top, and is the scenes' business.
    std::unique_ptr<CTouchRegion> m_textRegion;
    std::unique_ptr<CTouchRegion> m_leftRegion;
    std::unique_ptr<CTouchRegion> m_rightRegion;
};
