/*
 * Checks a scope guard that registers an object through a getter and setter pair and puts the
 * earlier one back on leaving. The registry here is one global pointer, so a test must leave it
 * null for the next, and the setter counts its calls.
 */
#include "base/ScopedRegistration.h"

#include <gtest/gtest.h>

namespace {

struct CService {
    int id = 0;
};

CService* g_registered = nullptr;
int g_sets = 0;

void SetService(CService* service)
{
    g_registered = service;
    ++g_sets;
}
CService* GetService()
{
    return g_registered;
}

using CScopedService = CScopedRegistration<CService, &GetService, &SetService>;

} // namespace

TEST(ScopedRegistration, NestedScopesUnwindToWhatWasRegisteredBefore)
{
    CService outside{1};
    SetService(&outside);
    {
        CService first{2};
        CScopedService firstScope(first);
        EXPECT_EQ(GetService(), &first);
        {
            CService second{3};
            CScopedService secondScope(second);
            EXPECT_EQ(GetService(), &second);
        }
        EXPECT_EQ(GetService(), &first);
    }
    EXPECT_EQ(GetService(), &outside);
    // The global outlives this test but outside does not, and the next test expects null.
    SetService(nullptr);
}

TEST(ScopedRegistration, ARegistrationMadeInAScopeIsGoneAfterIt)
{
    const int setsBefore = g_sets;
    {
        CService service;
        CScopedService scope(service);
    }
    EXPECT_EQ(GetService(), nullptr);
    EXPECT_EQ(g_sets - setsBefore, 2); // one set on entry, one on leaving
}
