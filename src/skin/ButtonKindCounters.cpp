/*
 * Three free functions work on one process-wide set of counters, which is made when Get is first
 * called.
 */
#include "skin/ButtonKindCounters.h"

CButtonKindCounters& CButtonKindCounters::Get()
{
    static CButtonKindCounters counters;
    return counters;
}

void ResetButtonKindCounters()
{
    CButtonKindCounters::Get().Reset();
}

void IncrementButtonKindCounter(int kind)
{
    CButtonKindCounters::Get().Increment(kind);
}

int GetButtonKindCounter(int kind)
{
    return CButtonKindCounters::Get().GetCounter(kind);
}
