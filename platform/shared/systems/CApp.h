#pragma once

#include "CClass.h"
#include "CHash.h"
#include "Events.h"
#include "Result.h"
#include "SoleInstance.h"

#include <memory>

class CAppExecutor;
class CRegistry;
class CSingleton;
class ICFileMgr;
class ICGraphics2d;
class ICMediaPlayer;

/// The application as the applet sees it: something to start, hand events to, tick and shut down. It also
/// owns the frame executor and the singletons.
class CApp : public CClass, public SoleInstance<CApp> {
public:
    /// Deletes the executor, then every singleton.
    ~CApp() override;

    /// Creates the application's objects. Anything but RESULT_OK stops the start-up.
    virtual Result init() = 0;
    /// Deletes what init created. Called once, also after a failed start-up.
    virtual void shutdown() = 0;
    /// Runs one frame, after the frame's events.
    virtual void tick() = 0;
    /// Answers whether the event was handled.
    virtual bool handleEvent(EventId id, uint16_t p1, intptr_t p2) = 0;

    /// Null before the application has made one.
    CAppExecutor* getExecutor() const { return m_executor.get(); }

    /// Where a CEvent looks for the event table. Null unless the application has set one.
    CRegistry* getEventRegistry() const { return m_eventRegistry.get(); }
    void setEventRegistry(std::unique_ptr<CRegistry> registry);

protected:
    CApp();

    /// Must come before any singleton is asked for. False when memory is exhausted.
    bool createSingletonRegistry();
    /// Deletes the singleton registered under the key, if there is one.
    void destroySingleton(ClassId key);
    /// Deletes every singleton, then the registry.
    void destroySingletonRegistry();

    /// Takes the executor and initialises it; false when it is null or its init fails.
    bool createExecutor(std::unique_ptr<CAppExecutor> executor);
    void destroyExecutor();

private:
    friend class CSingleton;
    friend class ICFileMgr;
    friend class ICGraphics2d;
    friend class ICMediaPlayer;

    std::unique_ptr<CAppExecutor> m_executor;
    std::unique_ptr<CRegistry> m_eventRegistry;
    std::unique_ptr<CHash<CSingleton*>> m_singletons;

    // The three that are asked for in every frame, cached from the registry.
    ICFileMgr* m_fileMgr = nullptr;
    ICMediaPlayer* m_mediaPlayer = nullptr;
    ICGraphics2d* m_graphics = nullptr;
};
