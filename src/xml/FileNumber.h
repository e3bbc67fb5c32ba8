#pragma once

#include <type_traits>

// A typed number of the project and skin files: an enumeration whose
// enumerators are the numbers the files store. The conversion to and from
// the stored number is written here once, for every such enumeration. A
// stored number outside the enumerators is kept as it is, so that it is
// written back unchanged; each reader of the value decides what it means.
template <class E>
concept FileNumber = std::is_enum_v<E> && std::is_same_v < std::underlying_type_t<E>,
int > ;

template <FileNumber E>
constexpr int FileValue(E value)
{
    return static_cast<int>(value);
}

template <FileNumber E>
constexpr E FromFileValue(int value)
{
    return static_cast<E>(value);
}
