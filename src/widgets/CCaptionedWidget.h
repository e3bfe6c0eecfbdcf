#pragma once

#include "CTextWidget.h"
#include "CWidget.h"

/// What select items and navigators share: an embedded text that looks like them and follows their focus.
class CCaptionedWidget : public CWidget {
public:
    CTextWidget& getTextWidget() { return m_caption; }

    void setFont(CGraphicFont* font) { m_caption.setFont(font); }
    const char16_t* getText() const { return m_caption.getText(); }
    /// The text is not copied. After changing it in place, set it again.
    void setText(const char16_t* text) { m_caption.setText(text); }
    void setMaxLines(int lines) { m_caption.setMaxLines(lines); }

    void setFocused(bool on) override;
    void setActive(bool on) override;

protected:
    CCaptionedWidget(CWidgetContext& context, ClassId classId);

    /// Gives the caption this widget's look, and answers how tall it is between the two insets.
    int measureCaption(int leftInset, int rightInset);
    /// Moves the measured caption to its final rows, as far as they lie inside this widget.
    void placeCaption(int y, int height);

private:
    CTextWidget m_caption;
};
