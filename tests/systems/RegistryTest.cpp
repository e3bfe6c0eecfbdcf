/*
 * Tests registries and what is built on them: executables, events, messages and profiles. The
 * fixtures stack up: Executables is a running platform whose last frame took 500 ms, and Events
 * adds an event table that the application's event registry can find. Calls to step() take that
 * frame's time from the executor, so a test passes time by stepping again and not by running more
 * frames. The list order seen through getHandles() is the common measure of what a registry holds.
 */
#include "CAppExecutor.h"
#include "CEvent.h"
#include "CProfiler.h"
#include "CRegistryAccelerateHandleQuery.h"
#include "TestPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using StepResult = CExecutable::StepResult;

static_assert(CExecutable::kClassId == 0x3422838B && CSystem::kClassId == 0x364E423D);
static_assert(CSystemElement::kClassId == 0x99C757B7 && CRegistryElement::kClassId == 0xB79257B5);
static_assert(CRegistry::kClassId == 0x431E438F && CExecutableRegistry::kClassId == 0x773D40D7);
static_assert(CRegistryAccelerateHandleQuery::kClassId == 0x21D748FF && CProfile::kClassId == 0x67490FA9);
static_assert(CEvent::kClassId == 0x02720394 && CMessage::kClassId == 0x7B245719);
static_assert(CEventListener::kClassId == 0xA4303BB2);

// Walks from the first element to the sentinel that ends the list; in an empty registry the first
// is the sentinel itself.
std::vector<Handle> getHandles(const CRegistry& registry) {
    std::vector<Handle> handles;
    for (const CRegistryElement* element = registry.getFirst(); !element->isSentinel();
         element = element->getNext())
        handles.push_back(element->getHandle());
    return handles;
}

/// The parameter is the number of nodes in an accelerator that cannot grow; 0 for no accelerator.
class Registry : public testing::TestWithParam<int> {
protected:
    static constexpr ClassId kRed = 10;
    static constexpr ClassId kBlue = 20;

    Registry() {
        // Two elements arrive before the accelerator and two after it, so both setAccelerator()
        // and add() have to bring it up to date. With room for one node it cannot hold all four,
        // and lookups must still succeed.
        registry.add(elements[0]);
        registry.add(elements[1]);
        if (GetParam() > 0)
            registry.setAccelerator(std::make_unique<CRegistryAccelerateHandleQuery>(3, GetParam(), false));
        registry.add(elements[2]);
        registry.add(elements[3]);
    }

    /// The handle of the element handed out: 0 for none, -1 when nothing was found.
    intptr_t find(ClassId type, Handle handle) {
        CSystemElement* found = nullptr;
        if (!registry.find(type, handle, found))
            return -1;
        return found ? static_cast<intptr_t>(CRegistryElement::from(*found).getHandle()) : 0;
    }

    CClass object;
    // Handle, object if there is one, type and priority. By priority the order is 2 (9), then 1
    // and 3 (both 5, in order of arrival), then 4 (1).
    CRegistryElement elements[4] = {{1, &object, kRed, 5}, {2, kBlue, 9}, {3, kRed, 5}, {4, kBlue, 1}};
    // Declared after the elements, so it is destroyed before them.
    CRegistry registry;
};

INSTANTIATE_TEST_SUITE_P(PlainAndAccelerated, Registry, testing::Values(0, 1, 8));

TEST_P(Registry, KeepsDescendingPriorityAndOrderOfArrival) {
    EXPECT_THAT(getHandles(registry), ElementsAre(2, 1, 3, 4));
    // The copy must give the same order, although its elements come from a list already sorted.
    EXPECT_THAT(getHandles(CRegistry(registry)), ElementsAre(2, 1, 3, 4));

    EXPECT_TRUE(registry.remove(elements[1]) && registry.remove(elements[3]));
    EXPECT_THAT(getHandles(registry), ElementsAre(1, 3));
    EXPECT_EQ(registry.getLast(), &elements[2]);
    EXPECT_EQ(find(0, 2), -1);

    registry.clear();
    EXPECT_TRUE(registry.isEmpty() && CRegistry(registry).isEmpty());
    // Clearing has to empty the accelerator too, or the handle would still be found there.
    EXPECT_EQ(find(0, 1), -1);
}

TEST_P(Registry, FindsByTypeByHandleOrByBoth) {
    // Zero as type or handle matches anything, so this gives the first red element in list order.
    // Both given must both fit: handle 1 is red, and a search for it as blue fails. Two zeros find
    // nothing.
    EXPECT_EQ(find(kRed, 0), 1);
    EXPECT_EQ(find(0, 4), 4);
    EXPECT_EQ(find(kRed, 1), 1);
    EXPECT_EQ(find(kBlue, 1), -1);
    EXPECT_EQ(find(0, 0), -1);
    // The list keeps an element without an object to itself; the table does not.
    EXPECT_EQ(find(kRed, 3), GetParam() > 0 ? 3 : 0);
}

TEST_P(Registry, ForgetsTheRightOneOfTwoElementsWithOneHandle) {
    const std::unique_ptr<CSystemElement> twin = registry.newElement(1, 0);
    registry.add(*twin);
    // Both elements carry handle 1, so removal has to go by the element's identity; going by
    // handle could drop the twin and leave a stale entry.
    registry.remove(elements[0]);
    EXPECT_EQ(registry.getElement(1), twin.get());
    registry.remove(*twin);
    EXPECT_EQ(registry.getElement(1), nullptr);
}

TEST_P(Registry, ResolvesAHandleToItsObject) {
    // Starts without an object; resolve() looks up type and handle in the registry and takes over
    // the object found there.
    CRegistryElement reference(1, kRed, 0);
    EXPECT_TRUE(reference.resolve(registry) && reference.isResolved() && reference.isValid());
    EXPECT_EQ(reference.getObject(), &object);
    EXPECT_FALSE(CRegistryElement(9, kRed, 0).resolve(registry));
    // Elements that were given their object directly, without resolve(), do not count as valid.
    EXPECT_FALSE(elements[0].isValid() || CRegistryElement(&object, kRed, 0).isValid() ||
                 CRegistryElement().isValid());
}

TEST(Accelerator, ACopyHasATableOfItsOwn) {
    CRegistryElement element(7, CSystem::kNoType, 0);
    CRegistry registry;
    registry.add(element);
    auto original = std::make_unique<CRegistryAccelerateHandleQuery>(3, 3, true);
    original->setRegistry(&registry);
    CRegistryAccelerateHandleQuery copy(*original);
    // The original goes before the lookup, so a table shared with the copy would be gone by now.
    original.reset();
    CSystemElement* found = nullptr;
    EXPECT_TRUE(copy.find(CSystem::kNoType, 7, found));
}

TEST(System, MakesNoElementsUnlessASubclassDoes) {
    CRegistry registry;
    registry.execute();
    // The qualified names call CSystem's own versions and pass by CRegistry's override, which does
    // make elements.
    EXPECT_FALSE(registry.CSystem::newElement(1, 0) || registry.CSystem::newElement(1, &registry, 0, 0));
    EXPECT_EQ(registry.getAccelerator(), nullptr);
}

TEST(Copies, KeepWhatWasSetInTheOriginal) {
    CClass object;
    CRegistryElement element;
    // The fields get different values, so a copy that mixes up two of them is noticed.
    element.setHandle(1);
    element.setType(2);
    element.setPriority(3);
    element.setObject(&object);
    element.setResolved(true);
    const CRegistryElement e(element);
    EXPECT_EQ(std::tuple(e.getHandle(), e.getType(), e.getPriority(), e.getObject(), e.isResolved()),
              std::tuple(1, 2, 3, &object, true));

    CMessage message(nullptr, 4, 5, {});
    message.setSender(&object);
    message.setHandled(true);
    message.setHandledOnce(true);
    message.setTriples({{6, 7, 8}});
    const CMessage m(message);
    // One run left, and deletion when finished, come from the message's constructor and were not
    // set above: a message is meant to be delivered once.
    EXPECT_EQ(std::tuple(m.getSender(), m.getEventId(), m.getTarget(), m.getRunsLeft(), m.getTriples()[0][2]),
              std::tuple(&object, 4, 5, 1, 8));
    EXPECT_TRUE(m.isHandled() && m.wasHandledOnce() && m.getDeleteWhenFinished());

    CEventListener listener;
    listener.setOwner(&object);
    listener.setFlag(true);
    CEventListener l(listener);
    // The base listener handles nothing, even when the message is already marked as handled.
    EXPECT_TRUE(l.getOwner() == &object && l.getFlag() && !l.handleEvent(message));

    CProfile profile;
    profile.setLimits({.tag = 1});
    profile.setPreviousSampleCount(2);
    profile.setRate(3);
    profile.setPeriod(4);
    profile.setReload(5);
    profile.setRemainingTime(6);
    profile.setInterval(7);
    profile.setAccumulatedTime(8);
    profile.setExecuting(true);
    const CProfile p(profile);
    EXPECT_THAT((std::array{p.getLimits().tag, p.getPreviousSampleCount(), p.getRate(), p.getPeriod(),
                            p.getReload(), p.getRemainingTime(), p.getInterval(), p.getAccumulatedTime()}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_TRUE(p.isExecuting());
}

class Counter : public CExecutable {
public:
    explicit Counter(int& count) : m_count(count) {}
    // Counts a run only while the executable is marked as executing, so the totals also prove that
    // step() sets this mark around execute().
    void execute() override { m_count += isExecuting() ? 1 : 0; }

private:
    int& m_count;
};

/// Frames last half a second.
class Executables : public testing::Test, public TestPlatform {
protected:
    // Half a second is 512 in the 1024ths that intervals are measured in.
    Executables() { driver.runFrame(500); }

    CAppExecutor& executor = *app.getExecutor();
    int runs = 0;
};

TEST_F(Executables, RunWhenTheirIntervalHasPassed) {
    Counter counter(runs);
    // Three runs, 1024 apart. A step adds 512, so runs fall on steps 2, 4 and 6; the sixth
    // finishes the counter, and steps 7 and 8 change nothing.
    counter.setSchedule(3, 1024);
    for (int step = 1; step <= 8; ++step) {
        EXPECT_EQ(counter.step(), step < 6 ? StepResult::Running : StepResult::Finished);
        EXPECT_EQ(runs, std::min(step / 2, 3));
    }
}

TEST_F(Executables, RunAtOnceWhileTheFrameOnlyDraws) {
    Counter endless(runs);
    // Two steps of 512 come nowhere near this interval, so both runs are due to the drawing frame
    // alone.
    endless.setInterval(99999);
    executor.setDrawOnly(true);
    EXPECT_EQ(endless.step(), StepResult::Running);
    EXPECT_EQ(endless.step(), StepResult::Running);
    EXPECT_EQ(runs, 2);
}

TEST_F(Executables, ThatDeleteThemselvesLeaveTheirRegistry) {
    CExecutableRegistry& registry = *executor.getRegistry();
    for (const int runsLeft : {1, 2, 3}) {
        // Not deleted here: the counter deletes itself after its last run and must leave the
        // registry while that is walking its list.
        auto* counter = new Counter(runs);
        counter->setRunsLeft(runsLeft);
        counter->setDeleteWhenFinished(true);
        registry.addObject(runsLeft, *counter);
    }
    registry.runAll();
    EXPECT_THAT(getHandles(registry), ElementsAre(2, 3));
    registry.execute();
    registry.execute();
    EXPECT_TRUE(registry.isEmpty());
    // The counters ran 1, 2 and 3 times over the three rounds, the last two started by execute().
    EXPECT_EQ(runs, 6);
}

class Listener : public CEventListener {
public:
    explicit Listener(std::function<bool(CEvent&)> handler) : m_handler(std::move(handler)) {}
    bool handleEvent(CEvent& event) override { return m_handler(event); }

private:
    std::function<bool(CEvent&)> m_handler;
};

class Events : public Executables {
protected:
    static constexpr uint32_t kDeal = 1;
    static constexpr uint32_t kFold = 2;

    void installTable() {
        app.setEventRegistry(std::make_unique<CRegistry>());
        app.getEventRegistry()->add(tableElement);
    }

    std::unique_ptr<Listener> listen(char name, int32_t priority, bool handles) {
        // The name is appended when the listener is called, so the string shows who heard an event
        // and in what order.
        auto listener = std::make_unique<Listener>([this, name, handles](CEvent&) {
            heard += name;
            return handles;
        });
        listener->subscribe(kDeal, priority, table);
        return listener;
    }

    CRegistry table;
    // Sending and subscribeList() are not given a table; they find it through the application's
    // event registry under this handle. Without installTable() they have none.
    CRegistryElement tableElement{CEventListener::kEventTableHandle, &table, CRegistry::kClassId, 0};
    std::string heard;
};

TEST_F(Events, GoNowhereWithoutAnEventTable) {
    CEventListener listener;
    EXPECT_FALSE(listener.subscribeList(std::array{kDeal}, 0));
    CEvent event;
    event.send();
    EXPECT_FALSE(event.isHandled());
}

TEST_F(Events, ReachEveryListenerByPriorityOrOnlyTheirTarget) {
    installTable();
    const auto low = listen('l', 1, false);
    const auto high = listen('h', 9, true);
    // The high listener handles the event, yet the low one still hears it: handling does not stop
    // the round.
    CEvent event(nullptr, kDeal, CEvent::kEveryListener, 0, 1);
    event.send();
    EXPECT_TRUE(event.isHandled());

    event.setTarget(low->getHandle());
    event.send();
    // The handled mark starts afresh with a send, while the other one remembers the first send.
    EXPECT_TRUE(!event.isHandled() && event.wasHandledOnce());
    event.setEventId(kFold);
    event.send();
    // The first send adds "hl" and the targeted one "l"; the last has an id to which nobody
    // subscribed.
    EXPECT_EQ(heard, "hll");
}

TEST_F(Events, LeaveTheTableWithTheirLastListenerEvenDuringASend) {
    installTable();
    auto second = listen('2', 0, true);
    Listener first([&](CEvent&) {
        // Runs in the middle of the send, before the second listener's turn because of its lower
        // priority. The destroyed listener must not be called, and the entry for this event
        // disappears while it is in use.
        second.reset();
        first.unsubscribe(kDeal, table);
        return false;
    });
    // The zero ends the list, so 9 is not subscribed, and the repeated id makes one entry in the
    // table.
    EXPECT_TRUE(first.subscribeList(std::array<uint32_t, 5>{kDeal, kFold, kFold, 0, 9}, 5));
    CEvent(nullptr, kDeal, CEvent::kEveryListener, 0, 1).send();
    EXPECT_EQ(heard, "");
    EXPECT_THAT(getHandles(table), ElementsAre(kFold));
    first.unsubscribeAll();
    EXPECT_TRUE(table.isEmpty());
}

TEST_F(Events, AQueuedMessageDeliversItsValuesOnceAndGoes) {
    installTable();
    std::vector<CMessage::Triple> received;
    Listener listener([&](CEvent& event) {
        // The cast holds because the test sends nothing but a CMessage under this id.
        for (const CMessage::Triple& triple : static_cast<CMessage&>(event).getTriples())
            received.push_back(triple);
        return true;
    });
    listener.subscribe(kDeal, 0, table);
    const std::vector<CMessage::Triple> sent = {{1, 2, 3}, {4, 5, 6}};
    CExecutableRegistry& queue = *executor.getRegistry();
    // The queue runs the message like any executable; it deletes itself once delivered, so nobody
    // else may delete it.
    queue.addObject(1, *new CMessage(nullptr, kDeal, CEvent::kEveryListener, sent));
    queue.runAll();
    // The second round shows that nothing is delivered twice.
    queue.runAll();
    EXPECT_EQ(received, sent);
    EXPECT_TRUE(queue.isEmpty());
}

using Profiling = Events;

TEST_F(Profiling, ProfilesFormATreeAndAHistoryUntilTheCleanUp) {
    installTable();
    CProfiler profiler;
    ASSERT_TRUE(profiler.init(5, true, std::array{kDeal}, 2, true, 3));
    EXPECT_EQ(profiler.getListener()->getOwner(), &profiler);
    EXPECT_THAT(getHandles(table), ElementsAre(kDeal));

    CProfile* outer = profiler.getProfile(1, {});
    // New profiles now become children of outer, which is why the next one gets depth 1.
    profiler.setCurrentProfile(outer);
    CProfile* inner = profiler.getProfile(
        2, {}, [](const ProfileLimits& limits) { return std::make_unique<CProfile>(limits, 77); });
    EXPECT_EQ(profiler.getProfile(2, {}), inner);
    // The current profile answers to its own id instead of getting a child of the same id.
    EXPECT_EQ(profiler.getProfile(1, {}), outer);
    EXPECT_EQ(std::tuple(inner->getProfiler(), inner->getParent(), inner->getDepth(), inner->getReload()),
              std::tuple(&profiler, outer, 1, 77));
    EXPECT_THAT(getHandles(CProfiler(profiler)), ElementsAre(1));
    EXPECT_THAT(getHandles(*outer), ElementsAre(2));
    using Entry = CProfiler::HistoryEntry;
    // Four requests were made and the history holds the first three: its size, given to init(), is
    // 3, and once full it takes no more.
    EXPECT_THAT(std::vector(profiler.getHistory().begin(), profiler.getHistory().end()),
                ElementsAre(Entry{1, outer}, Entry{2, inner}, Entry{2, inner}));

    // Also ends the profiler's subscription, so the table loses its last entry.
    profiler.cleanUp();
    EXPECT_EQ(profiler.getCurrentProfile(), nullptr);
    EXPECT_TRUE(profiler.isEmpty() && profiler.getHistory().empty() && table.isEmpty());
}

TEST_F(Profiling, CountersBecomeRates) {
    CProfiler profiler;
    ASSERT_TRUE(profiler.init(5, false, {}, 2, true, 0));
    profiler.setState({.count = 30});
    CProfile& profile = *profiler.getProfile(1, {.high = 50});

    // Reaches the upper limit of 50, which sets the remaining time to 1000.
    profile.setSampleCount(50);
    profiler.step();
    EXPECT_EQ(std::tuple(profile.getRate(), profile.getSampleCount(), profile.getRemainingTime()),
              std::tuple(512, 0, 1000));
    // Still zero, because only 512 of a full second of 1024 has passed.
    EXPECT_EQ(profiler.getState().rate, 0);

    // One below the limit, so the remaining time runs on, from 1000 to 488; the step after that
    // would go below zero and stops there.
    profile.setSampleCount(49);
    profiler.step();
    EXPECT_EQ(std::tuple(profile.getPreviousSampleCount(), profile.getRemainingTime()), std::tuple(49, 488));
    // After two steps a second is full: 30 counts become a rate of 30 in 1024ths, and the count
    // starts again.
    EXPECT_EQ(std::tuple(profiler.getState().rate, profiler.getState().count), std::tuple(30 * 1024, 0));
    profiler.step();
    EXPECT_EQ(profile.getRemainingTime(), 0);
}

TEST_F(Profiling, AFrameThatOnlyDrawsSamplesNothingAndObeysTheFlags) {
    struct DrawingProfiler : CProfiler {
        int32_t onDraw(int32_t rate) override {
            ++draws;
            // Goes on to the base version, so that counting the calls does not replace the
            // drawing.
            return CProfiler::onDraw(rate);
        }
        int draws = 0;
    } profiler;
    profiler.init(5, false, {}, 2, true, 0);
    CProfile& profile = *profiler.getProfile(1, {});
    Counter counter(runs);
    CRegistryElement element(&counter, CSystem::kNoType, 0);
    profile.add(element);
    profile.setSampleCount(5);

    executor.setDrawOnly(true);
    // Two of the three states ask for the hook, so draws ends at 2. The sample count set above
    // stays at 5, as these steps take no sample.
    for (const auto& [hook, profiles] : {std::pair(false, true), {true, false}, {true, true}}) {
        profiler.setState({.callsDrawHook = hook, .drawsProfiles = profiles});
        profiler.step();
    }
    EXPECT_EQ(std::tuple(profiler.draws, runs, profile.getSampleCount()), std::tuple(2, 1, 5));
}

} // namespace
