#pragma once

#include "CFramedScreen.h"

#include <array>

/// A prompt over a text field. Here the digit keys type, instead of moving the focus.
class CTextEditScreen final : public CFramedScreen {
public:
    using CFramedScreen::CFramedScreen;

    void setParams(const ScreenFrame& frame, ResourceId prompt, int maxLength, InputMode mode);
    /// Null is empty.
    void setInitialText(const char16_t* text);
    void setInitialNumber(int32_t value);

    /// Null unless the screen is up.
    const char16_t* getText() const { return m_field ? m_field->getText() : nullptr; }
    Result getTextAsInteger(int32_t& value) const;

    Result init() override;
    void exit() override;
    bool handleEvent(EventId id, uint16_t p1, intptr_t p2) override;

private:
    ResourceId m_prompt = kNoResource;
    std::array<char16_t, CTextEditWidget::kMaxLength + 1> m_initialText{};
    int m_maxLength = CTextEditWidget::kMaxLength;
    InputMode m_mode = InputMode::LettersAndDigits;
    CTextEditWidget* m_field = nullptr;
};
