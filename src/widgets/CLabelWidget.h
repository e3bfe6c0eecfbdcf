#pragma once

#include "CWidget.h"

class CFont;

/// One line of text, on a bar of the focus colour while it has the focus.
class CLabelWidget : public CWidget {
public:
    static constexpr ClassId kClassId = hashString("CLabelWidget");

    explicit CLabelWidget(CWidgetContext& context) : CWidget(context, kClassId) {}

    void setFont(CFont* font);
    const char16_t* getText() const { return m_text; }
    /// The text is not copied.
    void setText(const char16_t* text);

    bool update(int /*elapsedMs*/) override { return false; }

private:
    void layout() override;
    void draw() override;

    CFont* m_font = nullptr;
    const char16_t* m_text = nullptr;
};
