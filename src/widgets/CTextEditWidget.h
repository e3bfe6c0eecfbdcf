#pragma once

#include "CTimer.h"
#include "CWidget.h"
#include "Result.h"

#include <array>
#include <span>
#include <string_view>

enum class InputMode { Off, LettersAndDigits, Digits, Letters };

/// Which characters the digit keys carry.
enum class KeyTable { Latin };

/// A one-line text field for a keypad. Pressing a digit key again within kTapMs turns the character just
/// typed into the key's next one; '*' switches case, '#' types a space and the back key deletes.
class CTextEditWidget : public CWidget {
public:
    static constexpr ClassId kClassId = hashString("CTextEditWidget");
    static constexpr int kMaxLength = 49;
    static constexpr int kTapMs = 1000;

    explicit CTextEditWidget(CWidgetContext& context);

    void setInputMode(InputMode mode) { m_mode = mode; }
    /// A locked case is not switched by '*'.
    void setCase(bool upper, bool locked);
    /// From 1 to kMaxLength.
    void setMaxLength(int length);
    void setFont(CFont* font);
    void setKeyTable(KeyTable table);
    void resetKeyTable() { setKeyTable(KeyTable::Latin); }

    /// Keeps one character fewer than the maximum length, and puts the cursor at the end. Null is empty.
    void setText(const char16_t* text);
    const char16_t* getText() const { return m_text.data(); }
    /// Cuts the text to fit the destination, which must not be empty, and terminates it.
    void copyText(std::span<char16_t> destination) const;
    /// Reads the number that the text starts with, or 0; one too large stops at the limit. Only an empty
    /// text is an error.
    Result getTextAsInteger(int32_t& value) const;

    int getCursor() const { return m_cursor; }
    /// A position outside the text is ignored. Either way the tap ends.
    void setCursor(int position);

    // The steps that keys are made of. Each answers whether the text changed.

    bool insertChar(char16_t character);
    /// Replaces the character before the cursor.
    bool replaceChar(char16_t character);
    bool deleteBeforeCursor();
    /// Settles the character being chosen, so that the next press types a new one.
    void endTap();

    bool keyPress(KeyCode key, intptr_t arg) override;
    bool update(int elapsedMs) override;

private:
    static constexpr int kNoKey = -1;

    void layout() override;
    void draw() override;
    void drawContents(CFont& font) const;

    void typeDigitKey(int digit);
    /// What a digit key offers in the current mode, in tap order.
    std::u16string_view choicesOf(int digit) const;
    void afterTyping();
    bool usesMultiTap() const {
        return m_mode == InputMode::LettersAndDigits || m_mode == InputMode::Letters;
    }
    bool isTapPending() const { return m_tapTimer.isActive(); }
    std::u16string_view text() const { return {m_text.data(), static_cast<size_t>(m_length)}; }

    std::span<const std::u16string_view> m_keyCharacters; ///< By digit, in tap order, the digit itself last.
    InputMode m_mode = InputMode::Off;
    int m_maxLength = kMaxLength;
    bool m_upperCase = false;
    bool m_caseLocked = false;
    CFont* m_font = nullptr;
    int m_lineHeight = 0;

    std::array<char16_t, kMaxLength + 1> m_text{}; ///< Zeros follow the text to the end.
    int m_length = 0;
    int m_cursor = 0;

    CTimer m_tapTimer;
    int m_tapKey = kNoKey;
    size_t m_tapIndex = 0;
};
