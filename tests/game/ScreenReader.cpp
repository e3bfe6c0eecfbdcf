#include "ScreenReader.h"

#include "CGraphicFont.h"
#include "CWidgetScreen.h"
#include "Utf8.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr host::Size kShapes[] = {{240, 320}, {240, 298}, {320, 240}};

// NOLINTNEXTLINE(misc-no-recursion): a tree of widgets is a few levels deep.
void collect(CWidget& widget, std::vector<CWidget*>& widgets) {
    widgets.push_back(&widget);
    for (CWidget& child : widget.children())
        collect(child, widgets);
}

} // namespace

std::string ScreenReader::toUtf8(const char16_t* text) {
    std::string bytes;
    for (const char16_t unit : std::u16string_view(text ? text : u"")) {
        const Utf8Sequence sequence(unit);
        bytes.append(sequence.getBytes().begin(), sequence.getBytes().end());
    }
    return bytes;
}

std::string ScreenReader::getText(ResourceId id) const {
    const StringRef text = m_game.getApp().getResMgr().getString(id);
    return toUtf8(text.get());
}

std::vector<CWidget*> ScreenReader::getWidgets() const {
    std::vector<CWidget*> widgets;
    if (const auto* screen = dynamic_cast<CWidgetScreen*>(&getTop()); screen && screen->getRoot())
        collect(*screen->getRoot(), widgets);
    return widgets;
}

std::vector<std::string> ScreenReader::getRows() const {
    std::vector<std::string> rows;
    for (const CTextWidget* row : findAll<CTextWidget>())
        rows.push_back(toUtf8(row->getText()));
    return rows;
}

bool ScreenReader::shows(ResourceId text) const {
    return std::ranges::count(getRows(), getText(text)) != 0;
}

std::vector<std::string> ScreenReader::findCutOff(bool mayScroll) const {
    std::vector<std::string> faults;
    for (CPageWidget* page : findAll<CPageWidget>()) {
        if (const int excess = page->getPreferredHeight() - page->getRect().height; excess > 0 && !mayScroll)
            faults.push_back("the page is " + std::to_string(excess) + " pixels too tall");
    }
    const int lineHeight = m_game.getApp().getFontMgr().getFont()->getHeight();
    for (CCaptionedWidget* choice : findAll<CCaptionedWidget>()) {
        if (choice->getTextWidget().getPreferredHeight() > lineHeight)
            faults.push_back(toUtf8(choice->getText()) + " takes more than one line");
    }
    return faults;
}

std::vector<std::string> ScreenReader::surveyShapes(std::string_view name, bool mayScroll) {
    // The frames take no time, so that a screen with a time limit stays for all of them.
    const auto reshape = [&](host::Size size) {
        m_game.resizeScreen(size);
        m_game.runFrame(0);
    };
    const host::Size before = m_game.getHandset().display.mode.size;
    const char* folder = std::getenv("KELM2_SHOTS");

    std::vector<std::string> faults;
    for (const host::Size shape : kShapes) {
        reshape(shape);
        const std::string label =
            std::string(name) + "-" + std::to_string(shape.width) + "x" + std::to_string(shape.height);
        for (const std::string& fault : findCutOff(mayScroll))
            faults.push_back(std::string(label).append(": ").append(fault));
        if (folder)
            m_game.saveShot(std::filesystem::path(folder) / (label + ".png"));
    }
    reshape(before);
    return faults;
}
