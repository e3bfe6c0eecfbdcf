#pragma once

#include "CWidgetBuilder.h"
#include "GameDriver.h"

#include <string>
#include <string_view>
#include <vector>

/// Reads the screen on top as a player would. Texts are UTF-8.
class ScreenReader {
public:
    explicit ScreenReader(GameDriver& game) : m_game(game) {}

    CNode& getTop() const { return *m_game.getActiveNodes().back(); }
    template <typename Screen>
    bool isOn() const {
        return dynamic_cast<Screen*>(&getTop()) != nullptr;
    }

    /// A text of the archive, in the current language.
    std::string getText(ResourceId id) const;
    /// The title and the rows, from the top down, whether they are scrolled into view or not.
    std::vector<std::string> getRows() const;
    /// Whether that text is the whole of a row.
    bool shows(ResourceId text) const;

    /// The screen's widgets of that class, from the top down; none unless it is a widget screen.
    template <typename Widget>
    std::vector<Widget*> findAll() const {
        std::vector<Widget*> found;
        for (CWidget* widget : getWidgets()) {
            if (auto* match = dynamic_cast<Widget*>(widget))
                found.push_back(match);
        }
        return found;
    }

    /// Turns the screen through its three shapes and back, and answers what is cut off in any of them.
    /// Where KELM2_SHOTS names a folder, it leaves a picture of each there.
    std::vector<std::string> surveyShapes(std::string_view name, bool mayScroll = false);

    static std::string toUtf8(const char16_t* text);

protected:
    GameDriver& game() const { return m_game; }

private:
    std::vector<CWidget*> getWidgets() const;
    std::vector<std::string> findCutOff(bool mayScroll) const;

    GameDriver& m_game;
};
