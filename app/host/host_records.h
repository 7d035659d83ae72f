// What the byte stream hands on: cells, screen headers, print text and the headers of images.
#pragma once

#include "app/host/host_backlog.h"

#include <QString>

#include <optional>

namespace korva {

struct Cell {
    char character = 0; // 0: never written
    bool bold = false;
    bool typed = false; // by the user

    bool operator==(const Cell&) const = default;
};

// The header of a screen. A field that the host left out is nothing; one that it sent empty is empty.
struct OlsInfo {
    std::optional<QString> ClientMatter;
    std::optional<QString> Library;
    std::optional<QString> File;
    std::optional<QString> DatabaseNumber;
    std::optional<QString> OriginalDocNumber;
    std::optional<QString> CsmStateInfo;
    std::optional<QString> UceInfo;
    std::optional<QString> OlsBrowseFormat;

    bool operator==(const OlsInfo&) const = default;
};

// The tagged header of an image, as the host wrote it: nothing in it has been checked but SIZE.
struct SgmlImageInfo {
    QString PATENT_NO;
    QString NEW_PAGE_NO;
    QString TOTAL_PAGES;
    QString TITLE_BAR;
    QString SIZE;
    QString COMPRESSION_TYPE;
    QString SOURCE;
};

struct HostTextBlock {
    QByteArray text;          // holds only its own bytes
    bool passThrough = false; // meant for the printer as it stands
    HostBacklog::Share held;  // released once the text is written or dropped
};

// Kept: the download has no target yet, and answers the host itself once it has written the block.
enum class BlockOutcome { GoOn, Stop, Kept };

// The client's answers to a piece of print text or an image frame. Each is sent as a command.
inline constexpr char kReplyGoOn[] = "\x1B+";
inline constexpr char kReplyRetransmit[] = "\x1B-";
inline constexpr char kReplyStop[] = "\x1B=";
inline constexpr char kReplySendImage[] = "\x1BR";

} // namespace korva
