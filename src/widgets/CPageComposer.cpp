#include "CPageComposer.h"

namespace {

constexpr uint32_t kNoId = 0;

void addMenuItem(CSelectItemGroupWidget* menu, CSelectItemWidget* item, CPageComposer::ItemStyle style) {
    if (!menu || !item)
        return;
    item->setStyled(style == CPageComposer::ItemStyle::Highlighted);
    item->addTouchZone();
    menu->addItem(item);
}

} // namespace

template <typename T, typename... Parameters, typename... Arguments>
T* CPageComposer::create(Result (CWidgetBuilder::*operation)(T*&, CWidgetBuilder::OwnerTag, Parameters...),
                         Arguments... arguments) {
    T* object = nullptr;
    if (m_result == RESULT_OK)
        m_result = (m_builder.*operation)(object, m_owner, arguments...);
    return m_result == RESULT_OK ? object : nullptr;
}

template <typename Widget>
Widget* CPageComposer::append(Widget* widget) {
    if (widget)
        add(*widget);
    return widget;
}

CPageComposer::CPageComposer(CWidgetBuilder& builder, CWidgetBuilder::OwnerTag owner, CLayoutWidget& layout,
                             WidgetFlags flags)
    : m_builder(builder), m_owner(owner), m_flags(flags), m_layout(&layout) {
    m_page = create(&CWidgetBuilder::createPageWidget, kNoId, flags);
    layout.addChildAt(m_page, DOCK_BODY);
}

CPageComposer::CPageComposer(CWidgetBuilder& builder, Result failure)
    : m_builder(builder), m_result(failure) {
    debugAssert(failure != RESULT_OK);
}

void CPageComposer::wrapFocus() {
    if (m_page)
        m_page->setWrap(true);
}

void CPageComposer::allowDragging() {
    if (m_page)
        m_page->addDragTouchZone();
}

void CPageComposer::setSideMargin(int margin) {
    if (m_page)
        m_page->setMargins(margin, 0);
}

void CPageComposer::add(CWidget& widget) {
    if (m_result == RESULT_OK)
        m_page->appendChild(&widget);
}

CSpacerWidget* CPageComposer::createSpacer(int height) {
    CSpacerWidget* spacer = create(&CWidgetBuilder::createSpacerWidget, kNoId, m_flags);
    if (spacer)
        spacer->setHeight(height);
    return spacer;
}

CSpacerWidget* CPageComposer::addSpacer() {
    return addSpacer(word(LayoutWord::SpacerHeight));
}

CSpacerWidget* CPageComposer::addSpacer(int height) {
    return append(createSpacer(height));
}

CSpacerWidget* CPageComposer::dockSpacer(int height) {
    CSpacerWidget* spacer = createSpacer(height);
    if (spacer)
        m_layout->addChildAt(spacer, DOCK_TOP);
    return spacer;
}

CTextWidget* CPageComposer::addText(ResourceId textId, Alignment alignment) {
    CTextWidget* text =
        create(&CWidgetBuilder::createTextWidget, kNoId, textId, kLongTextCapacity, FontId::Primary, m_flags);
    if (text)
        text->setHorizontalAlignment(alignment);
    return append(text);
}

CTextWidget* CPageComposer::addString(const char16_t* text, Alignment alignment) {
    CTextWidget* widget = addText(kNoResource, alignment);
    if (widget)
        widget->setText(text);
    return widget;
}

CTextBuf* CPageComposer::addTextBuffer(int capacity, Alignment alignment) {
    CTextBuf* buffer = create(&CWidgetBuilder::createTextBuf, kNoResource, capacity);
    return buffer && addString(buffer->getText(), alignment) ? buffer : nullptr;
}

CTextWidget* CPageComposer::addTextItem(uint32_t id, ResourceId textId) {
    CTextWidget* item = addText(textId);
    if (item) {
        item->setId(id);
        item->setSelectable(true);
        item->setMinHeight(word(LayoutWord::MinRowHeight));
        item->addTouchZone();
    }
    return item;
}

CImageWidget* CPageComposer::addImage(ResourceId imageId) {
    return append(create(&CWidgetBuilder::createImageWidget, kNoId, imageId, m_flags | WIDGET_FLAG_CENTRE_X));
}

CNavigatorWidget* CPageComposer::addNavigator(uint32_t id, std::span<const ResourceId> textIds, int index,
                                              WidgetFlags extraFlags) {
    CNavigatorWidget* navigator = create(&CWidgetBuilder::createNavigatorWidget, id, textIds, index,
                                         /*focusable*/ true, m_flags | extraFlags);
    if (navigator)
        navigator->getTextWidget().setMinHeight(word(LayoutWord::MinRowHeight));
    return append(navigator);
}

CSelectItemGroupWidget* CPageComposer::addMenuGroup() {
    CSelectItemGroupWidget* menu = create(&CWidgetBuilder::createSelectItemGroupWidget, kNoId,
                                          SelectMode::Menu, CSelectItemGroupWidget::kNoLimit, m_flags);
    if (menu)
        menu->setWrap(true);
    return append(menu);
}

CSelectItemGroupWidget* CPageComposer::addMenu(std::span<const ResourceId> textIds, ItemStyle style) {
    CSelectItemGroupWidget* menu = addMenuGroup();
    for (const ResourceId textId : textIds) {
        CSelectItemWidget* item =
            create(&CWidgetBuilder::createSelectItemWidget, textId, SelectMode::Menu, textId,
                   kShortTextCapacity, FontId::Primary, /*checked*/ false, m_flags);
        addMenuItem(menu, item, style);
    }
    return m_result == RESULT_OK ? menu : nullptr;
}

CSelectItemGroupWidget* CPageComposer::addMenu(std::span<const char16_t* const> texts, ItemStyle style) {
    CSelectItemGroupWidget* menu = addMenuGroup();
    for (uint32_t index = 0; const char16_t* text : texts) {
        CSelectItemWidget* item =
            create(&CWidgetBuilder::createSelectItemWidgetFromString, index++, SelectMode::Menu, text,
                   kShortTextCapacity, FontId::Primary, /*checked*/ false, m_flags);
        addMenuItem(menu, item, style);
    }
    return m_result == RESULT_OK ? menu : nullptr;
}

CTextEditWidget* CPageComposer::addTextField(const char16_t* initialText, InputMode mode, int maxLength) {
    return append(create(&CWidgetBuilder::createTextEditWidget, kNoId, initialText, mode, maxLength));
}
