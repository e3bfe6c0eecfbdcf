/*
 * Checks the object manager, which builds objects through factories registered by class id and
 * owns them until they are destroyed singly, by owner or all together. Every test object appends
 * its letter to a shared string when it dies, so that string shows both who was destroyed and in
 * which order.
 */
#include "CObjectMgr.h"

#include <gmock/gmock.h>

#include <string>

namespace {

constexpr ClassId kLetterClass = hashString("Letter");
constexpr ClassId kBarrenClass = hashString("Barren");

/// Signs a register when it is destroyed.
class Letter : public CClass {
public:
    Letter(char name, std::string& destroyed) : m_name(name), m_destroyed(destroyed) {}
    ~Letter() override { m_destroyed += m_name; }

private:
    char m_name;
    std::string& m_destroyed;
};

class Objects : public testing::Test {
protected:
    Objects() {
        objects->registerClass(kLetterClass,
                               [this] { return std::make_unique<Letter>(nextName++, destroyed); });
    }

    // The owner is no more than an address used as a tag; nothing is read through it.
    CClass* create(CObjectMgr::OwnerTag owner) {
        CClass* object = nullptr;
        EXPECT_EQ(objects->createAnonymousObject(kLetterClass, owner, object), RESULT_OK);
        return object;
    }

    char nextName = 'a';
    std::string destroyed;
    // Declared last and so destroyed first, since dying letters still write to the string above.
    std::unique_ptr<CObjectMgr> objects = std::make_unique<CObjectMgr>();
};

TEST_F(Objects, DieWithTheirOwnerInTheOrderOfCreation) {
    const int owners[3] = {};
    // The letters go out in order: a, c and d belong to owner 0, b and e to owner 1, and the extra
    // f to owner 0 again.
    for (const int owner : {0, 1, 0, 0, 1})
        create(&owners[owner]);
    CClass* last = create(&owners[0]);

    // An owner without objects and a null object are both accepted and destroy nothing.
    objects->destroyObjectsOfOwner(&owners[2]);
    objects->destroyObject(nullptr);
    objects->destroyObject(last);
    EXPECT_EQ(destroyed, "f");
    objects->destroyObjectsOfOwner(&owners[0]);
    EXPECT_EQ(destroyed, "facd");
    objects.reset();
    EXPECT_EQ(destroyed, "facdbe");
}

TEST_F(Objects, AreFoundByAnIdThatOnlyOneMayHave) {
    const CClass* anonymous = create(this);
    CClass* five = nullptr;
    ASSERT_EQ(objects->createObject(kLetterClass, this, 5, five), RESULT_OK);
    EXPECT_EQ(objects->findObject(5), five);
    // The anonymous id is shared by unnamed objects, so a search for it finds none.
    EXPECT_EQ(objects->findObject(CObjectMgr::kAnonymous), nullptr);
    EXPECT_EQ(objects->getObjectId(five), 5);
    EXPECT_EQ(objects->getObjectId(anonymous), CObjectMgr::kAnonymous);

    // Starts out non-null to show that a refused creation clears the pointer.
    CClass* twin = five;
    EXPECT_EQ(objects->createObject(kLetterClass, this, 5, twin), RESULT_ALREADY_REGISTERED);
    EXPECT_EQ(twin, nullptr);
    // Destroying the holder frees its id for another object.
    objects->destroyAllObjects();
    EXPECT_EQ(objects->createObject(kLetterClass, this, 5, twin), RESULT_OK);
}

TEST_F(Objects, ComeOnlyFromTheFirstFactoryOfARegisteredClass) {
    const auto makeNothing = [] { return nullptr; };
    EXPECT_EQ(objects->registerClass(kLetterClass, makeNothing), RESULT_ALREADY_REGISTERED);
    // Succeeds only if the refused registration left the first factory in place.
    CClass* object = create(this);

    EXPECT_EQ(objects->registerClass(kBarrenClass, makeNothing), RESULT_OK);
    // A factory that returns null is reported as being out of memory.
    EXPECT_EQ(objects->createObject(kBarrenClass, this, 1, object), RESULT_OUT_OF_MEMORY);
    EXPECT_EQ(object, nullptr);
    objects->unregisterClass(kBarrenClass);
    EXPECT_EQ(objects->createObject(kBarrenClass, this, 1, object), RESULT_NOT_FOUND);
}

// Passing an object that the manager did not create is a fatal error, unlike passing null.
TEST_F(Objects, DestroyingAStrangerStopsTheProgram) {
    const CClass stranger;
    EXPECT_DEATH(objects->destroyObject(&stranger), "");
}

} // namespace
