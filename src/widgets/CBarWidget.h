#pragma once

#include "CWidget.h"

/// What progress bars and scroll bars share: a thickness and a direction.
class CBarWidget : public CWidget {
public:
    /// The thickness that suits the handset.
    int getDefaultThickness() const;
    int getThickness() const { return m_thickness; }
    void setThickness(int thickness);
    bool isHorizontal() const { return m_horizontal; }
    void setHorizontal(bool horizontal);

    bool update(int /*elapsedMs*/) override { return false; }

protected:
    CBarWidget(CWidgetContext& context, ClassId classId, bool horizontal);

    // These let the subclasses think along and across the bar, whichever way it lies.

    void setPreferredExtent(int length, int thickness);
    int lengthOf(const CRect& area) const { return m_horizontal ? area.width : area.height; }
    /// A rectangle of the bar's thickness at the origin.
    CRect barOfLength(int length) const;
    /// A stretch of the track, over its whole thickness.
    CRect sectionOf(const CRect& track, int start, int length) const;

private:
    int m_thickness;
    bool m_horizontal;
};
