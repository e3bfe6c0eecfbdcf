/*
 * Owns the application's executor and singletons and fixes the order of their deletion. The
 * executor goes first, so its exit hook runs while the remaining singletons exist; the event
 * registry, a plain member, outlasts both.
 */
#include "CApp.h"

#include "CAppExecutor.h"
#include "CRegistry.h"
#include "CSingleton.h"
#include "Memory.h"

namespace {

constexpr int32_t kSingletonSizeHint = 20;
constexpr int32_t kSingletonNodeCount = 20;

} // namespace

CApp::CApp() = default;

CApp::~CApp() {
    destroyExecutor();
    destroySingletonRegistry();
}

void CApp::setEventRegistry(std::unique_ptr<CRegistry> registry) {
    m_eventRegistry = std::move(registry);
}

bool CApp::createSingletonRegistry() {
    debugAssert(!m_singletons);
    m_singletons = tryMakeUnique<CHash<CSingleton*>>();
    if (m_singletons && !m_singletons->init(kSingletonSizeHint, kSingletonNodeCount, true))
        m_singletons.reset();
    return m_singletons != nullptr;
}

void CApp::destroySingleton(ClassId key) {
    if (CSingleton** singleton = m_singletons ? m_singletons->find(key) : nullptr)
        delete *singleton;
}

void CApp::destroySingletonRegistry() {
    if (!m_singletons)
        return;
    m_singletons->forEach([](ClassId, CSingleton* singleton) { delete singleton; });
    m_singletons.reset();
}

bool CApp::createExecutor(std::unique_ptr<CAppExecutor> executor) {
    destroyExecutor();
    // Kept even if init fails, so destroyExecutor still shuts it down.
    m_executor = std::move(executor);
    return m_executor && m_executor->init();
}

void CApp::destroyExecutor() {
    // Needed before the reset: from the executor's destructor a subclass's onExit could no longer
    // be reached.
    if (m_executor)
        m_executor->shutdown();
    m_executor.reset();
}
