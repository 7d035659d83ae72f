// KORFORM: reformats a downloaded document file in one call. It shows nothing, and pumps while it works.
#pragma once

#include "include/export.h"

#include <cstdint>

namespace korva {

inline constexpr char kFormatterLibrary[] = "korform.dll";

// Any other value means AutoWrap.
enum class KorformLayout : std::int16_t { AutoWrap, MaintFmt, FixedLL };

// Any other value means Replace.
enum class KorformMode : std::int16_t { Append = 91, Replace = 92 };

enum class KorformResult : std::int16_t {
    Done = 0,
    NoInputPath = 2,
    NoOutputPath = 3,
    CannotOpen = 4,
    CloseFailed = 5, // like ReadFailed and OutOfMemory, only from a library that replaces ours
    ReadFailed = 6,
    WriteFailed = 7,
    SameFile = 8,
    OutputNotWritable = 9,
    TooManyLevelLinesInARow = 14,
    EndInsideLevelLines = 15,
    CannotCreateCopy = 51,
    CopyWriteFailed = 52,
    LevelTableFull = 53,
    OutOfMemory = 54,
};

// An option is on when it is 1. The paths are DOS paths in UTF-8.
KORVA_EXPORT KorformResult FMT_KRFRM(std::int16_t StripLeaders, std::int16_t StripLevInfo,
                                     std::int16_t StripPgNos, std::int16_t AttachDocID, KorformLayout format,
                                     std::int16_t lineLen, const char* input, const char* output,
                                     KorformMode mode);

} // namespace korva
