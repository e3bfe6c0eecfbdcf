#pragma once

#include "CBarWidget.h"

/// A scroll bar, upright unless told otherwise. It only shows a position; it takes no keys.
class CSliderWidget : public CBarWidget {
public:
    static constexpr ClassId kClassId = hashString("CSliderWidget");

    explicit CSliderWidget(CWidgetContext& context) : CBarWidget(context, kClassId, false) {}

    /// The position runs from 0 to `range`; `page` is how much is in view. Values that make no sense leave
    /// the bar blank.
    void setValues(int position, int range, int page);

private:
    void layout() override;
    void draw() override;

    int m_position = 0;
    int m_range = 0;
    int m_page = 0;
};
