#pragma once

#include "CWidget.h"

/// A gap between other widgets, or a line across it.
class CSpacerWidget : public CWidget {
public:
    static constexpr ClassId kClassId = hashString("CSpacerWidget");

    enum class Style { Blank, Line };

    explicit CSpacerWidget(CWidgetContext& context) : CWidget(context, kClassId) {}

    void setHeight(int height);
    void setLineStyle(Style style);

    bool update(int /*elapsedMs*/) override { return false; }

private:
    void layout() override;
    void draw() override;

    Style m_style = Style::Blank;
    int m_height = 2;
};
