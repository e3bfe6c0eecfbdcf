#pragma once

#include "CBarWidget.h"

/// A framed bar that fills to the right, or downwards when it stands upright.
class CProgressWidget : public CBarWidget {
public:
    static constexpr ClassId kClassId = hashString("CProgressWidget");

    explicit CProgressWidget(CWidgetContext& context) : CBarWidget(context, kClassId, true) {}

    /// Zero takes all the room on offer.
    void setLength(int length);
    int getPercent() const { return m_percent; }
    void setPercent(int percent);

private:
    void layout() override;
    void draw() override;

    int m_length = 0;
    int m_percent = 0;
};
