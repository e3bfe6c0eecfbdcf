#pragma once

#include "CRegistryElement.h"
#include "CSystem.h"

#include <memory>

/// A list of elements in descending priority and, among equals, in order of arrival. The registry only
/// links them: whoever removes an element deletes it.
class CRegistry : public CSystem {
public:
    static constexpr ClassId kClassId = hashString("CRegistry");

    /// An index over a registry. The registry hands every operation to it, and does the work itself when
    /// the accelerator, marked busy, hands it back.
    class Accelerator : public CClass {
    public:
        static constexpr ClassId kClassId = 0x786E96C9;

        virtual void add(CSystemElement& element) = 0;
        virtual bool remove(CSystemElement& element) = 0;
        virtual void clear() = 0;
        virtual bool find(ClassId type, Handle handle, CSystemElement*& found) = 0;

        CRegistry* getRegistry() const { return m_registry; }
        virtual void setRegistry(CRegistry* registry) { m_registry = registry; }
        bool isBusy() const { return m_busy; }
        void setBusy(bool busy) { m_busy = busy; }

    protected:
        explicit Accelerator(ClassId classId = kClassId) : CClass(classId) {}

    private:
        bool m_busy = false;
        CRegistry* m_registry = nullptr;
    };

    explicit CRegistry(ClassId classId = kClassId);
    /// The copy shares the elements and has no accelerator. It is for looking, while the two lists stay as
    /// they are.
    CRegistry(const CRegistry& other);
    CRegistry& operator=(const CRegistry&) = delete;

    void execute() override {}

    std::unique_ptr<CSystemElement> newElement(Handle handle, int32_t priority) const override;
    std::unique_ptr<CSystemElement> newElement(Handle handle, CClass* object, ClassId type,
                                               int32_t priority) const override;

    void add(CSystemElement& element) override;
    /// The element keeps its own links, so a walk can go on from it.
    bool remove(CSystemElement& element) override;
    void clear() override;
    /// Searches by whichever of type and handle are given; with neither it finds nothing.
    bool find(ClassId type, Handle handle, CSystemElement*& found) override;

    // The three searches of the list itself, from the front.
    bool findByType(ClassId type, CSystemElement*& found) const;
    bool findByHandle(Handle handle, CSystemElement*& found) const;
    /// The first element with the handle decides. It is handed out only while it holds an unresolved object.
    bool findByTypeAndHandle(ClassId type, Handle handle, CSystemElement*& found) const;

    /// Adds a new element for the object, typed by its class. Null when memory is exhausted.
    CRegistryElement* addObject(Handle handle, CClass& object, int32_t priority = kDefaultPriority);
    /// Removes and deletes an element that came from newElement or addObject.
    void deleteElement(CRegistryElement& element);
    /// Null when no element has the handle.
    CRegistryElement* getElement(Handle handle);

    /// Both are a sentinel when the registry is empty.
    CRegistryElement* getFirst() const { return m_sentinel.getNext(); }
    CRegistryElement* getLast() const { return m_sentinel.getPrevious(); }
    bool isEmpty() const { return getFirst()->isSentinel(); }

    Accelerator* getAccelerator() const { return m_accelerator.get(); }
    void setAccelerator(std::unique_ptr<Accelerator> accelerator);

private:
    bool isAccelerated() const { return m_accelerator && !m_accelerator->isBusy(); }

    CRegistryElement m_sentinel;
    std::unique_ptr<Accelerator> m_accelerator;
};
