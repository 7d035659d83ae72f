// The bytes that host and client agree on.
#pragma once

namespace korva::host {

inline constexpr char kCommandStart = '\x02';
inline constexpr char kCommandEnd = '\r';
// An incoming line that starts with this is a reply and not typed text.
inline constexpr char kEscape = '\033';

// From the client.
inline constexpr char kGoOn[] = "\033+";
inline constexpr char kStop[] = "\033=";
inline constexpr char kRetransmit[] = "\033-";
// Asks for the data of a sheet that was answered with kSentBeforeFrame.
inline constexpr char kSendImage[] = "\033R";

// To the client.
inline constexpr char kWorking[] = "\033L";
inline constexpr char kHeader[] = "\033S";
inline constexpr char kClear[] = "\033C";
inline constexpr char kHome[] = "\033H";
inline constexpr char kWide[] = "\033B";
inline constexpr char kBold[] = "\0331";
inline constexpr char kNormal[] = "\0330";
// Also sent alone after images, to give the unchanged screen back to the user.
inline constexpr char kEndOfScreen[] = "\033H\033U";
inline constexpr char kOpenDownload[] = "\033?D";
inline constexpr char kPrintText[] = "\033P";
// Ends each piece but a document's last, which has kEndOfDocument.
inline constexpr char kEndOfPiece[] = "\033H\033A0\033U";
inline constexpr char kEndOfDocument[] = "\033H\033A9\033U";
// Follows the end of the last document, in the same piece.
inline constexpr char kEndOfDelivery[] = "\033?E";
inline constexpr char kImage[] = "\033I";
// Goes before each frame after a sheet's first, and before any frame that is sent again.
inline constexpr char kFrameSeparator[] = "\x1B\xCC\x1B\x48\x1B\x41\x30\x1B\xC9";

// The codes of image frames.
inline constexpr int kDataFrame = 1;
inline constexpr int kOutOfRangeFrame = 101;
inline constexpr int kNotAvailableFrame = 104;
inline constexpr int kSentBeforeFrame = 106;

} // namespace korva::host
