#include "CExecutableRegistry.h"

#include "Debug.h"

void CExecutableRegistry::runAll() {
    CRegistryElement* element = getFirst();
    while (!element->isSentinel()) {
        auto* executable = dynamic_cast<CExecutable*>(element->getObject());
        debugAssert(executable != nullptr);
        const StepResult result = executable->step();
        // Read only now: the step may have added or removed what followed.
        CRegistryElement* next = element->getNext();
        if (result == StepResult::Deleted)
            deleteElement(*element);
        element = next;
    }
}
