/*
 * Turns an opponent's script into the state machine that steers its animations. Starting from
 * "rest" and "blind", the builder numbers a state when something first leads to it and reads
 * states in the order of their numbers, so the list of definitions doubles as a queue of work. The
 * animations go into the figure on the way, and it later tells how long they last. Once everything
 * is read, the size is checked, and then the time that states can take to get back to rest.
 * Reading goes on after a refusal, so a machine is returned even then.
 */
#include "OpponentMachine.h"

#include <algorithm>
#include <sstream>

namespace pack {
namespace {

using Event = Machine::Event;
using Source = Machine::Source;
using Comparison = Machine::Comparison;

/// The longest that a reaction, with all that may follow it, can hold up the dealer.
constexpr int kMaxAwayMs = 2000;

template <typename T>
struct Word {
    std::string_view text;
    T meaning;
};

// The words take the opponent's side: "loses" is the event in which the human wins the pot, and
// "end" comes when the state's own animation is over.
constexpr Word<Event> kEvents[] = {
    {"deal-done", Event::DealDone},
    {"checks", Event::OpponentChecks},
    {"calls-or-bets", Event::OpponentCallsOrBets},
    {"raises", Event::OpponentRaises},
    {"goes-all-in", Event::OpponentAllIn},
    {"showdown", Event::Showdown},
    {"folds", Event::OpponentFolds},
    {"wins", Event::OpponentWonPot},
    {"loses", Event::HumanWonPot},
    {"board-card", Event::BoardCardDealt},
    {"player-calls", Event::HumanCalls},
    {"player-checks", Event::HumanChecks},
    {"player-bets", Event::HumanBets},
    {"player-raises", Event::HumanRaises},
    {"player-goes-all-in", Event::HumanAllIn},
    {"end", Event::AnimationOver},
};

constexpr Word<Source> kSources[] = {
    {"tilt", Source::Tilt},   {"strength", Source::Strength},     {"stack", Source::StackPercent},
    {"ahead", Source::Ahead}, {"difficulty", Source::Difficulty},
};

constexpr Word<Comparison> kComparisons[] = {
    {">", Comparison::Greater},   {"<", Comparison::Less},    {"==", Comparison::Equal},
    {"!=", Comparison::NotEqual}, {"<=", Comparison::AtMost}, {">=", Comparison::AtLeast},
};

// The text must match a word exactly. Refusing an unknown one is left to the caller, which has the
// entry at fault.
template <typename T, size_t N>
std::optional<T> lookUp(const Word<T> (&words)[N], std::string_view text) {
    for (const Word<T>& word : words) {
        if (word.text == text)
            return word.meaning;
    }
    return std::nullopt;
}

void refuseOver(const Entry& entry, size_t count, size_t limit, const std::string& things) {
    if (count > limit)
        entry.refuse("has more than " + std::to_string(limit) + " " + things);
}

// Reads three words, so that "stack < 30" becomes StackPercent, Less and 30.
Machine::Condition readCondition(const Entry& entry) {
    std::istringstream words(entry.text());
    std::string subject;
    std::string sign;
    int value = -1;
    // The text must end right where the number does, so "tilt >= 50%" counts as incomplete.
    const bool complete = (words >> subject >> sign >> value) && words.eof();
    const std::optional<Source> source = lookUp(kSources, subject);
    const std::optional<Comparison> comparison = lookUp(kComparisons, sign);
    // A negative number is kept out, because the cast would turn it into a huge one.
    if (complete && source && comparison && value >= 0)
        return {*source, *comparison, static_cast<uint32_t>(value)};
    entry.refuse(
        "must compare tilt, strength, stack, ahead or difficulty with a number, as in \"tilt >= 50\"");
    return {};
}

// One certain way without conditions is enough, wherever it stands in the list. Chances are not
// added up, so two ways of 50 percent each do not count.
bool alwaysLeavesAtEnd(const Machine::State& state) {
    return std::any_of(state.transitions.begin(), state.transitions.end(),
                       [](const Machine::Transition& way) {
                           return way.event == Event::AnimationOver &&
                                  way.chancePercent == Machine::kCertain && way.conditions.empty();
                       });
}

class MachineBuilder {
public:
    MachineBuilder(const OpponentScript& script, OpponentFigure& figure)
        : m_script(script), m_figure(figure) {}

    // Rest must be numbered first, because numberOf gives 0 for an absent state and checkWaysBack
    // takes state 0 as the goal. The loop ends when as many states are read as are numbered. Each
    // definition is copied before it is read, since reading can grow m_entries and so move its
    // elements.
    Machine build() {
        numberOf(requiredState("rest"));
        m_machine.initialState = numberOf(requiredState("blind"));
        // Reading a state adds those that it leads to.
        while (m_machine.states.size() < m_entries.size())
            m_machine.states.push_back(readState(Entry(m_entries[m_machine.states.size()])));
        // Ways back are worked out only for a machine that fits, so one that is too big gets just
        // the refusal of its size.
        if (checkSize())
            checkWaysBack();
        return m_machine;
    }

private:
    Entry requiredState(std::string_view name) const {
        Entry state = m_script.find("states", name);
        if (!state)
            state.refuse("is missing");
        return state;
    }

    /// An absent state has been refused already, and stands for rest.
    uint8_t numberOf(const Entry& state) {
        // For an absent state the first turn of the loop returns 0, provided that rest is in the
        // list already. States are told apart by their keys alone.
        for (size_t i = 0; i < m_entries.size(); ++i) {
            if (!state || m_entries[i].key() == state.key())
                return static_cast<uint8_t>(i);
        }
        m_entries.push_back(state);
        return static_cast<uint8_t>(m_entries.size() - 1);
    }

    Machine::State readState(const Entry& entry) {
        entry.allowOnly({"plays", "hides_cards", "hides_wager", "on"});
        Machine::State state;
        // The lists of what to hide hold positions among this state's animations, not the figure's
        // numbers. The flags belong to the whole state, so each list names every position or none.
        for (const Entry& animation : entry["plays"].items()) {
            const auto position = static_cast<uint8_t>(state.animations.size());
            state.animations.push_back(m_figure.addAnimation(animation));
            if (entry["hides_cards"].flag())
                state.hiddenCards.push_back(position);
            if (entry["hides_wager"].flag())
                state.hiddenWager.push_back(position);
        }
        if (state.animations.empty())
            entry["plays"].refuse("must name an animation");
        refuseOver(entry["plays"], state.animations.size(), Machine::kMaxAnimationsPerState, "animations");
        state.randomOrder = state.animations.size() > 1;

        for (const Entry& reaction : entry["on"].members())
            readReaction(state, reaction);
        return state;
    }

    /// A reaction names a state, or a choice between states.
    void readReaction(Machine::State& state, const Entry& reaction) {
        // Choices are searched before states, so a choice hides a state of the same name. Each
        // option of a choice becomes a transition of its own for the same event.
        const std::optional<Event> event = lookUp(kEvents, reaction.key());
        if (!event) {
            reaction.refuse("is not an event");
        } else if (const Entry choice = m_script.find("choices", reaction.text())) {
            for (const Entry& option : choice.items())
                state.transitions.push_back(readOption(*event, option));
        } else {
            const uint8_t target = numberOf(m_script.follow("states", reaction));
            state.transitions.push_back({*event, Machine::kCertain, target});
        }
    }

    Machine::Transition readOption(Event event, const Entry& option) {
        option.allowOnly({"to", "chance", "when"});
        // An option that gives no chance counts as certain, and without conditions it can be the
        // sure way out that alwaysLeavesAtEnd looks for.
        const int chance = option["chance"].integerOr(Machine::kCertain, 0, Machine::kCertain);
        Machine::Transition transition{event, static_cast<uint8_t>(chance),
                                       numberOf(m_script.follow("states", option["to"]))};
        for (const Entry& condition : option["when"].items())
            transition.conditions.push_back(readCondition(condition));
        refuseOver(option["when"], transition.conditions.size(), Machine::kMaxConditions, "conditions");
        return transition;
    }

    bool checkSize() const {
        size_t transitions = 0;
        for (const Machine::State& state : m_machine.states)
            transitions += state.transitions.size();
        const auto fits = [&](size_t count, size_t limit, const std::string& things) {
            if (count > limit)
                m_script.refuse("the machine has " + std::to_string(count) + " " + things +
                                ", and may have " + std::to_string(limit));
            return count <= limit;
        };
        return fits(m_machine.states.size(), Machine::kMaxStates, "states") &&
               fits(transitions, Machine::kMaxTransitions, "transitions");
    }

    /// Settles the states from rest outwards. One that is never settled has no sure way out, or may lead to
    /// such a state or round in a circle.
    void checkWaysBack() const {
        // A state has no value until all its ways out at the end of the animation lead to settled
        // states. From then on its value stays the same.
        std::vector<std::optional<int>> awayMs(m_machine.states.size());
        awayMs[Machine::kRestState] = 0;
        // A chain without a circle has fewer steps than there are states, so this many passes are
        // enough. Say state 1 plays for 500 ms and leads to state 2, which plays for 300 ms and
        // leads to rest: the first pass settles only state 2, at 300, and the second settles state
        // 1, at 800.
        for (size_t pass = 1; pass < awayMs.size(); ++pass) {
            for (size_t i = 1; i < awayMs.size(); ++i)
                awayMs[i] = longestWayBack(m_machine.states[i], awayMs);
        }
        for (size_t i = 1; i < awayMs.size(); ++i) {
            if (!awayMs[i])
                m_entries[i].refuse("cannot be sure to return to rest when its animation ends");
            else if (*awayMs[i] > kMaxAwayMs)
                m_entries[i].refuse("keeps the dealer waiting for up to " + std::to_string(*awayMs[i]) +
                                    " ms, and may for " + std::to_string(kMaxAwayMs));
        }
    }

    // Takes the worst case: the longest animation, then the slowest way on, whatever its chance or
    // conditions. With animations of 300 and 450 ms, and ways to rest and to a state that is 600
    // ms from it, the result is 1050.
    std::optional<int> longestWayBack(const Machine::State& state,
                                      const std::vector<std::optional<int>>& awayMs) const {
        if (!alwaysLeavesAtEnd(state))
            return std::nullopt;
        int afterwardsMs = 0;
        for (const Machine::Transition& way : state.transitions) {
            if (way.event != Event::AnimationOver)
                continue;
            if (!awayMs[way.target])
                return std::nullopt;
            afterwardsMs = std::max(afterwardsMs, *awayMs[way.target]);
        }
        int playingMs = 0;
        for (const uint8_t animation : state.animations)
            playingMs = std::max(playingMs, m_figure.durationMs(animation));
        return playingMs + afterwardsMs;
    }

    const OpponentScript& m_script;
    OpponentFigure& m_figure;
    /// The states' definitions, by number.
    std::vector<Entry> m_entries;
    // Its states stand in the same order as m_entries, so a number fits both.
    Machine m_machine;
};

} // namespace

Machine buildMachine(const OpponentScript& script, OpponentFigure& figure) {
    return MachineBuilder(script, figure).build();
}

} // namespace pack
