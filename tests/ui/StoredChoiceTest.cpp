/*
 * Checks that a stored index turns on the matching one of three toggles, and that an index outside
 * them falls back to toggle 0.
 */
#include "ui/StoredChoice.h"

#include "engine/widgets/controls/Toggle.h"

#include <gtest/gtest.h>

TEST(StoredChoice, WhatIsNoChoiceRestoresTheFirst) {
    std::vector<Ref<Toggle>> toggles;
    for (int i = 0; i < 3; ++i)
        toggles.push_back(SceneObject::Create("toggle")->AddComponent<Toggle>());

    // The expected index changes on each pass, so the toggle left on by the previous one has to be
    // switched off.
    for (const auto [stored, expected] : {std::pair(2, 2), std::pair(3, 0), std::pair(1, 1), std::pair(-1, 0)}) {
        StoreChoice("unit", stored);
        EXPECT_EQ(RestoreChoice("unit", toggles), expected);
        EXPECT_TRUE(toggles[expected]->IsOn());
        EXPECT_EQ(std::ranges::count_if(toggles, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); }), 1);
    }
}
