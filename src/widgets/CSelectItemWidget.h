#pragma once

#include "CCaptionedWidget.h"
#include "CTouchRegion.h"

#include <memory>

/// One entry of a menu, or one radio button or check box: a text after a column for the check mark.
class CSelectItemWidget : public CCaptionedWidget {
public:
    static constexpr ClassId kClassId = hashString("CSelectItemWidget");

    explicit CSelectItemWidget(CWidgetContext& context) : CCaptionedWidget(context, kClassId) {}

    void setCheckedImage(const CImage* image);
    void setUncheckedImage(const CImage* image);
    bool isChecked() const { return m_checked; }
    void setChecked(bool on);
    /// A styled item has a fixed height, and shows the focus by a bar behind its text.
    void setStyled(bool on) { m_styled = on; }
    /// Lets a tap focus the item and the next select it, if the handset has a stylus. Set the style first.
    void addTouchZone();

    /// Left unchecks and right checks. Items in a group never see a key.
    bool keyPress(KeyCode key, intptr_t arg) override;
    bool update(int elapsedMs) override;

private:
    void layout() override;
    void draw() override;
    void drawHighlight() const;
    int markColumnWidth() const;

    const CImage* m_checkedImage = nullptr;
    const CImage* m_uncheckedImage = nullptr;
    int m_centreY = 0;
    bool m_checked = false;
    bool m_styled = false;
    std::unique_ptr<CTouchRegion> m_touchRegion;
};
