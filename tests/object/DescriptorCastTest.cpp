// The kept answer of a descriptor's cast must always be the dynamic cast's own, whatever the
// order of asking and even when a new descriptor of another kind takes a freed one's place.
#include "object/DescriptorCast.h"
#include "object/GlobalBuilding.h"
#include "object/GlobalHousePoor.h"
#include "object/GlobalWorkingPlace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <vector>

namespace {
template <class T>
void expectSameAsDynamicCast(GlobalObject* descriptor) {
    EXPECT_EQ(descriptorAs<T>(descriptor), dynamic_cast<T*>(descriptor));
}

void expectAllKinds(GlobalObject* descriptor) {
    expectSameAsDynamicCast<GlobalBuilding>(descriptor);
    expectSameAsDynamicCast<GlobalHouse>(descriptor);
    expectSameAsDynamicCast<GlobalWorkingPlace>(descriptor);
}

TEST(DescriptorCast, AnswersAsTheDynamicCastInAnyOrderAndAfterAnotherKindTakesTheSameAddress) {
    GlobalHousePoor house;
    GlobalWorkingPlace place;
    GlobalBuilding building;
    GlobalObject plain;
    const std::vector<GlobalObject*> asked{&house, &house, &place, &house,  nullptr,   &building,
                                           &plain, &place, &place, nullptr, &building, &house};
    for (GlobalObject* descriptor : asked) expectAllKinds(descriptor);

    // A descriptor freed and another of a different kind built in its memory.
    alignas(std::max_align_t) unsigned char memory[std::max(sizeof(GlobalHousePoor), sizeof(GlobalWorkingPlace))];
    auto* first = new (memory) GlobalHousePoor();
    expectAllKinds(first);
    ASSERT_NE(descriptorAs<GlobalHouse>(first), nullptr);
    first->~GlobalHousePoor();
    auto* second = new (memory) GlobalWorkingPlace();
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
    EXPECT_EQ(descriptorAs<GlobalHouse>(second), nullptr);
    expectAllKinds(second);
    second->~GlobalWorkingPlace();
}
} // namespace
