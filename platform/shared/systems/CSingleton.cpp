/*
 * Singletons enter themselves in the application's table when constructed and leave it when
 * destroyed, so the application and its table must exist at both moments.
 */
#include "CSingleton.h"

#include "CApp.h"

CSingleton::CSingleton(ClassId key) : CClass(key) {
    debugAssert(find(key) == nullptr);
    const bool registered = getRegistry().insert(key, this);
    debugAssert(registered);
}

CSingleton::~CSingleton() {
    // The constructor's key became the class identifier, which therefore finds the entry again.
    getRegistry().remove(getClassId());
}

CSingleton* CSingleton::find(ClassId key) {
    CSingleton** singleton = getRegistry().find(key);
    return singleton ? *singleton : nullptr;
}

CHash<CSingleton*>& CSingleton::getRegistry() {
    const CApp* app = CApp::getInstance();
    debugAssert(app && app->m_singletons);
    return *app->m_singletons;
}
