// Reads and writes the fixed-size text fields of the records that cross a library boundary.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace korva {

// Stores as much of the text as fits before the terminator, and zeroes the rest of the field.
template <std::size_t Size>
void SetField(char (&field)[Size], std::string_view text)
{
    const std::size_t length = text.copy(field, Size - 1);
    std::fill(field + length, field + Size, '\0');
}

// Safe also for a field that is full and has no terminator.
template <std::size_t Size>
std::string_view FieldText(const char (&field)[Size])
{
    return {field, std::find(field, field + Size, '\0')};
}

} // namespace korva
