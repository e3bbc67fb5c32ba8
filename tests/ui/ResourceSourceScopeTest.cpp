#include "TestResources.h"

#include <gtest/gtest.h>

// Test resources are the source only while they exist, and a nested set
// gives the outer one back.
TEST(ResourceSourceScope, ARegistrationMadeInAScopeIsGoneAfterIt)
{
    ASSERT_EQ(GetResourceSource(), nullptr);
    {
        CTestResources outer;
        EXPECT_EQ(GetResourceSource(), &outer);
        {
            CTestResources inner;
            EXPECT_EQ(GetResourceSource(), &inner);
        }
        EXPECT_EQ(GetResourceSource(), &outer);
    }
    EXPECT_EQ(GetResourceSource(), nullptr);
}
