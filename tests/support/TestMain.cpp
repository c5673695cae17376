/*
 * Registers all components once, before GoogleTest runs any test.
 */
#include <gtest/gtest.h>

#include "app/GameRegistry.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ts::RegisterAllComponents();
    return RUN_ALL_TESTS();
}
